#include "WindowPlacement.h"

#include "SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace WindowPlacement {

namespace {

// The height of a window's title bar: what the user must be able to reach
// to move the window.
int titleBarHeight(const QWidget *w)
{
    const int frame = w->geometry().top() - w->frameGeometry().top();
    return qMax(qMax(frame, w->style()->pixelMetric(QStyle::PM_TitleBarHeight)), 1);
}

// The available area of the first screen that the title bar of a window at
// g meets by a whole bar's height and a grip's width.
bool areaThatFits(const QRect &g, int titleBar, QRect &area)
{
    const QRect title(g.x(), g.y(), g.width(), titleBar);
    const int grip = qMin(g.width(), 3 * titleBar);
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect common = title & s->availableGeometry();
        if (common.height() >= titleBar && common.width() >= grip && grip > 0) {
            area = s->availableGeometry();
            return true;
        }
    }
    return false;
}

QRect areaOf(const QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QSize maximum(const QRect &area, int titleBar)
{
    return QSize(area.width(), qMax(area.height() - titleBar, 1));
}

// A restored placement the user can reach: sizes no larger than the screen,
// and a window whose title bar meets no screen goes back to its designed
// size, centred.
void place(QWidget *w, QRect g, const QSize &designSize)
{
    const int titleBar = titleBarHeight(w);
    QRect area;
    bool reachable = areaThatFits(g, titleBar, area);
    if (reachable) {
        g.setSize(g.size().boundedTo(maximum(area, titleBar)));
        reachable = areaThatFits(g, titleBar, area);
    }
    if (!reachable) {
        area = areaOf(w);
        if (!area.isEmpty()) {
            g.setSize(designSize.boundedTo(maximum(area, titleBar)));
            g.moveCenter(area.center());
        }
    }
    w->move(g.topLeft());
    w->resize(g.size());
}

} // namespace

void CentraVentana(QWidget *w)
{
    QScreen *currentScreen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!currentScreen)
        return;
    const QRect area = currentScreen->geometry();
    const QSize size = w->frameGeometry().size();
    w->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void GuardaVentana(SettingsStore &s, QWidget *w)
{
    s.GuardaVentana(w->objectName(), QRect(w->pos(), w->size()));
}

void GuardaPosicion(SettingsStore &s, QWidget *w)
{
    s.GuardaPosicion(w->objectName(), QRect(w->pos(), w->size()));
}

void RestauraVentana(SettingsStore &s, QWidget *w)
{
    QRect g(w->pos(), w->size());
    const QSize designSize = g.size();
    s.RestauraVentana(w->objectName(), g);
    place(w, g, designSize);
}

void RestauraPosicion(SettingsStore &s, QWidget *w)
{
    QRect g(w->pos(), w->size());
    s.RestauraPosicion(w->objectName(), g);
    place(w, g, g.size());
}

} // namespace WindowPlacement
