#include "GroupAssignment.h"

#include "AppState.h"
#include "Blanks.h"
#include "Hooks.h"
#include "NumberText.h"

namespace {
qint32 ultimoJuego(const AppState &st)
{
    return qBound(0, st.cantidad(), GameCatalogue::kMaxJuegos);
}
} // namespace

QString GroupAssignment::entrada(const tGrupo &g)
{
    return NumberText::conBlanco(g.idGrupo) + QStringLiteral(" - ") + recortaBlancos(g.sNombre);
}

qint32 GroupAssignment::idDeEntrada(const QString &entrada)
{
    // The whole leading number: ids of two digits read as their first two
    // characters always did, and a longer one is not cut.
    const QString t = recortaBlancos(entrada);
    int fin = 0;
    if (fin < t.size() && t.at(fin) == QLatin1Char('-'))
        ++fin;
    while (fin < t.size() && t.at(fin).isDigit())
        ++fin;
    qint32 id = 0;
    NumberText::estricto32(t.left(fin), id);
    return id;
}

void GroupAssignment::do_asignarAGrupo(AppState &st, const Vista &v)
{
    llamaSiHay(v.guardaOpciones, st.lJuegoActual);
    st.lResultadoDialogo = -1;
    llamaSiHay(v.eligeGrupo);
    if (st.lResultadoDialogo < 0)
        return;
    // Without a current game there is no record to change.
    if (st.lJuegoActual >= 1 && st.lJuegoActual <= GameCatalogue::kMaxJuegos)
        st.juegos[st.lJuegoActual].idGrupo = static_cast<qint16>(st.lResultadoDialogo);
    llamaSiHay(v.muestraOpciones, st.lJuegoActual);
    llamaSiHay(v.llenaListaJuegos);
    llamaSiHay(v.seleccionaJuego, st.lJuegoActual);
}

void GroupAssignment::Reset_AsignacionGrupos(AppState &st, const Vista &v)
{
    const qint32 n = ultimoJuego(st);
    for (qint32 i = 1; i <= n; ++i)
        st.juegos[i].idGrupo = 0;
    for (tJuego &j : st.parked)
        j.idGrupo = 0;
    st.lGrupoEnCurso = 0;
    llamaSiHay(v.seleccionaGrupo, 0);
    llamaSiHay(v.llenaListaJuegos);
    llamaSiHay(v.muestraOpciones, st.lJuegoActual);
}

void GroupAssignment::Reset_VecesJugadas(AppState &st, const Vista &v)
{
    const qint32 n = ultimoJuego(st);
    for (qint32 i = 1; i <= n; ++i)
        st.juegos[i].lVecesJugadas = 0;
    for (tJuego &j : st.parked)
        j.lVecesJugadas = 0;
    llamaSiHay(v.muestraOpciones, st.lJuegoActual);
}
