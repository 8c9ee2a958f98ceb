#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class ProgressSink;

// What the program asks of the main window. The window carries out each
// step with its own controls; the program never sees a control. Every step
// does nothing by default, so that headless callers (the controllers'
// tests) implement only what they watch.
class MainView
{
public:
    virtual ~MainView() = default;

    // ---- the game list and the group drop-down
    virtual void LlenaListaJuegos() {}
    // Empties the list (before a refresh), without any click handling.
    virtual void clearGameList() {}
    // Game n becomes current and its line selected, as a click would make it.
    virtual void SeleccionaJuego(qint32 n) { Q_UNUSED(n); }
    // The group drop-down shows group g (its pick handled as the user's).
    virtual void SeleccionaGrupo(qint32 g) { Q_UNUSED(g); }
    // The group drop-down filled from the group table, showing no entry.
    virtual void LlenaGrupos() {}
    // The current group and game shown again after the list changed.
    virtual void RestauraSeleccion() {}
    // The view-mode drop-down shows entry lVisualizarLista.
    virtual void setDisplayMode() {}
    // Keyboard focus to the game list.
    virtual void focusGameList() {}

    // ---- values and texts
    // Captions and lists of the main window for a language.
    virtual void PonIdioma(int iLenguaje) { Q_UNUSED(iLenguaje); }
    // The snapshot window's captions for a language (when it exists).
    virtual void applySnapshotLanguage(int iLenguaje) { Q_UNUSED(iLenguaje); }
    // Settings values the window cannot show brought back into range (view
    // mode, language); sanitizeState also the current game. True when changed.
    virtual bool sanitizeSettings() { return false; }
    virtual bool sanitizeState() { return false; }
    // The fields that show a game emptied, the title and the emulator's
    // name written: the window as it is before the settings are read.
    virtual void clearForStart() {}
    // The emulator's name and version label written again (the version MAME
    // reported arrived).
    virtual void showMameVersion() {}

    // ---- the options panel
    // Record n -> panel.
    virtual void MuestraOpciones(qint32 n) { Q_UNUSED(n); }
    // Panel -> record a (see w_mame::GuardaOpciones for a <= 0).
    virtual void GuardaOpciones(qint32 a) { Q_UNUSED(a); }
    // Rewrite the play-count label of game n.
    virtual void PonVecesJugadas(qint32 n) { Q_UNUSED(n); }
    // Build game n's command line and show it.
    virtual void mame_GeneraParametros(qint32 n) { Q_UNUSED(n); }
    // Show a freshly built command line in the command line box.
    virtual void showCommandLine(const QString &line) { Q_UNUSED(line); }

    // ---- the window as a whole
    // Busy pointer on (true) or off (false); always balanced.
    virtual void setBusyPointer(bool busy) { Q_UNUSED(busy); }
    // No command of the window may run (true) / they may again (false).
    virtual void blockCommands(bool blocked) { Q_UNUSED(blocked); }
    // Let pending window events run.
    virtual void processEvents() {}
    // Put the snapshot window into (1) or out of (0) the always-on-top layer.
    virtual void PonVisibleImageSegun(int modo) { Q_UNUSED(modo); }

    // ---- start and stop
    // Placed where the settings say (centred without them), fitted to its width.
    virtual void placeWindow() {}
    // The snapshot window made and placed beside the main window, not shown.
    virtual void prepareSnapshotWindow() {}
    // Shows the window; then the snapshot window and what waits for the screen.
    virtual void showWindow() {}
    virtual void afterShow() {}
    // Keeps the placement, closes the key help, the snapshot window and itself.
    virtual void storePlacementAndClose() {}

    // ---- progress: the splash screen. openProgress shows it (null: none);
    // closeProgress takes it off the screen.
    virtual ProgressSink *openProgress() { return nullptr; }
    virtual void closeProgress() {}
    // The splash screen while it is open; null otherwise.
    virtual ProgressSink *openedProgress() { return nullptr; }

    // ---- asking the user (modal, except the key help)
    // The group picker: the chosen group's id, or none when left without a choice.
    virtual std::optional<qint32> chooseGroup() { return std::nullopt; }
    // The properties dialog; its answers are left in the state (lResultadoDialogo, flags).
    virtual void showProperties() {}
    virtual void showAbout() {}
    virtual void showKeyHelp() {}
    // Game n was marked or unmarked as a favourite: its line is drawn again.
    virtual void showFavourite(qint32 n) { Q_UNUSED(n); }
    // The saved searches changed: the drop-down beside the search field is filled again.
    virtual void showSavedSearches() {}
    // The play history changed: the current game's plays beside its details,
    // and a play-history view, are shown again.
    virtual void showPlayTotals() {}
    // The ROM audit run from the window: done of total machines checked
    // (total 0: just started); total < 0 when it ended, and the current
    // game's verdict is shown again.
    virtual void showAudit(qsizetype done, qsizetype total) { Q_UNUSED(done); Q_UNUSED(total); }
};
