#pragma once

#include <QString>
#include <functional>

// Opens the search log in the desktop's text viewer. The windows start the
// desktop's opener; tests record.
class LogViewer
{
public:
    virtual ~LogViewer() = default;
    // False when no viewer could be started. An opener that started and
    // fails later (it tells so by its exit) calls onLaterFailure from the event
    // loop instead.
    virtual bool open(const QString &path, std::function<void()> onLaterFailure) = 0;
};
