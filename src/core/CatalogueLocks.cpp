#include "CatalogueLocks.h"

#include <QDir>
#include <QFileInfo>

QString CatalogueLocks::clave(const QString &archivo)
{
    const QFileInfo info(archivo);
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? QDir::cleanPath(info.absolutePath()) : dir) + QLatin1Char('/') + info.fileName();
}

StartLock::Estado CatalogueLocks::toma(const QString &archivo)
{
    const QString k = clave(archivo);
    auto i = m_tomados.constFind(k);
    if (i != m_tomados.cend())
        return StartLock::Estado::Tomado;
    // A file named the same as a start directory cannot be: the two kinds
    // of locks share their names' room.
    auto lock = std::make_shared<StartLock>(k);
    const StartLock::Estado estado = lock->toma();
    if (estado == StartLock::Estado::Tomado)
        m_tomados.insert(k, lock);
    return estado;
}
