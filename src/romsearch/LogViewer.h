#pragma once

#include <QString>

// Opens the search log in the desktop's text viewer. The windows use
// QDesktopServices; tests record.
class LogViewer
{
public:
    virtual ~LogViewer() = default;
    virtual void abre(const QString &ruta) = 0;
};
