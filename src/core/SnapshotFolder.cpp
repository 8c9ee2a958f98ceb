#include "SnapshotFolder.h"

#include "PathHelpers.h"

namespace SnapshotFolder {

bool isPicture(const QString &name)
{
    for (const char *ext : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (name.size() > qsizetype(qstrlen(ext)) && name.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList pictures(const QString &dir)
{
    QStringList nombres, out;
    if (!PathHelpers::listaArchivos(dir, nombres))
        return out;
    const QString base = PathHelpers::AgregaBarra(dir);
    for (const QString &n : nombres)
        if (isPicture(n))
            out << base + n;
    return out;
}

} // namespace SnapshotFolder
