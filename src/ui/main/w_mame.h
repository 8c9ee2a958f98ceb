#pragma once

#include "InfoLine.h"
#include "MainControls.h"
#include "MainView.h"
#include "PanelValues.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class AppState;
class GameListModel;
class InfoBox;
class SavedSearchPicker;
class SearchBox;
class SettingsStore;
class Messenger;
class w_instruc;
class w_intro;
class w_imagen;
class w_textos;
class MachineTexts;
class QStyle;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollBar;

// The main window: the game list with its group and view-mode drop-downs on
// the right, the options panel on the left and in the middle, the commands
// at the foot. It shows the state held in AppState, carries out what the
// program asks of it (MainView) and tells the program what the user asked
// for through its signals; the options panel, the language tables and the
// "ALL" buttons are its own.
class w_mame : public QWidget, public MainView, private MainControls
{
    Q_OBJECT
public:
    w_mame(AppState &st, SettingsStore &settings, Messenger &msg, QWidget *parent = nullptr);
    ~w_mame() override;

Q_SIGNALS:
    void playRequested();            // play the current game
    void exitRequested();            // the exit command
    void closed();                   // the window closed by other means
    void refreshRequested();         // Refresh ROMs
    void groupAssignmentRequested(); // put the current game into a group
    void aboutRequested();           // about box
    void keyHelpRequested();         // key help window
    void favouriteRequested();       // mark or unmark the current game as a favourite
    void propertiesRequested();      // properties dialog and its closing
    void listGenerationRequested();  // the properties dialog's list generation
    void auditRequested();           // start the ROM audit, or stop the one running
    // save the search field's text under a name (an empty text removes it)
    void searchSaveRequested(const QString &name, const QString &text);

public:

    // The game list and the drop-downs.
    void LlenaListaJuegos() override;
    // Empties the list (before a refresh), without any click handling.
    void clearGameList() override;
    void SeleccionaJuego(qint32 n) override;
    void CambiaJuego(qint32 n);
    void SeleccionaGrupo(qint32 g) override;
    void LlenaGrupos() override;
    void RestauraSeleccion() override;
    void AcomodaEnResize();
    // With a current MAME's lists the list takes the window's height and the
    // window keeps a smallest size (GrowingLayout); with the classic lists
    // the design's places. Follows AppState::mameIsCurrent.
    void applyListLayout();
    // The view-mode drop-down shows entry lVisualizarLista (when it holds it).
    void setDisplayMode() override;
    // The lines of lb_juegos, and the search field's filter over them.
    GameListModel &gameModel() const { return *m_model; }
    SearchBox &search() const { return *m_search; }
    // Click handling of the list and of both drop-downs (also raised by the
    // user's selection); each returns at once while iOcupado is set.
    void onGameListClick();
    void onGroupChosen();
    void onViewModeChosen();

    // Values read from an edited settings store that the window cannot show
    // are brought back into range. sanitizeSettings (view mode, language) right
    // after the settings are read, before the list is filled; sanitizeState
    // (those and the current game) once the catalogue is loaded. Each returns
    // true when something was changed.
    bool sanitizeSettings() override;
    bool sanitizeState() override;

    // The options panel and the command line.
    void MuestraOpciones(qint32 n) override;
    // Year, manufacturer and driver status of game n, from the machine
    // details of a current MAME; the label is hidden without details.
    void showDetails(qint32 n);
    void GuardaOpciones(qint32 a) override;
    void mame_GeneraParametros(qint32 n) override;
    void PonIdioma(int iLenguaje) override;
    void showMameVersion() override;
    // Confirms, then copies a section of the panel (a < 0) to every game.
    virtual void FijarATodos(qint32 a);
    // The commands that the program carries out: each one only asks.
    void do_jugar();
    void do_asignarAGrupo();
    void refrescar_roms();
    // The count line at the foot: written only when it changed. At start-up
    // the memory is reset ("E") and the empty text written.
    void PonInfo(const QString &text);
    InfoLine &infoLine() { return m_info; }

    // The options panel's values, as last shown or stored.
    PanelValues &panel() { return m_panel; }
    // Copies between the panel's controls and panel() (no notifications).
    void writePanel();
    void readPanel();
    // Shows, hides, enables and disables the dependent controls.
    void HabilitaOpciones();
    // The play count of game n in the current language.
    void PonVecesJugadas(qint32 n) override;
    void showFavourite(qint32 n) override;
    void showSavedSearches() override;
    void showPlayTotals() override;
    void showAudit(qsizetype done, qsizetype total) override;
    // The drop-down of saved searches beside the search field.
    SavedSearchPicker &savedSearches() const { return *m_picker; }

    // What else the program asks of the window (MainView).
    void focusGameList() override;
    void showCommandLine(const QString &line) override;
    void processEvents() override;
    void setBusyPointer(bool busy) override;
    void blockCommands(bool blocked) override;
    void applySnapshotLanguage(int iLenguaje) override;
    void clearForStart() override;
    void placeWindow() override;
    void prepareSnapshotWindow() override;
    void showWindow() override;
    void afterShow() override;
    void storePlacementAndClose() override;
    ProgressSink *openProgress() override;
    void closeProgress() override;
    ProgressSink *openedProgress() override;
    std::optional<qint32> chooseGroup() override;
    void showProperties() override;
    void showAbout() override;
    void showKeyHelp() override;

    // The snapshot window. loadPicture creates it when it does not exist
    // (at start, or after the user closed it); picture() may be null.
    w_imagen *loadPicture();
    w_imagen *picture() const;
    void MuestraImagen(qint32 n);
    // The texts window (with lists of a current MAME): game n's history,
    // machine info and commands; textWindow() may be null.
    void MuestraTextos(qint32 n);
    w_textos *textWindow() const;
    // F7 and F8: the keyboard to the snapshot or the texts window.
    void focusPicture();
    void focusTexts();
    void PonVisibleImage();
    void PonVisibleImageSegun(int modo) override;

    // The search field's clear button. Its icon is looked up in the icon
    // theme, which reads the theme's whole index: this waits until the
    // window is on the screen.
    void addSearchClearButton();

    // Twips of the design to pixels of this screen.
    int px(double twips) const;
    int py(double twips) const;

protected:
    // The helpers that work on the controls.
    friend class GamepadNavigation;
    friend class GrowingLayout;
    friend class MainKeys;
    friend class MainLayout;
    friend class PanelControls;

    bool eventFilter(QObject *obj, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void connectControls();
    // The keys of the window (MainKeys).
    void installKeys();
    void clickLabel(QObject *label);
    // Before a dialog or when the list loses the focus: the snapshot window
    // leaves the always-on-top order.
    void pictureStep();
    bool activePicture() const;
    void pictureToFront();
    void setAllClick();
    // Shows entry k of a drop-down; a change runs its click handling.
    void setEntry(QComboBox *c, int k);
    void panelReaction(const QString &control);
    // Selects game n's line without the click handling (none when it is
    // not listed); true when it is listed.
    bool markRow(qint32 n);
    // The list was refilled for the search field: the first game found
    // becomes current, as a click on it would make it.
    void onSearch(qint32 firstOne);

    AppState &m_st;
    SettingsStore &m_settings;
    Messenger &m_msg;
    QPointer<w_imagen> m_picture;
    QPointer<w_textos> m_textWindow;
    MachineTexts *m_texts = nullptr;
    QPointer<w_instruc> m_instructions;
    std::unique_ptr<w_intro> m_splash;
    std::unique_ptr<w_intro> m_splashHidden; // hidden, gone a moment later
    GameListModel *m_model = nullptr;
    SearchBox *m_search = nullptr;
    SavedSearchPicker *m_picker = nullptr;
    // While the program itself changes the list's selection: no click handling.
    int m_noClick = 0;
    QStyle *m_style = nullptr;
    InfoLine m_info;
    PanelValues m_panel;
    // The game whose record the panel shows (0: none). The panel is stored
    // only into that game, never over another one's record.
    qint32 m_panelOf = 0;
    QString m_panelGame; // the panel's game during a refresh
    bool m_pressing = false; // the mouse button is down on the game list
    bool m_textsFitted = false; // the captions were fitted to their controls
    bool m_growing = false; // the list takes the window's height (applyListLayout)
};
