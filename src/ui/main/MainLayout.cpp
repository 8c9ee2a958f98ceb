#include "MainLayout.h"

#include "FrameBox.h"
#include "InfoBox.h"
#include "LanguageTables.h"
#include "w_mame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <vector>

namespace {
// A control's place and face as laid out, kept before the first fit.
const char *const kLugar = "tarvelLugarDeDiseno";
const char *const kPuntos = "tarvelPuntosDeDiseno";

// Labels whose text is a caption (the others show a game's data or a value).
bool esEtiquetaDeTexto(const QString &nombre)
{
    static const QStringList kEtiquetas = {"st_tipofreq", "st_txtmonitor", "st_txtjoy", "st_khz",
                                           "st_txtvolume", "st_beam", "st_flicker", "st_res_x"};
    return kEtiquetas.contains(nombre);
}

// The edge (exclusive, in the parent's pixels) that c may grow to, to the
// right (abajo false) or downwards: the nearest control on the same rows
// (columns), or the frame's border.
int bordeLibre(const QWidget *c, const QRect &lugar, bool abajo)
{
    const QWidget *padre = c->parentWidget();
    const int margen = qobject_cast<const QGroupBox *>(padre) ? 3 : 0;
    int borde = (abajo ? padre->height() : padre->width()) - margen;
    for (const QObject *o : padre->children()) {
        const auto *v = qobject_cast<const QWidget *>(o);
        if (!v || v == c || v->isWindow())
            continue;
        const QVariant guardado = v->property(kLugar);
        const QRect r = guardado.isValid() ? guardado.toRect() : v->geometry();
        // Controls laid out touching by a pixel or two do not count.
        const int junto = abajo ? qMin(r.right(), lugar.right()) - qMax(r.left(), lugar.left()) + 1
                                : qMin(r.bottom(), lugar.bottom()) - qMax(r.top(), lugar.top()) + 1;
        const int desde = abajo ? r.top() : r.left();
        if (desde > (abajo ? lugar.top() : lugar.left()) && junto > 2)
            borde = qMin(borde, desde - 1);
    }
    return borde;
}

// What c's width holds besides its text: the box and its gap, a button's or
// a frame title's edges, a drop-down's arrow and frame.
int extraDe(const QWidget *c)
{
    if (const auto *b = qobject_cast<const QCheckBox *>(c)) {
        const QStyle *s = b->style();
        return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + 1;
    }
    if (qobject_cast<const QPushButton *>(c))
        return 6;
    if (qobject_cast<const QGroupBox *>(c))
        return 12; // as FrameBox draws it
    if (const auto *d = qobject_cast<const QComboBox *>(c)) {
        QStyleOptionComboBox o;
        o.initFrom(d);
        o.editable = false;
        o.frame = true;
        const QRect campo = d->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, d);
        // The entry is drawn one pixel inside the field on each side.
        return 2 + (d->width() - campo.width());
    }
    return 0;
}

// The texts whose widest sets c's width (every entry of a drop-down); false
// for a control whose text is the game's data, which needs no width.
bool textosDe(const w_mame &w, const QWidget *c, QStringList &textos)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(c)) {
        textos << b->text();
        return qobject_cast<const QCheckBox *>(c) || qobject_cast<const QPushButton *>(c);
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(c)) {
        textos << g->title();
        return true;
    }
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        textos << l->text();
        return esEtiquetaDeTexto(l->objectName());
    }
    if (const auto *d = qobject_cast<const QComboBox *>(c); d && d->objectName() != QLatin1String("ddlb_grupos")) {
        for (int k = 0; k < d->count(); ++k)
            textos << d->itemText(k);
        return true;
    }
    return false;
}

// The width that c's text needs with the face that fm measures.
int anchoCon(const w_mame &w, const QWidget *c, const QFontMetrics &fm)
{
    QStringList textos;
    if (!textosDe(w, c, textos))
        return 0;
    int texto = 0;
    for (const QString &t : textos)
        texto = qMax(texto, fm.horizontalAdvance(t));
    return texto + extraDe(c);
}

// The controls whose text is a caption, with their place and face as laid
// out recorded on the first call.
std::vector<QWidget *> controlesConTexto(w_mame &w)
{
    std::vector<QWidget *> controles;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QCheckBox *>(c) || qobject_cast<QPushButton *>(c) ||
                             qobject_cast<QGroupBox *>(c) || qobject_cast<QLabel *>(c) ||
                             qobject_cast<QComboBox *>(c);
        // The details label shows a game's data, not a caption; the group
        // drop-down shows data too, and its width follows the window's.
        if (!caption || c->objectName().isEmpty() || c->isWindow() ||
            c->objectName() == QLatin1String("st_detalles") || c->objectName() == QLatin1String("ddlb_grupos"))
            continue;
        if (!c->property(kLugar).isValid()) {
            c->setProperty(kLugar, c->geometry());
            c->setProperty(kPuntos, c->font().pointSizeF());
        }
        controles.push_back(c);
    }
    return controles;
}
} // namespace

int MainLayout::anchoNecesario(const w_mame &w, const QWidget *c)
{
    return anchoCon(w, c, c->fontMetrics());
}

void MainLayout::anotaLugares(w_mame &w)
{
    controlesConTexto(w);
}

void MainLayout::ajustaTextos(w_mame &w)
{
    const std::vector<QWidget *> controles = controlesConTexto(w);
    for (QWidget *c : controles) {
        // Back to the place and face as laid out, so that a shorter text gives the room back.
        c->setGeometry(c->property(kLugar).toRect());
        // A face that is already the laid-out one is left alone: setting it
        // anew costs a font change (a drop-down then builds its popup).
        const double puntos = c->property(kPuntos).toDouble();
        if (c->font().pointSizeF() != puntos) {
            QFont f = c->font();
            f.setPointSizeF(puntos);
            c->setFont(f);
        }
    }
    for (QWidget *c : controles) {
        // A text that wraps (the count line) grows downwards, then shrinks.
        if (auto *l = qobject_cast<QLabel *>(c); l && l->wordWrap()) {
            const QRect lugar = l->property(kLugar).toRect();
            const int alto = qMin(l->heightForWidth(l->width()), bordeLibre(l, lugar, true) - lugar.top());
            if (alto > l->height())
                l->resize(l->width(), alto);
            QFont f = l->font();
            while (l->heightForWidth(l->width()) > l->height() && f.pointSizeF() - 0.25 >= kPuntosMinimos) {
                f.setPointSizeF(f.pointSizeF() - 0.25);
                l->setFont(f);
            }
            continue;
        }
        int necesita = anchoCon(w, c, c->fontMetrics());
        if (necesita <= c->width())
            continue;
        // Grows to the right: check boxes, drop-downs, left-aligned captions.
        const auto *l = qobject_cast<QLabel *>(c);
        const bool crece = qobject_cast<QCheckBox *>(c) || qobject_cast<QComboBox *>(c) ||
                           (l && !(l->alignment() & (Qt::AlignRight | Qt::AlignHCenter)));
        if (crece) {
            const QRect lugar = c->property(kLugar).toRect();
            const int ancho = qMin(necesita, bordeLibre(c, lugar, false) - lugar.left());
            if (ancho > c->width())
                c->resize(ancho, c->height());
        }
        // Then a smaller face, measured before it is set: the control takes
        // only the face that fits (each face set costs a font change).
        QFont f = c->font();
        while (necesita > c->width() && f.pointSizeF() - 0.25 >= kPuntosMinimos) {
            f.setPointSizeF(f.pointSizeF() - 0.25);
            necesita = anchoCon(w, c, QFontMetrics(f, c));
        }
        if (f.pointSizeF() != c->font().pointSizeF())
            c->setFont(f);
    }
}

QFont MainLayout::fuente(double puntos, bool negrita)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    // The design's faces are narrower than the usual sans-serif: the
    // condensed cut keeps the captions inside their controls.
    f.setStretch(QFont::SemiCondensed);
    return f;
}

void MainLayout::construye(w_mame &w)
{
    auto ubica = [&w](QWidget *c, const char *nombre, double l, double t, double an, double al) {
        c->setObjectName(QString::fromLatin1(nombre));
        c->setGeometry(w.px(l), w.py(t), w.px(an), w.py(al));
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
        b->setFont(fuente(5.25));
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
        auto *g = new FrameBox(titulo, &w);
        ubica(g, nombre, l, t, an, al);
        return g;
    };
    const Qt::Alignment derecha = Qt::AlignRight | Qt::AlignVCenter;

    // The game and its group, above the panel.
    w.st_sNombre = etiqueta(&w, "st_sNombre", 0, 0, 5415, 255);
    w.st_sNombre->setFont(fuente(10.5, true));
    w.st_clon = etiqueta(&w, "st_clon", 0, 240, 3135, 195, QStringLiteral("Clon")); // design text
    w.st_clon->setFont(fuente(6.75));
    w.st_sIdent = etiqueta(&w, "st_sIdent", 0, 420, 825, 195);
    w.st_sIdent->setFont(fuente(8.25, true));
    w.st_vecesjugadas = etiqueta(&w, "st_vecesjugadas", 960, 420, 1575, 195);
    w.st_sGrupo = etiqueta(&w, "st_sGrupo", 3210, 360, 1575, 195, QString(), derecha);
    w.st_idGrupo = etiqueta(&w, "st_idGrupo", 4830, 360, 465, 195);
    w.st_mame = etiqueta(&w, "st_mame", 5190, 0, 975, 195, QString(), derecha);
    {
        QPalette p = w.st_mame->palette();
        p.setColor(QPalette::WindowText, QColor(128, 128, 128));
        w.st_mame->setPalette(p);
    }
    w.cb_setall = boton(&w, "cb_setall", 5640, 330, 525, 225, QString());
    w.cb_setall->setFont(fuente(5.25));

    // The frames of the options panel.
    w.fr_modovideo = marco("fr_modovideo", 0, 630, 1995, 585, QString());
    w.ddlb_vesa = lista(w.fr_modovideo, "ddlb_vesa", 60, 180, 1065, 315);
    w.cbx_tweak = casilla(w.fr_modovideo, "cbx_tweak", 1140, 300, 795, 195, QString());
    w.Command1 = botonTodos(w.fr_modovideo, "Command1", 1620, 120);

    w.fr_resolucion = marco("fr_resolucion", 0, 1260, 1995, 2265, QString());
    w.ddlb_res = lista(w.fr_resolucion, "ddlb_res", 60, 210, 1845, 315);
    w.cbx_8bit = casilla(w.fr_resolucion, "cbx_8bit", 60, 600, 555, 195, QString());
    w.sle_res_y = texto(w.fr_resolucion, "sle_res_y", 720, 570, 495, 285);
    w.st_res_x = etiqueta(w.fr_resolucion, "st_res_x", 1200, 600, 225, 195, QString(),
                        Qt::AlignCenter);
    w.sle_res_x = texto(w.fr_resolucion, "sle_res_x", 1440, 570, 495, 285);
    w.cbx_translucency = casilla(w.fr_resolucion, "cbx_translucency", 60, 900, 1815, 195, QString());
    w.cbx_res_vector = casilla(w.fr_resolucion, "cbx_res_vector", 60, 1140, 1455, 195, QString());
    w.st_beam = etiqueta(w.fr_resolucion, "st_beam", 60, 1350, 825, 165);
    w.st_vBeam = etiqueta(w.fr_resolucion, "st_vBeam", 930, 1350, 705, 165, QString(), derecha);
    w.hsc_beam = barra(w.fr_resolucion, "hsc_beam", 60, 1530, 1575, 225, 100, 1600, 100);
    w.st_flicker = etiqueta(w.fr_resolucion, "st_flicker", 60, 1800, 795, 165);
    w.st_vflicker = etiqueta(w.fr_resolucion, "st_vflicker", 930, 1800, 705, 165, QString(), derecha);
    w.hsc_flicker = barra(w.fr_resolucion, "hsc_flicker", 60, 1980, 1575, 225, 100, 10000, 100);
    w.Command2 = botonTodos(w.fr_resolucion, "Command2", 1650, 1980);

    w.fr_vga = marco("fr_vga", 0, 3540, 1995, 1575, QString());
    w.st_tipofreq = etiqueta(w.fr_vga, "st_tipofreq", 180, 240, 795, 195);
    w.ddlb_freq = lista(w.fr_vga, "ddlb_freq", 1020, 180, 585, 315);
    w.Command3 = botonTodos(w.fr_vga, "Command3", 1620, 150);
    w.cbx_freq_sync = casilla(w.fr_vga, "cbx_freq_sync", 60, 480, 1815, 195, QString());
    w.cbx_alwayssynced = casilla(w.fr_vga, "cbx_alwayssynced", 60, 660, 1815, 195, QString());
    w.cbx_triplebuffer = casilla(w.fr_vga, "cbx_triplebuffer", 60, 840, 1815, 195, QString());
    w.st_txtmonitor = etiqueta(w.fr_vga, "st_txtmonitor", 60, 1080, 675, 195);
    w.ddlb_monitor = lista(w.fr_vga, "ddlb_monitor", 660, 1020, 1245, 315);
    w.cbx_waitinterlace = casilla(w.fr_vga, "cbx_waitinterlace", 60, 1320, 1815, 195, QString());

    w.fr_videootros = marco("fr_videootros", 2070, 630, 1815, 2445, QString());
    w.cbx_vis_noscanlines = casilla(w.fr_videootros, "cbx_vis_noscanlines", 60, 240, 1665, 195, QString());
    w.cbx_vis_lin = casilla(w.fr_videootros, "cbx_vis_lin", 60, 480, 1245, 195, QString());
    w.sle_vis_lin = texto(w.fr_videootros, "sle_vis_lin", 1320, 420, 435, 285);
    w.cbx_vis_nodob = casilla(w.fr_videootros, "cbx_vis_nodob", 60, 720, 1605, 195, QString());
    w.cbx_vis_ror = casilla(w.fr_videootros, "cbx_vis_ror", 60, 960, 1635, 195, QString());
    w.cbx_vis_rol = casilla(w.fr_videootros, "cbx_vis_rol", 60, 1200, 1665, 195, QString());
    w.cbx_vis_flipx = casilla(w.fr_videootros, "cbx_vis_flipx", 60, 1440, 1605, 195, QString());
    w.cbx_vis_flipy = casilla(w.fr_videootros, "cbx_vis_flipy", 60, 1680, 1605, 195, QString());
    w.cbx_vis_norotate = casilla(w.fr_videootros, "cbx_vis_norotate", 60, 1920, 1185, 225, QString());
    w.cbx_stretch = casilla(w.fr_videootros, "cbx_stretch", 60, 2160, 1665, 225, QString());
    w.Command4 = botonTodos(w.fr_videootros, "Command4", 1440, 2100);

    w.fr_segs = marco("fr_segs", 2070, 3330, 1815, 615, QString());
    w.ddlb_fps = lista(w.fr_segs, "ddlb_fps", 60, 240, 1365, 315);
    w.Command5 = botonTodos(w.fr_segs, "Command5", 1440, 240);

    w.fr_sonido = marco("fr_sonido", 3930, 600, 2235, 1875, QString());
    w.cbx_sound = casilla(w.fr_sonido, "cbx_sound", 120, 240, 1095, 195, QString());
    w.Command6 = botonTodos(w.fr_sonido, "Command6", 1860, 150);
    w.ddlb_sound = lista(w.fr_sonido, "ddlb_sound", 120, 480, 2055, 315);
    w.cbx_ym3218 = casilla(w.fr_sonido, "cbx_ym3218", 120, 840, 1155, 195, QString());
    w.cbx_stereo = casilla(w.fr_sonido, "cbx_stereo", 1380, 840, 735, 195, QString());
    w.st_khz = etiqueta(w.fr_sonido, "st_khz", 60, 1140, 375, 225);
    w.ddlb_sfreq = lista(w.fr_sonido, "ddlb_sfreq", 420, 1080, 855, 315);
    w.ddlb_sbits = lista(w.fr_sonido, "ddlb_sbits", 1320, 1080, 855, 315);
    w.st_txtvolume = etiqueta(w.fr_sonido, "st_txtvolume", 60, 1380, 825, 165);
    w.st_volume = etiqueta(w.fr_sonido, "st_volume", 1440, 1380, 705, 165, QString(), derecha);
    w.hsc_volume = barra(w.fr_sonido, "hsc_volume", 60, 1560, 2115, 225, -32, 0, 10);

    w.fr_controles = marco("fr_controles", 3930, 3330, 2235, 825, QString());
    w.st_txtjoy = etiqueta(w.fr_controles, "st_txtjoy", 120, 240, 615, 195);
    w.ddlb_joy = lista(w.fr_controles, "ddlb_joy", 780, 180, 1425, 315);
    w.cbx_raton = casilla(w.fr_controles, "cbx_raton", 60, 540, 1815, 195, QString());
    w.Command7 = botonTodos(w.fr_controles, "Command7", 1860, 540);

    // The game list and its drop-downs, on the right.
    w.ddlb_grupos = lista(&w, "ddlb_grupos", 6210, 0, 2355, 315);
    w.ddlb_grupos->setFont(fuente(8.25, true));
    // The search field takes the top of the list's place; the list keeps
    // its left edge, width and bottom edge.
    // Its clear button comes once the window is on the screen (addSearchClearButton).
    w.sle_buscar = texto(&w, "sle_buscar", 6210, 360, 2355, 315);
    w.lb_juegos = new QListView(&w);
    ubica(w.lb_juegos, "lb_juegos", 6210, 720, 2355, 3015);
    w.lb_juegos->setSelectionMode(QAbstractItemView::SingleSelection);
    w.lb_juegos->setUniformItemSizes(true);
    // The index sits beyond the visible width, after the blanks: no
    // horizontal scrolling and no ellipsis.
    w.lb_juegos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.lb_juegos->setTextElideMode(Qt::ElideNone);
    w.lb_juegos->setWordWrap(false);
    w.ddlb_modovis = lista(&w, "ddlb_modovis", 6240, 3780, 1515, 315);
    w.st_ngames = etiqueta(&w, "st_ngames", 8160, 3840, 525, 195, QString(), derecha);

    // Commands at the foot.
    w.cb_info2 = boton(&w, "cb_info2", 6240, 4080, 675, 285, QString());
    w.cb_grupo = boton(&w, "cb_grupo", 6930, 4080, 1845, 285, QString());
    w.cb_jugar = boton(&w, "cb_jugar", 6240, 4350, 2535, 405, QString());
    w.cb_jugar->setDefault(true);
    w.cb_info = boton(&w, "cb_info", 6240, 4770, 1245, 345, QString());
    w.cb_prefs = boton(&w, "cb_prefs", 7500, 4770, 1275, 345, QString());
    w.cb_salir = boton(&w, "cb_salir", 7500, 5160, 1275, 285, QString());
    w.cbx_cheat = casilla(&w, "cbx_cheat", 2160, 3960, 1425, 195, QString());
    w.Command8 = botonTodos(&w, "Command8", 3510, 3960);
    w.sle_info = new InfoBox(&w);
    ubica(w.sle_info, "sle_info", 2070, 4200, 4095, 825);
    w.st_info = etiqueta(&w, "st_info", 2100, 5040, 4125, 375, QString(),
                       Qt::AlignLeft | Qt::AlignTop);
    w.st_info->setWordWrap(true);
    w.cb_refresh = boton(&w, "cb_refresh", 0, 5160, 1995, 315, QString());
    w.sle_parametros = texto(&w, "sle_parametros", 0, 5520, 8775, 225);
    w.sle_parametros->setFrame(false);
    w.sle_parametros->setFont(fuente(6));
    // Machine details of the current game, between the sound and controls
    // frames; shown only when a current MAME gave them.
    w.st_detalles = etiqueta(&w, "st_detalles", 3930, 2535, 2235, 585, QString(), Qt::AlignLeft | Qt::AlignTop);
    w.st_detalles->setWordWrap(true);
    w.st_detalles->hide();
    {
        QPalette p = w.sle_parametros->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        w.sle_parametros->setPalette(p);
    }
}

void MainLayout::ponTextosDeDiseno(w_mame &w)
{
    // The window is designed in Spanish; texts that read the same in every
    // language are set once here.
    auto pon = [&w](const QString &control, const QString &texto) {
        QObject *o = w.findChild<QObject *>(control);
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
    w.cb_grupo->setText(QStringLiteral("F11 Asignar a grupo"));
    w.cb_refresh->setText(QStringLiteral("Refrescar ROMS"));
    w.cbx_cheat->setText(QStringLiteral("Cheat mode"));
    w.ddlb_sbits->addItems(LanguageTables::listaSbits());
    w.ddlb_sfreq->addItems(LanguageTables::listaSfreq());
    // The lists hold their entries from the start, so that the panel never
    // reads a list without entries; applying a language re-words them.
    w.ddlb_res->addItems(LanguageTables::listaRes(1).value_or(QStringList()));
    w.ddlb_modovis->addItems(LanguageTables::listaModoVis(1).value_or(QStringList()));
    w.sle_buscar->setPlaceholderText(LanguageTables::textoBuscar(1).value_or(QString()));
    w.ddlb_vesa->addItems(LanguageTables::listaVesa());
    w.ddlb_freq->addItems(LanguageTables::listaFreq());
    w.ddlb_fps->addItems(LanguageTables::listaFps());
    w.ddlb_monitor->addItems(LanguageTables::listaMonitor());
    w.ddlb_sound->addItems(LanguageTables::listaSound());
    w.ddlb_joy->addItems(LanguageTables::listaJoy());
}

