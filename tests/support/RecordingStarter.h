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
    struct Inicio {
        QString programa;
        QStringList argumentos;
        QString directorio;
        int vigilancia = 0; // watch time of a watched start; 0 for a detached one
    };
    bool startDetached(const QString &programa, const QStringList &argumentos,
                       const QString &directorio, QString *error) override;
    // Recorded in inicios too; the test calls the report itself (avisos).
    bool startWatched(const QString &programa, const QStringList &argumentos,
                      const QString &directorio, int watchMs, std::function<void(const Ending &)> ended,
                      QString *error) override;
    // Recorded in lecturas; nothing is started unless lector gives a process.
    std::unique_ptr<QProcess> startReading(const QString &programa, const QStringList &argumentos,
                                           const QString &directorio, QString *error) override;
    QList<Inicio> inicios;
    QList<std::function<void(const Ending &)>> avisos;
    QList<Inicio> lecturas;
    std::function<std::unique_ptr<QProcess>(const Inicio &)> lector;
    bool resultado = true;
    // Runs before the start is recorded, e.g. to look at files on disk.
    std::function<void(const Inicio &)> alIniciar;
};
