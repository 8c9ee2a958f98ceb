/*
 * Runs the steps that follow the properties dialog in a fixed order, each step an optional
 * callback. A one-shot flag is cleared before its callback runs, so a callback that sets it again
 * is not undone.
 */
#include "PropertiesClosing.h"

#include "AppState.h"

namespace {
// Empty callbacks are skipped, so a caller fills in only the steps it needs.
template <typename F, typename... A>
void llama(const F &f, A... a)
{
    if (f)
        f(a...);
}
} // namespace

void PropertiesClosing::ejecuta(AppState &st, const Acciones &a)
{
    llama(a.guardaOpciones);
    // -1 is set before the dialog shows, so that only an accept, which writes 1, reloads the
    // language, groups and options.
    st.lResultadoDialogo = -1;
    llama(a.muestraDialogo);
    if (st.iResetGrupos) {
        st.iResetGrupos = 0;
        llama(a.resetGrupos);
    }
    if (st.iResetVecesJugadas) {
        st.iResetVecesJugadas = 0;
        llama(a.resetVecesJugadas);
    }
    if (st.lResultadoDialogo == 1) {
        llama(a.ponIdioma, st.iLenguaje);
        llama(a.llenaGrupos);
        llama(a.seleccionaGrupo, st.lGrupoEnCurso);
        llama(a.muestraOpciones, st.lJuegoActual);
    }
    if (st.iRefrescarROMS) {
        st.iRefrescarROMS = 0;
        llama(a.refrescarRoms);
        llama(a.restauraSeleccion);
    }
    llama(a.focoLista);
}
