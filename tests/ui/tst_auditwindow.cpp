/*
 * Drives the whole application through TarvelApp over a temporary start directory holding the
 * three list files and a small ROM tree, with recording fakes taking messages, starts and log
 * openings. Each test builds a Startup, calls start() and then presses keys on the main window's
 * QWindow. The audit's worker is held through WindowAudit::workerStarts by a semaphore, so a stop
 * can land before any machine is checked. The finished signal is counted across runs, and results
 * are read back from AppState's games and verdicts and from labels found by object name.
 */
#include "Controls.h"
#include "Program.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "SettingsStore.h"
#include "TarvelApp.h"
#include "TestSupport.h"
#include "WindowAudit.h"
#include "w_mame.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::control;

// The ROM audit from the keyboard in the window, with a current MAME's
// lists: F6 starts it, F6 again stops it (nothing changes), a full run shows
// the current game's verdict, makes an empty set missing and opens its log;
// with classic lists F6 does nothing.
class tst_auditwindow : public QObject
{
    Q_OBJECT

    struct Startup {
        QTemporaryDir dir;
        RecordingMessenger msg;
        RecordingStarter starter;
        RecordingViewer viewer;
        std::unique_ptr<SettingsStore> settings;
        std::unique_ptr<TarvelApp> app;
        QString path(const QString &n) const { return dir.filePath(n); }
        // The two layouts differ here only in their column widths. The current one pads names to
        // 18 characters after "Name:", the classic one to 10. The tests check that this alone sets
        // mameIsCurrent after Load.
        explicit Startup(bool current)
        {
            TestSupport::writeFile(path("listfull.txt"),
                                   current ? "Name:             Description:\r\n"
                                             "dkong             \"Donkey Kong (US set 1)\"\r\n"
                                             "galaga            \"Galaga (Namco rev. B)\"\r\n"
                                           : "Name:     Description:\r\n"
                                             "dkong     \"Donkey Kong (US set 1)\"\r\n"
                                             "galaga    \"Galaga (Namco rev. B)\"\r\n");
            // Headers only: no machine is a clone.
            TestSupport::writeFile(path("listclones.txt"),
                                   current ? "Name:             Clone of:\r\n" : "Name:    Clone of:\r\n");
            // dkong's one file is there (a loose file, "DDDD"); galaga's directory is empty.
            TestSupport::writeFile(path("listroms.txt"), "tarvel machine roms 1\r\n"
                                                         "M\tdkong\t\t\t\t\t\r\nR\td.rom\t4\ta7053ae2\t\t\t\t\t\r\n"
                                                         "M\tgalaga\t\t\t\t\t\r\nR\tg.rom\t4\t\t\t\t\t\t\r\n");
            // dkong's d.rom has the 4 bytes and the CRC its listroms line gives. galaga's g.rom
            // has no CRC and its directory is left empty, so the audit finds its one file missing.
            TestSupport::writeFile(path("roms/dkong/d.rom"), "DDDD");
            QDir(dir.path()).mkpath(QStringLiteral("roms/galaga"));
        }
        // The settings store is built before the app, which is handed it by reference. The play
        // history is pointed into the temporary directory before Load.
        void start()
        {
            settings = std::make_unique<SettingsStore>(path("config/Tarvel.ini"));
            app = std::make_unique<TarvelApp>(dir.path(), *settings, &msg, &starter, &viewer);
            app->program().setHistoryPath(path("data/plays.sqlite"));
            app->Load();
        }
        w_mame *window() const { return app->window(); }
        // Looks the machine up by ident and returns its iExiste. 1 means present and 0 means
        // missing, as the audit leaves it.
        int exists(const char *ident) { return app->state().games[app->state().GetPosOfROM(ident)].iExiste; }
    };

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); } // the verdicts go to the tests' cache

    void startStopAndRunWithKeys()
    {
        Startup i(true);
        i.start();
        w_mame *v = i.window();
        QVERIFY(i.app->state().mameIsCurrent);
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(i.exists("galaga"), 1); // a directory of its name is all the search sees
        auto *info = control<QLabel>(v, "st_info");
        const QString countLine = info->text();
        // Emptied after Load so that the later checks see only what the audit opens.
        i.viewer.opened.clear();

        // Started, and stopped while its worker is held at its start: nothing changes.
        WindowAudit *audit = &i.app->program().windowAudit();
        // Starts with no permits, so each worker blocks in acquire() until a release(). A permit
        // released before the worker arrives is kept for it.
        QSemaphore gate;
        audit->workerStarts = [&gate] { gate.acquire(); };
        QSignalSpy ended(audit, &WindowAudit::finished);
        QTest::keyClick(v->windowHandle(), Qt::Key_F6);
        QVERIFY(i.app->program().auditing());
        // The worker is still held, so the progress line shows nothing counted yet.
        QVERIFY2(info->text().startsWith("ROM audit: 0 of 0 machines checked"), qPrintable(info->text()));
        // A second F6 while the first run is held asks it to stop.
        QTest::keyClick(v->windowHandle(), Qt::Key_F6);
        gate.release();
        // The worker is let go and must end within 20 s, marked stopped, leaving no verdicts, no
        // log and the count line as it was.
        QVERIFY(ended.wait(20000));
        QVERIFY(audit->stopped());
        QVERIFY(!i.app->program().auditing());
        QVERIFY(i.app->state().verdicts.isEmpty());
        QVERIFY(i.viewer.opened.isEmpty());
        QCOMPARE(info->text(), countLine);
        QVERIFY(!QFile::exists(i.path("_MAMEAudit.log")));

        // Run to its end; the window takes keys meanwhile.
        QTest::keyClick(v->windowHandle(), Qt::Key_F6);
        QVERIFY(i.app->program().auditing());
        auto *list = control<QListView>(v, "lb_juegos");
        list->setFocus();
        const qint32 before = i.app->state().lJuegoActual;
        // Down from row 1 and Up from any other row, so the current game changes whichever row
        // Load left current.
        QTest::keyClick(v->windowHandle(), before == 1 ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(i.app->state().lJuegoActual != before);
        gate.release();
        QVERIFY(ended.wait(20000));
        // One finished signal for the stopped run and one for the full run.
        QCOMPARE(ended.size(), 2);
        QVERIFY(!audit->stopped());
        QCOMPARE(i.exists("galaga"), 0);
        QCOMPARE(i.exists("dkong"), 1);
        // The log is handed to the viewer once, by its absolute path.
        QCOMPARE(i.viewer.opened, QStringList{QFileInfo(i.path("_MAMEAudit.log")).absoluteFilePath()});
        QCOMPARE(info->text(), countLine);
        const auto *details = control<QLabel>(v, "detailsLabel");
        QVERIFY(details->isVisibleTo(v));
        const QString current = i.app->state().games[i.app->state().lJuegoActual].sIdent;
        // Which game is current after the move decides the verdict expected: dkong has its one
        // file good, galaga's is missing.
        QVERIFY2(details->text().contains(current == "dkong" ? "ROM audit: good. all 1 files good"
                                                             : "ROM audit: not found. 1 of 1 files missing"),
                 qPrintable(current + ": " + details->text()));
        // The context menu of the list offers it, in the user's language.
        QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        // The audit is the list's only context action.
        QCOMPARE(list->actions().size(), 1);
        QCOMPARE(list->actions().first()->text(), QStringLiteral("ROM audit (F6)"));
    }

    void classicListsIgnoreTheKey()
    {
        Startup i(false);
        i.start();
        w_mame *v = i.window();
        QVERIFY(!i.app->state().mameIsCurrent);
        QVERIFY(QTest::qWaitForWindowActive(v));
        i.viewer.opened.clear();
        QTest::keyClick(v->windowHandle(), Qt::Key_F6);
        QVERIFY(!i.app->program().auditing());
        // Lets anything the key might have queued run before checking that nothing was opened.
        QVERIFY(TestSupport::processEventsUntilIdle());
        QVERIFY(i.viewer.opened.isEmpty());
        // With classic lists the list keeps Qt's default menu and gets no audit action.
        QCOMPARE(control<QListView>(v, "lb_juegos")->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
};

QTEST_MAIN(tst_auditwindow)
#include "tst_auditwindow.moc"
