#pragma once

#include <QString>

class AppState;
class GroupEditing;

// What the properties dialog writes when it is accepted with OK.
class PropertiesAccept
{
public:
    // The dialog's controls as they stand at OK.
    struct Values {
        QString exe, roms, zips, pictures, tempPath;
        bool searchAtStart = false; // search ROMs at start-up
        bool resetGroupLinks = false;
        bool resetPlayCounts = false;
    };

    // Groups, paths and flags; lResultadoDialogo becomes 1. The ROM and zip
    // directories are written, and a ROM refresh asked for, only when either
    // differs (exactly, case included) from what it was at opening.
    static void acceptValues(AppState &st, const GroupEditing &groups, const Values &v,
                        const QString &sRomsAlAbrir, const QString &sZipsAlAbrir);
};
