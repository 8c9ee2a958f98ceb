#pragma once

#include <QString>
#include <QStringList>

// Starts outside programs without waiting for them, from an argument list
// and never through a shell. The windows use QProcess; tests record.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started; error says why.
    virtual bool startDetached(const QString &programa, const QStringList &argumentos,
                               const QString &directorio, QString *error = nullptr) = 0;
};
