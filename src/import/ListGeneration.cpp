/*
 * Has MAME write its two game lists by starting a shell script detached, inside a terminal when
 * one is found, then shows a wait message and calls refreshRoms. The script in the start directory
 * wins over installedScript. hasTerminal and refreshRoms are public functions that a caller may
 * replace before calling mame_GeneraLista.
 */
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
    // By default, a terminal counts as present when x-terminal-emulator is found on the PATH.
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

QString ListGeneration::emulator() const
{
    // A relative executable lives in the start directory.
    const QString path = m_st.resolve(m_st.emu().sRutaEXE);
    // A relative executable such as "mame" becomes <start directory>/mame.
    return QFileInfo(path).isAbsolute() ? path : QDir(m_st.sRutaInicial).absoluteFilePath(path);
}

qint16 ListGeneration::mame_GeneraLista()
{
    const Texts t = texts(m_st.iLenguaje);
    QString script = QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(kScript));
    if (!QFileInfo(script).isFile() && QFileInfo(installedScript).isFile())
        script = installedScript;
    QStringList args{script, emulator(), m_st.resolve(m_st.emu().sArchivoConROMS),
                     m_st.resolve(m_st.emu().sArchivoConClones)};
    QString program = QStringLiteral("/bin/sh");
    // With a terminal, the command runs as x-terminal-emulator -e /bin/sh script emulator roms
    // clones; without one, /bin/sh runs the script directly.
    if (hasTerminal && hasTerminal()) {
        args.prepend(program);
        args.prepend(QStringLiteral("-e"));
        program = QStringLiteral("x-terminal-emulator");
    }
    // A missing script counts as not started, and no process is launched.
    bool started = QFileInfo(script).isFile() && m_starter.startDetached(program, args, m_st.sRutaInicial);
    if (!started) {
        m_msg.display(MessageTexts::textOrEnglish(MessageTexts::Id::ScriptNotFound, m_st.iLenguaje).arg(QString::fromLatin1(kScript)) + t.hint);
        return 1;
    }
    // refreshRoms runs after display returns, whichever button was pressed; an empty function is
    // skipped.
    m_msg.display(t.waiting, t.title, Messenger::Buttons::OkCancel);
    if (refreshRoms)
        refreshRoms();
    // Both paths return 1.
    return 1;
}
