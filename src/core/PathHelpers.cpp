/*
 * Plain-string path helpers that accept either slash, plus directory listings read through
 * DirListing and handed back sorted. listSubdirectories builds its entries on fullPath, so each
 * one comes out absolute, forward-slashed and cleaned.
 */
#include "PathHelpers.h"

#include "DirListing.h"

#include <QDir>

namespace PathHelpers {

QString NombreDeRuta(const QString &path)
{
    // The later of the two separators wins, so "a\b/c" and "a/b\c" both give "c". lastIndexOf
    // gives -1 for a separator that is absent, so i is negative only when neither occurs.
    const qsizetype i = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? path : path.mid(i + 1);
}

QString AgregaBarra(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

bool ExisteEnLista(const QStringList &listing, const QString &name)
{
    // Both sides are lowered, so "PACMAN.ZIP" matches "pacman.zip". An empty listing gives false.
    const QString wanted = name.toLower();
    bool foundOne = false;
    for (const QString &n : listing)
        if (n.toLower() == wanted)
            foundOne = true;
    return foundOne;
}

bool listFiles(const QString &dir, QStringList &names)
{
    DirListing l;
    if (!l.read(dir))
        return false;
    DirListing::sort(l.files);
    // Swapping hands over the sorted names without a copy. Whatever names held before ends up in
    // the local listing and is dropped.
    names.swap(l.files);
    return true;
}

bool listSubdirectories(const QString &dir, QStringList &paths)
{
    DirListing l;
    if (!l.read(dir))
        return false;
    DirListing::sort(l.subdirectories);
    const QString baseName = fullPath(dir);
    paths.clear();
    paths.reserve(l.subdirectories.size());
    for (const QString &n : l.subdirectories)
        paths.append(QDir::cleanPath(baseName + QLatin1Char('/') + n));
    return true;
}

QString fullPath(const QString &dir)
{
    QString path = dir;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString r = QDir::cleanPath(QDir(path.isEmpty() ? QStringLiteral(".") : path).absolutePath());
    // The size test keeps the root "/" from losing its only character.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

} // namespace PathHelpers
