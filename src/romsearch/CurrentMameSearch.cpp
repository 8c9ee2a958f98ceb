/*
 * Two steps of a search in the current MAME, both changing st.games in place. markWithoutRoms
 * marks as present the games whose sets need no ROM files, counts them as found and returns their
 * log lines under a heading. snapshotsInFolders flags the games that have a folder of pictures.
 */
#include "CurrentMameSearch.h"

#include "AppState.h"
#include "CurrentMameTexts.h"
#include "PathHelpers.h"
#include "ProgressSink.h"
#include "SearchLog.h"
#include "SnapshotFolder.h"

namespace CurrentMameSearch {

QStringList markWithoutRoms(AppState &st, const SearchLog &log)
{
    QStringList lines;
    if (st.details.isEmpty())
        return lines;
    // Games are numbered from 1; the count is bounded by the catalogue's maximum so the loop stays
    // inside the array.
    const qint32 count = qBound(0, st.count(), qint32(GameCatalogue::kMaxGames));
    for (int i = 1; i <= count; ++i) {
        tJuego &j = st.games[i];
        // Games already marked present are left alone, so none is counted twice.
        if (j.iExiste != 0 || !st.details.needsNoRoms(j.sIdent))
            continue;
        j.iExiste = 1;
        st.emu().lEncontrados += 1;
        lines << log.lineAdded(j.sIdent);
    }
    if (!lines.isEmpty())
        lines.prepend(CurrentMameTexts::logNoRomsHeading(st.iLenguaje));
    return lines;
}

void snapshotsInFolders(AppState &st, const QString &picturesPath, const QStringList &folders,
                     ProgressSink &progress)
{
    const QString baseName = PathHelpers::AgregaBarra(picturesPath);
    for (const QString &c : folders) {
        const int p = st.GetPosOfROM(PathHelpers::NombreDeRuta(c).toLower());
        // The folder's last name, lowercased, identifies the game; a position of 0 or less means
        // no game, and a game already flagged is not looked at again.
        if (p > 0 && st.games[p].iTieneFoto == 0 && !SnapshotFolder::pictures(baseName + c).isEmpty())
            st.games[p].iTieneFoto = -1;
        progress.pump();
    }
    // One pump per folder, then one that is not held back, so the last progress is shown.
    progress.pumpNow();
}

} // namespace CurrentMameSearch
