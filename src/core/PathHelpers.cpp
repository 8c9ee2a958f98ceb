#include "PathHelpers.h"

#include "DirListing.h"

#include <QDir>

namespace PathHelpers {

QString NombreDeRuta(const QString &ruta)
{
    const qsizetype i = qMax(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? ruta : ruta.mid(i + 1);
}

QString AgregaBarra(const QString &ruta)
{
    if (ruta.endsWith(QLatin1Char('/')) || ruta.endsWith(QLatin1Char('\\')))
        return ruta;
    return ruta + QLatin1Char('/');
}

bool ExisteEnLista(const QStringList &listado, const QString &nombre)
{
    const QString buscado = nombre.toLower();
    bool hallado = false;
    for (const QString &n : listado)
        if (n.toLower() == buscado)
            hallado = true;
    return hallado;
}

bool listaArchivos(const QString &dir, QStringList &nombres)
{
    DirListing l;
    if (!l.lee(dir))
        return false;
    DirListing::ordena(l.archivos);
    nombres.swap(l.archivos);
    return true;
}

bool listaSubdirectorios(const QString &dir, QStringList &rutas)
{
    DirListing l;
    if (!l.lee(dir))
        return false;
    DirListing::ordena(l.subdirectorios);
    const QString base = rutaCompleta(dir);
    rutas.clear();
    rutas.reserve(l.subdirectorios.size());
    for (const QString &n : l.subdirectorios)
        rutas.append(QDir::cleanPath(base + QLatin1Char('/') + n));
    return true;
}

QString rutaCompleta(const QString &dir)
{
    QString ruta = dir;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString r = QDir::cleanPath(QDir(ruta.isEmpty() ? QStringLiteral(".") : ruta).absolutePath());
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

} // namespace PathHelpers
