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
    bool abre(const QString &ruta, std::function<void()> fallaLuego) override
    {
        abiertos << ruta;
        fallos << std::move(fallaLuego);
        return resultado;
    }
    QStringList abiertos;
    QList<std::function<void()>> fallos; // the test calls one for an opener failing later
    bool resultado = true; // false: as if no viewer could be started
};
