#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window take part in the keys pressed in it, for what its shortcuts
// cannot say: a key that depends on which control has the focus, or that the
// window handles only when the focused control had no use for it. The
// handler is asked at up to three points of one key press:
// - Claim: the key is one of the window's shortcuts, and the focused control
//   may claim it (true: the shortcut does not act, the key reaches the
//   control as a key press);
// - Before: the key press first arrives (at the focused control, or at the
//   window when no control has the focus); true uses it up;
// - Unused: the control, and every parent up to the window, let it go by.
// The key's way on to the window (and a modal window that the handler opened
// and closed meanwhile) never asks the handler a second time.
class KeyPreview : public QObject
{
public:
    enum class Phase { Claim, Before, Unused };
    // The handler gets the key, the widget it was meant for and the point of
    // its way; it returns true when it claims or uses up the key.
    using Handler = std::function<bool(QKeyEvent *, QWidget *, Phase)>;

    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
    bool m_busy = false; // the handler runs, or the key goes on to its control
};
