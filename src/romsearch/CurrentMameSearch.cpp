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
    QStringList lineas;
    if (st.details.isEmpty())
        return lineas;
    const qint32 count = qBound(0, st.count(), qint32(GameCatalogue::kMaxGames));
    for (int i = 1; i <= count; ++i) {
        tJuego &j = st.juegos[i];
        if (j.iExiste != 0 || !st.details.needsNoRoms(j.sIdent))
            continue;
        j.iExiste = 1;
        st.emu().lEncontrados += 1;
        lineas << log.lineAdded(j.sIdent);
    }
    if (!lineas.isEmpty())
        lineas.prepend(CurrentMameTexts::logNoRomsHeading(st.iLenguaje));
    return lineas;
}

void snapshotsInFolders(AppState &st, const QString &rutaFotos, const QStringList &folders,
                     ProgressSink &progress)
{
    const QString baseName = PathHelpers::AgregaBarra(rutaFotos);
    for (const QString &c : folders) {
        const int p = st.GetPosOfROM(PathHelpers::NombreDeRuta(c).toLower());
        if (p > 0 && st.juegos[p].iTieneFoto == 0 && !SnapshotFolder::pictures(baseName + c).isEmpty())
            st.juegos[p].iTieneFoto = -1;
        progress.pump();
    }
    progress.pumpNow();
}

} // namespace CurrentMameSearch
