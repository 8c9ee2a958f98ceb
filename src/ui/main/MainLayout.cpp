#include "MainLayout.h"

#include "FrameBox.h"
#include "GameListDelegate.h"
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
const char *const kPlace = "tarvelLugarDeDiseno";
const char *const kPoints = "tarvelPuntosDeDiseno";

// Labels whose text is a caption (the others show a game's data or a value).
bool isTextLabel(const QString &name)
{
    static const QStringList kLabels = {"st_tipofreq", "st_txtmonitor", "st_txtjoy", "st_khz",
                                           "st_txtvolume", "st_beam", "st_flicker", "st_res_x"};
    return kLabels.contains(name);
}

// The edge (exclusive, in the parent's pixels) that c may grow to, to the
// right (below false) or downwards: the nearest control on the same rows
// (columns), or the frame's border.
int freeMargin(const QWidget *c, const QRect &place, bool below)
{
    const QWidget *parent = c->parentWidget();
    const int frameMargin = qobject_cast<const QGroupBox *>(parent) ? 3 : 0;
    int margin = (below ? parent->height() : parent->width()) - frameMargin;
    for (const QObject *o : parent->children()) {
        const auto *v = qobject_cast<const QWidget *>(o);
        if (!v || v == c || v->isWindow())
            continue;
        const QVariant savedValue = v->property(kPlace);
        const QRect r = savedValue.isValid() ? savedValue.toRect() : v->geometry();
        // Controls laid out touching by a pixel or two do not count.
        const int overlap = below ? qMin(r.right(), place.right()) - qMax(r.left(), place.left()) + 1
                                : qMin(r.bottom(), place.bottom()) - qMax(r.top(), place.top()) + 1;
        const int from = below ? r.top() : r.left();
        if (from > (below ? place.top() : place.left()) && overlap > 2)
            margin = qMin(margin, from - 1);
    }
    return margin;
}

// What c's width holds besides its text: the box and its gap, a button's or
// a frame title's edges, a drop-down's arrow and frame.
int extraOf(const QWidget *c)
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
        const QRect field = d->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, d);
        // The entry is drawn one pixel inside the field on each side.
        return 2 + (d->width() - field.width());
    }
    return 0;
}

// The texts whose widest sets c's width (every entry of a drop-down); false
// for a control whose text is the game's data, which needs no width.
bool textsOf(const w_mame &, const QWidget *c, QStringList &texts)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(c)) {
        texts << b->text();
        return qobject_cast<const QCheckBox *>(c) || qobject_cast<const QPushButton *>(c);
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(c)) {
        texts << g->title();
        return true;
    }
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        texts << l->text();
        return isTextLabel(l->objectName());
    }
    if (const auto *d = qobject_cast<const QComboBox *>(c); d && d->objectName() != QLatin1String("ddlb_grupos")) {
        for (int k = 0; k < d->count(); ++k)
            texts << d->itemText(k);
        return true;
    }
    return false;
}

// The width that c's text needs with the face that fm measures.
int widthWith(const w_mame &w, const QWidget *c, const QFontMetrics &fm)
{
    QStringList texts;
    if (!textsOf(w, c, texts))
        return 0;
    int text = 0;
    for (const QString &t : texts)
        text = qMax(text, fm.horizontalAdvance(t));
    return text + extraOf(c);
}

// The controls whose text is a caption, with their place and face as laid
// out recorded on the first call.
std::vector<QWidget *> controlsWithText(w_mame &w)
{
    std::vector<QWidget *> controls;
    for (QWidget *c : w.findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QCheckBox *>(c) || qobject_cast<QPushButton *>(c) ||
                             qobject_cast<QGroupBox *>(c) || qobject_cast<QLabel *>(c) ||
                             qobject_cast<QComboBox *>(c);
        // The details label shows a game's data, not a caption; the group
        // drop-down shows data too, and its width follows the window's.
        if (!caption || c->objectName().isEmpty() || c->isWindow() ||
            c->objectName() == QLatin1String("detailsLabel") || c->objectName() == QLatin1String("ddlb_grupos"))
            continue;
        if (!c->property(kPlace).isValid()) {
            c->setProperty(kPlace, c->geometry());
            c->setProperty(kPoints, c->font().pointSizeF());
        }
        controls.push_back(c);
    }
    return controls;
}
} // namespace

int MainLayout::neededWidth(const w_mame &w, const QWidget *c)
{
    return widthWith(w, c, c->fontMetrics());
}

void MainLayout::recordPlaces(w_mame &w)
{
    controlsWithText(w);
}

void MainLayout::fitTexts(w_mame &w)
{
    const std::vector<QWidget *> controls = controlsWithText(w);
    for (QWidget *c : controls) {
        // Back to the place and face as laid out, so that a shorter text gives the room back.
        c->setGeometry(c->property(kPlace).toRect());
        // A face that is already the laid-out one is left alone: setting it
        // anew costs a font change (a drop-down then builds its popup).
        const double points = c->property(kPoints).toDouble();
        if (c->font().pointSizeF() != points) {
            QFont f = c->font();
            f.setPointSizeF(points);
            c->setFont(f);
        }
    }
    for (QWidget *c : controls) {
        // A text that wraps (the count line) grows downwards, then shrinks.
        if (auto *l = qobject_cast<QLabel *>(c); l && l->wordWrap()) {
            const QRect place = l->property(kPlace).toRect();
            const int heightPx = qMin(l->heightForWidth(l->width()), freeMargin(l, place, true) - place.top());
            if (heightPx > l->height())
                l->resize(l->width(), heightPx);
            QFont f = l->font();
            while (l->heightForWidth(l->width()) > l->height() && f.pointSizeF() - 0.25 >= kMinimumPoints) {
                f.setPointSizeF(f.pointSizeF() - 0.25);
                l->setFont(f);
            }
            continue;
        }
        int needed = widthWith(w, c, c->fontMetrics());
        if (needed <= c->width())
            continue;
        // Grows to the right: check boxes, drop-downs, left-aligned captions.
        const auto *l = qobject_cast<QLabel *>(c);
        const bool grow = qobject_cast<QCheckBox *>(c) || qobject_cast<QComboBox *>(c) ||
                           (l && !(l->alignment() & (Qt::AlignRight | Qt::AlignHCenter)));
        if (grow) {
            const QRect place = c->property(kPlace).toRect();
            const int widthPx = qMin(needed, freeMargin(c, place, false) - place.left());
            if (widthPx > c->width())
                c->resize(widthPx, c->height());
        }
        // Then a smaller face, measured before it is set: the control takes
        // only the face that fits (each face set costs a font change).
        QFont f = c->font();
        while (needed > c->width() && f.pointSizeF() - 0.25 >= kMinimumPoints) {
            f.setPointSizeF(f.pointSizeF() - 0.25);
            needed = widthWith(w, c, QFontMetrics(f, c));
        }
        if (f.pointSizeF() != c->font().pointSizeF())
            c->setFont(f);
    }
}

QFont MainLayout::font(double points, bool bold)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(points);
    f.setBold(bold);
    // The design's faces are narrower than the usual sans-serif: the
    // condensed cut keeps the captions inside their controls.
    f.setStretch(QFont::SemiCondensed);
    return f;
}

void MainLayout::build(w_mame &w)
{
    auto locate = [&w](QWidget *c, const char *name, double l, double t, double an, double al) {
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(w.px(l), w.py(t), w.px(an), w.py(al));
    };
    auto label = [&](QWidget *parent, const char *name, double l, double t, double an, double al,
                        const QString &text = QString(),
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *e = new QLabel(text, parent);
        locate(e, name, l, t, an, al);
        e->setAlignment(align);
        return e;
    };
    auto button = [&](QWidget *parent, const char *name, double l, double t, double an, double al,
                     const QString &text) {
        auto *b = new QPushButton(text, parent);
        locate(b, name, l, t, an, al);
        b->setAutoDefault(false);
        return b;
    };
    auto setAllButton = [&](QWidget *parent, const char *name, double l, double t) {
        QPushButton *b = button(parent, name, l, t, 315, 225, QString());
        b->setFont(font(5.25));
        return b;
    };
    auto checkBox = [&](QWidget *parent, const char *name, double l, double t, double an, double al,
                       const QString &text) {
        auto *c = new QCheckBox(text, parent);
        locate(c, name, l, t, an, al);
        return c;
    };
    auto list = [&](QWidget *parent, const char *name, double l, double t, double an, double al) {
        auto *c = new QComboBox(parent);
        locate(c, name, l, t, an, al);
        return c;
    };
    auto text = [&](QWidget *parent, const char *name, double l, double t, double an, double al) {
        auto *e = new QLineEdit(parent);
        locate(e, name, l, t, an, al);
        return e;
    };
    auto titleBar = [&](QWidget *parent, const char *name, double l, double t, double an, double al,
                     int min, int max, int step) {
        auto *b = new QScrollBar(Qt::Horizontal, parent);
        locate(b, name, l, t, an, al);
        b->setRange(min, max);
        b->setPageStep(step);
        b->setSingleStep(1);
        return b;
    };
    auto frame = [&](const char *name, double l, double t, double an, double al, const QString &title) {
        auto *g = new FrameBox(title, &w);
        locate(g, name, l, t, an, al);
        return g;
    };
    const Qt::Alignment rightAlign = Qt::AlignRight | Qt::AlignVCenter;

    // The game and its group, above the panel.
    w.st_sNombre = label(&w, "st_sNombre", 0, 0, 5415, 255);
    w.st_sNombre->setFont(font(10.5, true));
    w.st_clon = label(&w, "st_clon", 0, 240, 3135, 195, QStringLiteral("Clon")); // design text
    w.st_clon->setFont(font(6.75));
    w.st_sIdent = label(&w, "st_sIdent", 0, 420, 825, 195);
    w.st_sIdent->setFont(font(8.25, true));
    w.st_vecesjugadas = label(&w, "st_vecesjugadas", 960, 420, 1575, 195);
    w.st_sGrupo = label(&w, "st_sGrupo", 3210, 360, 1575, 195, QString(), rightAlign);
    w.st_idGrupo = label(&w, "st_idGrupo", 4830, 360, 465, 195);
    w.st_mame = label(&w, "st_mame", 5190, 0, 975, 195, QString(), rightAlign);
    {
        QPalette p = w.st_mame->palette();
        p.setColor(QPalette::WindowText, QColor(128, 128, 128));
        w.st_mame->setPalette(p);
    }
    w.cb_setall = button(&w, "cb_setall", 5640, 330, 525, 225, QString());
    w.cb_setall->setFont(font(5.25));

    // The frames of the options panel.
    w.fr_modovideo = frame("fr_modovideo", 0, 630, 1995, 585, QString());
    w.ddlb_vesa = list(w.fr_modovideo, "ddlb_vesa", 60, 180, 1065, 315);
    w.cbx_tweak = checkBox(w.fr_modovideo, "cbx_tweak", 1140, 300, 795, 195, QString());
    w.Command1 = setAllButton(w.fr_modovideo, "Command1", 1620, 120);

    w.fr_resolucion = frame("fr_resolucion", 0, 1260, 1995, 2265, QString());
    w.ddlb_res = list(w.fr_resolucion, "ddlb_res", 60, 210, 1845, 315);
    w.cbx_8bit = checkBox(w.fr_resolucion, "cbx_8bit", 60, 600, 555, 195, QString());
    w.sle_res_y = text(w.fr_resolucion, "sle_res_y", 720, 570, 495, 285);
    w.st_res_x = label(w.fr_resolucion, "st_res_x", 1200, 600, 225, 195, QString(),
                        Qt::AlignCenter);
    w.sle_res_x = text(w.fr_resolucion, "sle_res_x", 1440, 570, 495, 285);
    w.cbx_translucency = checkBox(w.fr_resolucion, "cbx_translucency", 60, 900, 1815, 195, QString());
    w.cbx_res_vector = checkBox(w.fr_resolucion, "cbx_res_vector", 60, 1140, 1455, 195, QString());
    w.st_beam = label(w.fr_resolucion, "st_beam", 60, 1350, 825, 165);
    w.st_vBeam = label(w.fr_resolucion, "st_vBeam", 930, 1350, 705, 165, QString(), rightAlign);
    w.hsc_beam = titleBar(w.fr_resolucion, "hsc_beam", 60, 1530, 1575, 225, 100, 1600, 100);
    w.st_flicker = label(w.fr_resolucion, "st_flicker", 60, 1800, 795, 165);
    w.st_vflicker = label(w.fr_resolucion, "st_vflicker", 930, 1800, 705, 165, QString(), rightAlign);
    w.hsc_flicker = titleBar(w.fr_resolucion, "hsc_flicker", 60, 1980, 1575, 225, 100, 10000, 100);
    w.Command2 = setAllButton(w.fr_resolucion, "Command2", 1650, 1980);

    w.fr_vga = frame("fr_vga", 0, 3540, 1995, 1575, QString());
    w.st_tipofreq = label(w.fr_vga, "st_tipofreq", 180, 240, 795, 195);
    w.ddlb_freq = list(w.fr_vga, "ddlb_freq", 1020, 180, 585, 315);
    w.Command3 = setAllButton(w.fr_vga, "Command3", 1620, 150);
    w.cbx_freq_sync = checkBox(w.fr_vga, "cbx_freq_sync", 60, 480, 1815, 195, QString());
    w.cbx_alwayssynced = checkBox(w.fr_vga, "cbx_alwayssynced", 60, 660, 1815, 195, QString());
    w.cbx_triplebuffer = checkBox(w.fr_vga, "cbx_triplebuffer", 60, 840, 1815, 195, QString());
    w.st_txtmonitor = label(w.fr_vga, "st_txtmonitor", 60, 1080, 675, 195);
    w.ddlb_monitor = list(w.fr_vga, "ddlb_monitor", 660, 1020, 1245, 315);
    w.cbx_waitinterlace = checkBox(w.fr_vga, "cbx_waitinterlace", 60, 1320, 1815, 195, QString());
    // Beside the triple buffer box, which a current MAME has no option for.
    w.cbx_window = checkBox(w.fr_vga, "cbx_window", 1080, 840, 855, 195, QString());
    w.cbx_window->hide();

    w.fr_videootros = frame("fr_videootros", 2070, 630, 1815, 2445, QString());
    w.cbx_vis_noscanlines = checkBox(w.fr_videootros, "cbx_vis_noscanlines", 60, 240, 1665, 195, QString());
    w.cbx_vis_lin = checkBox(w.fr_videootros, "cbx_vis_lin", 60, 480, 1245, 195, QString());
    w.sle_vis_lin = text(w.fr_videootros, "sle_vis_lin", 1320, 420, 435, 285);
    w.cbx_vis_nodob = checkBox(w.fr_videootros, "cbx_vis_nodob", 60, 720, 1605, 195, QString());
    w.cbx_vis_ror = checkBox(w.fr_videootros, "cbx_vis_ror", 60, 960, 1635, 195, QString());
    w.cbx_vis_rol = checkBox(w.fr_videootros, "cbx_vis_rol", 60, 1200, 1665, 195, QString());
    w.cbx_vis_flipx = checkBox(w.fr_videootros, "cbx_vis_flipx", 60, 1440, 1605, 195, QString());
    w.cbx_vis_flipy = checkBox(w.fr_videootros, "cbx_vis_flipy", 60, 1680, 1605, 195, QString());
    w.cbx_vis_norotate = checkBox(w.fr_videootros, "cbx_vis_norotate", 60, 1920, 1185, 225, QString());
    w.cbx_stretch = checkBox(w.fr_videootros, "cbx_stretch", 60, 2160, 1665, 225, QString());
    w.Command4 = setAllButton(w.fr_videootros, "Command4", 1440, 2100);

    w.fr_segs = frame("fr_segs", 2070, 3330, 1815, 615, QString());
    w.ddlb_fps = list(w.fr_segs, "ddlb_fps", 60, 240, 1365, 315);
    w.Command5 = setAllButton(w.fr_segs, "Command5", 1440, 240);

    w.fr_sonido = frame("fr_sonido", 3930, 600, 2235, 1875, QString());
    w.cbx_sound = checkBox(w.fr_sonido, "cbx_sound", 120, 240, 1095, 195, QString());
    w.Command6 = setAllButton(w.fr_sonido, "Command6", 1860, 150);
    w.ddlb_sound = list(w.fr_sonido, "ddlb_sound", 120, 480, 2055, 315);
    w.cbx_ym3218 = checkBox(w.fr_sonido, "cbx_ym3218", 120, 840, 1155, 195, QString());
    w.cbx_stereo = checkBox(w.fr_sonido, "cbx_stereo", 1380, 840, 735, 195, QString());
    w.st_khz = label(w.fr_sonido, "st_khz", 60, 1140, 375, 225);
    w.ddlb_sfreq = list(w.fr_sonido, "ddlb_sfreq", 420, 1080, 855, 315);
    w.ddlb_sbits = list(w.fr_sonido, "ddlb_sbits", 1320, 1080, 855, 315);
    w.st_txtvolume = label(w.fr_sonido, "st_txtvolume", 60, 1380, 825, 165);
    w.st_volume = label(w.fr_sonido, "st_volume", 1440, 1380, 705, 165, QString(), rightAlign);
    w.hsc_volume = titleBar(w.fr_sonido, "hsc_volume", 60, 1560, 2115, 225, -32, 0, 10);

    w.fr_controles = frame("fr_controles", 3930, 3330, 2235, 825, QString());
    w.st_txtjoy = label(w.fr_controles, "st_txtjoy", 120, 240, 615, 195);
    w.ddlb_joy = list(w.fr_controles, "ddlb_joy", 780, 180, 1425, 315);
    w.cbx_raton = checkBox(w.fr_controles, "cbx_raton", 60, 540, 1815, 195, QString());
    w.Command7 = setAllButton(w.fr_controles, "Command7", 1860, 540);

    // The game list and its drop-downs, on the right.
    w.ddlb_grupos = list(&w, "ddlb_grupos", 6210, 0, 2355, 315);
    w.ddlb_grupos->setFont(font(8.25, true));
    // The search field takes the top of the list's place; the list keeps
    // its left edge, width and bottom edge.
    // Its clear button comes once the window is on the screen (addSearchClearButton).
    w.searchField = text(&w, "searchField", 6210, 360, 2355, 315);
    w.lb_juegos = new QListView(&w);
    locate(w.lb_juegos, "lb_juegos", 6210, 720, 2355, 3015);
    w.lb_juegos->setSelectionMode(QAbstractItemView::SingleSelection);
    w.lb_juegos->setUniformItemSizes(true);
    // A line shows its name and suffix, never the blanks and the index
    // after them; a long name is shortened before its suffix.
    w.lb_juegos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.lb_juegos->setItemDelegate(new GameListDelegate(w.lb_juegos));
    // A presence mark (current MAME's lists) no taller than the text: the
    // lines keep their height.
    const int mark = w.lb_juegos->fontMetrics().height() * 3 / 4;
    w.lb_juegos->setIconSize(QSize(mark, mark));
    w.lb_juegos->setWordWrap(false);
    w.ddlb_modovis = list(&w, "ddlb_modovis", 6240, 3780, 1515, 315);
    w.st_ngames = label(&w, "st_ngames", 8160, 3840, 525, 195, QString(), rightAlign);

    // Commands at the foot.
    w.cb_info2 = button(&w, "cb_info2", 6240, 4080, 675, 285, QString());
    w.cb_grupo = button(&w, "cb_grupo", 6930, 4080, 1845, 285, QString());
    w.cb_jugar = button(&w, "cb_jugar", 6240, 4350, 2535, 405, QString());
    w.cb_jugar->setDefault(true);
    w.cb_info = button(&w, "cb_info", 6240, 4770, 1245, 345, QString());
    w.cb_prefs = button(&w, "cb_prefs", 7500, 4770, 1275, 345, QString());
    w.cb_salir = button(&w, "cb_salir", 7500, 5160, 1275, 285, QString());
    w.cbx_cheat = checkBox(&w, "cbx_cheat", 2160, 3960, 1425, 195, QString());
    w.Command8 = setAllButton(&w, "Command8", 3510, 3960);
    w.sle_info = new InfoBox(&w);
    locate(w.sle_info, "sle_info", 2070, 4200, 4095, 825);
    w.st_info = label(&w, "st_info", 2100, 5040, 4125, 375, QString(),
                       Qt::AlignLeft | Qt::AlignTop);
    w.st_info->setWordWrap(true);
    w.cb_refresh = button(&w, "cb_refresh", 0, 5160, 1995, 315, QString());
    w.sle_parametros = text(&w, "sle_parametros", 0, 5520, 8775, 225);
    w.sle_parametros->setFrame(false);
    w.sle_parametros->setFont(font(6));
    // Machine details of the current game, between the sound and controls
    // frames; shown only when a current MAME gave them.
    w.detailsLabel = label(&w, "detailsLabel", 3930, 2535, 2235, 585, QString(), Qt::AlignLeft | Qt::AlignTop);
    w.detailsLabel->setWordWrap(true);
    w.detailsLabel->hide();
    {
        QPalette p = w.sle_parametros->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        w.sle_parametros->setPalette(p);
    }
}

void MainLayout::setDesignTexts(w_mame &w)
{
    // The window is designed in Spanish; texts that read the same in every
    // language are set once here.
    auto setControlText = [&w](const QString &control, const QString &text) {
        QObject *o = w.findChild<QObject *>(control);
        if (auto *b = qobject_cast<QAbstractButton *>(o))
            b->setText(text);
        else if (auto *l = qobject_cast<QLabel *>(o))
            l->setText(text);
        else if (auto *g = qobject_cast<QGroupBox *>(o))
            g->setTitle(text);
    };
    for (const auto &c : LanguageTables::captions(1))
        setControlText(c.first, c.second);
    for (const auto &c : LanguageTables::fixedCaptions())
        setControlText(c.first, c.second);
    // Where the design's own text differs from the Spanish table.
    w.cb_grupo->setText(QStringLiteral("F11 Asignar a grupo"));
    w.cb_refresh->setText(QStringLiteral("Refrescar ROMS"));
    w.cbx_cheat->setText(QStringLiteral("Cheat mode"));
    w.ddlb_sbits->addItems(LanguageTables::sampleBitsList());
    w.ddlb_sfreq->addItems(LanguageTables::sampleFreqList());
    // The lists hold their entries from the start, so that the panel never
    // reads a list without entries; applying a language re-words them.
    w.ddlb_res->addItems(LanguageTables::resolutionList(1).value_or(QStringList()));
    w.ddlb_modovis->addItems(LanguageTables::displayModeList(1).value_or(QStringList()));
    w.searchField->setPlaceholderText(LanguageTables::searchText(1).value_or(QString()));
    w.ddlb_vesa->addItems(LanguageTables::vesaList());
    w.ddlb_freq->addItems(LanguageTables::freqList());
    w.ddlb_fps->addItems(LanguageTables::fpsList());
    w.ddlb_monitor->addItems(LanguageTables::monitorList());
    w.ddlb_sound->addItems(LanguageTables::soundList());
    w.ddlb_joy->addItems(LanguageTables::joystickList());
}

