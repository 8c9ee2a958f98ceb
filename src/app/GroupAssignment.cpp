/*
 * Builds and reads the group entries of a list, moves the current game into a chosen group, and
 * resets every record's group or play count, in both the catalogue and the parked records. After
 * each change it refreshes the main view.
 */
#include "GroupAssignment.h"

#include "AppState.h"
#include "Blanks.h"
#include "MainView.h"
#include "NumberText.h"

namespace {
qint32 lastGame(const AppState &st)
{
    // Keeps the reset loops within the catalogue's bounds, even when the count is negative or too
    // large.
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
    int end = 0;
    if (end < t.size() && t.at(end) == QLatin1Char('-'))
        ++end;
    while (end < t.size() && t.at(end).isDigit())
        ++end;
    qint32 id = 0;
    NumberText::strict32(t.left(end), id);
    return id;
}

void GroupAssignment::do_asignarAGrupo(AppState &st, MainView &v)
{
    // The panel is stored first because MuestraOpciones below shows the current record again.
    v.GuardaOpciones(st.lJuegoActual);
    // The result stays -1 when the picker is left without a choice or gives a negative group.
    st.lResultadoDialogo = -1;
    const std::optional<qint32> group = v.chooseGroup();
    if (!group || *group < 0)
        return;
    st.lResultadoDialogo = *group;
    // Without a current game there is no record to change.
    if (st.lJuegoActual >= 1 && st.lJuegoActual <= GameCatalogue::kMaxGames)
        st.games[st.lJuegoActual].idGrupo = static_cast<qint16>(*group);
    v.MuestraOpciones(st.lJuegoActual);
    v.LlenaListaJuegos();
    v.SeleccionaJuego(st.lJuegoActual);
}

void GroupAssignment::Reset_AsignacionGrupos(AppState &st, MainView &v)
{
    const qint32 n = lastGame(st);
    for (qint32 i = 1; i <= n; ++i)
        st.games[i].idGrupo = 0;
    for (tJuego &j : st.parked)
        j.idGrupo = 0;
    st.lGrupoEnCurso = 0;
    // Selecting group 0 makes the list show every game, which now all belong to it.
    v.SeleccionaGrupo(0);
    v.LlenaListaJuegos();
    v.MuestraOpciones(st.lJuegoActual);
}

void GroupAssignment::Reset_VecesJugadas(AppState &st, MainView &v)
{
    const qint32 n = lastGame(st);
    for (qint32 i = 1; i <= n; ++i)
        st.games[i].lVecesJugadas = 0;
    for (tJuego &j : st.parked)
        j.lVecesJugadas = 0;
    v.MuestraOpciones(st.lJuegoActual);
}
