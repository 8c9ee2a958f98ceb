#include "StartLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString StartLock::ruta(const QString &inicio)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QString canonica = QFileInfo(inicio).canonicalFilePath();
    const QByteArray clave = QCryptographicHash::hash((canonica.isEmpty() ? inicio : canonica).toUtf8(),
                                                      QCryptographicHash::Sha1)
                                 .toHex();
    return dir + QStringLiteral("/tarvel-") + QString::fromLatin1(clave) + QStringLiteral(".lock");
}

StartLock::StartLock(const QString &inicio) : m_lock(ruta(inicio))
{
    // Held for the whole run: only a holder that no longer runs is stale.
    m_lock.setStaleLockTime(0);
}

void StartLock::intenta()
{
    if (m_intentado)
        return;
    m_intentado = true;
    m_tomado = m_lock.tryLock(0);
    if (m_tomado || m_lock.error() != QLockFile::LockFailedError)
        return;
    // A lock file that names no holder (left empty or damaged by a crash or
    // a full disk) would block every start: Qt judges a lock by the process
    // it names. It is stale unless a running copy still holds it, which
    // removeStaleLockFile checks (the holder keeps the file locked).
    qint64 pid = 0;
    QString maquina, programa;
    if (!m_lock.getLockInfo(&pid, &maquina, &programa) && m_lock.removeStaleLockFile())
        m_tomado = m_lock.tryLock(0);
}

StartLock::Estado StartLock::toma()
{
    intenta();
    if (m_tomado)
        return Estado::Tomado;
    return m_lock.error() == QLockFile::LockFailedError ? Estado::OtraCopia : Estado::SinBloqueo;
}
