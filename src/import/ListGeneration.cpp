#include "ListGeneration.h"

#include "AppState.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "ListImport.h"
#include "ProcessStarter.h"
#include "ProgressSink.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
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

QString ListGeneration::emulator() const
{
    // A relative executable lives in the start directory.
    const QString path = m_st.resolve(m_st.emu().sRutaEXE);
    return QFileInfo(path).isAbsolute() ? path : QDir(m_st.sRutaInicial).absoluteFilePath(path);
}

QString ListGeneration::scriptPath() const
{
    const QString script = QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(kScript));
    return !QFileInfo(script).isFile() && QFileInfo(installedScript).isFile() ? installedScript : script;
}

bool ListGeneration::classicLists(const AppState &st)
{
    QString first;
    return TextFiles::readFirstLine(st.resolve(st.emu().sArchivoConROMS), first)
           && !ListImport::isCurrentFormat(first);
}

bool ListGeneration::fail(FirstStartTexts::ListsFailure f, const QString &detail)
{
    m_failure = f;
    m_detail = detail;
    return false;
}

bool ListGeneration::writeAndWait(ProgressSink &progress, int limitMs)
{
    using FirstStartTexts::ListsFailure;
    m_failure = ListsFailure::None;
    m_detail.clear();
    const QString script = scriptPath();
    if (!QFileInfo(script).isFile())
        return fail(ListsFailure::NoScript, QString::fromLatin1(kScript));
    progress.setInfo(FirstStartTexts::writingLists(m_st.iLenguaje));
    progress.setN1(QString());
    progress.setN2(QString());
    progress.pumpNow();

    const QString full = m_st.resolve(m_st.emu().sArchivoConROMS);
    const QString clones = m_st.resolve(m_st.emu().sArchivoConClones);
    QString error;
    std::unique_ptr<QProcess> p = m_starter.startReading(QStringLiteral("/bin/sh"),
                                                         {script, emulator(), full, clones},
                                                         m_st.sRutaInicial, &error);
    if (!p)
        return fail(ListsFailure::NotStarted, error);
    // Short waits between pumps: the splash keeps painting while MAME writes.
    QElapsedTimer clock;
    clock.start();
    while (p->state() != QProcess::NotRunning && clock.elapsed() < limitMs) {
        p->waitForFinished(20);
        p->readAll(); // what the script says is for a terminal
        progress.pumpNow();
    }
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished();
        return fail(ListsFailure::TimedOut, QString::number(limitMs / 1000));
    }
    if (p->exitStatus() == QProcess::CrashExit)
        return fail(ListsFailure::Signal, QString::number(p->exitCode()));
    if (p->exitCode() != 0)
        return fail(ListsFailure::ExitCode, QString::number(p->exitCode()));
    if (!QFileInfo(full).isFile() || !QFileInfo(clones).isFile())
        return fail(ListsFailure::NoLists,
                    QStringLiteral("'%1', '%2'").arg(m_st.emu().sArchivoConROMS, m_st.emu().sArchivoConClones));
    return true;
}

qint16 ListGeneration::mame_GeneraLista()
{
    const Texts t = texts(m_st.iLenguaje);
    const QString script = scriptPath();
    QStringList args{script, emulator(), m_st.resolve(m_st.emu().sArchivoConROMS),
                     m_st.resolve(m_st.emu().sArchivoConClones)};
    QString program = QStringLiteral("/bin/sh");
    if (hasTerminal && hasTerminal()) {
        args.prepend(program);
        args.prepend(QStringLiteral("-e"));
        program = QStringLiteral("x-terminal-emulator");
    }
    bool started = QFileInfo(script).isFile() && m_starter.startDetached(program, args, m_st.sRutaInicial);
    if (!started) {
        m_msg.display(MessageTexts::textOrEnglish(MessageTexts::Id::ScriptNotFound, m_st.iLenguaje).arg(QString::fromLatin1(kScript)) + t.hint);
        return 1;
    }
    m_msg.display(t.waiting, t.title, Messenger::Buttons::OkCancel);
    if (refreshRoms)
        refreshRoms();
    return 1;
}
