#pragma once

#include <QString>

// Opens the search log in the desktop's text viewer. The windows use
// QDesktopServices; tests record.
class LogViewer
{
public:
    virtual ~LogViewer() = default;
    // False when no viewer could be started.
    virtual bool abre(const QString &ruta) = 0;
};
