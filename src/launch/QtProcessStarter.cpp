#include "QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::startDetached(const QString &programa, const QStringList &argumentos,
                                     const QString &directorio, QString *error)
{
    QProcess p;
    p.setProgram(programa);
    p.setArguments(argumentos);
    p.setWorkingDirectory(directorio);
    p.setStandardInputFile(QProcess::nullDevice());
    if (p.startDetached())
        return true;
    if (error)
        *error = p.errorString();
    return false;
}
