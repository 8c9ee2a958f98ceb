#include "CurrentMameSearch.h"

#include "AppState.h"
#include "CurrentMameTexts.h"
#include "PathHelpers.h"
#include "ProgressSink.h"
#include "SearchLog.h"
#include "SnapshotFolder.h"

namespace CurrentMameSearch {

QStringList marcaSinRoms(AppState &st, const SearchLog &log)
{
    QStringList lineas;
    if (st.detalles.isEmpty())
        return lineas;
    const qint32 cantidad = qBound(0, st.cantidad(), qint32(GameCatalogue::kMaxJuegos));
    for (int i = 1; i <= cantidad; ++i) {
        tJuego &j = st.juegos[i];
        if (j.iExiste != 0 || !st.detalles.needsNoRoms(j.sIdent))
            continue;
        j.iExiste = 1;
        st.emu().lEncontrados += 1;
        lineas << log.lineaAnadida(j.sIdent);
    }
    if (!lineas.isEmpty())
        lineas.prepend(CurrentMameTexts::logNoRomsHeading(st.iLenguaje));
    return lineas;
}

void fotosEnCarpetas(AppState &st, const QString &rutaFotos, const QStringList &carpetas,
                     ProgressSink &progreso)
{
    const QString base = PathHelpers::AgregaBarra(rutaFotos);
    for (const QString &c : carpetas) {
        const int p = st.GetPosOfROM(PathHelpers::NombreDeRuta(c).toLower());
        if (p > 0 && st.juegos[p].iTieneFoto == 0 && !SnapshotFolder::pictures(base + c).isEmpty())
            st.juegos[p].iTieneFoto = -1;
        progreso.pump();
    }
    progreso.pumpNow();
}

} // namespace CurrentMameSearch
