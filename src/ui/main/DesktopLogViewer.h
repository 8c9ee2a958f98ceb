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
    bool open(const QString &path, std::function<void()> fallaLuego) override;

    // Openers started that have not ended yet.
    int enCurso() const { return m_enCurso; }

private:
    QObject m_procesos; // parent of the openers that run
    int m_enCurso = 0;
};
