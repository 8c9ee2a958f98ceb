#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AppState;
struct tGrupo;

// Putting the current game into a group, and the two bulk resets that the
// properties dialog can ask for. The main window supplies its views through
// the hooks; an empty hook is skipped.
class GroupAssignment
{
public:
    struct Vista {
        std::function<void(qint32)> guardaOpciones;  // panel -> record of a game
        std::function<void(qint32)> muestraOpciones; // record of a game -> panel
        std::function<void()> llenaListaJuegos;
        std::function<void(qint32)> seleccionaJuego;
        std::function<void(qint32)> seleccionaGrupo;
        // Shows the group picker modally; it answers in lResultadoDialogo.
        std::function<void()> eligeGrupo;
    };

    // An entry of a group list: the id with one leading blank, " - ", the
    // trimmed name.
    static QString entrada(const tGrupo &g);
    // The id of an entry: its leading whole number (group 12 is never 1).
    static qint32 idDeEntrada(const QString &entrada);

    // Stores the panel, lets the user pick a group, and moves the current
    // game into it unless the picker was left without a choice.
    static void do_asignarAGrupo(AppState &st, const Vista &v);
    // Every game back to group 0, the list showing all games. The current
    // game is shown again so that the panel does not carry its old group
    // back into the record at the next store.
    static void Reset_AsignacionGrupos(AppState &st, const Vista &v);
    // Every play counter back to 0.
    static void Reset_VecesJugadas(AppState &st, const Vista &v);
};
