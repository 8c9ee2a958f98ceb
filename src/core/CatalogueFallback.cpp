/*
 * Works out where a catalogue file's fallback copy lives for a start directory, and which file a
 * load should read. directory names one folder per start directory under the user data location;
 * file adds the catalogue's own name to it; toRead prefers the fallback already recorded in the
 * state, then an earlier run's fallback when the chosen file is unusable.
 */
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

QString CatalogueFallback::directory(const QString &start)
{
    const QString data = UserDirectory::path();
    if (data.isEmpty())
        return QString();
    const QString canonical = QFileInfo(start).canonicalFilePath();
    // A start directory that does not exist has no canonical path, so its cleaned absolute path is
    // used instead.
    const QString key = canonical.isEmpty() ? QDir::cleanPath(QDir(start).absolutePath()) : canonical;
    // The first 16 hex digits of the SHA-1 of the path keep same-named folders apart.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The folder's own name first, so that the user can tell the places apart.
    QString name = QFileInfo(key).fileName().left(64);
    // The root folder has an empty file name.
    if (name.isEmpty())
        name = QStringLiteral("root");
    return data + QStringLiteral("/fallback/") + name + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString CatalogueFallback::file(const QString &start, const QString &plain)
{
    const QString dir = directory(start);
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + PathHelpers::NombreDeRuta(plain);
}

int CatalogueFallback::unusedNumber(const QString &plain)
{
    // Asked with the effective rights: a process that put some aside is
    // answered as its writes will be.
    const bool exists = QFileInfo::exists(plain);
    const QByteArray path = QFile::encodeName(exists ? plain : QFileInfo(plain).absolutePath());
    // A missing file needs write and search rights on its folder so that it can be created.
    const int modo = exists ? R_OK | W_OK : W_OK | X_OK;
    return faccessat(AT_FDCWD, path.constData(), modo, AT_EACCESS) == 0 ? 0 : errno;
}

QString CatalogueFallback::toRead(const AppState &st, const QString &path)
{
    const QString plain = st.resolve(path);
    const auto used = st.fallbacks.constFind(plain);
    if (used != st.fallbacks.cend())
        return used->file;
    const QString other = file(st.sRutaInicial, plain);
    // An earlier fallback is read only when it exists and the chosen file fails the access check.
    if (other.isEmpty() || st.sRutaInicial.isEmpty() || !QFileInfo(other).isFile() || unusedNumber(plain) == 0)
        return plain;
    return other;
}
