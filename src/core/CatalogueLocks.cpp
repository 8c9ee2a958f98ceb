#include "CatalogueLocks.h"

#include <QDir>
#include <QFileInfo>

QString CatalogueLocks::key(const QString &file)
{
    const QFileInfo info(file);
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? QDir::cleanPath(info.absolutePath()) : dir) + QLatin1Char('/') + info.fileName();
}

StartLock::State CatalogueLocks::take(const QString &file)
{
    const QString k = key(file);
    auto i = m_locks.constFind(k);
    if (i != m_locks.cend())
        return StartLock::State::Taken;
    // A file named the same as a start directory cannot be: the two kinds
    // of locks share their names' room.
    auto lock = std::make_shared<StartLock>(k);
    const StartLock::State state = lock->take();
    if (state == StartLock::State::Taken)
        m_locks.insert(k, lock);
    return state;
}
