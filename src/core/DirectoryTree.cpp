#include "DirectoryTree.h"

#include "PathHelpers.h"

#include <QDir>
#include <QStorageInfo>

namespace {
QString limpia(const QString &ruta)
{
    return PathHelpers::rutaCompleta(ruta);
}

bool dentroDe(const QString &ruta, const QString &raiz)
{
    if (raiz == QLatin1String("/"))
        return ruta.startsWith(QLatin1Char('/'));
    return ruta == raiz || ruta.startsWith(raiz + QLatin1Char('/'));
}
} // namespace

DirectoryTree::DirectoryTree(const QStringList &unidades, const QString &inicial)
{
    m_unidades << QStringLiteral("/");
    for (const QString &u : unidades) {
        const QString r = limpia(u);
        if (!m_unidades.contains(r))
            m_unidades << r;
    }
    if (!abre(inicial) && !abre(QDir::homePath()))
        abre(QStringLiteral("/"));
}

QStringList DirectoryTree::unidadesMontadas()
{
    QStringList out;
    const QList<QStorageInfo> vols = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : vols)
        if (v.isValid())
            out << v.rootPath();
    return out;
}

QString DirectoryTree::unidadDe(const QString &ruta) const
{
    QString mejor = QStringLiteral("/");
    for (const QString &u : m_unidades)
        if (dentroDe(ruta, u) && u.size() > mejor.size())
            mejor = u;
    return mejor;
}

bool DirectoryTree::abre(const QString &dir)
{
    const QString ruta = limpia(dir);
    QStringList subdirs, archivos;
    if (!PathHelpers::listaSubdirectorios(ruta, subdirs) || !PathHelpers::listaArchivos(ruta, archivos))
        return false;

    const QString unidad = unidadDe(ruta);
    std::vector<Linea> lineas;
    // The chain from the drive's root down to the open directory.
    QStringList cadena;
    for (QString r = ruta;; r = limpia(r + QStringLiteral("/.."))) {
        cadena.prepend(r);
        if (r == unidad || r == QLatin1String("/"))
            break;
    }
    int nivel = 0;
    for (const QString &r : cadena)
        lineas.push_back({r, nivel++, true});
    for (const QString &s : subdirs)
        lineas.push_back({limpia(s), nivel, false});

    m_actual = ruta;
    m_unidad = unidad;
    m_lineas = std::move(lineas);
    m_archivos = archivos;
    m_ultimoEnUnidad.insert(unidad, ruta);
    return true;
}

bool DirectoryTree::cambiaUnidad(const QString &raiz)
{
    const QString r = limpia(raiz);
    const QString ultimo = m_ultimoEnUnidad.value(r, r);
    if (abre(ultimo))
        return true;
    return ultimo != r && abre(r);
}
