/*
 * Holds ProcessStarter's fallback behaviour for subclasses that override only startDetached.
 * startWatched falls back to a plain detached start and never calls either callback. startReading
 * starts nothing at all.
 */
#include "ProcessStarter.h"

#include <QProcess>

bool ProcessStarter::startWatched(const QString &program, const QStringList &args,
                                  const QString &directory, int watchMs,
                                  std::function<void(const Ending &)> ended, QString *error,
                                  std::function<void(const Ending &)> finished)
{
    Q_UNUSED(watchMs);
    Q_UNUSED(ended);
    Q_UNUSED(finished);
    // The watch time and both callbacks are dropped, so no Ending is ever reported through this
    // path.
    return startDetached(program, args, directory, error);
}

std::unique_ptr<QProcess> ProcessStarter::startReading(const QString &program,
                                                       const QStringList &args,
                                                       const QString &directory, QString *error)
{
    Q_UNUSED(program);
    Q_UNUSED(args);
    Q_UNUSED(directory);
    // A caller that asked for the reason is told that nothing was started; callers such as
    // MameVersion::ask treat the null result as "no answer".
    if (error)
        *error = QStringLiteral("no program can be started here");
    return nullptr;
}
