#include "w_mame.h"

#include "AppState.h"
#include "ApplyToAll.h"
#include "CommandLine.h"
#include "CompactStyle.h"
#include "FrameBox.h"
#include "GameListLines.h"
#include "GroupAssignment.h"
#include "LanguageTables.h"
#include "Messenger.h"
#include "OptionsPanel.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "w_imagen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <vector>

namespace {
// Left edges, in twips, of the two controls that follow the window's width.
constexpr double kIzqGrupos = 6210;
constexpr double kIzqJuegos = 6210;

QFont fuenteSans(double puntos, bool negrita = false)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    // The design's faces are narrower than the usual sans-serif: the
    // condensed cut keeps the captions inside their controls.
    f.setStretch(QFont::SemiCondensed);
    return f;
}
} // namespace

w_mame::w_mame(AppState &st, SettingsStore &settings, Messenger &msg, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_st(st), m_settings(settings), m_msg(msg)
{
    setObjectName(QStringLiteral("w_mame"));
    // MS Sans Serif 8.25 is the design's default face.
    setFont(fuenteSans(8.25));
    setWindowTitle(m_st.sTitulo);
    construye();
    ponTextosDeDiseno();
    conecta();
    // Client area 8850 x 5730 twips at design.
    resize(px(8850), py(5730));

    // The window sees every key before its controls; the clickable labels
    // and the list's focus are watched here too.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_estilo = new CompactStyle(QApplication::style()->name());
    m_estilo->setParent(this);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setStyle(m_estilo);
}

w_mame::~w_mame()
{
    if (m_imagen)
        delete m_imagen.data();
}

int w_mame::px(double twips) const
{
    return Twips::x(this, qRound(twips));
}

int w_mame::py(double twips) const
{
    return Twips::y(this, qRound(twips));
}

void w_mame::construye()
{
    auto ubica = [this](QWidget *w, const char *nombre, double l, double t, double an, double al) {
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(px(l), py(t), px(an), py(al));
    };
    auto etiqueta = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al,
                        const QString &texto = QString(),
                        Qt::Alignment alin = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *e = new QLabel(texto, padre);
        ubica(e, nombre, l, t, an, al);
        e->setAlignment(alin);
        return e;
    };
    auto boton = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al,
                     const QString &texto) {
        auto *b = new QPushButton(texto, padre);
        ubica(b, nombre, l, t, an, al);
        b->setAutoDefault(false);
        return b;
    };
    auto botonTodos = [&](QWidget *padre, const char *nombre, double l, double t) {
        QPushButton *b = boton(padre, nombre, l, t, 315, 225, QString());
        b->setFont(fuenteSans(5.25));
        return b;
    };
    auto casilla = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al,
                       const QString &texto) {
        auto *c = new QCheckBox(texto, padre);
        ubica(c, nombre, l, t, an, al);
        return c;
    };
    auto lista = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al) {
        auto *c = new QComboBox(padre);
        ubica(c, nombre, l, t, an, al);
        return c;
    };
    auto texto = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al) {
        auto *e = new QLineEdit(padre);
        ubica(e, nombre, l, t, an, al);
        return e;
    };
    auto barra = [&](QWidget *padre, const char *nombre, double l, double t, double an, double al,
                     int min, int max, int paso) {
        auto *b = new QScrollBar(Qt::Horizontal, padre);
        ubica(b, nombre, l, t, an, al);
        b->setRange(min, max);
        b->setPageStep(paso);
        b->setSingleStep(1);
        return b;
    };
    auto marco = [&](const char *nombre, double l, double t, double an, double al, const QString &titulo) {
        auto *g = new FrameBox(titulo, this);
        ubica(g, nombre, l, t, an, al);
        return g;
    };
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;

    // The game and its group, above the panel.
    st_sNombre = etiqueta(this, "st_sNombre", 0, 0, 5415, 255);
    st_sNombre->setFont(fuenteSans(10.5, true));
    st_clon = etiqueta(this, "st_clon", 0, 240, 3135, 195, QStringLiteral("Clon")); // design text
    st_clon->setFont(fuenteSans(6.75));
    st_sIdent = etiqueta(this, "st_sIdent", 0, 420, 825, 195);
    st_sIdent->setFont(fuenteSans(8.25, true));
    st_vecesjugadas = etiqueta(this, "st_vecesjugadas", 960, 420, 1575, 195);
    st_sGrupo = etiqueta(this, "st_sGrupo", 3210, 360, 1575, 195, QString(), derecha);
    st_idGrupo = etiqueta(this, "st_idGrupo", 4830, 360, 465, 195);
    st_mame = etiqueta(this, "st_mame", 5190, 0, 975, 195, QString(), derecha);
    {
        QPalette p = st_mame->palette();
        p.setColor(QPalette::WindowText, QColor(128, 128, 128));
        st_mame->setPalette(p);
    }
    cb_setall = boton(this, "cb_setall", 5640, 330, 525, 225, QString());
    cb_setall->setFont(fuenteSans(5.25));

    // The frames of the options panel.
    fr_modovideo = marco("fr_modovideo", 0, 630, 1995, 585, QString());
    ddlb_vesa = lista(fr_modovideo, "ddlb_vesa", 60, 180, 1065, 315);
    cbx_tweak = casilla(fr_modovideo, "cbx_tweak", 1140, 300, 795, 195, QString());
    Command1 = botonTodos(fr_modovideo, "Command1", 1620, 120);

    fr_resolucion = marco("fr_resolucion", 0, 1260, 1995, 2265, QString());
    ddlb_res = lista(fr_resolucion, "ddlb_res", 60, 210, 1845, 315);
    cbx_8bit = casilla(fr_resolucion, "cbx_8bit", 60, 600, 555, 195, QString());
    sle_res_y = texto(fr_resolucion, "sle_res_y", 720, 570, 495, 285);
    st_res_x = etiqueta(fr_resolucion, "st_res_x", 1200, 600, 225, 195, QString(),
                        Qt::AlignCenter);
    sle_res_x = texto(fr_resolucion, "sle_res_x", 1440, 570, 495, 285);
    cbx_translucency = casilla(fr_resolucion, "cbx_translucency", 60, 900, 1815, 195, QString());
    cbx_res_vector = casilla(fr_resolucion, "cbx_res_vector", 60, 1140, 1455, 195, QString());
    st_beam = etiqueta(fr_resolucion, "st_beam", 60, 1350, 825, 165);
    st_vBeam = etiqueta(fr_resolucion, "st_vBeam", 930, 1350, 705, 165, QString(), derecha);
    hsc_beam = barra(fr_resolucion, "hsc_beam", 60, 1530, 1575, 225, 100, 1600, 100);
    st_flicker = etiqueta(fr_resolucion, "st_flicker", 60, 1800, 795, 165);
    st_vflicker = etiqueta(fr_resolucion, "st_vflicker", 930, 1800, 705, 165, QString(), derecha);
    hsc_flicker = barra(fr_resolucion, "hsc_flicker", 60, 1980, 1575, 225, 100, 10000, 100);
    Command2 = botonTodos(fr_resolucion, "Command2", 1650, 1980);

    fr_vga = marco("fr_vga", 0, 3540, 1995, 1575, QString());
    st_tipofreq = etiqueta(fr_vga, "st_tipofreq", 180, 240, 795, 195);
    ddlb_freq = lista(fr_vga, "ddlb_freq", 1020, 180, 585, 315);
    Command3 = botonTodos(fr_vga, "Command3", 1620, 150);
    cbx_freq_sync = casilla(fr_vga, "cbx_freq_sync", 60, 480, 1815, 195, QString());
    cbx_alwayssynced = casilla(fr_vga, "cbx_alwayssynced", 60, 660, 1815, 195, QString());
    cbx_triplebuffer = casilla(fr_vga, "cbx_triplebuffer", 60, 840, 1815, 195, QString());
    st_txtmonitor = etiqueta(fr_vga, "st_txtmonitor", 60, 1080, 675, 195);
    ddlb_monitor = lista(fr_vga, "ddlb_monitor", 660, 1020, 1245, 315);
    cbx_waitinterlace = casilla(fr_vga, "cbx_waitinterlace", 60, 1320, 1815, 195, QString());

    fr_videootros = marco("fr_videootros", 2070, 630, 1815, 2445, QString());
    cbx_vis_noscanlines = casilla(fr_videootros, "cbx_vis_noscanlines", 60, 240, 1665, 195, QString());
    cbx_vis_lin = casilla(fr_videootros, "cbx_vis_lin", 60, 480, 1245, 195, QString());
    sle_vis_lin = texto(fr_videootros, "sle_vis_lin", 1320, 420, 435, 285);
    cbx_vis_nodob = casilla(fr_videootros, "cbx_vis_nodob", 60, 720, 1605, 195, QString());
    cbx_vis_ror = casilla(fr_videootros, "cbx_vis_ror", 60, 960, 1635, 195, QString());
    cbx_vis_rol = casilla(fr_videootros, "cbx_vis_rol", 60, 1200, 1665, 195, QString());
    cbx_vis_flipx = casilla(fr_videootros, "cbx_vis_flipx", 60, 1440, 1605, 195, QString());
    cbx_vis_flipy = casilla(fr_videootros, "cbx_vis_flipy", 60, 1680, 1605, 195, QString());
    cbx_vis_norotate = casilla(fr_videootros, "cbx_vis_norotate", 60, 1920, 1185, 225, QString());
    cbx_stretch = casilla(fr_videootros, "cbx_stretch", 60, 2160, 1665, 225, QString());
    Command4 = botonTodos(fr_videootros, "Command4", 1440, 2100);

    fr_segs = marco("fr_segs", 2070, 3330, 1815, 615, QString());
    ddlb_fps = lista(fr_segs, "ddlb_fps", 60, 240, 1365, 315);
    Command5 = botonTodos(fr_segs, "Command5", 1440, 240);

    fr_sonido = marco("fr_sonido", 3930, 600, 2235, 1875, QString());
    cbx_sound = casilla(fr_sonido, "cbx_sound", 120, 240, 1095, 195, QString());
    Command6 = botonTodos(fr_sonido, "Command6", 1860, 150);
    ddlb_sound = lista(fr_sonido, "ddlb_sound", 120, 480, 2055, 315);
    cbx_ym3218 = casilla(fr_sonido, "cbx_ym3218", 120, 840, 1155, 195, QString());
    cbx_stereo = casilla(fr_sonido, "cbx_stereo", 1380, 840, 735, 195, QString());
    st_khz = etiqueta(fr_sonido, "st_khz", 60, 1140, 375, 225);
    ddlb_sfreq = lista(fr_sonido, "ddlb_sfreq", 420, 1080, 855, 315);
    ddlb_sbits = lista(fr_sonido, "ddlb_sbits", 1320, 1080, 855, 315);
    st_txtvolume = etiqueta(fr_sonido, "st_txtvolume", 60, 1380, 825, 165);
    st_volume = etiqueta(fr_sonido, "st_volume", 1440, 1380, 705, 165, QString(), derecha);
    hsc_volume = barra(fr_sonido, "hsc_volume", 60, 1560, 2115, 225, -32, 0, 10);

    fr_controles = marco("fr_controles", 3930, 3330, 2235, 825, QString());
    st_txtjoy = etiqueta(fr_controles, "st_txtjoy", 120, 240, 615, 195);
    ddlb_joy = lista(fr_controles, "ddlb_joy", 780, 180, 1425, 315);
    cbx_raton = casilla(fr_controles, "cbx_raton", 60, 540, 1815, 195, QString());
    Command7 = botonTodos(fr_controles, "Command7", 1860, 540);

    // The game list and its drop-downs, on the right.
    ddlb_grupos = lista(this, "ddlb_grupos", 6210, 0, 2355, 315);
    ddlb_grupos->setFont(fuenteSans(8.25, true));
    lb_juegos = new QListWidget(this);
    ubica(lb_juegos, "lb_juegos", 6210, 360, 2355, 3375);
    lb_juegos->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_juegos->setUniformItemSizes(true);
    // The index sits beyond the visible width, after the blanks: no
    // horizontal scrolling and no ellipsis.
    lb_juegos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lb_juegos->setTextElideMode(Qt::ElideNone);
    lb_juegos->setWordWrap(false);
    ddlb_modovis = lista(this, "ddlb_modovis", 6240, 3780, 1515, 315);
    st_ngames = etiqueta(this, "st_ngames", 8160, 3840, 525, 195, QString(), derecha);

    // Commands at the foot.
    cb_info2 = boton(this, "cb_info2", 6240, 4080, 675, 285, QString());
    cb_grupo = boton(this, "cb_grupo", 6930, 4080, 1845, 285, QString());
    cb_jugar = boton(this, "cb_jugar", 6240, 4350, 2535, 405, QString());
    cb_jugar->setDefault(true);
    cb_info = boton(this, "cb_info", 6240, 4770, 1245, 345, QString());
    cb_prefs = boton(this, "cb_prefs", 7500, 4770, 1275, 345, QString());
    cb_salir = boton(this, "cb_salir", 7500, 5160, 1275, 285, QString());
    cbx_cheat = casilla(this, "cbx_cheat", 2160, 3960, 1425, 195, QString());
    Command8 = botonTodos(this, "Command8", 3510, 3960);
    sle_info = new QPlainTextEdit(this);
    ubica(sle_info, "sle_info", 2070, 4200, 4095, 825);
    st_info = etiqueta(this, "st_info", 2100, 5040, 4125, 375, QString(),
                       Qt::AlignLeft | Qt::AlignTop);
    st_info->setWordWrap(true);
    cb_refresh = boton(this, "cb_refresh", 0, 5160, 1995, 315, QString());
    sle_parametros = texto(this, "sle_parametros", 0, 5520, 8775, 225);
    sle_parametros->setFrame(false);
    sle_parametros->setFont(fuenteSans(6));
    {
        QPalette p = sle_parametros->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        sle_parametros->setPalette(p);
    }
}

void w_mame::ponTextosDeDiseno()
{
    // The window is designed in Spanish; texts that read the same in every
    // language are set once here.
    auto pon = [this](const QString &control, const QString &texto) {
        QObject *o = findChild<QObject *>(control);
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            b->setText(texto);
        else if (auto *l = qobject_cast<QLabel *>(o))
            l->setText(texto);
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            g->setTitle(texto);
    };
    for (const auto &c : LanguageTables::captions(1))
        pon(c.first, c.second);
    for (const auto &c : LanguageTables::captionsFijas())
        pon(c.first, c.second);
    // Where the design's own text differs from the Spanish table.
    cb_grupo->setText(QStringLiteral("F11 Asignar a grupo"));
    cb_refresh->setText(QStringLiteral("Refrescar ROMS"));
    cbx_cheat->setText(QStringLiteral("Cheat mode"));
    ddlb_sbits->addItems(LanguageTables::listaSbits());
    ddlb_sfreq->addItems(LanguageTables::listaSfreq());
    // The lists hold their entries from the start, so that the panel never
    // reads a list without entries; applying a language re-words them.
    ddlb_res->addItems(LanguageTables::listaRes(1).value_or(QStringList()));
    ddlb_modovis->addItems(LanguageTables::listaModoVis(1).value_or(QStringList()));
    ddlb_vesa->addItems(LanguageTables::listaVesa());
    ddlb_freq->addItems(LanguageTables::listaFreq());
    ddlb_fps->addItems(LanguageTables::listaFps());
    ddlb_monitor->addItems(LanguageTables::listaMonitor());
    ddlb_sound->addItems(LanguageTables::listaSound());
    ddlb_joy->addItems(LanguageTables::listaJoy());
}

void w_mame::conecta()
{
    connect(lb_juegos, &QListWidget::itemSelectionChanged, this, [this] { lb_juegos_Click(); });
    connect(lb_juegos, &QListWidget::itemDoubleClicked, this, [this] { do_jugar(); });
    connect(ddlb_grupos, &QComboBox::currentIndexChanged, this, [this] { ddlb_grupos_Click(); });
    connect(ddlb_modovis, &QComboBox::currentIndexChanged, this, [this] { ddlb_modovis_Click(); });

    connect(cb_jugar, &QPushButton::clicked, this, [this] { do_jugar(); });
    connect(cb_salir, &QPushButton::clicked, this, [this] {
        if (ganchos.salir)
            ganchos.salir();
    });
    // The button, unlike the count label, also selects the current game again.
    connect(cb_refresh, &QPushButton::clicked, this, [this] {
        pasoImagen();
        refrescar_roms();
        RestauraSeleccion();
    });
    connect(cb_info, &QPushButton::clicked, this, [this] {
        pasoImagen();
        GuardaOpciones(qMax(0, m_st.lJuegoActual));
        if (ganchos.acercaDe)
            ganchos.acercaDe();
        lb_juegos->setFocus(Qt::OtherFocusReason);
    });
    connect(cb_info2, &QPushButton::clicked, this, [this] {
        pasoImagen();
        if (ganchos.ayudaTeclas)
            ganchos.ayudaTeclas();
    });
    connect(cb_prefs, &QPushButton::clicked, this, [this] {
        pasoImagen();
        if (ganchos.propiedades)
            ganchos.propiedades();
    });
    connect(cb_grupo, &QPushButton::clicked, this, [this] {
        pasoImagen();
        do_asignarAGrupo();
    });

    QPushButton *todos[] = {Command1, Command2, Command3, Command4,
                            Command5, Command6, Command7, Command8};
    for (int k = 0; k < 8; ++k)
        connect(todos[k], &QPushButton::clicked, this, [this, k] { FijarATodos(-(k + 2)); });
    connect(cb_setall, &QPushButton::clicked, this, [this] { setAllClick(); });

    // The panel's own reactions (mutual exclusions, value labels, enabling).
    for (QCheckBox *c : {cbx_vis_ror, cbx_vis_rol, cbx_vis_flipx, cbx_vis_flipy, cbx_vis_lin,
                         cbx_res_vector, cbx_sound})
        connect(c, &QCheckBox::toggled, this, [this, c] { reaccionPanel(c->objectName()); });
    for (QComboBox *c : {ddlb_res, ddlb_sound, ddlb_monitor})
        connect(c, &QComboBox::currentIndexChanged, this,
                [this, c] { reaccionPanel(c->objectName()); });
    for (QScrollBar *b : {hsc_beam, hsc_flicker, hsc_volume})
        connect(b, &QScrollBar::valueChanged, this, [this, b] { reaccionPanel(b->objectName()); });
}

void w_mame::reaccionPanel(const QString &control)
{
    leePanel();
    const OptionsPanel::Reaccion r = OptionsPanel::reacciona(m_panel, control);
    escribePanel();
    if (r.rehabilitar)
        HabilitaOpciones();
    if (r.focoVisLin && isVisible())
        sle_vis_lin->setFocus(Qt::OtherFocusReason);
}

void w_mame::escribePanel()
{
    const PanelValues &p = m_panel;
    // The reactions were applied to the values already: no notifications.
    const QList<QWidget *> controles = findChildren<QWidget *>();
    std::vector<QSignalBlocker> bloqueos;
    bloqueos.reserve(size_t(controles.size()));
    for (QWidget *w : controles)
        bloqueos.emplace_back(w);
    st_sNombre->setText(p.st_sNombre);
    st_sIdent->setText(p.st_sIdent);
    st_clon->setText(p.st_clon);
    st_sGrupo->setText(p.st_sGrupo);
    st_idGrupo->setText(p.st_idGrupo);
    st_vecesjugadas->setText(p.st_vecesjugadas);
    if (sle_info->toPlainText() != p.sle_info)
        sle_info->setPlainText(p.sle_info);
    ddlb_vesa->setCurrentIndex(p.ddlb_vesa);
    cbx_tweak->setChecked(p.cbx_tweak);
    ddlb_res->setCurrentIndex(p.ddlb_res);
    sle_res_x->setText(p.sle_res_x);
    sle_res_y->setText(p.sle_res_y);
    cbx_8bit->setChecked(p.cbx_8bit);
    cbx_res_vector->setChecked(p.cbx_res_vector);
    hsc_beam->setValue(p.hsc_beam);
    hsc_flicker->setValue(p.hsc_flicker);
    st_vBeam->setText(p.st_vBeam);
    st_vflicker->setText(p.st_vflicker);
    cbx_translucency->setChecked(p.cbx_translucency);
    ddlb_freq->setCurrentIndex(p.ddlb_freq);
    cbx_freq_sync->setChecked(p.cbx_freq_sync);
    cbx_alwayssynced->setChecked(p.cbx_alwayssynced);
    cbx_triplebuffer->setChecked(p.cbx_triplebuffer);
    cbx_waitinterlace->setChecked(p.cbx_waitinterlace);
    ddlb_monitor->setCurrentIndex(p.ddlb_monitor);
    cbx_vis_noscanlines->setChecked(p.cbx_vis_noscanlines);
    cbx_vis_lin->setChecked(p.cbx_vis_lin);
    sle_vis_lin->setText(p.sle_vis_lin);
    cbx_vis_nodob->setChecked(p.cbx_vis_nodob);
    cbx_vis_ror->setChecked(p.cbx_vis_ror);
    cbx_vis_rol->setChecked(p.cbx_vis_rol);
    cbx_vis_flipx->setChecked(p.cbx_vis_flipx);
    cbx_vis_flipy->setChecked(p.cbx_vis_flipy);
    cbx_vis_norotate->setChecked(p.cbx_vis_norotate);
    cbx_stretch->setChecked(p.cbx_stretch);
    ddlb_fps->setCurrentIndex(p.ddlb_fps);
    cbx_sound->setChecked(p.cbx_sound);
    ddlb_sound->setCurrentIndex(p.ddlb_sound);
    cbx_ym3218->setChecked(p.cbx_ym3218);
    ddlb_sfreq->setCurrentIndex(p.ddlb_sfreq);
    ddlb_sbits->setCurrentIndex(p.ddlb_sbits);
    cbx_stereo->setChecked(p.cbx_stereo);
    hsc_volume->setValue(p.hsc_volume);
    st_volume->setText(p.st_volume);
    ddlb_joy->setCurrentIndex(p.ddlb_joy);
    cbx_raton->setChecked(p.cbx_raton);
    cbx_cheat->setChecked(p.cbx_cheat);
}

void w_mame::leePanel()
{
    PanelValues &p = m_panel;
    p.st_sNombre = st_sNombre->text();
    p.st_sIdent = st_sIdent->text();
    p.st_clon = st_clon->text();
    p.st_sGrupo = st_sGrupo->text();
    p.st_idGrupo = st_idGrupo->text();
    p.st_vecesjugadas = st_vecesjugadas->text();
    p.sle_info = sle_info->toPlainText();
    p.ddlb_vesa = ddlb_vesa->currentIndex();
    p.cbx_tweak = cbx_tweak->isChecked();
    p.ddlb_res = ddlb_res->currentIndex();
    p.sle_res_x = sle_res_x->text();
    p.sle_res_y = sle_res_y->text();
    p.cbx_8bit = cbx_8bit->isChecked();
    p.cbx_res_vector = cbx_res_vector->isChecked();
    p.hsc_beam = hsc_beam->value();
    p.hsc_flicker = hsc_flicker->value();
    p.st_vBeam = st_vBeam->text();
    p.st_vflicker = st_vflicker->text();
    p.cbx_translucency = cbx_translucency->isChecked();
    p.ddlb_freq = ddlb_freq->currentIndex();
    p.cbx_freq_sync = cbx_freq_sync->isChecked();
    p.cbx_alwayssynced = cbx_alwayssynced->isChecked();
    p.cbx_triplebuffer = cbx_triplebuffer->isChecked();
    p.cbx_waitinterlace = cbx_waitinterlace->isChecked();
    p.ddlb_monitor = ddlb_monitor->currentIndex();
    p.cbx_vis_noscanlines = cbx_vis_noscanlines->isChecked();
    p.cbx_vis_lin = cbx_vis_lin->isChecked();
    p.sle_vis_lin = sle_vis_lin->text();
    p.cbx_vis_nodob = cbx_vis_nodob->isChecked();
    p.cbx_vis_ror = cbx_vis_ror->isChecked();
    p.cbx_vis_rol = cbx_vis_rol->isChecked();
    p.cbx_vis_flipx = cbx_vis_flipx->isChecked();
    p.cbx_vis_flipy = cbx_vis_flipy->isChecked();
    p.cbx_vis_norotate = cbx_vis_norotate->isChecked();
    p.cbx_stretch = cbx_stretch->isChecked();
    p.ddlb_fps = ddlb_fps->currentIndex();
    p.cbx_sound = cbx_sound->isChecked();
    p.ddlb_sound = ddlb_sound->currentIndex();
    p.cbx_ym3218 = cbx_ym3218->isChecked();
    p.ddlb_sfreq = ddlb_sfreq->currentIndex();
    p.ddlb_sbits = ddlb_sbits->currentIndex();
    p.cbx_stereo = cbx_stereo->isChecked();
    p.hsc_volume = hsc_volume->value();
    p.st_volume = st_volume->text();
    p.ddlb_joy = ddlb_joy->currentIndex();
    p.cbx_raton = cbx_raton->isChecked();
    p.cbx_cheat = cbx_cheat->isChecked();
}

void w_mame::HabilitaOpciones()
{
    leePanel();
    PanelEnabling e = OptionsPanel::HabilitaOpciones(m_panel);
    // A current MAME has no option for some controls: off while its
    // dialect is in use, back on otherwise.
    const QSet<QString> sinEquivalente = CommandLine::controlesSinEquivalente();
    if (m_st.lMameActual)
        e.deshabilita(QStringList(sinEquivalente.cbegin(), sinEquivalente.cend()));
    else
        for (const QString &c : sinEquivalente)
            if (!e.tiene(c))
                e.ponHabilitado(c, true);
    for (const PanelEnabling::Estado &c : e.controles()) {
        if (auto *w = findChild<QWidget *>(c.control)) {
            w->setVisible(c.visible);
            w->setEnabled(c.habilitado);
        }
    }
}

void w_mame::PonVecesJugadas(qint32 n)
{
    OptionsPanel::PonVecesJugadas(m_st, n, m_panel);
    st_vecesjugadas->setText(m_panel.st_vecesjugadas);
}

void w_mame::setAllClick()
{
    cb_setall->setText(LanguageTables::captionPreguntando());
    FijarATodos(-1);
    cb_setall->setText(LanguageTables::captionSetAll());
}

// ---------------------------------------------------------------- list

void w_mame::LlenaListaJuegos()
{
    if (!m_identPanel.isEmpty()) {
        m_panelDe = m_st.GetPosOfROM(m_identPanel); // 0 when the game left the catalogue
        m_identPanel.clear();
    }
    const QStringList lineas =
        GameListLines::lineas(m_st, m_st.lGrupoEnCurso, m_st.lVisualizarLista);
    {
        // Emptying and filling the list is no selection of the user's.
        const QSignalBlocker bloqueo(lb_juegos);
        lb_juegos->clear();
        lb_juegos->addItems(lineas);
    }
    m_filaDe.clear();
    m_filaDe.reserve(lineas.size());
    for (int fila = 0; fila < lineas.size(); ++fila)
        m_filaDe.insert(GameListLines::indiceDeLinea(lineas.at(fila)), fila);
    st_ngames->setText(GameListLines::textoCantidad(lineas.size()));
}

void w_mame::VaciaLista()
{
    const QSignalBlocker bloqueo(lb_juegos);
    lb_juegos->clear();
    m_filaDe.clear();
    // The import may give the panel's record to another game: the panel
    // stays with its game, found again by short name once the list is refilled.
    m_identPanel = (m_panelDe >= 1 && m_panelDe <= m_st.cantidad()) ? m_st.juegos[m_panelDe].sIdent : QString();
    m_panelDe = 0;
}

void w_mame::SeleccionaJuego(qint32 n)
{
    m_st.lJuegoActual = n;
    MuestraOpciones(n);
    const auto it = m_filaDe.constFind(n);
    if (it == m_filaDe.cend()) {
        const QSignalBlocker bloqueo(lb_juegos);
        lb_juegos->clearSelection();
        lb_juegos->setCurrentRow(-1);
        return;
    }
    {
        const QSignalBlocker bloqueo(lb_juegos);
        lb_juegos->setCurrentRow(it.value(), QItemSelectionModel::ClearAndSelect);
        lb_juegos->scrollToItem(lb_juegos->item(it.value()));
    }
    // Selecting the line is a click on it, as the user's would be.
    lb_juegos_Click();
}

void w_mame::CambiaJuego(qint32 n)
{
    if (m_st.lJuegoActual > 0)
        GuardaOpciones(m_st.lJuegoActual);
    m_st.lJuegoActual = n;
    MuestraOpciones(n);
    MuestraImagen(n);
    mame_GeneraParametros(n);
}

void w_mame::lb_juegos_Click()
{
    if (m_st.iOcupado)
        return;
    qint32 n = 1;
    for (const QListWidgetItem *it : lb_juegos->selectedItems())
        n = GameListLines::indiceDeLinea(it->text());
    CambiaJuego(n);
    if (imagenActiva())
        imagenAlFrente();
    if (isVisible())
        lb_juegos->setFocus(Qt::OtherFocusReason);
}

void w_mame::ddlb_grupos_Click()
{
    if (m_st.iOcupado || ddlb_grupos->currentIndex() < 0)
        return;
    m_st.lGrupoEnCurso = GroupAssignment::idDeEntrada(ddlb_grupos->currentText());
    LlenaListaJuegos();
    SeleccionaJuego(m_st.lJuegoActual);
}

void w_mame::ddlb_modovis_Click()
{
    if (m_st.iOcupado || ddlb_modovis->currentIndex() < 0)
        return;
    m_st.iOcupado = -1;
    // A negative index would mean "copy into every game": none is current.
    GuardaOpciones(qMax(0, m_st.lJuegoActual));
    m_st.lVisualizarLista = ddlb_modovis->currentIndex();
    LlenaListaJuegos();
    SeleccionaJuego(m_st.lJuegoActual);
    m_st.iOcupado = 0;
}

void w_mame::SeleccionaGrupo(qint32 g)
{
    m_st.lGrupoEnCurso = g;
    for (int k = 0; k < ddlb_grupos->count(); ++k)
        if (GroupAssignment::idDeEntrada(ddlb_grupos->itemText(k)) == g)
            ddlb_grupos->setCurrentIndex(k);
}

void w_mame::LlenaGrupos()
{
    const QSignalBlocker bloqueo(ddlb_grupos);
    ddlb_grupos->clear();
    const int hasta = qBound(0, m_st.lGruposCantidad, int(AppState::kMaxGrupos));
    for (int k = 1; k <= hasta; ++k)
        ddlb_grupos->addItem(GroupAssignment::entrada(m_st.grupos[k]));
    // A fresh list shows no entry until a group is selected.
    ddlb_grupos->setCurrentIndex(-1);
}

void w_mame::RestauraSeleccion()
{
    SeleccionaGrupo(m_st.lGrupoEnCurso);
    if (m_st.emu().lEncontrados < 1)
        return;
    // A current game that left the catalogue (a smaller import) is none.
    if (m_st.lJuegoActual > m_st.cantidad())
        m_st.lJuegoActual = 0;
    if (m_st.lJuegoActual > 0)
        SeleccionaJuego(m_st.lJuegoActual);
    else if (lb_juegos->count() > 0) {
        CambiaJuego(GameListLines::indiceDeLinea(lb_juegos->item(0)->text()));
        // The list marks the game the panel shows; no second click handling.
        const QSignalBlocker bloqueo(lb_juegos);
        lb_juegos->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
}

void w_mame::PonModoVisualizacion()
{
    if (m_st.lVisualizarLista >= 0 && m_st.lVisualizarLista < ddlb_modovis->count())
        ddlb_modovis->setCurrentIndex(m_st.lVisualizarLista);
}

bool w_mame::SaneaEstado()
{
    bool cambio = false;
    if (m_st.lVisualizarLista < 0 || m_st.lVisualizarLista > 4) {
        m_st.lVisualizarLista = 0;
        cambio = true;
    }
    if (m_st.iLenguaje < 0 || m_st.iLenguaje > 2) {
        m_st.iLenguaje = 0;
        cambio = true;
    }
    if (m_st.lJuegoActual < 0 || m_st.lJuegoActual > m_st.cantidad() ||
        m_st.lJuegoActual > GameCatalogue::kMaxJuegos) {
        m_st.lJuegoActual = 0;
        cambio = true;
    }
    return cambio;
}

void w_mame::AcomodaEnResize()
{
    // In twips, against the window's outer width: the right edges stay 100
    // twips inside the window's outer right edge.
    const double ancho = frameGeometry().width() * 1440.0 / logicalDpiX();
    const qint64 wGrupos = qRound64(ancho - (kIzqGrupos + 100));
    if (wGrupos > 30)
        ddlb_grupos->resize(px(wGrupos), ddlb_grupos->height());
    const qint64 wJuegos = qRound64(ancho - (kIzqJuegos + 100));
    if (wJuegos > 30)
        lb_juegos->resize(px(wJuegos), lb_juegos->height());
}

// ---------------------------------------------------------------- hooks

void w_mame::MuestraOpciones(qint32 n)
{
    if (ganchos.muestraOpciones) {
        ganchos.muestraOpciones(n);
        return;
    }
    if (!OptionsPanel::MuestraOpciones(m_st, n, m_panel))
        return;
    m_panelDe = n;
    m_identPanel.clear();
    escribePanel();
    HabilitaOpciones();
}

void w_mame::GuardaOpciones(qint32 a)
{
    if (ganchos.guardaOpciones) {
        ganchos.guardaOpciones(a);
        return;
    }
    if (a == 0 || (a > 0 && a != m_panelDe))
        return;
    leePanel();
    OptionsPanel::GuardaOpciones(m_st, a, m_panel);
    // Storing may clear a rotate or mirror box that clashed with its pair.
    escribePanel();
}

void w_mame::mame_GeneraParametros(qint32 n)
{
    if (ganchos.generaParametros) {
        ganchos.generaParametros(n);
        return;
    }
    muestraParametros(CommandLine::mame_GeneraParametros(m_st, n));
}

void w_mame::muestraParametros(const QString &linea)
{
    sle_parametros->setText(linea);
    sle_parametros->setCursorPosition(0);
}

void w_mame::enfocaLista()
{
    lb_juegos->setFocus(Qt::OtherFocusReason);
}

bool w_mame::GuardaCatalogo()
{
    return ganchos.guardaCatalogo ? ganchos.guardaCatalogo() : true;
}

void w_mame::procesaEventos()
{
    QCoreApplication::processEvents();
}

void w_mame::punteroOcupado(bool ocupado)
{
    if (ocupado)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void w_mame::PonIdioma(int iLenguaje)
{
    if (ganchos.ponIdioma) {
        ganchos.ponIdioma(iLenguaje);
        return;
    }
    const LanguageTables::Textos t = LanguageTables::PonIdioma(iLenguaje, m_st.emu());
    for (const auto &c : t.captions) {
        QObject *o = findChild<QObject *>(c.first);
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            b->setText(c.second);
        else if (auto *l = qobject_cast<QLabel *>(o))
            l->setText(c.second);
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            g->setTitle(c.second);
    }
    // The first application fills the lists; later ones re-word the entries
    // in place and keep what each list shows. Neither is a user's choice.
    auto ponEntradas = [](QComboBox *c, const QStringList &entradas) {
        const QSignalBlocker bloqueo(c);
        const int actual = c->currentIndex();
        for (int k = 0; k < entradas.size(); ++k) {
            if (k < c->count())
                c->setItemText(k, entradas.at(k));
            else
                c->addItem(entradas.at(k));
        }
        c->setCurrentIndex(actual);
    };
    if (t.ddlb_res)
        ponEntradas(ddlb_res, *t.ddlb_res);
    if (t.ddlb_modovis)
        ponEntradas(ddlb_modovis, *t.ddlb_modovis);
    ponEntradas(ddlb_vesa, t.ddlb_vesa);
    ponEntradas(ddlb_freq, t.ddlb_freq);
    ponEntradas(ddlb_fps, t.ddlb_fps);
    ponEntradas(ddlb_monitor, t.ddlb_monitor);
    ponEntradas(ddlb_sound, t.ddlb_sound);
    ponEntradas(ddlb_joy, t.ddlb_joy);
    if (t.st_info)
        PonInfo(*t.st_info);
}

void w_mame::FijarATodos(qint32 a)
{
    if (ganchos.fijarATodos) {
        ganchos.fijarATodos(a);
        return;
    }
    leePanel();
    ApplyToAll::FijarATodos(m_st, m_msg, a, m_panel);
    escribePanel();
    lb_juegos->setFocus(Qt::OtherFocusReason);
}

void w_mame::do_jugar()
{
    if (ganchos.jugar)
        ganchos.jugar();
}

void w_mame::do_asignarAGrupo()
{
    if (ganchos.asignarAGrupo)
        ganchos.asignarAGrupo();
}

void w_mame::refrescar_roms()
{
    if (ganchos.refrescar)
        ganchos.refrescar();
}

void w_mame::PonInfo(const QString &texto)
{
    if (m_info.PonInfo(texto))
        st_info->setText(texto);
}

// ---------------------------------------------------------------- snapshot window

w_imagen *w_mame::CargaImagen()
{
    if (!m_imagen) {
        // Beside the main window until the user puts it somewhere.
        QString guardado;
        const bool colocada =
            m_settings.LeeDato(QStringLiteral("Windows"), QStringLiteral("w_imagen_y"), guardado) == 1;
        m_imagen = new w_imagen(m_st, m_settings, this);
        m_imagen->setDestinoFoco(lb_juegos);
        if (!colocada) {
            QPoint p(frameGeometry().right() + 8, frameGeometry().top());
            if (QScreen *pantalla = screen()) {
                const QRect zona = pantalla->availableGeometry();
                p.setX(qMax(zona.left(), qMin(p.x(), zona.right() - m_imagen->frameGeometry().width())));
            }
            m_imagen->move(p);
        }
    }
    return m_imagen;
}

w_imagen *w_mame::imagen() const
{
    return m_imagen;
}

void w_mame::MuestraImagen(qint32 n)
{
    if (m_st.MostrarImagen != 1)
        return;
    CargaImagen()->MuestraImagen(n);
}

void w_mame::PonVisibleImage()
{
    if (m_imagen)
        m_imagen->PonVisibleImage();
}

void w_mame::PonVisibleImageSegun(int modo)
{
    if (m_imagen)
        m_imagen->PonVisibleImageSegun(modo);
}

bool w_mame::imagenActiva() const
{
    return m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1;
}

void w_mame::imagenAlFrente()
{
    PonVisibleImageSegun(1);
    PonVisibleImageSegun(0);
}

void w_mame::pasoImagen()
{
    if (imagenActiva())
        PonVisibleImageSegun(0);
}

// ---------------------------------------------------------------- events

bool w_mame::teclaAbajo(QKeyEvent *e, QWidget *destino)
{
    switch (e->key()) {
    case Qt::Key_F1: case Qt::Key_F2: case Qt::Key_F3: case Qt::Key_F4:
    case Qt::Key_F5: case Qt::Key_F6: case Qt::Key_F7: case Qt::Key_F8: case Qt::Key_F12:
        m_msg.muestra(QStringLiteral("Key. Falta implementar"), QString(), Messenger::Botones::Ok,
                      false);
        return false;
    case Qt::Key_F9:
        if (ganchos.ayudaTeclas)
            ganchos.ayudaTeclas();
        return false;
    case Qt::Key_F10:
        if (ganchos.propiedades)
            ganchos.propiedades();
        return false;
    case Qt::Key_F11:
        do_asignarAGrupo();
        return false;
    case Qt::Key_Up:
        lb_juegos->setFocus(Qt::OtherFocusReason);
        return false;
    case Qt::Key_Escape:
        cb_salir->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, breaks a line in the info text,
        // and otherwise presses the default button.
        if (auto *b = qobject_cast<QPushButton *>(destino)) {
            b->click();
            return true;
        }
        if (destino == sle_info)
            return false;
        cb_jugar->click();
        return true;
    default:
        return false;
    }
}

bool w_mame::eventFilter(QObject *obj, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Only at the first delivery, to the focused control; not again as
        // the key travels up to the parents.
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && w == QApplication::focusWidget() && w->window() == this)
            return teclaAbajo(static_cast<QKeyEvent *>(e), w);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = qobject_cast<QWidget *>(obj);
        if (m->button() == Qt::LeftButton && w && w->rect().contains(m->position().toPoint()))
            clickEtiqueta(obj);
        break;
    }
    case QEvent::FocusIn:
        if (obj == lb_juegos && imagenActiva())
            imagenAlFrente();
        else if (obj == sle_parametros && m_st.lJuegoActual > 0) {
            GuardaOpciones(m_st.lJuegoActual);
            mame_GeneraParametros(m_st.lJuegoActual);
        }
        break;
    case QEvent::FocusOut:
        if (obj == lb_juegos && imagenActiva())
            PonVisibleImageSegun(0);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(obj, e);
}

void w_mame::clickEtiqueta(QObject *etiqueta)
{
    if (etiqueta == st_sNombre)
        pasoImagen();
    else if (etiqueta == st_idGrupo || etiqueta == st_sGrupo)
        do_asignarAGrupo();
    else if (etiqueta == st_ngames)
        refrescar_roms();
}

void w_mame::keyPressEvent(QKeyEvent *e)
{
    // Keys that reach the window with no control focused; the others were
    // seen by the filter already.
    QWidget *foco = QApplication::focusWidget();
    if (!foco || foco == this) {
        if (teclaAbajo(e, this))
            return;
    }
    QWidget::keyPressEvent(e);
}

void w_mame::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    AcomodaEnResize();
}

void w_mame::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The outer width is known once the window is decorated.
    AcomodaEnResize();
}

void w_mame::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && imagenActiva())
        PonVisibleImageSegun(0);
    QWidget::changeEvent(e);
}

void w_mame::closeEvent(QCloseEvent *e)
{
    // While a refresh rewrites the catalogue the window is disabled; closing
    // it then would save a half-imported catalogue.
    if (!isEnabled()) {
        e->ignore();
        return;
    }
    if (ganchos.cerrar)
        ganchos.cerrar();
    QWidget::closeEvent(e);
}
