/*
 * Finds where a machine-data entry lives. The candidate folders are the user's own folder for the
 * entry first, then the folders that MAME's ini gives, with repeats dropped. found then returns
 * the first existing file for a text entry; for other entries it returns the first existing
 * folder, or else a zip.
 */
#include "MachineDataLookup.h"

#include "AppState.h"
#include "MachineDataFolders.h"
#include "MachineTexts.h"
#include "MameDataPaths.h"
#include "MameIni.h"
#include "SnapshotFiles.h"

#include <QDir>
#include <QFileInfo>

namespace MachineDataLookup {

MameIni userIni(const AppState &st)
{
    return MameIni::load(QDir::homePath(), st.mameIniPath);
}

QStringList folders(const AppState &st, const MameIni &ini, const MachineDataFolders &user, int entry)
{
    QStringList out;
    const QString own = user.folder(entry);
    if (!own.isEmpty())
        out << QDir::cleanPath(QDir(st.sRutaInicial).absoluteFilePath(own));
    QStringList rest;
    if (MachineDataFolders::isText(entry)) {
        rest = MameDataPaths::textFolders(ini, st.sRutaInicial);
    } else {
        const ArtworkKind kind = MachineDataFolders::kind(entry);
        rest = MameDataPaths::artworkFolders(ini, kind, st.sRutaInicial,
                                             kind == ArtworkKind::Snapshot ? SnapshotFiles::directory(st) : QString());
    }
    for (const QString &f : std::as_const(rest))
        if (!out.contains(f))
            out << f;
    return out;
}

QString found(const AppState &st, const MameIni &ini, const MachineDataFolders &user, int entry)
{
    const QStringList dirs = folders(st, ini, user, entry);
    if (MachineDataFolders::isText(entry))
        return MameDataPaths::firstFile(
            dirs, QString::fromLatin1(MachineTexts::fileName(MachineTextIndex::Source(entry))));
    // A real folder anywhere in the list is preferred over any zip.
    for (const QString &d : dirs)
        if (QFileInfo(d).isDir())
            return d;
    for (const QString &d : dirs) {
        const QDir dir(d);
        // For a folder /x/snap it tries /x/snap.zip beside it, then /x/snap/snap.zip inside it.
        for (const QString &zip : {QDir::cleanPath(d) + QStringLiteral(".zip"),
                                   dir.filePath(dir.dirName() + QStringLiteral(".zip"))})
            if (QFileInfo(zip).isFile())
                return zip;
    }
    return QString();
}

QString found(const AppState &st, const MachineDataFolders &user, int entry)
{
    // Reads the user's ini again on every call.
    return found(st, userIni(st), user, entry);
}

} // namespace MachineDataLookup
