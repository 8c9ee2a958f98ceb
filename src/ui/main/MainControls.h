#pragma once

class InfoBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollBar;

// The main window's controls, by their design names (each one's objectName
// too). MainLayout makes them; the window holds them privately and only it
// and its helpers in this folder touch them.
struct MainControls {
    QLabel *st_sNombre, *st_clon, *st_sIdent, *st_vecesjugadas, *st_sGrupo, *st_idGrupo, *st_mame;
    QPushButton *cb_setall;
    QComboBox *ddlb_grupos;
    QLineEdit *searchField; // the search field over the list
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
    QLabel *detailsLabel; // the current game's machine details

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
    QCheckBox *cbx_window; // shown beside a current MAME only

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
};
