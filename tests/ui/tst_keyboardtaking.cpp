#include "BringForward.h"
#include "FocusReturn.h"
#include "KeyboardTaking.h"
#include "ProcessStarter.h"
#include "QtMessenger.h"
#include "QtProcessStarter.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>

// The keyboard comes back to our windows when it was taken away from them:
// when the emulator ends, and when a second copy asks the first to come
// forward. Under the offscreen platform a window of the test plays the
// emulator's window (or another program's).
class tst_keyboardtaking : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void backAfterTheEmulator_data();
    void backAfterTheEmulator();
    void notTakenFromWhereTheUserWent();
    void secondCopyBringsTheFirstForward();
    void noFirstCopyToAsk();
};

namespace {

QString emulator(const QTemporaryDir &dir, const QByteArray &body)
{
    const QString path = dir.filePath(QStringLiteral("emu.sh"));
    TestSupport::writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The program's own windows: the main one with the starter and the messenger
// wired as the program wires them.
struct RunningProgram {
    QWidget mainWindow;
    QtMessenger msg{&mainWindow};
    QtProcessStarter starter;
    int finales = 0;
    RunningProgram()
    {
        mainWindow.setWindowTitle(QStringLiteral("Tarvel"));
        mainWindow.resize(300, 200);
        starter.setAfterEachEnd([this] {
            KeyboardTaking::takeBack(KeyboardTaking::target(&mainWindow, msg.lastNotice()), &mainWindow);
            ++finales;
        });
    }
    bool display()
    {
        mainWindow.show();
        mainWindow.activateWindow();
        return QTest::qWaitForWindowActive(&mainWindow);
    }
};

// Another window takes the keyboard, as the emulator's window does.
bool takesTheKeyboard(QWidget &w)
{
    w.resize(200, 100);
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

} // namespace

void tst_keyboardtaking::backAfterTheEmulator_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("watchMs");
    QTest::addColumn<bool>("fail");
    QTest::newRow("the game is left") << QByteArray("sleep 0.2\n") << 30000 << false;
    QTest::newRow("after its watch time") << QByteArray("sleep 0.6\n") << 100 << false;
    QTest::newRow("it fails") << QByteArray("sleep 0.2\necho 'Fatal error' >&2\nexit 3\n") << 30000 << true;
}

// The emulator's window takes the keyboard and goes when the emulator ends:
// the main window, or the notice of the failure, has the keyboard again,
// and a actualValue key reaches it.
void tst_keyboardtaking::backAfterTheEmulator()
{
    QFETCH(QByteArray, body);
    QFETCH(int, watchMs);
    QFETCH(bool, fail);
    QTemporaryDir dir;
    FocusReturn roundTrip;
    RunningProgram p;
    QVERIFY(p.display());
    QWidget mame;
    QVERIFY(takesTheKeyboard(mame));
    bool reported = false;
    QVERIFY(p.starter.startWatched(emulator(dir, body), {}, dir.path(), watchMs,
                                   [&](const ProcessStarter::Ending &e) {
                                       reported = true;
                                       if (e.exitCode != 0)
                                           p.msg.warn(e.errorTail, QStringLiteral("Tarvel"));
                                   }));
    // The game's window is gone before its process is seen to end; the
    // keyboard is then on no window.
    mame.close();
    QCOMPARE(QApplication::activeWindow(), nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(p.finales, 1, 10000);
    QCOMPARE(reported, watchMs > 1000);
    if (fail) {
        QWidget *notice = p.msg.lastNotice();
        QVERIFY(notice);
        QTRY_COMPARE(QApplication::activeWindow(), notice);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        QTRY_VERIFY(!p.msg.lastNotice());
    }
    QTRY_COMPARE(QApplication::activeWindow(), &p.mainWindow);
}

// The user went to another program while the game ran: its end leaves the
// keyboard there.
void tst_keyboardtaking::notTakenFromWhereTheUserWent()
{
    QTemporaryDir dir;
    RunningProgram p;
    QVERIFY(p.display());
    QWidget other;
    QVERIFY(takesTheKeyboard(other));
    QVERIFY(p.starter.startWatched(emulator(dir, "exit 0\n"), {}, dir.path(), 30000, {}));
    QTRY_COMPARE_WITH_TIMEOUT(p.finales, 1, 10000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::activeWindow(), &other);
}

// A second copy asks the running one, which comes forward with the keyboard
// even from another window; a socket left by a copy that crashed is
// replaced.
void tst_keyboardtaking::secondCopyBringsTheFirstForward()
{
    QTemporaryDir dir;
    const QString name = BringForward::nameFor(dir.filePath(QStringLiteral("tarvel-x.lock")));
    QFile rest(name);
    QVERIFY(rest.open(QIODevice::WriteOnly));
    rest.close();
    RunningProgram p;
    QVERIFY(p.display());
    int requests = 0;
    BringForward bringForward(name, [&] {
        ++requests;
        KeyboardTaking::take(KeyboardTaking::target(&p.mainWindow));
    });
    QVERIFY(bringForward.listen());
    QWidget terminal;
    QVERIFY(takesTheKeyboard(terminal));

    std::atomic<int> answer = -1;
    std::thread second([&] { answer = BringForward::ask(name) ? 1 : 0; });
    QTRY_COMPARE_WITH_TIMEOUT(answer.load(), 1, 10000);
    second.join();
    QCOMPARE(requests, 1);
    QTRY_COMPARE(QApplication::activeWindow(), &p.mainWindow);
}

void tst_keyboardtaking::noFirstCopyToAsk()
{
    QTemporaryDir dir;
    QVERIFY(!BringForward::ask(dir.filePath(QStringLiteral("nobody.front")), 1000));
    // A socket file nobody listens on.
    const QString rest = dir.filePath(QStringLiteral("stale.front"));
    {
        BringForward dead(rest, {});
        QVERIFY(dead.listen());
    }
    QVERIFY(!BringForward::ask(rest, 1000));
}

QTEST_MAIN(tst_keyboardtaking)
#include "tst_keyboardtaking.moc"
