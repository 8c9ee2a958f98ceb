#include "StartLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString StartLock::path(const QString &start)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QString canonical = QFileInfo(start).canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash((canonical.isEmpty() ? start : canonical).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex();
    return dir + QStringLiteral("/tarvel-") + QString::fromLatin1(key) + QStringLiteral(".lock");
}

StartLock::StartLock(const QString &start) : m_lock(path(start))
{
    // Held for the whole run: only a holder that no longer runs is stale.
    m_lock.setStaleLockTime(0);
}

void StartLock::tryLock()
{
    if (m_tried)
        return;
    m_tried = true;
    m_taken = m_lock.tryLock(0);
    if (m_taken || m_lock.error() != QLockFile::LockFailedError)
        return;
    // A lock file that names no holder (left empty or damaged by a crash or
    // a full disk) would block every start: Qt judges a lock by the process
    // it names. It is stale unless a running copy still holds it, which
    // removeStaleLockFile checks (the holder keeps the file locked).
    qint64 pid = 0;
    QString machine, program;
    if (!m_lock.getLockInfo(&pid, &machine, &program) && m_lock.removeStaleLockFile())
        m_taken = m_lock.tryLock(0);
}

StartLock::State StartLock::take()
{
    tryLock();
    if (m_taken)
        return State::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? State::OtherCopy : State::NoLock;
}
