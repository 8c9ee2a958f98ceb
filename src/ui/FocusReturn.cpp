#include "FocusReturn.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FocusReturn::FocusReturn(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Hide || !o->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(o);
    // Only a window of ours that held the keyboard as it closed: one closed
    // while the user works in another program leaves the keyboard there. A
    // drop-down's popup never holds it.
    if (!w->isWindow() || !w->parentWidget() || w->windowType() == Qt::Popup ||
        w->windowType() == Qt::ToolTip || QGuiApplication::focusWindow() != w->windowHandle())
        return false;
    QPointer<QWidget> topWindow = w->parentWidget()->window();
    // Once the window's own closing is over (a dialog's event loop ends first).
    QTimer::singleShot(0, topWindow, [topWindow] {
        // A dialog opened from a dialog gives the keyboard back to that one.
        const QWidget *modal = QApplication::activeModalWidget();
        if (topWindow && topWindow->isVisible() && (!modal || modal == topWindow))
            topWindow->activateWindow();
    });
    return false;
}
