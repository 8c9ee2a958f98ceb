#include "AppState.h"
#include "GamepadInput.h"
#include "GamepadNavigation.h"
#include "SettingsStore.h"
#include "w_mame.h"

#include "Controls.h"
#include "DialogAnswers.h"
#include "TestSupport.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QComboBox>
#include <QDialog>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::control;
using B = GamepadInput::Button;

Q_DECLARE_METATYPE(GamepadInput::Button)

namespace {
// A game controller of SDL's own making, as SDL sees a plugged-in one: its
// buttons and axes in the order of SDL's controller buttons and axes.
class VirtualPad
{
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        d.name = "Tarvel test pad";
        const int index = SDL_JoystickAttachVirtualEx(&d);
        if (index >= 0)
            m_joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { detach(); }
    bool attached() const { return m_joystick != nullptr; }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(m_joystick, b, down ? 1 : 0); }
    void axis(int a, int value) { SDL_JoystickSetVirtualAxis(m_joystick, a, Sint16(value)); }
    void detach()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick *m_joystick = nullptr;
};
} // namespace

// Game controllers: SDL's controller events as the program's buttons, a
// controller coming and going, the input dropped while a game runs, and the
// buttons driving the main window and a dialog as their keys do.
class tst_gamepad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buttons_data();
    void buttons();
    void heldDirectionRepeats();
    void ignoredWhileAGameRuns();
    void comesAndGoes();
    void drivesTheMainWindow();
    void backClosesADialog();

private:
    // Sets a button and waits for the press it makes.
    B pressAndRead(int sdlButton);

    std::unique_ptr<GamepadInput> m_input;
    std::unique_ptr<VirtualPad> m_pad;
};

void tst_gamepad::initTestCase()
{
    TestSupport::isolateSettings();
    qRegisterMetaType<GamepadInput::Button>();
    // Only the controllers: no video, no sound.
    qputenv("SDL_VIDEODRIVER", "dummy");
}

void tst_gamepad::init()
{
    m_input = std::make_unique<GamepadInput>();
    QString error;
    QVERIFY2(m_input->start(&error), qPrintable(error));
    QCOMPARE(m_input->controllers(), 0);
    QVERIFY(!m_input->reading()); // nothing attached: nothing read on a timer
    QSignalSpy changed(m_input.get(), &GamepadInput::controllersChanged);
    m_pad = std::make_unique<VirtualPad>();
    QVERIFY2(m_pad->attached(), SDL_GetError());
    // SDL's event watch says it: no timer was running.
    QVERIFY(changed.wait());
    QCOMPARE(m_input->controllers(), 1);
    QVERIFY(m_input->reading());
}

void tst_gamepad::cleanup()
{
    m_pad.reset();
    m_input.reset();
}

B tst_gamepad::pressAndRead(int sdlButton)
{
    QSignalSpy pressed(m_input.get(), &GamepadInput::pressed);
    m_pad->button(sdlButton, true);
    if (!pressed.wait())
        return B(-1);
    m_pad->button(sdlButton, false);
    m_input->readNow(); // the release read before any next press
    return pressed.first().first().value<B>();
}

void tst_gamepad::buttons_data()
{
    QTest::addColumn<int>("button"); // SDL's button, or -1 - an axis
    QTest::addColumn<int>("value");  // the axis' value
    QTest::addColumn<B>("expected");
    QTest::newRow("pad up") << int(SDL_CONTROLLER_BUTTON_DPAD_UP) << 0 << B::Up;
    QTest::newRow("pad down") << int(SDL_CONTROLLER_BUTTON_DPAD_DOWN) << 0 << B::Down;
    QTest::newRow("pad left") << int(SDL_CONTROLLER_BUTTON_DPAD_LEFT) << 0 << B::Left;
    QTest::newRow("pad right") << int(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) << 0 << B::Right;
    QTest::newRow("A") << int(SDL_CONTROLLER_BUTTON_A) << 0 << B::Accept;
    QTest::newRow("start") << int(SDL_CONTROLLER_BUTTON_START) << 0 << B::Accept;
    QTest::newRow("B") << int(SDL_CONTROLLER_BUTTON_B) << 0 << B::Back;
    QTest::newRow("left shoulder") << int(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) << 0 << B::PreviousGroup;
    QTest::newRow("right shoulder") << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << 0 << B::NextGroup;
    QTest::newRow("stick up") << -1 - int(SDL_CONTROLLER_AXIS_LEFTY) << -32000 << B::Up;
    QTest::newRow("stick right") << -1 - int(SDL_CONTROLLER_AXIS_LEFTX) << 30000 << B::Right;
    QTest::newRow("left trigger") << -1 - int(SDL_CONTROLLER_AXIS_TRIGGERLEFT) << 32767 << B::PreviousView;
    QTest::newRow("right trigger") << -1 - int(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) << 32767 << B::NextView;
}

void tst_gamepad::buttons()
{
    QFETCH(int, button);
    QFETCH(int, value);
    QFETCH(B, expected);
    QSignalSpy pressed(m_input.get(), &GamepadInput::pressed);
    // A trigger's raw axis rests at its lowest value, a stick's in the middle.
    const int axis = -1 - button;
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    const int rest = trigger ? -32768 : 0;
    if (button >= 0) {
        m_pad->button(button, true);
    } else {
        // A stick or trigger moved only a little is no press yet.
        m_pad->axis(axis, rest);
        m_input->readNow();
        m_pad->axis(axis, rest + (value - rest) / 4);
        m_input->readNow();
        QCOMPARE(pressed.size(), 0);
        m_pad->axis(axis, value);
    }
    QVERIFY(pressed.wait());
    QCOMPARE(pressed.first().at(0).value<B>(), expected);
    QCOMPARE(pressed.first().at(1).toBool(), false);
    if (button >= 0)
        m_pad->button(button, false);
    else
        m_pad->axis(axis, rest);
    m_input->readNow();
    QCOMPARE(pressed.size(), 1);
}

void tst_gamepad::heldDirectionRepeats()
{
    QSignalSpy pressed(m_input.get(), &GamepadInput::pressed);
    m_pad->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    QTRY_VERIFY_WITH_TIMEOUT(pressed.size() >= 3, 5000);
    QCOMPARE(pressed.at(0).at(1).toBool(), false);
    QCOMPARE(pressed.at(1).at(1).toBool(), true);
    QCOMPARE(pressed.at(2).at(0).value<B>(), B::Down);
    m_pad->button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    m_input->readNow();
    const int after = int(pressed.size());
    m_input->readNow();
    QCOMPARE(int(pressed.size()), after);
    // A held button other than a direction does not repeat.
    pressed.clear();
    m_pad->button(SDL_CONTROLLER_BUTTON_A, true);
    QVERIFY(pressed.wait());
    QTest::qWait(GamepadInput::kRepeatDelayMs + 3 * GamepadInput::kRepeatEveryMs);
    QCOMPARE(pressed.size(), 1);
    m_pad->button(SDL_CONTROLLER_BUTTON_A, false);
}

void tst_gamepad::ignoredWhileAGameRuns()
{
    bool gameRuns = true;
    m_input->setIgnoring([&gameRuns] { return gameRuns; });
    QSignalSpy pressed(m_input.get(), &GamepadInput::pressed);
    m_pad->button(SDL_CONTROLLER_BUTTON_A, true);
    m_input->readNow();
    m_pad->button(SDL_CONTROLLER_BUTTON_A, false);
    m_pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 32000);
    m_input->readNow();
    QCOMPARE(pressed.size(), 0);
    // The game ended: the stick still held counts when it moves again, a
    // new press counts at once.
    gameRuns = false;
    m_pad->axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    m_input->readNow();
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_B), B::Back);
}

void tst_gamepad::comesAndGoes()
{
    QSignalSpy changed(m_input.get(), &GamepadInput::controllersChanged);
    m_pad->detach();
    QVERIFY(changed.wait());
    QCOMPARE(m_input->controllers(), 0);
    QVERIFY(!m_input->reading());
    // Plugged in again, with nothing read on a timer meanwhile.
    m_pad = std::make_unique<VirtualPad>();
    QVERIFY(changed.wait());
    QCOMPARE(m_input->controllers(), 1);
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_A), B::Accept);
}

void tst_gamepad::drivesTheMainWindow()
{
    QTemporaryDir dir;
    AppState st;
    st.setDefaults();
    st.sRutaInicial = dir.path();
    st.MostrarImagen = 0;
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1, 1);
    TestSupport::putGame(st, 2, "galaga", "Galaga", 1, 2);
    TestSupport::putGame(st, 3, "zaxxon", "Zaxxon", 1, 1);
    st.emu().lCantidad = 3;
    st.emu().lEncontrados = 3;
    st.groups[1].idGrupo = 0;
    st.groups[1].setName("Todos / All");
    st.groups[2].idGrupo = 1;
    st.groups[2].setName("Uno");
    st.lGruposCantidad = 2;
    st.lJuegoActual = 1;
    SettingsStore settings(dir.filePath("Tarvel.ini"));
    RecordingMessenger msg;
    w_mame w(st, settings, msg);
    GamepadNavigation nav(*m_input, w);
    QSignalSpy play(&w, &w_mame::playRequested);
    QSignalSpy exit(&w, &w_mame::exitRequested);
    w.LlenaGrupos();
    w.LlenaListaJuegos();
    w.RestauraSeleccion();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *list = control<QListView>(&w, "lb_juegos");
    list->setFocus();
    QCOMPARE(list->currentIndex().row(), 1); // Galaga, Pac-Man, Zaxxon: Pac-Man

    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_DPAD_DOWN), B::Down);
    QTRY_COMPARE(list->currentIndex().row(), 2);
    QCOMPARE(st.lJuegoActual, 3);
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_DPAD_LEFT), B::Left); // a page up
    QTRY_COMPARE(list->currentIndex().row(), 0);
    QCOMPARE(st.lJuegoActual, 2);

    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_A), B::Accept);
    QVERIFY(play.wait());
    QCOMPARE(play.size(), 1);

    // The right shoulder: the next group, as Down on its drop-down.
    auto *groups = control<QComboBox>(&w, "ddlb_grupos");
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), B::NextGroup);
    QTRY_COMPARE(groups->currentIndex(), 1);
    QTRY_COMPARE(st.lGrupoEnCurso, 1);
    QCOMPARE(list->model()->rowCount(), 2);
    // The right trigger: the next view.
    auto *views = control<QComboBox>(&w, "ddlb_modovis");
    const int view = views->currentIndex();
    m_pad->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    QTRY_COMPARE(views->currentIndex(), view + 1);
    QTRY_COMPARE(st.lVisualizarLista, view + 1);
    m_pad->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768); // the trigger's raw axis at rest

    // B in the main window takes the keyboard back to the list, and never
    // ends the program as Escape does.
    groups->setFocus();
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_B), B::Back);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(pressAndRead(SDL_CONTROLLER_BUTTON_B), B::Back);
    TestSupport::processEventsUntilIdle();
    QCOMPARE(exit.size(), 0);
    QVERIFY(w.isVisible());
}

// A modal dialog (the about box) closed by B, pressed while it runs.
void tst_gamepad::backClosesADialog()
{
    QTemporaryDir dir;
    AppState st;
    st.setDefaults();
    st.sRutaInicial = dir.path();
    st.MostrarImagen = 0;
    SettingsStore settings(dir.filePath("Tarvel.ini"));
    RecordingMessenger msg;
    w_mame w(st, settings, msg);
    GamepadNavigation nav(*m_input, w);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DialogAnswers answers;
    QString shown;
    answers.setNextAnswer([this, &shown](QWidget *d) {
        shown = QString::fromLatin1(d->metaObject()->className());
        m_pad->button(SDL_CONTROLLER_BUTTON_B, true);
        // The dialog goes when the press is read, within its own loop.
        QTRY_VERIFY(!d->isVisible());
        m_pad->button(SDL_CONTROLLER_BUTTON_B, false);
    });
    w.showAbout();
    QCOMPARE(shown, QStringLiteral("w_info"));
    QCOMPARE(answers.pending(), 0);
    QVERIFY(w.isVisible());
}

QTEST_MAIN(tst_gamepad)
#include "tst_gamepad.moc"
