#pragma once

#include "LogViewer.h"

#include <QObject>

// Opens the search log in the desktop's viewer for text files. xdg-open is
// watched until it exits, as it tells a viewer that could not be run (no
// terminal for a text-mode viewer, no application for text files) only by
// its exit code; the UI thread never waits for it.
class DesktopLogViewer : public LogViewer
{
public:
    DesktopLogViewer() = default;
    ~DesktopLogViewer() override;
    bool open(const QString &path, std::function<void()> onLaterFailure) override;

    // Openers started that have not ended yet.
    int running() const { return m_running; }

private:
    QObject m_openers; // parent of the openers that run
    int m_running = 0;
};
