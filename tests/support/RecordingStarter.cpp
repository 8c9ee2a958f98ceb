#include "RecordingStarter.h"

#include <QProcess>

bool RecordingStarter::startDetached(const QString &programa, const QStringList &argumentos,
                                     const QString &directorio, QString *error)
{
    Inicio i{programa, argumentos, directorio};
    if (alIniciar)
        alIniciar(i);
    inicios.append(i);
    if (!resultado && error)
        *error = QStringLiteral("No such file or directory");
    return resultado;
}

bool RecordingStarter::startWatched(const QString &programa, const QStringList &argumentos,
                                    const QString &directorio, int watchMs,
                                    std::function<void(const Ending &)> ended, QString *error)
{
    const bool ok = startDetached(programa, argumentos, directorio, error);
    inicios.last().vigilancia = watchMs;
    if (ok)
        avisos.append(std::move(ended));
    return ok;
}

std::unique_ptr<QProcess> RecordingStarter::startReading(const QString &programa,
                                                         const QStringList &argumentos,
                                                         const QString &directorio, QString *error)
{
    Inicio i{programa, argumentos, directorio};
    lecturas.append(i);
    std::unique_ptr<QProcess> p = lector ? lector(i) : nullptr;
    if (!p && error)
        *error = QStringLiteral("No such file or directory");
    return p;
}
