#include "ListGeneration.h"

#include "AppState.h"
#include "MessageTexts.h"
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
    using MessageTexts::Id;
    return {MessageTexts::texto(Id::GenerandoTitulo, iLenguaje), MessageTexts::texto(Id::GenerandoEspera, iLenguaje),
            MessageTexts::texto(Id::GenerandoPista, iLenguaje)};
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
        m_msg.muestra(MessageTexts::textoOIngles(MessageTexts::Id::ScriptNoEncontrado, m_st.iLenguaje).arg(QString::fromLatin1(kScript)) + t.pista);
        return 1;
    }
    m_msg.muestra(t.espera, t.titulo, Messenger::Botones::OkCancel);
    if (refresca)
        refresca();
    return 1;
}
