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

QString CatalogueFallback::directorio(const QString &inicio)
{
    const QString datos = UserDirectory::ruta();
    if (datos.isEmpty())
        return QString();
    const QString canonica = QFileInfo(inicio).canonicalFilePath();
    const QString clave = canonica.isEmpty() ? QDir::cleanPath(QDir(inicio).absolutePath()) : canonica;
    const QByteArray hash = QCryptographicHash::hash(clave.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The folder's own name first, so that the user can tell the places apart.
    QString nombre = QFileInfo(clave).fileName().left(64);
    if (nombre.isEmpty())
        nombre = QStringLiteral("root");
    return datos + QStringLiteral("/fallback/") + nombre + QLatin1Char('-') + QString::fromLatin1(hash);
}

QString CatalogueFallback::archivo(const QString &inicio, const QString &plano)
{
    const QString dir = directorio(inicio);
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + PathHelpers::NombreDeRuta(plano);
}

int CatalogueFallback::sinUso(const QString &plano)
{
    // Asked with the effective rights: a process that put some aside is
    // answered as its writes will be.
    const bool existe = QFileInfo::exists(plano);
    const QByteArray ruta = QFile::encodeName(existe ? plano : QFileInfo(plano).absolutePath());
    const int modo = existe ? R_OK | W_OK : W_OK | X_OK;
    return faccessat(AT_FDCWD, ruta.constData(), modo, AT_EACCESS) == 0 ? 0 : errno;
}

QString CatalogueFallback::aLeer(const AppState &st, const QString &ruta)
{
    const QString plano = st.resuelve(ruta);
    const auto usado = st.respaldos.constFind(plano);
    if (usado != st.respaldos.cend())
        return usado->archivo;
    const QString otra = archivo(st.sRutaInicial, plano);
    if (otra.isEmpty() || st.sRutaInicial.isEmpty() || !QFileInfo(otra).isFile() || sinUso(plano) == 0)
        return plano;
    return otra;
}
