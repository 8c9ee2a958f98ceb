#include "MainKeys.h"

#include "GameListModel.h"
#include "InfoBox.h"
#include "SearchBox.h"
#include "w_mame.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {
// A command and its keys, as the window registers them.
struct Binding {
    MainKeys::Command command;
    const char *name;
    QList<QKeySequence> shortcuts;
};

QList<Binding> table()
{
    using C = MainKeys::Command;
    return {
        {C::KeyHelp, "keyHelp", {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F9)}},
        {C::Settings, "settings", {QKeySequence(Qt::Key_F10)}},
        {C::AssignGroup, "assignGroup", {QKeySequence(Qt::Key_F11)}},
        {C::Find, "find", QKeySequence::keyBindings(QKeySequence::Find)},
        {C::Exit, "exit", {QKeySequence(Qt::Key_Escape)}},
        {C::Favourite, "favourite", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {C::Pictures, "pictures", {QKeySequence(Qt::Key_F7)}},
        {C::Texts, "texts", {QKeySequence(Qt::Key_F8)}},
        {C::Audit, "audit", {QKeySequence(Qt::Key_F6)}},
    };
}
} // namespace

MainKeys::MainKeys(w_mame &w) : QObject(&w), m_w(w)
{
    for (const Binding &k : table()) {
        auto *a = new QAction(&w);
        a->setObjectName(QLatin1String(k.name));
        a->setShortcuts(k.shortcuts);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setAutoRepeat(false);
        connect(a, &QAction::triggered, this, [this, c = k.command] { run(c); });
        w.addAction(a);
        m_actions[int(k.command)] = a;
    }
    new KeyPreview(&w, [this](QKeyEvent *e, QWidget *target, KeyPreview::Phase p) { return key(e, target, p); });
}

QAction *MainKeys::action(Command c) const
{
    return m_actions[int(c)];
}

void MainKeys::run(Command c)
{
    switch (c) {
    case Command::KeyHelp:
        Q_EMIT m_w.keyHelpRequested();
        break;
    case Command::Settings:
        Q_EMIT m_w.propertiesRequested();
        break;
    case Command::AssignGroup:
        m_w.do_asignarAGrupo();
        break;
    case Command::Find:
        m_w.searchField->setFocus(Qt::ShortcutFocusReason);
        m_w.searchField->selectAll();
        break;
    case Command::Exit:
        m_w.cb_salir->click();
        break;
    case Command::Favourite:
        Q_EMIT m_w.favouriteRequested();
        break;
    case Command::Pictures:
        m_w.focusPicture();
        break;
    case Command::Texts:
        m_w.focusTexts();
        break;
    case Command::Audit:
        Q_EMIT m_w.auditRequested();
        break;
    }
}

bool MainKeys::key(QKeyEvent *e, QWidget *target, KeyPreview::Phase phase)
{
    using P = KeyPreview::Phase;
    QLineEdit *searchField = m_w.searchField;
    switch (phase) {
    case P::Claim:
        // A text in the search field is cleared by Escape before it exits.
        return target == searchField && e->key() == Qt::Key_Escape && !searchField->text().isEmpty();
    case P::Unused:
        // Up from a control that does not use it, and Down from the search
        // field, go to the list; a drop-down, a field or the list that moves
        // with the key keeps it.
        if (e->key() == Qt::Key_Up || (e->key() == Qt::Key_Down && target == searchField))
            m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
        return false;
    case P::Before:
        break;
    }
    switch (e->key()) {
    case Qt::Key_Up:
        // A button's own Up only moves the focus to the control before it;
        // in this window Up goes to the list.
        if (qobject_cast<QAbstractButton *>(target)) {
            m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    case Qt::Key_Space:
        // The list's own search would jump to the next clone line, whose
        // text begins with blanks; Space on the list does nothing.
        return target == m_w.lb_juegos;
    case Qt::Key_Escape:
        // Claimed above: the text is cleared (the whole list comes back)
        // and the list takes the focus.
        if (target == searchField && !searchField->text().isEmpty()) {
            m_w.search().clear();
            m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, breaks a line in the info text
        // (when it can be edited), and otherwise presses the default button.
        if (auto *b = qobject_cast<QPushButton *>(target)) {
            b->click();
            return true;
        }
        if (target == m_w.sle_info && !m_w.sle_info->isReadOnly())
            return false;
        // A search that found nothing has no game to play.
        if (target == searchField && m_w.search().filtering() && m_w.gameModel().count() == 0)
            return true;
        m_w.cb_jugar->click();
        return true;
    default:
        return false;
    }
}
