#include "PathHelpers.h"

#include <QDir>
#include <QFileInfo>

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

static bool lista(const QString &dir, QDir::Filters filtro, QStringList &out, bool rutas)
{
    QString ruta = dir;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QDir d(ruta.isEmpty() ? QStringLiteral(".") : ruta);
    if (!d.exists() || !d.isReadable())
        return false;
    const QFileInfoList infos =
        d.entryInfoList(filtro | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (infos.isEmpty() && !QFileInfo(d.absolutePath()).isExecutable())
        return false;
    out.clear();
    out.reserve(infos.size());
    for (const QFileInfo &fi : infos)
        out.append(rutas ? QDir::cleanPath(fi.absoluteFilePath()) : fi.fileName());
    return true;
}

bool listaArchivos(const QString &dir, QStringList &nombres)
{
    return lista(dir, QDir::Files, nombres, false);
}

bool listaSubdirectorios(const QString &dir, QStringList &rutas)
{
    return lista(dir, QDir::Dirs, rutas, true);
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
