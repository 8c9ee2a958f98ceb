#pragma once

#include "ProcessStarter.h"

class QtProcessStarter : public ProcessStarter
{
public:
    bool startDetached(const QString &programa, const QStringList &argumentos,
                       const QString &directorio, QString *error = nullptr) override;
};
