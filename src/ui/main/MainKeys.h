#pragma once

class Messenger;
class QKeyEvent;
class QWidget;
class w_mame;

// The main window's KeyDown: what each key does before the focused control
// (destino) gets it. F1 to F8 and F12 a message, F9 the key help, F10 the
// settings, F11 the group picker, Up the list's focus, Escape exits and
// Enter plays (the default and cancel buttons); Ctrl+F and the keys of the
// search field (Escape clears it, Down goes into the list).
class MainKeys
{
public:
    MainKeys(w_mame &w, Messenger &msg) : m_w(w), m_msg(msg) {}
    // True when the key is used up (the control does not get it).
    bool teclaAbajo(QKeyEvent *e, QWidget *destino);

private:
    w_mame &m_w;
    Messenger &m_msg;
};
