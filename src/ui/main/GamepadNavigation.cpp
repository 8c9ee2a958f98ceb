#include "GamepadNavigation.h"

#include "SearchBox.h"
#include "w_mame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

GamepadNavigation::GamepadNavigation(GamepadInput &pad, w_mame &window) : QObject(&window), m_w(window)
{
    connect(&pad, &GamepadInput::pressed, this, &GamepadNavigation::press);
}

QWidget *GamepadNavigation::target() const
{
    // An open drop-down list, then a modal window, then a dialog that is
    // the active window (the key help), else the main window: also when the
    // snapshot window is active, or no window is (a game just took it).
    QWidget *top = QApplication::activePopupWidget();
    if (!top)
        top = QApplication::activeModalWidget();
    if (!top && qobject_cast<QDialog *>(QApplication::activeWindow()))
        top = QApplication::activeWindow();
    if (!top)
        top = &m_w;
    QWidget *f = top->focusWidget();
    return f ? f : top;
}

void GamepadNavigation::postKey(QWidget *to, int key, bool repeat)
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(), repeat));
}

void GamepadNavigation::back(QWidget *to)
{
    // Escape in a dialog, an open list or another window of the program.
    if (to->window() != &m_w || QApplication::activePopupWidget()) {
        postKey(to, Qt::Key_Escape, false);
        return;
    }
    // In the main window Escape ends the program: back means the list.
    if (to == m_w.searchField && !m_w.searchField->text().isEmpty())
        postKey(to, Qt::Key_Escape, false);
    else if (to != m_w.lb_juegos)
        m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
}

void GamepadNavigation::press(GamepadInput::Button b, bool repeat)
{
    using B = GamepadInput::Button;
    QWidget *to = target();
    const bool inMainWindow = to->window() == &m_w && !QApplication::activePopupWidget();
    switch (b) {
    case B::Up:
        postKey(to, Qt::Key_Up, repeat);
        break;
    case B::Down:
        postKey(to, Qt::Key_Down, repeat);
        break;
    case B::Left:
    case B::Right: {
        const bool list = qobject_cast<QAbstractItemView *>(to) != nullptr;
        const bool left = b == B::Left;
        postKey(to, list ? (left ? Qt::Key_PageUp : Qt::Key_PageDown) : (left ? Qt::Key_Left : Qt::Key_Right), repeat);
        break;
    }
    case B::Accept:
        postKey(to, Qt::Key_Return, false);
        break;
    case B::Back:
        back(to);
        break;
    case B::PreviousGroup:
    case B::NextGroup:
        if (inMainWindow && m_w.isEnabled())
            postKey(m_w.ddlb_grupos, b == B::PreviousGroup ? Qt::Key_Up : Qt::Key_Down, false);
        break;
    case B::PreviousView:
    case B::NextView:
        if (inMainWindow && m_w.isEnabled())
            postKey(m_w.ddlb_modovis, b == B::PreviousView ? Qt::Key_Up : Qt::Key_Down, false);
        break;
    }
}
