#pragma once

#include "ProcessStarter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Records the starts instead of starting anything.
class RecordingStarter : public ProcessStarter
{
public:
    struct Startup {
        QString program;
        QStringList args;
        QString directory;
        int watchTimer = 0; // watch time of a watched start; 0 for a detached one
    };
    bool startDetached(const QString &program, const QStringList &args,
                       const QString &directory, QString *error) override;
    // Recorded in starts too; the test calls the report itself (warnings).
    bool startWatched(const QString &program, const QStringList &args,
                      const QString &directory, int watchMs, std::function<void(const Ending &)> ended,
                      QString *error, std::function<void(const Ending &)> finished = {}) override;
    // Recorded in reads; nothing is started unless reader gives a process.
    std::unique_ptr<QProcess> startReading(const QString &program, const QStringList &args,
                                           const QString &directory, QString *error) override;
    QList<Startup> starts;
    QList<std::function<void(const Ending &)>> warnings;
    // The reports of a watched start's end, however late (empty when none was asked for).
    QList<std::function<void(const Ending &)>> finishes;
    QList<Startup> reads;
    std::function<std::unique_ptr<QProcess>(const Startup &)> reader;
    bool result = true;
    // Runs before the start is recorded, e.g. to look at files on disk.
    std::function<void(const Startup &)> onStart;
};
