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
    const bool notice = e->type() == QEvent::ShortcutOverride;
    if ((e->type() != QEvent::KeyPress && !notice) || m_busy || !m_window || !obj->isWidgetType())
        return false;
    QPointer<QWidget> target = static_cast<QWidget *>(obj);
    if (target->window() != m_window)
        return false;
    auto *key = static_cast<QKeyEvent *>(e);
    if (notice) {
        // Asked of the focused control before any shortcut: an accepted
        // event keeps the key for the control.
        if (!m_handler(key, target, Phase::Claim))
            return false;
        key->accept();
        return true;
    }
    m_busy = true;
    bool used = m_handler(key, target, Phase::Before);
    if (!used && target) {
        // On to the control, and from there up to the window, without the
        // handler; the original delivery then ends here. notify() keeps the
        // key as it came (sendEvent would try it as a shortcut again).
        // Each receiver on the way accepts the key or lets it go on.
        key->accept();
        QCoreApplication::instance()->notify(target, key);
        if (!key->isAccepted() && target)
            m_handler(key, target, Phase::Unused);
    }
    m_busy = false;
    key->accept();
    return true;
}
