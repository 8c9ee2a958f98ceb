#pragma once

#include <QtGlobal>
#include <functional>

class AppState;
class MainView;

// The main window's side of the properties dialog: store the panel, show
// the dialog, then carry out what it asked for in the main window.
class PropertiesClosing
{
public:
    // refreshRoms is the program's refresh, run when the dialog asked for one.
    static void run(AppState &st, MainView &v, const std::function<void()> &refreshRoms);
};
