#include "FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QPointer>
#include <QTimer>

FocusReturn::FocusReturn(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::Hide)
        return false;
    auto *d = qobject_cast<QDialog *>(o);
    // Only a modal dialog that held the keyboard as it closed: one closed
    // while the user works in another program leaves the keyboard there.
    if (!d || !d->isWindow() || !d->isModal() || !d->parentWidget() ||
        QGuiApplication::focusWindow() != d->windowHandle())
        return false;
    QPointer<QWidget> ventana = d->parentWidget()->window();
    // Once the dialog's own closing is over (a nested event loop ends first).
    QTimer::singleShot(0, ventana, [ventana] {
        // A dialog opened from a dialog gives the keyboard back to that one.
        const QWidget *modal = QApplication::activeModalWidget();
        if (ventana && ventana->isVisible() && (!modal || modal == ventana))
            ventana->activateWindow();
    });
    return false;
}
