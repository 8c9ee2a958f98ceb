#include "FocusReturn.h"
#include "KeyboardTaking.h"
#include "ProcessStarter.h"
#include "QtMessenger.h"
#include "QtProcessStarter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>

#include <cstdio>

// The keyboard after the emulator on a actualValue X server without a window
// manager, as on a cabinet: a stand-in emulator maps a window, takes the
// keyboard and ends; then a actualValue key (through the server's test extension)
// must reach the program. The test runs this same executable twice more
// under a bare Xvfb: once as the program, once, started by it, as the
// emulator.
class tst_keyboardx : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyReachesTheProgramAfterTheEmulator_data();
    void keyReachesTheProgramAfterTheEmulator();
};

namespace {

constexpr int kWaitMs = 20000;

// A window that counts the Return keys it gets.
class TestWindow : public QWidget
{
public:
    int intros = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Return)
            ++intros;
        QWidget::keyPressEvent(e);
    }
};

int fail(const char *what)
{
    std::fprintf(stderr, "keyboard test: %s (focus window: %s)\n", what,
                 QGuiApplication::focusWindow() ? qPrintable(QGuiApplication::focusWindow()->title())
                                                : "none");
    return 1;
}

bool pressEnter()
{
    QProcess x;
    x.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    return x.waitForFinished(kWaitMs) && x.exitCode() == 0;
}

// The stand-in emulator: its window takes the keyboard; once it has it, it
// ends with the code it was given.
int emulator(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("emulator"));
    w.setGeometry(450, 350, 300, 200);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, kWaitMs))
        return 100;
    KeyboardTaking::take(&w);
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }, kWaitMs))
        return 101;
    return qEnvironmentVariableIntValue("TARVEL_X_EXIT");
}

// The program's side, wired as the program wires it.
int program(int argc, char **argv)
{
    QApplication app(argc, argv);
    FocusReturn roundTrip;
    TestWindow mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Tarvel"));
    mainWindow.setFocusPolicy(Qt::StrongFocus);
    // Away from the pointer (the screen's middle): a key sent while the
    // keyboard is on the root window would otherwise reach the window under it.
    mainWindow.setGeometry(0, 0, 300, 200);
    QtMessenger msg(&mainWindow);
    QtProcessStarter starter;
    int finales = 0;
    starter.setAfterEachEnd([&] {
        KeyboardTaking::takeBack(KeyboardTaking::target(&mainWindow, msg.lastNotice()), &mainWindow);
        ++finales;
    });
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow, kWaitMs))
        return fail("the main window is not on the screen");
    KeyboardTaking::take(&mainWindow);
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == mainWindow.windowHandle(); }, kWaitMs))
        return fail("the main window never had the keyboard");

    const int expectedExit = qEnvironmentVariableIntValue("TARVEL_X_EXIT");
    const bool failure = expectedExit != 0;
    int code = -1;
    qputenv("TARVEL_X_ROLE", "emulator");
    if (!starter.startWatched(QCoreApplication::applicationFilePath(), {}, {}, 30000,
                              [&](const ProcessStarter::Ending &e) {
                                  code = e.exitCode;
                                  if (e.exitCode != 0)
                                      msg.warn(QStringLiteral("The emulator failed"), QStringLiteral("Tarvel"));
                              }))
        return fail("the emulator did not start");
    if (!QTest::qWaitFor([&] { return finales == 1; }, kWaitMs))
        return fail("the emulator's end was not seen");
    // Its code says that it had the keyboard before it ended.
    if (code != expectedExit)
        return fail(qPrintable(QStringLiteral("the emulator ended with %1").arg(code)));

    if (failure) {
        if (!QTest::qWaitFor([&] { return msg.lastNotice() && QGuiApplication::focusWindow() == msg.lastNotice()->windowHandle(); },
                             kWaitMs))
            return fail("the notice did not get the keyboard");
        if (!pressEnter())
            return fail("xdotool failed");
        if (!QTest::qWaitFor([&] { return !msg.lastNotice(); }, kWaitMs))
            return fail("Return did not close the notice");
    }
    if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == mainWindow.windowHandle(); }, kWaitMs))
        return fail("the main window did not get the keyboard back");
    if (!pressEnter())
        return fail("xdotool failed");
    if (!QTest::qWaitFor([&] { return mainWindow.intros == 1; }, kWaitMs))
        return fail("the key did not reach the main window");
    return 0;
}

} // namespace

void tst_keyboardx::keyReachesTheProgramAfterTheEmulator_data()
{
    QTest::addColumn<int>("output");
    QTest::newRow("the game is left") << 0;
    QTest::newRow("it fails") << 3;
}

void tst_keyboardx::keyReachesTheProgramAfterTheEmulator()
{
    QFETCH(int, output);
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs Xvfb, xvfb-run and xdotool");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVEL_X_ROLE"), QStringLiteral("program"));
    env.insert(QStringLiteral("TARVEL_X_EXIT"), QString::number(output));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The X client libraries keep what they allocate until the end.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 800x600x24 -nolisten tcp"),
                      QCoreApplication::applicationFilePath()});
    QVERIFY2(p.waitForFinished(120000), "the program under Xvfb did not end");
    const QByteArray outputText = p.readAll();
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, outputText.constData());
}

int main(int argc, char **argv)
{
    const QByteArray role = qgetenv("TARVEL_X_ROLE");
    if (role == "emulator")
        return emulator(argc, argv);
    if (role == "program")
        return program(argc, argv);
    QApplication app(argc, argv);
    tst_keyboardx t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_keyboardx.moc"
