#pragma once

#include "LogViewer.h"

#include <QString>
#include <QStringList>

// Records the logs it was asked to open.
class RecordingViewer : public LogViewer
{
public:
    bool abre(const QString &ruta) override
    {
        abiertos << ruta;
        return resultado;
    }
    QStringList abiertos;
    bool resultado = true; // false: as if no viewer could be started
};
