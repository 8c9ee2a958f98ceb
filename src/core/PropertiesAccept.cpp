/*
 * Copies the properties dialog's values into AppState when OK is pressed. It also sets the
 * one-shot flags (iRefrescarROMS, iResetGrupos, iResetVecesJugadas) and lResultadoDialogo that
 * PropertiesClosing::ejecuta reads afterwards.
 */
#include "PropertiesAccept.h"

#include "AppState.h"
#include "Blanks.h"
#include "GroupEditing.h"

void PropertiesAccept::acceptValues(AppState &st, const GroupEditing &groups, const Values &v,
                               const QString &sRomsAlAbrir, const QString &sZipsAlAbrir)
{
    groups.apply(st);

    const QString roms = trimBlanks(v.roms);
    const QString zips = trimBlanks(v.zips);
    tEmulador &emu = st.emu();
    // The comparison is made after trimming, so "/roms " against an opening "/roms" is no change.
    // -1 makes PropertiesClosing refresh the ROMs.
    if (roms != sRomsAlAbrir || zips != sZipsAlAbrir) {
        st.iRefrescarROMS = -1;
        emu.sRutaZIPS = zips;
        emu.sRutaROMS = roms;
    } else {
        st.iRefrescarROMS = 0;
    }
    emu.sRutaEXE = trimBlanks(v.exe);
    emu.sRutaPICS = trimBlanks(v.pictures);
    st.sRutaTempZIP = trimBlanks(v.tempPath);
    st.lResultadoDialogo = 1;
    st.iResetGrupos = v.resetGroupLinks ? -1 : 0;
    st.iResetVecesJugadas = v.resetPlayCounts ? -1 : 0;
    st.lBuscarAlComenzar = v.searchAtStart ? 1 : 0;
}
