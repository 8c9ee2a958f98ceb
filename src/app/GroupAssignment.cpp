#include "GroupAssignment.h"

#include "AppState.h"
#include "Blanks.h"
#include "MainView.h"
#include "NumberText.h"

namespace {
qint32 lastGame(const AppState &st)
{
    return qBound(0, st.count(), GameCatalogue::kMaxGames);
}
} // namespace

QString GroupAssignment::entry(const tGrupo &g)
{
    return NumberText::withBlank(g.idGrupo) + QStringLiteral(" - ") + trimBlanks(g.sNombre);
}

qint32 GroupAssignment::entryId(const QString &entry)
{
    // The whole leading number: ids of two digits read as their first two
    // characters always did, and a longer one is not cut.
    const QString t = trimBlanks(entry);
    int fin = 0;
    if (fin < t.size() && t.at(fin) == QLatin1Char('-'))
        ++fin;
    while (fin < t.size() && t.at(fin).isDigit())
        ++fin;
    qint32 id = 0;
    NumberText::strict32(t.left(fin), id);
    return id;
}

void GroupAssignment::do_asignarAGrupo(AppState &st, MainView &v)
{
    v.GuardaOpciones(st.lJuegoActual);
    st.lResultadoDialogo = -1;
    const std::optional<qint32> grupo = v.chooseGroup();
    if (!grupo || *grupo < 0)
        return;
    st.lResultadoDialogo = *grupo;
    // Without a current game there is no record to change.
    if (st.lJuegoActual >= 1 && st.lJuegoActual <= GameCatalogue::kMaxGames)
        st.juegos[st.lJuegoActual].idGrupo = static_cast<qint16>(*grupo);
    v.MuestraOpciones(st.lJuegoActual);
    v.LlenaListaJuegos();
    v.SeleccionaJuego(st.lJuegoActual);
}

void GroupAssignment::Reset_AsignacionGrupos(AppState &st, MainView &v)
{
    const qint32 n = lastGame(st);
    for (qint32 i = 1; i <= n; ++i)
        st.juegos[i].idGrupo = 0;
    for (tJuego &j : st.parked)
        j.idGrupo = 0;
    st.lGrupoEnCurso = 0;
    v.SeleccionaGrupo(0);
    v.LlenaListaJuegos();
    v.MuestraOpciones(st.lJuegoActual);
}

void GroupAssignment::Reset_VecesJugadas(AppState &st, MainView &v)
{
    const qint32 n = lastGame(st);
    for (qint32 i = 1; i <= n; ++i)
        st.juegos[i].lVecesJugadas = 0;
    for (tJuego &j : st.parked)
        j.lVecesJugadas = 0;
    v.MuestraOpciones(st.lJuegoActual);
}
