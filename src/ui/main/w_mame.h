#pragma once

#include "InfoLine.h"
#include "PlayHooks.h"
#include "PanelValues.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class AppState;
class GameListModel;
class InfoBox;
class SearchBox;
class SettingsStore;
class Messenger;
class w_imagen;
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
// at the foot. It shows the state held in AppState and calls the logic of
// the other parts through the operations below; the ones that other parts
// supply are hooks (Ganchos) that the application fills in.
class w_mame : public QWidget, public PlayHooks
{
    Q_OBJECT
public:
    // What the window calls in other parts. A hook that is set replaces the
    // window's own handling (the options panel, the language tables and the
    // "ALL" buttons are handled here); an empty hook of a command that the
    // window does not carry out itself (play, exit, dialogs...) does nothing.
    struct Ganchos {
        std::function<void(qint32)> muestraOpciones;  // show game n in the panel
        std::function<void(qint32)> guardaOpciones;   // store the panel (see GuardaOpciones)
        std::function<void(qint32)> generaParametros; // build and show game n's command line
        std::function<void(int)> ponIdioma;           // captions and lists for a language
        std::function<void(qint32)> fijarATodos;      // confirm, then copy a section to all games
        std::function<void()> jugar;                  // play the current game
        std::function<void()> salir;                  // the exit command
        std::function<void()> cerrar;                 // the window closed by other means
        std::function<void()> refrescar;              // Refresh ROMs
        std::function<void()> asignarAGrupo;          // group assignment
        std::function<void()> acercaDe;               // about box, modal
        std::function<void()> ayudaTeclas;            // key help window, modeless
        std::function<void()> propiedades;            // properties dialog and its closing
        std::function<bool()> guardaCatalogo;         // save both catalogue files and the settings
    };

    w_mame(AppState &st, SettingsStore &settings, Messenger &msg, QWidget *parent = nullptr);
    ~w_mame() override;

    Ganchos ganchos;

    // The game list and the drop-downs.
    void LlenaListaJuegos();
    // Empties the list (before a refresh), without any click handling.
    void VaciaLista();
    void SeleccionaJuego(qint32 n);
    void CambiaJuego(qint32 n);
    void SeleccionaGrupo(qint32 g);
    void LlenaGrupos();
    void RestauraSeleccion();
    void AcomodaEnResize();
    // The view-mode drop-down shows entry lVisualizarLista (when it holds it).
    void PonModoVisualizacion();
    // The lines of lb_juegos, and the search field's filter over them.
    GameListModel &modeloJuegos() const { return *m_modelo; }
    SearchBox &busqueda() const { return *m_busqueda; }
    // Click handling of the list and of both drop-downs (also raised by the
    // user's selection); each returns at once while iOcupado is set.
    void lb_juegos_Click();
    void ddlb_grupos_Click();
    void ddlb_modovis_Click();

    // Values read from an edited settings store that the window cannot show
    // are brought back into range. SaneaAjustes (view mode, language) right
    // after the settings are read, before the list is filled; SaneaEstado
    // (those and the current game) once the catalogue is loaded. Each returns
    // true when something was changed.
    bool SaneaAjustes();
    bool SaneaEstado();

    // Hooks of the other parts, under their own names.
    void MuestraOpciones(qint32 n);
    // Year, manufacturer and driver status of game n, from the machine
    // details of a current MAME; the label is hidden without details.
    void PonDetalles(qint32 n);
    void GuardaOpciones(qint32 a) override;
    void mame_GeneraParametros(qint32 n);
    void PonIdioma(int iLenguaje);
    void FijarATodos(qint32 a);
    void do_jugar();
    void do_asignarAGrupo();
    void refrescar_roms();
    // The count line at the foot: written only when it changed. At start-up
    // the memory is reset ("E") and the empty text written.
    void PonInfo(const QString &texto);
    InfoLine &infoLine() { return m_info; }

    // The options panel's values, as last shown or stored.
    PanelValues &panel() { return m_panel; }
    // Copies between the panel's controls and panel() (no notifications).
    void escribePanel();
    void leePanel();
    // Shows, hides, enables and disables the dependent controls.
    void HabilitaOpciones();
    // The play count of game n in the current language.
    void PonVecesJugadas(qint32 n) override;

    // What the play command asks of the window (PlayHooks).
    void enfocaLista() override;
    void muestraParametros(const QString &linea) override;
    bool GuardaCatalogo() override;
    void procesaEventos() override;
    void punteroOcupado(bool ocupado) override;

    // The snapshot window. CargaImagen creates it when it does not exist
    // (at start, or after the user closed it); imagen() may be null.
    w_imagen *CargaImagen();
    w_imagen *imagen() const;
    void MuestraImagen(qint32 n);
    void PonVisibleImage();
    void PonVisibleImageSegun(int modo) override;

    // The search field's clear button. Its icon is looked up in the icon
    // theme, which reads the theme's whole index: this waits until the
    // window is on the screen.
    void addSearchClearButton();

    // Twips of the design to pixels of this screen.
    int px(double twips) const;
    int py(double twips) const;

    // Controls, by their design names.
    QLabel *st_sNombre, *st_clon, *st_sIdent, *st_vecesjugadas, *st_sGrupo, *st_idGrupo, *st_mame;
    QPushButton *cb_setall;
    QComboBox *ddlb_grupos;
    QLineEdit *sle_buscar; // the search field over the list
    QListView *lb_juegos;
    QComboBox *ddlb_modovis;
    QLabel *st_ngames;
    QPushButton *cb_info2, *cb_grupo, *cb_jugar, *cb_info, *cb_prefs, *cb_salir;
    QCheckBox *cbx_cheat;
    QPushButton *Command8;
    InfoBox *sle_info;
    QLabel *st_info;
    QPushButton *cb_refresh;
    QLineEdit *sle_parametros;
    QLabel *st_detalles; // the current game's machine details

    QGroupBox *fr_modovideo;
    QComboBox *ddlb_vesa;
    QCheckBox *cbx_tweak;
    QPushButton *Command1;

    QGroupBox *fr_resolucion;
    QComboBox *ddlb_res;
    QCheckBox *cbx_8bit;
    QLineEdit *sle_res_y;
    QLabel *st_res_x;
    QLineEdit *sle_res_x;
    QCheckBox *cbx_translucency, *cbx_res_vector;
    QLabel *st_beam, *st_vBeam;
    QScrollBar *hsc_beam;
    QLabel *st_flicker, *st_vflicker;
    QScrollBar *hsc_flicker;
    QPushButton *Command2;

    QGroupBox *fr_vga;
    QLabel *st_tipofreq;
    QComboBox *ddlb_freq;
    QPushButton *Command3;
    QCheckBox *cbx_freq_sync, *cbx_alwayssynced, *cbx_triplebuffer;
    QLabel *st_txtmonitor;
    QComboBox *ddlb_monitor;
    QCheckBox *cbx_waitinterlace;

    QGroupBox *fr_videootros;
    QCheckBox *cbx_vis_noscanlines, *cbx_vis_lin;
    QLineEdit *sle_vis_lin;
    QCheckBox *cbx_vis_nodob, *cbx_vis_ror, *cbx_vis_rol, *cbx_vis_flipx, *cbx_vis_flipy,
        *cbx_vis_norotate, *cbx_stretch;
    QPushButton *Command4;

    QGroupBox *fr_segs;
    QComboBox *ddlb_fps;
    QPushButton *Command5;

    QGroupBox *fr_sonido;
    QCheckBox *cbx_sound;
    QPushButton *Command6;
    QComboBox *ddlb_sound;
    QCheckBox *cbx_ym3218, *cbx_stereo;
    QLabel *st_khz;
    QComboBox *ddlb_sfreq, *ddlb_sbits;
    QLabel *st_txtvolume, *st_volume;
    QScrollBar *hsc_volume;

    QGroupBox *fr_controles;
    QLabel *st_txtjoy;
    QComboBox *ddlb_joy;
    QCheckBox *cbx_raton;
    QPushButton *Command7;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void conecta();
    // The keys of the window (MainKeys).
    void installKeys();
    void clickEtiqueta(QObject *etiqueta);
    // Before a dialog or when the list loses the focus: the snapshot window
    // leaves the always-on-top order.
    void pasoImagen();
    bool imagenActiva() const;
    void imagenAlFrente();
    void setAllClick();
    // Shows entry k of a drop-down; a change runs its click handling.
    void ponEntrada(QComboBox *c, int k);
    void reaccionPanel(const QString &control);
    // Selects game n's line without the click handling (none when it is
    // not listed); true when it is listed.
    bool marcaLinea(qint32 n);
    // The list was refilled for the search field: the first game found
    // becomes current, as a click on it would make it.
    void alBuscar(qint32 primero);

    AppState &m_st;
    SettingsStore &m_settings;
    Messenger &m_msg;
    QPointer<w_imagen> m_imagen;
    GameListModel *m_modelo = nullptr;
    SearchBox *m_busqueda = nullptr;
    // While the program itself changes the list's selection: no click handling.
    int m_sinClick = 0;
    QStyle *m_estilo = nullptr;
    InfoLine m_info;
    PanelValues m_panel;
    // The game whose record the panel shows (0: none). The panel is stored
    // only into that game, never over another one's record.
    qint32 m_panelDe = 0;
    QString m_identPanel; // the panel's game during a refresh
    bool m_pulsando = false; // the mouse button is down on the game list
    bool m_textosAjustados = false; // the captions were fitted to their controls
};
