/*
 * Tests that MameLocator::adoptFound replaces the configured emulator path with a MAME found on
 * PATH or in the given directories, and then follows that choice through a whole first start. Each
 * adoptFound row builds temporary start, bin and other directories, puts only bin on PATH through
 * TestPath, and checks both the resulting sRutaEXE and the returned flag. The second test runs
 * TarvelApp with a recording messenger, viewer and starter to check that the found executable
 * reaches the list script, the ini file, the w_manejo dialog and the launch of a game.
 */
#include "AppState.h"
#include "Controls.h"
#include "MameLocator.h"
#include "SettingsStore.h"
#include "TarvelApp.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "TestSupport.h"
#include "w_mame.h"
#include "w_manejo.h"

#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// PATH for one test, put back afterwards.
class TestPath
{
public:
    // Keeps the PATH in force before replacing it, so the destructor can restore it.
    explicit TestPath(const QString &path) : m_before(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    // Restoring in the destructor puts PATH back even when a failing QCOMPARE returns early from
    // the test.
    ~TestPath() { qputenv("PATH", m_before); }

private:
    QByteArray m_before;
};

// Writes a script named mame that only exits 0. With executable false it lacks ExeOwner, so it
// exists but cannot run, as in the onPath value 2.
QString setMame(const QString &dir, bool executable = true)
{
    const QString path = QDir(dir).filePath("mame");
    TestSupport::writeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace

// The MAME the user has takes the place of the profile's start value, which
// names an executable no Linux system has.
class tst_mamelocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }

    void adoptFound_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<bool>("exeInStart"); // the start value exists in the start directory
        QTest::addColumn<int>("onPath");       // 0 none, 1 executable, 2 a file that is not executable
        QTest::addColumn<bool>("inOthers");
        QTest::addColumn<QString>("expected"); // "path", "others" or "same"
        const QString defaultButton = QStringLiteral("pmame36a.exe");
        QTest::newRow("the search path comes first") << defaultButton << false << 1 << true << "path";
        QTest::newRow("Debian's games directory") << defaultButton << false << 0 << true << "otros";
        QTest::newRow("no MAME anywhere") << defaultButton << false << 0 << false << "igual";
        QTest::newRow("not executable") << defaultButton << false << 2 << false << "igual";
        // A start value that exists in the start directory is kept even though PATH holds a MAME.
        QTest::newRow("start value is there") << defaultButton << true << 1 << true << "igual";
        // A path chosen by the user is kept as it is, even though nothing exists there.
        QTest::newRow("chosen by the user") << "/opt/mame/mame" << false << 1 << true << "igual";
    }
    void adoptFound()
    {
        QFETCH(QString, exe);
        QFETCH(bool, exeInStart);
        QFETCH(int, onPath);
        QFETCH(bool, inOthers);
        QFETCH(QString, expected);
        QTemporaryDir start, bin, others;
        // onPath 1 writes an executable mame, 2 a non-executable one, and 0 writes nothing,
        // leaving enBin empty.
        const QString enBin = onPath ? setMame(bin.path(), onPath == 1) : QString();
        const QString inOthersDir = inOthers ? setMame(others.path()) : QString();
        if (exeInStart)
            TestSupport::writeFile(start.filePath(exe), "#!/bin/sh\n");
        // PATH holds only the bin directory, so no MAME installed elsewhere is reachable through
        // it.
        TestPath path(bin.path());
        AppState st;
        st.sRutaInicial = start.path();
        st.emu().sRutaEXE = exe;
        const bool adopted = MameLocator::adoptFound(st, {others.path()});
        // "path" expects the bin copy, "otros" the copy in the other directory, and anything else
        // the unchanged start value.
        const QString expectedPath = expected == "path" ? enBin : expected == "otros" ? inOthersDir : exe;
        QCOMPARE(st.emu().sRutaEXE, expectedPath);
        // adoptFound must report a change exactly when the row does not expect "igual".
        QCOMPARE(adopted, expected != "igual");
    }

    // A first start with nothing configured: the list script is given the
    // MAME found, the settings keep it, the properties dialog shows it, and
    // Enter plays the game with the same executable.
    void firstStartListsAndPlaysWithTheSameMame()
    {
        QTemporaryDir bin, dir;
        const QString mame = setMame(bin.path());
        TestPath path(bin.path());
        // One ROM directory, so the lists end with a single game, pong.
        QDir(dir.path()).mkpath("roms/pong");
        QVERIFY(QFile::copy(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh",
                            dir.filePath("tarvelcreatefiles.sh")));
        SettingsStore settings(dir.filePath("config/Tarvel.ini"));
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Answer::Ok); // OK once the lists are made
        RecordingViewer viewer;
        RecordingStarter starter;
        // Stands in for the emulator run by the script: the two list files are written when the
        // start is recorded.
        starter.onStart = [&](const RecordingStarter::Startup &) {
            // What the script has the emulator write.
            TestSupport::writeFile(dir.filePath("listfull.txt"),
                                        "Name:             Description:\n"
                                        "pong              \"Pong (Rev E) [TTL]\"\n");
            TestSupport::writeFile(dir.filePath("listclones.txt"), "Name:            Clone of:\n");
        };
        TarvelApp app(dir.path(), settings, &msg, &starter, &viewer);
        app.Load();
        // During Load only the list script is started.
        QCOMPARE(starter.starts.size(), 1);
        QVERIFY(starter.starts[0].args.contains(mame));
        QCOMPARE(QSettings(dir.filePath("config/Tarvel.ini"), QSettings::IniFormat).value("emul_sRutaEXE").toString(),
                 mame);
        {
            // The dialog lives in its own block, so it is destroyed before the key press on the
            // main window.
            w_manejo d(app.state(), settings, msg, app.window());
            QCOMPARE(d.sle_exe->text(), mame);
        }
        w_mame *v = app.window();
        v->activateWindow();
        // Return on the games list plays the selected game, which makes the second recorded start.
        QTest::keyClick(TestSupport::control<QListView>(v, "lb_juegos"), Qt::Key_Return);
        QCOMPARE(starter.starts.size(), 2);
        QCOMPARE(starter.starts[1].program, mame);
        QCOMPARE(starter.starts[1].args.value(0), QStringLiteral("pong"));
        // The game runs from the application directory, with the game name as the first argument.
        QCOMPARE(starter.starts[1].directory, dir.path());
        app.quit();
    }
};

QTEST_MAIN(tst_mamelocator)
#include "tst_mamelocator.moc"
