#include "KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    // At the application, so that the window itself and controls made later
    // are covered, and the first arrival of each key is seen before any
    // control's own filter.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || m_busy || !m_window || !obj->isWidgetType())
        return false;
    QPointer<QWidget> destino = static_cast<QWidget *>(obj);
    if (destino->window() != m_window)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(e);
    m_busy = true;
    bool usada = m_handler(tecla, destino);
    if (!usada && destino) {
        // On to the control, and from there up to the window, without the
        // handler; the original delivery then ends here. notify() keeps the
        // key as it came (sendEvent would try it as a shortcut again).
        QCoreApplication::instance()->notify(destino, tecla);
    }
    m_busy = false;
    tecla->accept();
    return true;
}
