#include "MameFolders.h"

#include "AppState.h"
#include "MameIni.h"
#include "tEmulador.h"

#include <QDir>

namespace {

// Only folders under the user's home are made: the others belong to the system.
void makeIfMissing(const QString &dir)
{
    const QString home = QDir::homePath();
    if (dir.isEmpty() || !QDir::cleanPath(dir).startsWith(home + QLatin1Char('/')) || QDir(dir).exists())
        return;
    QDir().mkpath(dir); // a folder that cannot be made is searched and reported as it is
}

} // namespace

namespace MameFolders {

bool romsUnset(const AppState &st)
{
    tEmulador start;
    start.setDefaults();
    return st.emu().sRutaROMS == start.sRutaROMS && st.emu().sRutaZIPS == start.sRutaZIPS;
}

bool snapshotsUnset(const AppState &st)
{
    tEmulador start;
    start.setDefaults();
    return st.emu().sRutaPICS == start.sRutaPICS;
}

void adopt(AppState &st, const MameIni &ini)
{
    st.mameRomFolders.clear();
    st.mameSnapshotFolder.clear();
    if (!st.mameIsCurrent)
        return;
    if (romsUnset(st)) {
        st.mameRomFolders = ini.paths(QStringLiteral("rompath"));
        for (const QString &d : std::as_const(st.mameRomFolders))
            makeIfMissing(d);
    }
    if (snapshotsUnset(st)) {
        st.mameSnapshotFolder = ini.paths(QStringLiteral("snapshot_directory")).value(0);
        makeIfMissing(st.mameSnapshotFolder);
    }
}

void adopt(AppState &st)
{
    if (!st.mameIsCurrent) {
        st.mameRomFolders.clear();
        st.mameSnapshotFolder.clear();
        return;
    }
    adopt(st, MameIni::load(QDir::homePath(), st.mameIniPath));
}

} // namespace MameFolders
