#pragma once

class QWidget;

// Gives the keyboard to one of our windows when it has been away from us: a
// game's window that took it has gone, a second copy asked the first to come
// forward. A window manager does that on its own; on an X server without
// one (an arcade cabinet, a kiosk) the keyboard stays on no window at all
// until a click. Never taken from another program the user went to.
class KeyboardTaking
{
public:
    // Where the keyboard is now.
    enum class Place {
        Nowhere,   // on no window (the X server's focus is none, the root, or follows the pointer)
        Ours,      // on one of our windows
        Elsewhere, // on another program's window
    };
    static Place place();

    // The window that should have the keyboard now: a modal dialog if one is
    // open, else notice when given and shown, else main.
    static QWidget *target(QWidget *main, QWidget *notice = nullptr);

    // Raises w and gives it the keyboard, when the keyboard is on no window,
    // or on main or w. True when it was asked for. Kept from another program
    // and from another window of ours the user works in.
    static bool takeBack(QWidget *w, QWidget *main);
    // Raises w and gives it the keyboard wherever the keyboard is: the user
    // asked for this window (a second start of the program).
    static void take(QWidget *w);
};
