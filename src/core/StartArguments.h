#pragma once

#include <QString>
#include <QStringList>

// The command line: tarvel [--user-dir] [DIR], --help, --version. It is read
// before the window system is touched, so that help, version and errors
// work from any terminal and an error writes nothing at all.
class StartArguments
{
public:
    static constexpr int kSalidaError = 2;

    enum class Accion { Arrancar, Ayuda, Version, Error };
    struct Resultado {
        Accion accion = Accion::Arrancar;
        QString directorio;   // the start directory asked for; empty: the working directory
        bool usuario = false; // the per-user directory (--user-dir)
        QString texto;        // the help, the version line or the error
    };

    // argumentos as the process got them, the program's name first.
    static Resultado lee(const QStringList &argumentos, qint32 iLenguaje, const QString &version,
                         const QString &dirUsuario);

    // Makes dir the working directory. Empty when done, else what went wrong.
    static QString entra(const QString &dir, qint32 iLenguaje);
};
