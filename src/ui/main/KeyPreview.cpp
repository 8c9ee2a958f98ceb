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
    const bool aviso = e->type() == QEvent::ShortcutOverride;
    if ((e->type() != QEvent::KeyPress && !aviso) || m_busy || !m_window || !obj->isWidgetType())
        return false;
    QPointer<QWidget> destino = static_cast<QWidget *>(obj);
    if (destino->window() != m_window)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(e);
    if (aviso) {
        // Asked of the focused control before any shortcut: an accepted
        // event keeps the key for the control.
        if (!m_handler(tecla, destino, Phase::Claim))
            return false;
        tecla->accept();
        return true;
    }
    m_busy = true;
    bool usada = m_handler(tecla, destino, Phase::Before);
    if (!usada && destino) {
        // On to the control, and from there up to the window, without the
        // handler; the original delivery then ends here. notify() keeps the
        // key as it came (sendEvent would try it as a shortcut again).
        // Each receiver on the way accepts the key or lets it go on.
        tecla->accept();
        QCoreApplication::instance()->notify(destino, tecla);
        if (!tecla->isAccepted() && destino)
            m_handler(tecla, destino, Phase::Unused);
    }
    m_busy = false;
    tecla->accept();
    return true;
}
