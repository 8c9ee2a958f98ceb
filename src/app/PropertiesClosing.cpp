#include "PropertiesClosing.h"

#include "AppState.h"
#include "GroupAssignment.h"
#include "MainView.h"

void PropertiesClosing::run(AppState &st, MainView &v, const std::function<void()> &refreshRoms)
{
    v.GuardaOpciones(st.lJuegoActual);
    st.lResultadoDialogo = -1;
    v.showProperties();
    if (st.iResetGrupos) {
        st.iResetGrupos = 0;
        GroupAssignment::Reset_AsignacionGrupos(st, v);
    }
    if (st.iResetVecesJugadas) {
        st.iResetVecesJugadas = 0;
        GroupAssignment::Reset_VecesJugadas(st, v);
    }
    if (st.lResultadoDialogo == 1) {
        // Main and snapshot window captions.
        v.PonIdioma(st.iLenguaje);
        v.applySnapshotLanguage(st.iLenguaje);
        v.LlenaGrupos();
        v.SeleccionaGrupo(st.lGrupoEnCurso);
        // The current game shown again: after OK its group may have a new
        // id, and a stale panel would write the old one back at the next store.
        v.MuestraOpciones(st.lJuegoActual);
    }
    if (st.iRefrescarROMS) {
        st.iRefrescarROMS = 0;
        if (refreshRoms)
            refreshRoms();
        v.RestauraSeleccion();
    }
    v.focusGameList();
}
