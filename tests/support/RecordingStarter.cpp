/*
 * Stands in for process starting by recording each request in lists the test reads. result and
 * reader decide what each call reports. startWatched goes through startDetached, so a watched
 * start is recorded in starts too; it then stamps the watch time on that record and keeps its two
 * callbacks only when the start succeeded.
 */
#include "RecordingStarter.h"

#include <QProcess>

bool RecordingStarter::startDetached(const QString &program, const QStringList &args,
                                     const QString &directory, QString *error)
{
    Startup i{program, args, directory};
    // onStart sees the request before it is added to starts.
    if (onStart)
        onStart(i);
    starts.append(i);
    // The error text is set only for a failing start and a caller that passed somewhere to put it.
    if (!result && error)
        *error = QStringLiteral("No such file or directory");
    return result;
}

bool RecordingStarter::startWatched(const QString &program, const QStringList &args,
                                    const QString &directory, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error,
                                    std::function<void(const Ending &)> finished)
{
    const bool ok = startDetached(program, args, directory, error);
    // last() is the record startDetached has just appended, whether or not the start succeeded.
    starts.last().watchTimer = watchMs;
    if (ok) {
        warnings.append(std::move(ended));
        finishes.append(std::move(finished));
    }
    return ok;
}

std::unique_ptr<QProcess> RecordingStarter::startReading(const QString &program,
                                                         const QStringList &args,
                                                         const QString &directory, QString *error)
{
    Startup i{program, args, directory};
    reads.append(i);
    // Without a reader, nothing is started and the call fails with the error text.
    std::unique_ptr<QProcess> p = reader ? reader(i) : nullptr;
    if (!p && error)
        *error = QStringLiteral("No such file or directory");
    return p;
}
