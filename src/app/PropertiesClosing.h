#pragma once

#include <QtGlobal>
#include <functional>

class AppState;

// The main window's side of the properties dialog: store the panel, show
// the dialog, then carry out what it asked for. The main window supplies
// each step as a hook; an empty hook is skipped.
class PropertiesClosing
{
public:
    struct Acciones {
        std::function<void()> guardaOpciones;     // panel -> current game's record
        std::function<void()> muestraDialogo;     // the properties dialog, modal
        std::function<void()> resetGrupos;        // GroupAssignment::Reset_AsignacionGrupos
        std::function<void()> resetVecesJugadas;  // GroupAssignment::Reset_VecesJugadas
        std::function<void(qint32)> ponIdioma;    // main and snapshot window captions
        std::function<void()> llenaGrupos;        // group drop-down from the table
        std::function<void(qint32)> seleccionaGrupo;
        // The current game shown again: after OK its group may have a new
        // id, and a stale panel would write the old one back at the next store.
        std::function<void(qint32)> muestraOpciones;
        std::function<void()> refrescarRoms;      // refrescar_roms
        std::function<void()> restauraSeleccion;
        std::function<void()> focoLista;          // focus to the game list
    };

    static void ejecuta(AppState &st, const Acciones &a);
};
