#pragma once

#include "LogViewer.h"

// Opens the search log in the desktop's viewer for text files.
class DesktopLogViewer : public LogViewer
{
public:
    bool abre(const QString &ruta) override;
};
