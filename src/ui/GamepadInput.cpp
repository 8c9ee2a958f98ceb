/*
 * Turns SDL game controller events into the program's Button presses and repeats. start loads SDL
 * through sdl(), starts the controller subsystem, and installs sdlEventWatch plus a watcher on
 * /dev/input; both of these only schedule readNow. readNow drains SDL's queue, opens and closes
 * controllers, maps buttons and stick or trigger positions to Button, and emits pressed. Held
 * directions sit in m_held with their next repeat time on m_clock, and axes past kAxisPressed sit
 * in m_axisDown per controller and axis. adjustTimer keeps the read timer running only while
 * m_open holds a controller.
 */
#include "GamepadInput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QDir>
#include <QFileSystemWatcher>

#include <dlfcn.h>

#include <optional>
#include <vector>

// SDL, loaded when the controllers are first wanted: linked to the program
// it would bring some forty libraries (sound, Wayland, Kerberos) into every
// start, controller or not.
struct SdlFunctions {
    decltype(&SDL_SetMainReady) SetMainReady;
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_AddEventWatch) AddEventWatch;
    decltype(&SDL_DelEventWatch) DelEventWatch;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;
};

namespace {
using B = GamepadInput::Button;

// The library's functions, or null (error says why). Loaded once, kept.
const SdlFunctions *sdl(QString *error)
{
    // Filled by the initializer below and handed out only when every symbol resolved, so callers
    // never see a partly filled table.
    static SdlFunctions s{};
    static QString why;
    // A function-local static set by a lambda runs once, even with concurrent first calls; a
    // failed load is never retried, and the handle is never closed.
    static const bool loaded = [] {
        void *h = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            why = QString::fromLocal8Bit(::dlerror());
            return false;
        }
        bool all = true;
        // Each missing symbol clears all and overwrites why, so why names only the last symbol
        // that was missing.
        const auto get = [h, &all](auto &f, const char *name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(::dlsym(h, name));
            if (!f) {
                all = false;
                why = QString::fromLatin1(name);
            }
        };
        get(s.SetMainReady, "SDL_SetMainReady");
        get(s.SetHint, "SDL_SetHint");
        get(s.InitSubSystem, "SDL_InitSubSystem");
        get(s.QuitSubSystem, "SDL_QuitSubSystem");
        get(s.GetError, "SDL_GetError");
        get(s.AddEventWatch, "SDL_AddEventWatch");
        get(s.DelEventWatch, "SDL_DelEventWatch");
        get(s.PollEvent, "SDL_PollEvent");
        get(s.GameControllerOpen, "SDL_GameControllerOpen");
        get(s.GameControllerClose, "SDL_GameControllerClose");
        get(s.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
        get(s.JoystickInstanceID, "SDL_JoystickInstanceID");
        return all;
    }();
    if (!loaded && error)
        *error = why;
    return loaded ? &s : nullptr;
}

bool isDirection(B b)
{
    return b == B::Up || b == B::Down || b == B::Left || b == B::Right;
}

// SDL's A and Start both give Accept, and B and Back both give Back; any button outside the table
// gives nothing and readNow drops it.
std::optional<B> buttonOf(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return B::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return B::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return B::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return B::Right;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START:
        return B::Accept;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
        return B::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return B::PreviousGroup;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return B::NextGroup;
    default:
        return std::nullopt;
    }
}

// The button a stick or trigger position counts as (none near the centre).
std::optional<B> buttonOfAxis(int axis, int value)
{
    // Example with t = 16000: LEFTY at -20000 gives Up, and at -10000 gives nothing; the triggers
    // are tested only above t.
    const int t = GamepadInput::kAxisPressed;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTY:
        return value < -t ? std::optional(B::Up) : value > t ? std::optional(B::Down) : std::nullopt;
    case SDL_CONTROLLER_AXIS_LEFTX:
        return value < -t ? std::optional(B::Left) : value > t ? std::optional(B::Right) : std::nullopt;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return value > t ? std::optional(B::PreviousView) : std::nullopt;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return value > t ? std::optional(B::NextView) : std::nullopt;
    default:
        return std::nullopt;
    }
}
} // namespace

GamepadInput::GamepadInput(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &GamepadInput::readNow);
    // m_held deadlines and repeatHeld both read this one clock, which runs from construction.
    m_clock.start();
}

GamepadInput::~GamepadInput()
{
    if (!m_started)
        return;
    // The watch is removed first, so SDL queues no more reads for this object while the
    // controllers close.
    m_sdl->DelEventWatch(&GamepadInput::sdlEventWatch, this);
    for (const auto &[instance, controller] : m_open)
        m_sdl->GameControllerClose(controller);
    m_sdl->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::start(QString *error)
{
    if (m_started)
        return true;
    m_sdl = sdl(error);
    if (!m_sdl)
        return false;
    // With SDL_MAIN_HANDLED SDL's own main is not used, so SDL is told it is ready before any
    // init.
    m_sdl->SetMainReady();
    // SDL would turn SIGINT and SIGTERM into events that nobody reads here.
    m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The program has no window of SDL's: the controllers count always.
    m_sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The hints are set before this call so the subsystem starts with them.
    if (m_sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        if (error)
            *error = QString::fromUtf8(m_sdl->GetError());
        return false;
    }
    // Set before readNow, which returns at once while m_started is false.
    m_started = true;
    m_sdl->AddEventWatch(&GamepadInput::sdlEventWatch, this);
    watchDevices();
    // The controllers attached before the start.
    readNow();
    return true;
}

int GamepadInput::sdlEventWatch(void *self, SDL_Event *e)
{
    // Called where SDL queues the event (a controller attached by a program
    // of our own, or found while reading): the read happens in our thread.
    if (e->type == SDL_CONTROLLERDEVICEADDED || e->type == SDL_JOYDEVICEADDED) {
        auto *pad = static_cast<GamepadInput *>(self);
        // exchange lets only the first of several added events queue a read; the queued lambda
        // clears the flag before reading, so an event that comes during that read queues another.
        if (pad->m_readQueued.exchange(true))
            return 1;
        // With pad as context, the lambda runs in pad's thread from its event loop.
        QMetaObject::invokeMethod(pad, [pad] {
            pad->m_readQueued = false;
            pad->readNow();
        }, Qt::QueuedConnection);
    }
    return 1;
}

void GamepadInput::watchDevices()
{
    // SDL sees a controller plugged in only when asked: a new device node
    // has it look, once at once and once more after udev gave it its rights.
    const QString input = QStringLiteral("/dev/input");
    if (!QDir(input).exists())
        return;
    // Owned through its parent; m_devices stays null when /dev/input is missing.
    m_devices = new QFileSystemWatcher(QStringList{input}, this);
    connect(m_devices, &QFileSystemWatcher::directoryChanged, this, [this] {
        // Each change in the directory starts two reads; several changes close together start
        // several pairs.
        QTimer::singleShot(250, this, &GamepadInput::readNow);
        QTimer::singleShot(1500, this, &GamepadInput::readNow);
    });
}

void GamepadInput::readNow()
{
    if (!m_started)
        return;
    // Evaluated once per read, so every event drained in this call gets the same treatment.
    const bool ignore = m_ignoring && m_ignoring();
    SDL_Event e;
    while (m_sdl->PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<Button> b = buttonOf(e.cbutton.button)) {
                // Releases are always applied; only presses are dropped while ignoring.
                if (e.type == SDL_CONTROLLERBUTTONUP)
                    buttonUp(*b);
                else if (!ignore)
                    buttonDown(*b);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            // While ignoring, the axis gets 0, which releases any stick or trigger button recorded
            // for it and presses nothing new.
            axis(e.caxis.which, e.caxis.axis, ignore ? 0 : e.caxis.value);
            break;
        default:
            break; // the joystick events behind the controller events
        }
    }
    // Held directions are forgotten, so no repeat fires for input that came in during a game.
    if (ignore)
        m_held.clear();
    // Repeats are checked on every read, timer tick or not; then the timer is started or stopped
    // to match the controllers now open.
    repeatHeld();
    adjustTimer();
}

void GamepadInput::openController(int deviceIndex)
{
    // deviceIndex is SDL's device index, not the instance id that m_open is keyed by.
    SDL_GameController *c = m_sdl->GameControllerOpen(deviceIndex);
    if (!c)
        return;
    const qint32 instance = m_sdl->JoystickInstanceID(m_sdl->GameControllerGetJoystick(c));
    if (m_open.count(instance)) {
        m_sdl->GameControllerClose(c); // already ours: SDL counted a second opening
        return;
    }
    m_open[instance] = c;
    Q_EMIT controllersChanged(controllers());
}

void GamepadInput::closeController(qint32 instance)
{
    const auto it = m_open.find(instance);
    if (it == m_open.end())
        return;
    m_sdl->GameControllerClose(it->second);
    m_open.erase(it);
    // Only the removed controller's axis state is dropped; m_held is not kept per controller, so
    // the held directions of every controller stop repeating.
    for (auto a = m_axisDown.begin(); a != m_axisDown.end();)
        a = a->first.first == instance ? m_axisDown.erase(a) : std::next(a);
    m_held.clear();
    Q_EMIT controllersChanged(controllers());
}

void GamepadInput::buttonDown(Button b)
{
    // Only directions repeat; a direction pressed at 1000 ms first repeats at 1400 ms.
    if (isDirection(b))
        m_held[b] = m_clock.elapsed() + kRepeatDelayMs;
    Q_EMIT pressed(b, false);
}

void GamepadInput::buttonUp(Button b)
{
    m_held.erase(b);
}

void GamepadInput::axis(qint32 instance, int axisId, int value)
{
    const std::pair<qint32, int> key(instance, axisId);
    const std::optional<Button> now = buttonOfAxis(axisId, value);
    const auto it = m_axisDown.find(key);
    const std::optional<Button> before = it == m_axisDown.end() ? std::nullopt : std::optional(it->second);
    // An unchanged state emits nothing, such as a stick moving within the same side past the
    // threshold.
    if (now == before)
        return;
    // Moving straight from Up to Down releases Up before pressing Down.
    if (before) {
        m_axisDown.erase(key);
        buttonUp(*before);
    }
    if (now) {
        m_axisDown[key] = *now;
        buttonDown(*now);
    }
}

void GamepadInput::repeatHeld()
{
    const qint64 now = m_clock.elapsed();
    std::vector<Button> due;
    // A due direction is rescheduled from now, not from its deadline: due at 1400 and read at
    // 1410, it next repeats at 1500, always on a timer tick.
    for (auto &[b, next] : m_held)
        if (now >= next) {
            due.push_back(b);
            next = now + kRepeatEveryMs;
        }
    // Emitting after the loop means a slot that changes m_held cannot break the iteration.
    for (Button b : due)
        Q_EMIT pressed(b, true);
}

void GamepadInput::adjustTimer()
{
    // With no controller the timer stops; new controllers are noticed through the event watch and
    // the /dev/input watcher.
    if (m_open.empty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(kReadEveryMs);
}
