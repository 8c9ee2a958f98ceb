/*
 * Lists a folder's picture files as full paths by filtering PathHelpers::listFiles by extension.
 * The case-insensitive name order comes from that listing.
 */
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
    QStringList names, out;
    if (!PathHelpers::listFiles(dir, names))
        return out;
    const QString baseName = PathHelpers::AgregaBarra(dir);
    for (const QString &n : names)
        if (isPicture(n))
            out << baseName + n;
    return out;
}

} // namespace SnapshotFolder
