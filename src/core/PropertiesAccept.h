#pragma once

#include <QString>

class AppState;
class GroupEditing;

// What the properties dialog writes when it is accepted with OK.
class PropertiesAccept
{
public:
    // The dialog's controls as they stand at OK.
    struct Valores {
        QString exe, roms, zips, pics, rutaTemp;
        bool buscar = false; // search ROMs at start-up
        bool resetGrupos = false;
        bool resetVecesJugadas = false;
    };

    // Groups, paths and flags; lResultadoDialogo becomes 1. The ROM and zip
    // directories are written, and a ROM refresh asked for, only when either
    // differs (exactly, case included) from what it was at opening.
    static void aceptar(AppState &st, const GroupEditing &grupos, const Valores &v,
                        const QString &sRomsAlAbrir, const QString &sZipsAlAbrir);
};
