#pragma once

#include "StartProblem.h"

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
        QString texto;        // the version line (Version)
        StartProblem problema; // what is wrong with the command line (Error)
    };

    // argumentos as the process got them, the program's name first. The
    // help's text is StartMessages::ayuda.
    static Resultado lee(const QStringList &argumentos, const QString &version, const QString &dirUsuario);

    // Makes dir the working directory. No problem when done, else what went wrong.
    static StartProblem entra(const QString &dir);
};
