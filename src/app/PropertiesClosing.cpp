#include "PropertiesClosing.h"

#include "AppState.h"
#include "Hooks.h"

void PropertiesClosing::ejecuta(AppState &st, const Acciones &a)
{
    llamaSiHay(a.guardaOpciones);
    st.lResultadoDialogo = -1;
    llamaSiHay(a.muestraDialogo);
    if (st.iResetGrupos) {
        st.iResetGrupos = 0;
        llamaSiHay(a.resetGrupos);
    }
    if (st.iResetVecesJugadas) {
        st.iResetVecesJugadas = 0;
        llamaSiHay(a.resetVecesJugadas);
    }
    if (st.lResultadoDialogo == 1) {
        llamaSiHay(a.ponIdioma, st.iLenguaje);
        llamaSiHay(a.llenaGrupos);
        llamaSiHay(a.seleccionaGrupo, st.lGrupoEnCurso);
        llamaSiHay(a.muestraOpciones, st.lJuegoActual);
    }
    if (st.iRefrescarROMS) {
        st.iRefrescarROMS = 0;
        llamaSiHay(a.refrescarRoms);
        llamaSiHay(a.restauraSeleccion);
    }
    llamaSiHay(a.focoLista);
}
