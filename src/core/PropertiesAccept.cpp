#include "PropertiesAccept.h"

#include "AppState.h"
#include "Blanks.h"
#include "GroupEditing.h"

void PropertiesAccept::aceptar(AppState &st, const GroupEditing &grupos, const Valores &v,
                               const QString &sRomsAlAbrir, const QString &sZipsAlAbrir)
{
    grupos.aplica(st);

    const QString roms = recortaBlancos(v.roms);
    const QString zips = recortaBlancos(v.zips);
    tEmulador &emu = st.emu();
    if (roms != sRomsAlAbrir || zips != sZipsAlAbrir) {
        st.iRefrescarROMS = -1;
        emu.sRutaZIPS = zips;
        emu.sRutaROMS = roms;
    } else {
        st.iRefrescarROMS = 0;
    }
    emu.sRutaEXE = recortaBlancos(v.exe);
    emu.sRutaPICS = recortaBlancos(v.pics);
    st.sRutaTempZIP = recortaBlancos(v.rutaTemp);
    st.lResultadoDialogo = 1;
    st.iResetGrupos = v.resetGrupos ? -1 : 0;
    st.iResetVecesJugadas = v.resetVecesJugadas ? -1 : 0;
    st.lBuscarAlComenzar = v.buscar ? 1 : 0;
}
