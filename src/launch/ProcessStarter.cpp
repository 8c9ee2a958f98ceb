#include "ProcessStarter.h"

#include <QProcess>

bool ProcessStarter::startWatched(const QString &programa, const QStringList &args,
                                  const QString &directorio, int watchMs,
                                  std::function<void(const Ending &)> ended, QString *error)
{
    Q_UNUSED(watchMs);
    Q_UNUSED(ended);
    return startDetached(programa, args, directorio, error);
}

std::unique_ptr<QProcess> ProcessStarter::startReading(const QString &programa,
                                                       const QStringList &args,
                                                       const QString &directorio, QString *error)
{
    Q_UNUSED(programa);
    Q_UNUSED(args);
    Q_UNUSED(directorio);
    if (error)
        *error = QStringLiteral("no program can be started here");
    return nullptr;
}
