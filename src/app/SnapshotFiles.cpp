/*
 * Builds the ordered list of snapshot pictures for one catalogue entry. directory() fixes the
 * folder. candidates() lists that folder once, then for the short name and afterwards the parent's
 * name (or the short name again) asks variants() for single files per extension and foldersOf()
 * for same-named folders, whose pictures SnapshotFolder supplies. Repeats are skipped as they are
 * added, so a second pass over the same name adds nothing.
 */
#include "SnapshotFiles.h"

#include "AppState.h"
#include "PathHelpers.h"
#include "SnapshotFolder.h"

#include <QDir>
#include <QFileInfo>

QString SnapshotFiles::directory(const AppState &st)
{
    QString dir = st.resolve(PathHelpers::AgregaBarra(st.emu().sRutaPICS));
    // When the profile's path resolves to nothing, the start directory is used instead.
    if (dir.isEmpty())
        dir = st.resolve(QStringLiteral("./"));
    // Backslashes in the setting become '/', so the paths joined below by plain concatenation use
    // one separator.
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return PathHelpers::AgregaBarra(dir);
}

QStringList SnapshotFiles::variants(const QString &dir, const QString &name, const QString &ext,
                                     const QStringList *listing)
{
    QStringList out;
    const QString wanted = name + ext;
    // The exact name is probed on disk directly, so it is found even when no listing could be
    // made.
    if (QFileInfo(dir + wanted).isFile())
        out.append(dir + wanted);
    if (listing) {
        QStringList others;
        for (const QString &f : *listing)
            if (f != wanted && f.compare(wanted, Qt::CaseInsensitive) == 0)
                others.append(f);
        // A case-sensitive sort gives a fixed order among several case variants.
        others.sort(Qt::CaseSensitive);
        for (const QString &f : others)
            out.append(dir + f);
    }
    return out;
}

QStringList SnapshotFiles::foldersOf(const QString &dir, const QString &name,
                                      const QStringList *subdirs)
{
    QStringList out;
    if (QFileInfo(dir + name).isDir())
        out.append(dir + name);
    if (subdirs) {
        QStringList otherOnes;
        for (const QString &path : *subdirs) {
            // subdirs holds full paths, so only the last component is compared; dir + n rebuilds
            // the path below.
            const QString n = PathHelpers::NombreDeRuta(path);
            if (n != name && n.compare(name, Qt::CaseInsensitive) == 0)
                otherOnes.append(dir + n);
        }
        otherOnes.sort(Qt::CaseSensitive);
        out += otherOnes;
    }
    return out;
}

QStringList SnapshotFiles::candidates(const AppState &st, qint32 n)
{
    QStringList out;
    // The games table is used from index 1 up to kMaxGames; anything else is refused before
    // games[n] is read.
    if (n < 1 || n > GameCatalogue::kMaxGames)
        return out;
    const tJuego &j = st.games[n];
    const QString dir = directory(st);

    // The directory is listed once, for the names that differ in case.
    QStringList listing, folders;
    // A failed listing passes a null pointer below, leaving only the exact names to be tried.
    const bool hasListing = PathHelpers::listFiles(dir, listing);
    const bool hasFolders = PathHelpers::listSubdirectories(dir, folders);

    // For a clone the parent's pictures come after the clone's own; for a parent the name is
    // repeated and the second pass finds only repeats.
    const QString names[2] = {j.sIdent, j.isClone() ? j.sClonDe : j.sIdent};
    static const char *const exts[4] = {".gif", ".jpg", ".bmp", ".png"};
    for (const QString &name : names) {
        // A short name is a bare file name; one with a directory part would
        // reach outside the snapshot directory.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
            continue;
        for (const char *ext : exts)
            for (const QString &f :
                 variants(dir, name, QString::fromLatin1(ext), hasListing ? &listing : nullptr))
                if (!out.contains(f))
                    out.append(f);
        for (const QString &c : foldersOf(dir, name, hasFolders ? &folders : nullptr))
            for (const QString &f : SnapshotFolder::pictures(c))
                if (!out.contains(f))
                    out.append(f);
    }
    return out;
}
