#pragma once

#include "KeyPreview.h"

#include <QObject>

class QAction;
class w_mame;

// The main window's keys. The commands are actions of the window, each made
// once with its keys: F1 and F9 the key help, F10 the settings, F11 the group
// picker, Ctrl+F the search field, Escape the exit, Ctrl+D a favourite (with
// lists of a current MAME), F7 and F8 the keyboard to the snapshot and the
// texts window, F6 starts or stops the ROM audit (these with lists of a current MAME). None acts on a key's
// auto-repeat: a key held (or stuck) while the program starts does not run a
// command the user never saw coming, and the exit needs a fresh press.
// The other function keys do nothing.
//
// What depends on the focused control goes through a KeyPreview: Enter
// (the window is no dialog, so it has no default button of Qt's), Up (to the
// list from a button, or from a control that has no use for it), Space on
// the list and the search field's Escape and Down. A key that the focused
// control uses (a drop-down's entry, a text's line, the list's row) is
// handled there, and not also by the window.
class MainKeys : public QObject
{
public:
    enum class Command { KeyHelp, Settings, AssignGroup, Find, Exit, Favourite, Pictures, Texts, Audit };

    explicit MainKeys(w_mame &w);

    // The window's action for a command (its keys are its shortcuts).
    QAction *action(Command c) const;

private:
    void run(Command c);
    bool key(QKeyEvent *e, QWidget *target, KeyPreview::Phase phase);

    w_mame &m_w;
    QAction *m_actions[9] = {};
};
