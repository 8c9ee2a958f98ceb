#pragma once

#include "AppState.h"
#include "QtMessenger.h"
#include "QtProcessStarter.h"
#include "DesktopLogViewer.h"
#include "FocusReturn.h"
#include "SettingsStore.h"

#include <functional>
#include <memory>

class GamepadInput;
class GamepadNavigation;
class ProcessStarter;
class LogViewer;
class Messenger;
class Program;
class w_mame;

// The program with its widgets: owns the state, the settings, the seams,
// the main window and the program's controller, and connects the window's
// requests to the controller (wire). Touches no control of the window.
class TarvelApp
{
public:
    // The seams may be replaced (tests); by default the actualValue ones are used.
    TarvelApp(const QString &startPath, SettingsStore &settings, Messenger *msg = nullptr,
              ProcessStarter *starter = nullptr, LogViewer *viewer = nullptr);
    ~TarvelApp();

    // The main window's Load event: the whole start-up. Shows the window.
    void Load();
    // The exit command: save once, keep the main window's placement, end.
    void quit();

    AppState &state() { return m_st; }
    w_mame *window() const { return m_window.get(); }
    Program &program() const { return *m_program; }
    int saved() const;
    bool finished() const;

    void refrescar_roms();
    // noCatalogue runs when the import gives no catalogue, before the search.
    void RecargaJuegos(qint16 modo, std::function<void()> noCatalogue = {});
    void mame_GeneraLista();
    void properties();
    void assignToGroup();

    // Drives the main window from game controllers, except while a command
    // or a game runs. Once the window is up: SDL's start takes a while.
    void startGamepad();
    GamepadInput *gamepad() const { return m_pad.get(); }
    static constexpr int kGamepadStartMs = 500;

private:
    void wire();

    AppState m_st;
    SettingsStore &m_settings;
    FocusReturn m_focusReturn;
    QtMessenger m_qtMsg;
    QtProcessStarter m_qtStarter;
    DesktopLogViewer m_qtViewer;
    Messenger *m_msg;
    ProcessStarter *m_starter;
    LogViewer *m_viewer;
    std::unique_ptr<w_mame> m_window;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<GamepadInput> m_pad;
};
