#include "RecordingStarter.h"

#include <QProcess>

bool RecordingStarter::startDetached(const QString &programa, const QStringList &args,
                                     const QString &directorio, QString *error)
{
    Startup i{programa, args, directorio};
    if (onStart)
        onStart(i);
    starts.append(i);
    if (!result && error)
        *error = QStringLiteral("No such file or directory");
    return result;
}

bool RecordingStarter::startWatched(const QString &programa, const QStringList &args,
                                    const QString &directorio, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error)
{
    const bool ok = startDetached(programa, args, directorio, error);
    starts.last().watchTimer = watchMs;
    if (ok)
        warnings.append(std::move(ended));
    return ok;
}

std::unique_ptr<QProcess> RecordingStarter::startReading(const QString &programa,
                                                         const QStringList &args,
                                                         const QString &directorio, QString *error)
{
    Startup i{programa, args, directorio};
    reads.append(i);
    std::unique_ptr<QProcess> p = reader ? reader(i) : nullptr;
    if (!p && error)
        *error = QStringLiteral("No such file or directory");
    return p;
}
