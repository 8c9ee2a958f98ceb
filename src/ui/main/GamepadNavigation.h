#pragma once

#include "GamepadInput.h"

#include <QObject>

class QWidget;
class w_mame;

// What a game controller's buttons do in the program, as the keys that do
// the same: up and down are the arrow keys, left and right page the list
// (the arrow keys elsewhere, between a dialog's buttons), A is Enter, B is
// Escape in a dialog or an open drop-down list; in the main window B goes
// back to the list (clearing a search as Escape does there) and never ends
// the program. The shoulder buttons pick the previous or next group, the
// triggers the previous or next view, as Up and Down on those drop-downs.
// The keys are posted to the control that has the keyboard, so that they
// take the way typed keys take, shortcuts included.
class GamepadNavigation : public QObject
{
public:
    GamepadNavigation(GamepadInput &pad, w_mame &window);

    void press(GamepadInput::Button b, bool repeat);

private:
    // The control a key typed now would reach.
    QWidget *target() const;
    void postKey(QWidget *to, int key, bool repeat);
    void back(QWidget *to);

    w_mame &m_w;
};
