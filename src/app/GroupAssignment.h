#pragma once

#include <QString>
#include <QtGlobal>

class AppState;
class MainView;
struct tGrupo;

// Putting the current game into a group, and the two bulk resets that the
// properties dialog can ask for, shown in the main window.
class GroupAssignment
{
public:
    // An entry of a group list: the id with one leading blank, " - ", the
    // trimmed name.
    static QString entry(const tGrupo &g);
    // The id of an entry: its leading whole number (group 12 is never 1).
    static qint32 entryId(const QString &entry);

    // Stores the panel, lets the user pick a group, and moves the current
    // game into it unless the picker was left without a choice.
    static void do_asignarAGrupo(AppState &st, MainView &v);
    // Every game back to group 0, the list showing all games. The current
    // game is shown again so that the panel does not carry its old group
    // back into the record at the next store.
    static void Reset_AsignacionGrupos(AppState &st, MainView &v);
    // Every play counter back to 0.
    static void Reset_VecesJugadas(AppState &st, MainView &v);
};
