/*
 * Puts three ways of starting a program behind the ProcessStarter interface: a detached start
 * through a short-lived QProcess, a watched start handed on to the ProcessWatch member, and a
 * start whose output the caller reads through the QProcess it gets back. Both QProcess starts give
 * the child the null device as standard input, and on failure they put the QProcess error text
 * into error when one is passed.
 */
#include "QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::startDetached(const QString &program, const QStringList &args,
                                     const QString &directory, QString *error)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setWorkingDirectory(directory);
    p.setStandardInputFile(QProcess::nullDevice());
    // Only the result is kept: the local QProcess goes away on return, and a detached program
    // outlives it.
    if (p.startDetached())
        return true;
    if (error)
        *error = p.errorString();
    return false;
}

bool QtProcessStarter::startWatched(const QString &program, const QStringList &args,
                                    const QString &directory, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error,
                                    std::function<void(const Ending &)> finished)
{
    return m_watch.start(program, args, directory, watchMs, std::move(ended), error, std::move(finished));
}

std::unique_ptr<QProcess> QtProcessStarter::startReading(const QString &program,
                                                         const QStringList &args,
                                                         const QString &directory, QString *error)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(program);
    p->setArguments(args);
    p->setWorkingDirectory(directory);
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(QIODevice::ReadOnly);
    // The wait means the caller gets either a started process or null, never one still starting.
    if (p->waitForStarted())
        return p;
    if (error)
        *error = p->errorString();
    return nullptr;
}
