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
    hasTerminal = [] { return !QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")).isEmpty(); };
    installedScript = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tarvel/") +
                                      QLatin1String(kScript));
}

ListGeneration::Texts ListGeneration::texts(qint32 iLenguaje)
{
    using MessageTexts::Id;
    return {MessageTexts::text(Id::GeneratingTitle, iLenguaje), MessageTexts::text(Id::GeneratingWait, iLenguaje),
            MessageTexts::text(Id::GeneratingHint, iLenguaje)};
}

QString ListGeneration::emulador() const
{
    // A relative executable lives in the start directory.
    const QString path = m_st.resolve(m_st.emu().sRutaEXE);
    return QFileInfo(path).isAbsolute() ? path : QDir(m_st.sRutaInicial).absoluteFilePath(path);
}

qint16 ListGeneration::mame_GeneraLista()
{
    const Texts t = texts(m_st.iLenguaje);
    QString script = QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(kScript));
    if (!QFileInfo(script).isFile() && QFileInfo(installedScript).isFile())
        script = installedScript;
    QStringList args{script, emulador(), m_st.resolve(m_st.emu().sArchivoConROMS),
                     m_st.resolve(m_st.emu().sArchivoConClones)};
    QString programa = QStringLiteral("/bin/sh");
    if (hasTerminal && hasTerminal()) {
        args.prepend(programa);
        args.prepend(QStringLiteral("-e"));
        programa = QStringLiteral("x-terminal-emulator");
    }
    bool iniciado = QFileInfo(script).isFile() && m_starter.startDetached(programa, args, m_st.sRutaInicial);
    if (!iniciado) {
        m_msg.display(MessageTexts::textOrEnglish(MessageTexts::Id::ScriptNoEncontrado, m_st.iLenguaje).arg(QString::fromLatin1(kScript)) + t.hint);
        return 1;
    }
    m_msg.display(t.waiting, t.title, Messenger::Buttons::OkCancel);
    if (refreshRoms)
        refreshRoms();
    return 1;
}
