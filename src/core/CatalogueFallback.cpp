#include "CatalogueFallback.h"

#include "AppState.h"
#include "PathHelpers.h"
#include "UserDirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString CatalogueFallback::directorio(const QString &start)
{
    const QString data = UserDirectory::path();
    if (data.isEmpty())
        return QString();
    const QString canonica = QFileInfo(start).canonicalFilePath();
    const QString key = canonica.isEmpty() ? QDir::cleanPath(QDir(start).absolutePath()) : canonica;
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The folder's own name first, so that the user can tell the places apart.
    QString nombre = QFileInfo(key).fileName().left(64);
    if (nombre.isEmpty())
        nombre = QStringLiteral("root");
    return data + QStringLiteral("/fallback/") + nombre + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString CatalogueFallback::archivo(const QString &start, const QString &plain)
{
    const QString dir = directorio(start);
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + PathHelpers::NombreDeRuta(plain);
}

int CatalogueFallback::sinUso(const QString &plain)
{
    // Asked with the effective rights: a process that put some aside is
    // answered as its writes will be.
    const bool exists = QFileInfo::exists(plain);
    const QByteArray path = QFile::encodeName(exists ? plain : QFileInfo(plain).absolutePath());
    const int modo = exists ? R_OK | W_OK : W_OK | X_OK;
    return faccessat(AT_FDCWD, path.constData(), modo, AT_EACCESS) == 0 ? 0 : errno;
}

QString CatalogueFallback::aLeer(const AppState &st, const QString &path)
{
    const QString plain = st.resolve(path);
    const auto usado = st.respaldos.constFind(plain);
    if (usado != st.respaldos.cend())
        return usado->archivo;
    const QString otra = archivo(st.sRutaInicial, plain);
    if (otra.isEmpty() || st.sRutaInicial.isEmpty() || !QFileInfo(otra).isFile() || sinUso(plain) == 0)
        return plain;
    return otra;
}
