#pragma once

#include <QObject>

// When a dialog, a message box or a window such as the key help closes, the
// window it belongs to takes the keyboard back. A window manager does that by itself; on an X server
// without one (an arcade cabinet, a kiosk) the keyboard would go to no window
// at all, and every key after the first dialog would be lost.
class FocusReturn : public QObject
{
public:
    explicit FocusReturn(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
