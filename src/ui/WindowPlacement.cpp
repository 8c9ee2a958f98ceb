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
int alturaBarra(const QWidget *w)
{
    const int marco = w->geometry().top() - w->frameGeometry().top();
    return qMax(qMax(marco, w->style()->pixelMetric(QStyle::PM_TitleBarHeight)), 1);
}

// The available area of the first screen that the title bar of a window at
// g meets by a whole bar's height and a grip's width.
bool zonaQueAlcanza(const QRect &g, int barra, QRect &zona)
{
    const QRect titulo(g.x(), g.y(), g.width(), barra);
    const int agarre = qMin(g.width(), 3 * barra);
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect comun = titulo & s->availableGeometry();
        if (comun.height() >= barra && comun.width() >= agarre && agarre > 0) {
            zona = s->availableGeometry();
            return true;
        }
    }
    return false;
}

QRect zonaDe(const QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QSize maximo(const QRect &zona, int barra)
{
    return QSize(zona.width(), qMax(zona.height() - barra, 1));
}

// A restored placement the user can reach: sizes no larger than the screen,
// and a window whose title bar meets no screen goes back to its designed
// size, centred.
void coloca(QWidget *w, QRect g, const QSize &diseno)
{
    const int barra = alturaBarra(w);
    QRect zona;
    bool alcanza = zonaQueAlcanza(g, barra, zona);
    if (alcanza) {
        g.setSize(g.size().boundedTo(maximo(zona, barra)));
        alcanza = zonaQueAlcanza(g, barra, zona);
    }
    if (!alcanza) {
        zona = zonaDe(w);
        if (!zona.isEmpty()) {
            g.setSize(diseno.boundedTo(maximo(zona, barra)));
            g.moveCenter(zona.center());
        }
    }
    w->move(g.topLeft());
    w->resize(g.size());
}

} // namespace

void CentraVentana(QWidget *w)
{
    QScreen *pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    const QRect zona = pantalla->geometry();
    const QSize tam = w->frameGeometry().size();
    w->move(zona.x() + (zona.width() - tam.width()) / 2, zona.y() + (zona.height() - tam.height()) / 2);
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
    const QSize diseno = g.size();
    s.RestauraVentana(w->objectName(), g);
    coloca(w, g, diseno);
}

void RestauraPosicion(SettingsStore &s, QWidget *w)
{
    QRect g(w->pos(), w->size());
    s.RestauraPosicion(w->objectName(), g);
    coloca(w, g, g.size());
}

} // namespace WindowPlacement
