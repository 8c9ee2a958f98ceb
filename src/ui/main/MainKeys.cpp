#include "MainKeys.h"

#include "GameListModel.h"
#include "InfoBox.h"
#include "Messenger.h"
#include "SearchBox.h"
#include "w_mame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

bool MainKeys::teclaAbajo(QKeyEvent *e, QWidget *destino)
{
    if (e->matches(QKeySequence::Find)) {
        m_w.sle_buscar->setFocus(Qt::ShortcutFocusReason);
        m_w.sle_buscar->selectAll();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_F1: case Qt::Key_F2: case Qt::Key_F3: case Qt::Key_F4:
    case Qt::Key_F5: case Qt::Key_F6: case Qt::Key_F7: case Qt::Key_F8: case Qt::Key_F12:
        m_msg.muestra(QStringLiteral("Key. Falta implementar"), QString(), Messenger::Botones::Ok,
                      false);
        return false;
    case Qt::Key_F9:
        Q_EMIT m_w.keyHelpRequested();
        return false;
    case Qt::Key_F10:
        Q_EMIT m_w.propertiesRequested();
        return false;
    case Qt::Key_F11:
        m_w.do_asignarAGrupo();
        return false;
    case Qt::Key_Up:
        m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
        return false;
    case Qt::Key_Down:
        // From the search field into the list, at the game found.
        if (destino != m_w.sle_buscar)
            return false;
        m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Space:
        // The list's own search would jump to the next clone line, whose
        // text begins with blanks; Space on the list does nothing.
        return destino == m_w.lb_juegos;
    case Qt::Key_Escape:
        // In the search field, a text is cleared first (the whole list
        // comes back) and the list takes the focus.
        if (destino == m_w.sle_buscar && !m_w.sle_buscar->text().isEmpty()) {
            m_w.busqueda().borra();
            m_w.lb_juegos->setFocus(Qt::OtherFocusReason);
            return true;
        }
        m_w.cb_salir->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, breaks a line in the info text
        // (when it can be edited), and otherwise presses the default button.
        if (auto *b = qobject_cast<QPushButton *>(destino)) {
            b->click();
            return true;
        }
        if (destino == m_w.sle_info && !m_w.sle_info->isReadOnly())
            return false;
        // A search that found nothing has no game to play.
        if (destino == m_w.sle_buscar && m_w.busqueda().filtrando() && m_w.modeloJuegos().count() == 0)
            return true;
        m_w.cb_jugar->click();
        return true;
    default:
        return false;
    }
}
