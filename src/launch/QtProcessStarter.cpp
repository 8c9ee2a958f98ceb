#include "QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::startDetached(const QString &programa, const QStringList &args,
                                     const QString &directorio, QString *error)
{
    QProcess p;
    p.setProgram(programa);
    p.setArguments(args);
    p.setWorkingDirectory(directorio);
    p.setStandardInputFile(QProcess::nullDevice());
    if (p.startDetached())
        return true;
    if (error)
        *error = p.errorString();
    return false;
}

bool QtProcessStarter::startWatched(const QString &programa, const QStringList &args,
                                    const QString &directorio, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error)
{
    return m_watch.start(programa, args, directorio, watchMs, std::move(ended), error);
}

std::unique_ptr<QProcess> QtProcessStarter::startReading(const QString &programa,
                                                         const QStringList &args,
                                                         const QString &directorio, QString *error)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(programa);
    p->setArguments(args);
    p->setWorkingDirectory(directorio);
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(QIODevice::ReadOnly);
    if (p->waitForStarted())
        return p;
    if (error)
        *error = p->errorString();
    return nullptr;
}
