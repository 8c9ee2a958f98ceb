#include "SnapshotFiles.h"

#include "AppState.h"
#include "PathHelpers.h"
#include "SnapshotFolder.h"

#include <QDir>
#include <QFileInfo>

QString SnapshotFiles::directorio(const AppState &st)
{
    QString dir = st.resuelve(PathHelpers::AgregaBarra(st.emu().sRutaPICS));
    if (dir.isEmpty())
        dir = st.resuelve(QStringLiteral("./"));
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return PathHelpers::AgregaBarra(dir);
}

QStringList SnapshotFiles::variantes(const QString &dir, const QString &nombre, const QString &ext,
                                     const QStringList *listado)
{
    QStringList out;
    const QString buscado = nombre + ext;
    if (QFileInfo(dir + buscado).isFile())
        out.append(dir + buscado);
    if (listado) {
        QStringList otros;
        for (const QString &f : *listado)
            if (f != buscado && f.compare(buscado, Qt::CaseInsensitive) == 0)
                otros.append(f);
        otros.sort(Qt::CaseSensitive);
        for (const QString &f : otros)
            out.append(dir + f);
    }
    return out;
}

QStringList SnapshotFiles::carpetasDe(const QString &dir, const QString &nombre,
                                      const QStringList *subdirs)
{
    QStringList out;
    if (QFileInfo(dir + nombre).isDir())
        out.append(dir + nombre);
    if (subdirs) {
        QStringList otras;
        for (const QString &ruta : *subdirs) {
            const QString n = PathHelpers::NombreDeRuta(ruta);
            if (n != nombre && n.compare(nombre, Qt::CaseInsensitive) == 0)
                otras.append(dir + n);
        }
        otras.sort(Qt::CaseSensitive);
        out += otras;
    }
    return out;
}

QStringList SnapshotFiles::candidatos(const AppState &st, qint32 n)
{
    QStringList out;
    if (n < 1 || n > GameCatalogue::kMaxJuegos)
        return out;
    const tJuego &j = st.juegos[n];
    const QString dir = directorio(st);

    // The directory is listed once, for the names that differ in case.
    QStringList listado, carpetas;
    const bool hayListado = PathHelpers::listaArchivos(dir, listado);
    const bool hayCarpetas = PathHelpers::listaSubdirectorios(dir, carpetas);

    const QString nombres[2] = {j.sIdent, j.esClon() ? j.sClonDe : j.sIdent};
    static const char *const exts[4] = {".gif", ".jpg", ".bmp", ".png"};
    for (const QString &nombre : nombres) {
        // A short name is a bare file name; one with a directory part would
        // reach outside the snapshot directory.
        if (nombre.isEmpty() || nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')))
            continue;
        for (const char *ext : exts)
            for (const QString &f :
                 variantes(dir, nombre, QString::fromLatin1(ext), hayListado ? &listado : nullptr))
                if (!out.contains(f))
                    out.append(f);
        for (const QString &c : carpetasDe(dir, nombre, hayCarpetas ? &carpetas : nullptr))
            for (const QString &f : SnapshotFolder::pictures(c))
                if (!out.contains(f))
                    out.append(f);
    }
    return out;
}
