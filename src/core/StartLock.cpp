#include "StartLock.h"

#include "Messenger.h"
#include "StartTexts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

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
}

bool StartLock::toma(Messenger &msg, qint32 iLenguaje)
{
    intenta();
    if (m_tomado)
        return true;
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    if (m_lock.error() != QLockFile::LockFailedError) {
        const QString aviso = QString::fromUtf16(tx.sinBloqueo).arg(m_lock.fileName());
        std::fprintf(stderr, "tarvel: %s\n", aviso.toLocal8Bit().constData());
        return true;
    }
    const QString texto = QString::fromUtf16(tx.yaEnMarcha);
    std::fprintf(stderr, "tarvel: %s\n", texto.toLocal8Bit().constData());
    msg.muestra(texto);
    return false;
}
