#include "KeyboardTaking.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#ifdef TARVEL_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef TARVEL_XCB
xcb_connection_t *xConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether a window manager runs: it says so on the root window.
bool hasWindowManager(xcb_connection_t *c, xcb_window_t root)
{
    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *a =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    if (!a)
        return false;
    const xcb_atom_t atom = a->atom;
    std::free(a);
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t *p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool pending = p && xcb_get_property_value_length(p) > 0;
    std::free(p);
    return pending;
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}
#endif

} // namespace

KeyboardTaking::Place KeyboardTaking::place()
{
    const bool ours = QGuiApplication::focusWindow() != nullptr;
#ifdef TARVEL_XCB
    if (xcb_connection_t *c = xConnection()) {
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        if (!r)
            return ours ? Place::Ours : Place::Nowhere;
        const xcb_window_t focus = r->focus;
        std::free(r);
        const xcb_window_t root = rootOf(c);
        // A window that ends with the keyboard leaves it on none, on its
        // parent (the root) or following the pointer.
        if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == root)
            return Place::Nowhere;
        return ours ? Place::Ours : Place::Elsewhere;
    }
#endif
    // Elsewhere cannot be told from nowhere without X: ours or not.
    return ours ? Place::Ours : Place::Nowhere;
}

QWidget *KeyboardTaking::target(QWidget *main, QWidget *notice)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (notice && notice->isVisible())
        return notice;
    return main;
}

bool KeyboardTaking::takeBack(QWidget *w, QWidget *main)
{
    if (!w || !w->isVisible())
        return false;
    switch (place()) {
    case Place::Elsewhere:
        return false;
    case Place::Ours: {
        const QWidget *active = QApplication::activeWindow();
        if (active && active != w && active != main)
            return false;
        break;
    }
    case Place::Nowhere:
        break;
    }
    take(w);
    return true;
}

void KeyboardTaking::take(QWidget *w)
{
    // A window not on the screen yet cannot have the keyboard.
    if (!w || !w->isVisible())
        return;
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
#ifdef TARVEL_XCB
    // Without a window manager Qt sets the input focus with the time of the
    // last event it saw, older than the other program's taking of the
    // keyboard: the server ignores that. The current time always wins.
    xcb_connection_t *c = xConnection();
    if (c && w->windowHandle() && !hasWindowManager(c, rootOf(c))) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(w->winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
    }
#endif
}
