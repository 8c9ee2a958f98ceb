#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key pressed in it before its controls do, exactly
// once: the handler runs when the key first arrives (at the focused control,
// or at the window when no control has the focus); unless the handler used
// the key up, the key then goes on to that control as usual. The key's way
// on to the window (and a modal window that the handler opened and closed
// meanwhile) never runs the handler a second time.
class KeyPreview : public QObject
{
public:
    // The handler gets the key and the widget it was meant for; it returns
    // true when the key is used up.
    using Handler = std::function<bool(QKeyEvent *, QWidget *)>;

    KeyPreview(QWidget *window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QPointer<QWidget> m_window;
    Handler m_handler;
    bool m_busy = false; // the handler runs, or the key goes on to its control
};
