#include "WindowPlacement.h"

#include "SettingsStore.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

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
    s.RestauraVentana(w->objectName(), g);
    w->move(g.topLeft());
    w->resize(g.size());
}

void RestauraPosicion(SettingsStore &s, QWidget *w)
{
    QRect g(w->pos(), w->size());
    s.RestauraPosicion(w->objectName(), g);
    w->move(g.topLeft());
}

} // namespace WindowPlacement
