#include "ListGeneration.h"

#include "AppState.h"
#include "Messenger.h"
#include "ProcessStarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ListGeneration::ListGeneration(const AppState &st, Messenger &msg, ProcessStarter &starter)
    : m_st(st), m_msg(msg), m_starter(starter)
{
    hayTerminal = [] { return !QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")).isEmpty(); };
    scriptInstalado = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tarvel/") +
                                      QLatin1String(kScript));
}

ListGeneration::Textos ListGeneration::textos(qint32 iLenguaje)
{
    switch (iLenguaje) {
    case 0:
        return {QStringLiteral("Generating game list"),
                QStringLiteral("An MSDOS window is generating then 'listfull.txt' and 'listclones.txt' files. "
                               "When finish, press OK"),
                QStringLiteral("You must use MAME to generate its game list files 'listfull.txt' y 'listclones.txt'")};
    case 1:
        return {QStringLiteral("Generando lista de juegos"),
                QStringLiteral("Una ventana de MSDOS está generando los archivos 'listfull.txt' y 'listclones.txt'. "
                               "Cuando termine, pulsa OK."),
                QStringLiteral("Debes usar el propio MAME para generar los archivos de lista de juegos "
                               "'listfull.txt' y 'listclones.txt'")};
    case 2:
        return {QStringLiteral("Generando lista de juegos"),
                QStringLiteral("Un ventanu de los de MSDOS anda generando los archivos 'listfull.txt' y "
                               "'listclones.txt'. Cuando acabe, da-i al OK"),
                QStringLiteral("Debes usar el propiu MAME para generar los archivos de lista de juegos "
                               "'listfull.txt' y 'listclones.txt'")};
    default:
        return {};
    }
}

QString ListGeneration::emulador() const
{
    // A relative executable lives in the start directory.
    const QString ruta = m_st.resuelve(m_st.emu().sRutaEXE);
    return QFileInfo(ruta).isAbsolute() ? ruta : QDir(m_st.sRutaInicial).absoluteFilePath(ruta);
}

qint16 ListGeneration::mame_GeneraLista()
{
    const Textos t = textos(m_st.iLenguaje);
    QString script = QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(kScript));
    if (!QFileInfo(script).isFile() && QFileInfo(scriptInstalado).isFile())
        script = scriptInstalado;
    QStringList args{script, emulador(), m_st.resuelve(m_st.emu().sArchivoConROMS),
                     m_st.resuelve(m_st.emu().sArchivoConClones)};
    QString programa = QStringLiteral("/bin/sh");
    if (hayTerminal && hayTerminal()) {
        args.prepend(programa);
        args.prepend(QStringLiteral("-e"));
        programa = QStringLiteral("x-terminal-emulator");
    }
    bool iniciado = QFileInfo(script).isFile() && m_starter.startDetached(programa, args, m_st.sRutaInicial);
    if (!iniciado) {
        m_msg.muestra(QStringLiteral("No encuentro el archivo '%1'. ").arg(QString::fromLatin1(kScript)) + t.pista);
        return 1;
    }
    m_msg.muestra(t.espera, t.titulo, Messenger::Botones::OkCancel);
    if (refresca)
        refresca();
    return 1;
}
