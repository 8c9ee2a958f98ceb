#include "GrowingLayout.h"

#include "w_mame.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {
// The place a control was laid out at, kept before anything moves it.
const char *const kLaidOut = "tarvelGrowingPlace";

// Client area and game list as laid out, in twips.
constexpr double kClientWidth = 8850;
constexpr double kClientHeight = 5730;
constexpr double kCommandLineMargin = 75; // from the command line's right edge to the window's

QRect laidOut(const QWidget *c)
{
    return c->property(kLaidOut).toRect();
}
} // namespace

QList<QWidget *> GrowingLayout::underTheList(w_mame &w)
{
    return {w.ddlb_modovis, w.st_ngames, w.cb_info2, w.cb_grupo, w.cb_jugar,
            w.cb_info,      w.cb_prefs,  w.cb_salir, w.sle_parametros};
}

void GrowingLayout::record(w_mame &w)
{
    for (QWidget *c : underTheList(w))
        c->setProperty(kLaidOut, c->geometry());
    w.lb_juegos->setProperty(kLaidOut, w.lb_juegos->geometry());
}

QSize GrowingLayout::minimum(const w_mame &w)
{
    QSize m(w.px(kClientWidth), w.py(kClientHeight));
    if (const QScreen *s = w.screen()) {
        // The window's frame (its title bar, its borders) takes its share.
        const QSize frame = w.frameGeometry().size() - w.size();
        m = m.boundedTo(s->availableGeometry().size() - frame);
    }
    return m;
}

void GrowingLayout::apply(w_mame &w, bool grows)
{
    const QRect list = laidOut(w.lb_juegos);
    if (!list.isValid())
        return;
    int height = list.height();
    if (grows)
        height = qMax(list.height() + w.height() - w.py(kClientHeight), w.py(kListMinimumTwips));
    const int shift = height - list.height();
    w.lb_juegos->resize(w.lb_juegos->width(), height);
    // Only the top edges move: widths and faces are the fitted captions'.
    for (QWidget *c : underTheList(w))
        c->move(c->x(), laidOut(c).y() + shift);
    const int commandLine = grows ? qMax(laidOut(w.sle_parametros).width(), w.width() - w.px(kCommandLineMargin))
                                  : laidOut(w.sle_parametros).width();
    w.sle_parametros->resize(commandLine, w.sle_parametros->height());
}
