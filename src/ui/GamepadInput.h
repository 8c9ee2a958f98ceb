#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QFileSystemWatcher;
struct _SDL_GameController;
struct SdlFunctions;

// Game controllers through SDL's GameController API and the controller
// database SDL ships (plus SDL_GAMECONTROLLERCONFIG): the buttons a front
// end needs, with the directions repeating while held as keys do. Controllers
// come and go while the program runs.
//
// Nothing is looked at while no controller is attached: SDL says when it
// adds one (its event watch), and a device appearing under /dev/input has
// SDL look once. Only while a controller is attached is it read on a timer.
class GamepadInput : public QObject
{
    Q_OBJECT
public:
    enum class Button {
        Up,
        Down,
        Left,
        Right,
        Accept,        // A (and Start)
        Back,          // B (and Back)
        PreviousGroup, // left shoulder
        NextGroup,     // right shoulder
        PreviousView,  // left trigger
        NextView,      // right trigger
    };
    Q_ENUM(Button)

    explicit GamepadInput(QObject *parent = nullptr);
    ~GamepadInput() override;

    // Starts SDL's game controller subsystem (which can take a while: start
    // it once the window is up). False, with SDL's reason, when it could not.
    bool start(QString *error = nullptr);
    bool started() const { return m_started; }
    // While this says so (a game runs) the controllers' input is dropped.
    void setIgnoring(std::function<bool()> ignoring) { m_ignoring = std::move(ignoring); }

    int controllers() const { return int(m_open.size()); }
    // The controllers are read on the timer.
    bool reading() const { return m_timer.isActive(); }
    // Takes what SDL has for us now: devices come or go, buttons.
    void readNow();

    static constexpr int kReadEveryMs = 16;
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatEveryMs = 90;
    static constexpr int kAxisPressed = 16000; // of 32767: a stick or trigger counts as a button

Q_SIGNALS:
    // A button went down (repeat false), or a direction is still held.
    void pressed(GamepadInput::Button button, bool repeat);
    void controllersChanged(int count);

private:
    void openController(int deviceIndex);
    void closeController(qint32 instance);
    void buttonDown(Button b);
    void buttonUp(Button b);
    void axis(qint32 instance, int axis, int value);
    void repeatHeld();
    void adjustTimer();
    void watchDevices();
    static int sdlEventWatch(void *self, union SDL_Event *e);

    const SdlFunctions *m_sdl = nullptr; // SDL, loaded by start()
    bool m_started = false;
    std::function<bool()> m_ignoring;
    std::map<qint32, _SDL_GameController *> m_open; // by joystick instance id
    // Directions held, and when each repeats next (ms on m_clock).
    std::map<Button, qint64> m_held;
    // Sticks and triggers past the threshold, as buttons: (instance, axis) -> button.
    std::map<std::pair<qint32, int>, Button> m_axisDown;
    QTimer m_timer;
    QElapsedTimer m_clock;
    std::atomic<bool> m_readQueued = false; // a read asked for by SDL's event watch is on its way
    QFileSystemWatcher *m_devices = nullptr;
};
