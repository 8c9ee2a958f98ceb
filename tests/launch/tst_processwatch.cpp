#include "AppState.h"
#include "PlayCommand.h"
#include "MainView.h"
#include "ProcessWatch.h"
#include "QtMessenger.h"
#include "QtProcessStarter.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <signal.h>
#include <optional>

// Real programs, written by the tests: how the emulator's end is watched,
// and that nothing here ever ends or holds up a program.
class tst_processwatch : public QObject
{
    Q_OBJECT

    QString program(const QTemporaryDir &dir, const QByteArray &body)
    {
        const QString path = dir.filePath("emu.sh");
        TestSupport::writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // The process id a program written by the tests left in pid.txt (its
    // first line: `echo $$ > pid.txt`), or 0 while there is none.
    static pid_t pidDe(const QTemporaryDir &dir)
    {
        const QByteArray b = TestSupport::readFile(dir.filePath("pid.txt"));
        return b.endsWith('\n') ? pid_t(b.trimmed().toInt()) : 0;
    }
    // Whether a child of ours has ended: gone, or a zombie nobody reaps.
    static bool finished(pid_t pid)
    {
        if (::kill(pid, 0) != 0)
            return errno == ESRCH;
        const QByteArray state = TestSupport::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype end = state.lastIndexOf(')'); // after the name, which may hold anything
        return end > 0 && state.mid(end + 2, 1) == "Z";
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }

    void failureWithItsLastErrorLines()
    {
        QTemporaryDir dir;
        const QString emu = program(dir, "echo \"$1\" > arg.txt\n"
                                          "echo 'to the standard output'\n"
                                          "for i in $(seq 1 20); do echo \"missing $i\" >&2; done\n"
                                          "echo 'Fatal error: Required files are missing, the machine cannot be run.' >&2\n"
                                          "exit 2\n");
        ProcessWatch w;
        std::optional<ProcessStarter::Ending> end;
        QVERIFY(w.start(emu, {"pacman"}, dir.path(), 30000, [&](const ProcessStarter::Ending &e) { end = e; }));
        QCOMPARE(w.watched(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 15000);
        QCOMPARE(end->exitCode, 2);
        QCOMPARE(end->signal, 0);
        const QStringList lines = end->errorTail.split('\n');
        QCOMPARE(lines.size(), ProcessWatch::kLines);
        QCOMPARE(lines.first(), QStringLiteral("missing 10"));
        QCOMPARE(lines.last(), QStringLiteral("Fatal error: Required files are missing, the machine cannot be run."));
        QCOMPARE(w.watched(), 0);
        QCOMPARE(TestSupport::readFile(dir.filePath("arg.txt")), QByteArray("pacman\n")); // its directory, its words
    }

    void howItEnded_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signalText");
        QTest::newRow("normal end") << QByteArray("exit 0\n") << 0 << 0;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << 0 << int(SIGSEGV);
    }
    void howItEnded()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(int, signalText);
        QTemporaryDir dir;
        ProcessWatch w;
        std::optional<ProcessStarter::Ending> end;
        QVERIFY(w.start(program(dir, body), {}, dir.path(), 30000,
                        [&](const ProcessStarter::Ending &e) { end = e; }));
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), 15000);
        QCOMPARE(end->exitCode, code);
        QCOMPARE(end->signal, signalText);
        QCOMPARE(end->errorTail, QString());
    }

    // Past its watch time a program's end is nobody's business: once it has
    // ended and the watch has reaped it, nothing was told.
    void notToldAfterTheWatchTime()
    {
        QTemporaryDir dir;
        ProcessWatch w;
        bool told = false;
        QVERIFY(w.start(program(dir, "echo $$ > pid.txt\nsleep 1\necho late >&2\nexit 3\n"), {}, dir.path(),
                        200, [&](const ProcessStarter::Ending &) { told = true; }));
        QTRY_COMPARE_WITH_TIMEOUT(w.watched(), 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(pidDe(dir) > 0, 15000);
        const pid_t pid = pidDe(dir);
        // Still running past its watch time: the game still has the controllers.
        if (!finished(pid))
            QCOMPARE(w.running(), 1);
        // Reaped: the watch looked at it after its end (a zombie still answers kill).
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0 && errno == ESRCH, 30000);
        QCOMPARE(w.running(), 0);
        QVERIFY(TestSupport::processEventsUntilIdle());
        QVERIFY(!told);
    }

    // A game still running when the program ends keeps running.
    void programOutlivesTheWatch()
    {
        QTemporaryDir dir;
        bool told = false;
        {
            ProcessWatch w;
            QVERIFY(w.start(program(dir, "echo $$ > pid.txt\nsleep 1\necho still here > done.txt\n"), {},
                            dir.path(), 30000, [&](const ProcessStarter::Ending &) { told = true; }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(pidDe(dir) > 0, 15000);
        const pid_t pid = pidDe(dir);
        QTRY_VERIFY_WITH_TIMEOUT(finished(pid), 15000);
        QCOMPARE(TestSupport::readFile(dir.filePath("done.txt")), QByteArray("still here\n"));
        QVERIFY(TestSupport::processEventsUntilIdle());
        QVERIFY(!told);
    }

    void cannotStart()
    {
        QTemporaryDir dir;
        ProcessWatch w;
        QString error;
        QVERIFY(!w.start(dir.filePath("no-such-mame"), {}, dir.path(), 30000, {}, &error));
        QCOMPARE(error, QStringLiteral("No such file or directory"));
        QCOMPARE(w.watched(), 0);
    }

    // The whole road with the actualValue window pieces: the play returns at once,
    // the program goes on, and MAME's reason appears in a box that blocks nothing.
    void failureShownWithoutHoldingUp()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        st.emu().sRutaEXE = program(dir, "sleep 0.3\n"
                                          "echo 'pacman.6e NOT FOUND (tried in pacman puckman)' >&2\n"
                                          "echo 'Fatal error: Required files are missing, the machine cannot be run.' >&2\n"
                                          "exit 2\n");
        tJuego j;
        j.sIdent = QStringLiteral("pacman");
        j.sNombre = QStringLiteral("Pac-Man (Midway)");
        j.iExiste = 1;
        st.games.assign(1, j);
        st.emu().lCantidad = 1;
        st.lJuegoActual = 1;
        st.mameIsCurrent = true;
        QtMessenger msg;
        QtProcessStarter starter;
        MainView window;
        QVERIFY(PlayCommand(st, msg, starter, window).do_jugar());

        QMessageBox *box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((box = [] {
                                     for (QWidget *w : QApplication::topLevelWidgets())
                                         if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                                             return b;
                                     return static_cast<QMessageBox *>(nullptr);
                                 }()),
                                 15000);
        QVERIFY(box->text().startsWith("The emulator stopped with an error while starting 'Pac-Man (Midway)' "
                                        "(exit code 2)."));
        QVERIFY(box->text().endsWith("\nFatal error: Required files are missing, the machine cannot be run."));
        QCOMPARE(box->windowTitle(), st.sTitulo);
        QVERIFY(!box->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QPointer<QMessageBox> stillOpen(box);
        box->button(QMessageBox::Ok)->click();
        QTRY_VERIFY(stillOpen.isNull()); // closed, and gone
    }
};

QTEST_MAIN(tst_processwatch)
#include "tst_processwatch.moc"
