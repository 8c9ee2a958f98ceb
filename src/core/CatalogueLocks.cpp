#include "CatalogueLocks.h"

#include <QDir>
#include <QFileInfo>

QString CatalogueLocks::key(const QString &archivo)
{
    const QFileInfo info(archivo);
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? QDir::cleanPath(info.absolutePath()) : dir) + QLatin1Char('/') + info.fileName();
}

StartLock::State CatalogueLocks::take(const QString &archivo)
{
    const QString k = key(archivo);
    auto i = m_tomados.constFind(k);
    if (i != m_tomados.cend())
        return StartLock::State::Tomado;
    // A file named the same as a start directory cannot be: the two kinds
    // of locks share their names' room.
    auto lock = std::make_shared<StartLock>(k);
    const StartLock::State state = lock->take();
    if (state == StartLock::State::Tomado)
        m_tomados.insert(k, lock);
    return state;
}
