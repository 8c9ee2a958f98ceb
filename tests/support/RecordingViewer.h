#pragma once

#include "LogViewer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Records the logs it was asked to open.
class RecordingViewer : public LogViewer
{
public:
    bool open(const QString &path, std::function<void()> onLaterFailure) override
    {
        opened << path;
        laterFailures << std::move(onLaterFailure);
        return result;
    }
    QStringList opened;
    QList<std::function<void()>> laterFailures; // the test calls one for an opener failing later
    bool result = true; // false: as if no viewer could be started
};
