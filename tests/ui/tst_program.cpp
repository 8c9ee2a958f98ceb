/*
 * Runs the built program as separate processes and checks what a user would see: the exit code,
 * the text on standard output or standard error, and, through before-and-after listings, that
 * nothing on disk changed. The environment points config, data, runtime and home into a temporary
 * root, and initTestCase must run first to create these directories and to give this process the
 * same runtime directory, so that its StartLock paths match those the copies take. InstalledCopy
 * wraps one QProcess and kills it when the test ends. The lock refusal is also driven in process
 * through StartLockNotice with a held QLockFile, the headless --find and --audit modes get
 * prepared start directories, and UserDirectory preparation is called directly.
 */
#include "AppState.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "DialogAnswers.h"
#include "PlayHistory.h"
#include "MachineRoms.h"
#include "ProgressSink.h"
#include "QtMessenger.h"
#include "SettingsStore.h"
#include "StartLock.h"
#include "StartLockNotice.h"
#include "StartMessages.h"
#include "TestSupport.h"
#include "UserDirectory.h"

#include <QDirIterator>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Every file and directory under dir with its size and time: what a run wrote.
QStringList listing(const QString &dir)
{
    // Recursive and including hidden and system entries. Each line holds the relative path, the
    // size (-1 for a directory) and the modification time in milliseconds, sorted so that
    // iteration order does not matter. Two equal listings mean that no entry was added, removed,
    // resized or touched.
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        out << QStringLiteral("%1 %2 %3")
                   .arg(QDir(dir).relativeFilePath(fi.filePath()))
                   .arg(fi.isDir() ? -1 : fi.size())
                   .arg(fi.lastModified().toMSecsSinceEpoch());
    }
    out.sort();
    return out;
}

void setLanguage(const QString &config, int lang)
{
    // Writes the settings file where a copy run with XDG_CONFIG_HOME set to config reads it, with
    // the language set to lang.
    TestSupport::writeFile(config + "/Tarvel/Tarvel.ini",
                                QStringLiteral("[General]\niLenguaje=\" %1\"\n").arg(lang).toUtf8());
}

// A copy of the built program, ended (if still running) when the test ends.
struct InstalledCopy {
    QProcess p;
    QByteArray errorText;
    InstalledCopy(const QStringList &args, const QString &cwd, const QProcessEnvironment &env)
    {
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(cwd);
        // A null standard input means that nothing in the copy can wait for typed input.
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(TARVEL_PROGRAM), args);
    }
    // Kills a copy that is still running and waits for it, so that no process outlives the test or
    // keeps holding a start lock.
    ~InstalledCopy()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
    // readAllStandardError drains the buffer, so the text is accumulated across calls. A message
    // that arrives over several reads is still found.
    bool said(const QByteArray &text)
    {
        errorText += p.readAllStandardError();
        return errorText.contains(text);
    }
};

} // namespace

// The program as the user starts it: its command line, the per-user start
// directory of the menu entry, and one running copy per start directory.
class tst_program : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString path(const QString &n) const { return m_root.filePath(n); }
    // Offscreen rendering, no leak report from the address sanitiser, and config, data, runtime
    // and home all inside the temporary root, so a copy touches nothing of the user's.
    QProcessEnvironment environment(const QString &config) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_RUNTIME_DIR", path("run"));
        env.insert("HOME", path("home"));
        return env;
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *d : {"config", "data", "run", "home", "elsewhere"})
            QVERIFY(QDir().mkpath(path(d)));
        // Qt expects the runtime directory to be accessible by its owner only.
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The locks this process looks at are the ones the copies take.
        qputenv("XDG_RUNTIME_DIR", path("run").toLocal8Bit());
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("lang");
        // The expected exit code, 0 or 2. It also selects where text is looked for. %R becomes the
        // temporary directory and %E becomes the system text for EACCES.
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("text"); // on standard output when the exit is 0, else on standard error
        QTest::newRow("version") << QStringList{"--version"} << 0 << 0 << "Tarvel 1.12\n";
        QTest::newRow("help") << QStringList{"--help"} << 0 << 0 << "Usage: tarvel [options] [DIR]\n";
        QTest::newRow("help, Asturian") << QStringList{"-h"} << 2 << 0 << "Usu: tarvel [opciones] [DIREUTORIU]\n";
        QTest::newRow("missing") << QStringList{"%R/nothing"} << 0 << 2
                                 << "tarvel: The directory %R/nothing does not exist.\n";
        QTest::newRow("missing, Spanish") << QStringList{"%R/nothing"} << 1 << 2
                                          << "tarvel: El directorio %R/nothing no existe.\n";
        QTest::newRow("missing parent") << QStringList{"%R/no/such"} << 0 << 2 << "does not exist";
        QTest::newRow("a file") << QStringList{"%R/a-file"} << 0 << 2 << "tarvel: %R/a-file is not a directory.";
        QTest::newRow("closed") << QStringList{"%R/closed"} << 0 << 2
                                << "tarvel: The directory %R/closed cannot be entered: %E";
        QTest::newRow("two directories") << QStringList{"%R", "%R"} << 0 << 2
                                         << "Only one start directory can be given.";
        QTest::newRow("directory and --user-dir") << QStringList{"--user-dir", "%R"} << 0 << 2
                                                  << "Only one start directory can be given.";
        QTest::newRow("unknown option") << QStringList{"--nope"} << 0 << 2 << "Unknown option 'nope'.";
        QTest::newRow("empty word") << QStringList{""} << 0 << 2 << "The directory \"\" does not exist.";
    }
    // Errors end with status 2 and a message on standard error before
    // anything is written; help and version need no display.
    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, lang);
        QFETCH(int, output);
        QFETCH(QString, text);
        // Root enters a directory without permissions, so the "closed" row cannot fail for it.
        if (QByteArray(QTest::currentDataTag()) == "closed" && ::geteuid() == 0)
            QSKIP("root enters every directory");
        QTemporaryDir dir;
        const QString config = dir.filePath("config");
        // Language 0 writes no settings file, leaving the program's default.
        if (lang != 0)
            setLanguage(config, lang);
        TestSupport::writeFile(dir.filePath("a-file"), "x");
        QDir().mkpath(dir.filePath("closed"));
        // No permissions at all. The guard restores them at the end of the scope so the temporary
        // directory can be removed.
        QFile::setPermissions(dir.filePath("closed"), QFileDevice::Permissions());
        const auto open = qScopeGuard([&] {
            QFile::setPermissions(dir.filePath("closed"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        for (QString &a : args)
            a.replace("%R", dir.path());
        text.replace("%R", dir.path()).replace("%E", QString::fromLocal8Bit(std::strerror(EACCES)));
        // Covers config, data, run, home and the working directory as well as the row's own
        // directory.
        const QStringList before = listing(m_root.path()) + listing(dir.path());

        QProcessEnvironment env = environment(config);
        // Without DISPLAY or a platform plugin, any attempt to open a window would fail, which
        // shows that these paths need no display.
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        InstalledCopy c(args, path("elsewhere"), env);
        QVERIFY(c.p.waitForFinished(60000));
        QCOMPARE(c.p.exitStatus(), QProcess::NormalExit);
        const QString told = QString::fromLocal8Bit(output == 0 ? c.p.readAllStandardOutput() : c.p.readAllStandardError());
        QVERIFY2(told.contains(text), qPrintable(told));
        QCOMPARE(c.p.exitCode(), output);
        QCOMPARE(listing(m_root.path()) + listing(dir.path()), before);
    }

    // A copy started with DIR works there; a second copy in the same
    // directory, even reached through a link, refuses in the user's language
    // and writes nothing; once the first copy has crashed its lock is stale.
    void oneCopyPerDirectory()
    {
        const QString games = path("games");
        TestSupport::writeFile(games + "/listfull.txt",
                                    "Name:             Description:\npong              \"Pong (Rev E) [TTL]\"\n");
        TestSupport::writeFile(games + "/listclones.txt", "Name:            Clone of:\n");
        // The machine details are at hand: the first start does not ask MAME for them.
        TestSupport::writeFile(games + "/listinfo.txt",
                                    "name\tyear\tmanufacturer\tstatus\tflags\r\npong\t1972\tAtari\tgood\tn\r\n");
        QDir().mkpath(games + "/roms/pong");
        // The second copy is started through this link and must still be refused, so the lock must
        // be the same for both spellings of the directory.
        QVERIFY(QFile::link(games, path("link")));
        const QString lock = StartLock::path(games);

        InstalledCopy first({games}, path("elsewhere"), environment(path("config")));
        // The catalogue file and the lock mark a start that got going. The long timeout allows for
        // a slow first start.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(games + "/tarvelg.dat") && QFile::exists(lock), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(games + "/tarvelp.dat"), 30000);
        // The working directory stays empty: the copy works in DIR, not where it was started.
        QCOMPARE(listing(path("elsewhere")), QStringList());

        const QString secondConfig = path("config2");
        setLanguage(secondConfig, 2);
        const QStringList before = listing(games) + listing(secondConfig);
        InstalledCopy second({path("link")}, path("elsewhere"), environment(secondConfig));
        // The second copy runs with Asturian settings, so the refusal is expected in that
        // language.
        QTRY_VERIFY_WITH_TIMEOUT(second.said("Tarvel yá ta en marcha nesti direutoriu"), 60000);
        // It brought the first copy forward, which answered: no box waits for a key.
        QTRY_COMPARE_WITH_TIMEOUT(second.p.state(), QProcess::NotRunning, 60000);
        QCOMPARE(second.p.exitCode(), 1);
        QCOMPARE(listing(games) + listing(secondConfig), before);
        QCOMPARE(first.p.state(), QProcess::Running);

        // SIGKILL gives the copy no chance to remove its lock file, just as a crash would.
        first.p.kill(); // a crash: the lock stays behind
        first.p.waitForFinished();
        QVERIFY(QFile::exists(lock));
        StartLock other(games);
        RecordingMessenger msg;
        // The lock of a dead process is taken over without any message.
        QVERIFY(StartLockNotice::take(other, msg, 0));
        QVERIFY(msg.messages.isEmpty());
    }

    void refusalInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << "Tarvel is already running in this directory";
        QTest::newRow("Spanish") << 1 << "Tarvel ya se está ejecutando en este directorio";
        QTest::newRow("Asturian") << 2 << "Tarvel yá ta en marcha nesti direutoriu";
        // An unknown language number falls back to English.
        QTest::newRow("unknown language") << 7 << "Tarvel is already running in this directory";
    }
    void refusalInTheUsersLanguage()
    {
        QFETCH(int, lang);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // Held by this process, it stands for another running copy. tryLock(0) does not wait.
        QLockFile otherCopy(StartLock::path(dir.path()));
        QVERIFY(otherCopy.tryLock(0));
        QString seenText;
        DialogAnswers answers;
        // Records the box's text and closes it with Return, so the refusal does not block the
        // test.
        answers.setNextAnswerFor<QMessageBox>([&](QMessageBox &box) {
            seenText = box.text();
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        });
        StartLock lock(dir.path());
        QtMessenger msg;
        // QtMessenger shows a real box, answered above. Once the other copy unlocks, a new
        // StartLock on the same directory succeeds.
        QVERIFY(!StartLockNotice::take(lock, msg, lang));
        QCOMPARE(answers.shown, QStringList{"QMessageBox"});
        QCOMPARE(seenText, text);
        otherCopy.unlock();
        StartLock again(dir.path());
        QVERIFY(StartLockNotice::take(again, msg, lang));
    }

    // The running copy came forward: no box is shown over it. One that could
    // not be asked (an older copy, no answer) leaves the box to tell it.
    void refusalBringsTheFirstForward_data()
    {
        QTest::addColumn<bool>("came");
        QTest::newRow("it came forward") << true;
        QTest::newRow("no answer") << false;
    }
    void refusalBringsTheFirstForward()
    {
        QFETCH(bool, came);
        QTemporaryDir dir;
        QLockFile otherCopy(StartLock::path(dir.path()));
        QVERIFY(otherCopy.tryLock(0));
        StartLock lock(dir.path());
        RecordingMessenger msg;
        int requests = 0;
        // Stands for asking the running copy to come forward. It counts the requests and reports
        // whether the copy came.
        QVERIFY(!StartLockNotice::take(lock, msg, 0, [&] {
            ++requests;
            return came;
        }));
        QCOMPARE(requests, 1);
        // A box is shown only when the running copy did not answer.
        QCOMPARE(msg.messages.size(), came ? 0 : 1);
    }

    void findWithoutWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // In every row only galaga has one player and it is missing, so players:2 gives the four
        // others in list order.
        QTest::newRow("filter") << QStringList{"--find", "players:2"} << 0 << "dkong\npuckman\npacman\nsf2\n" << "";
        // A parent shown as the context of its clone is not printed.
        QTest::newRow("clone") << QStringList{"--find", "midway"} << 0 << "pacman\n" << "";
        QTest::newRow("words and filters") << QStringList{"--find", "Vertical", "-MAKER:midway"} << 0
                                           << "dkong\npuckman\n" << "";
        // Galaga is missing: the view mode of the settings leaves it out, --all does not.
        QTest::newRow("view mode") << QStringList{"--find", "players:1"} << 1 << "" << "";
        QTest::newRow("all") << QStringList{"--find", "players:1", "--all"} << 0 << "galaga\n" << "";
        QTest::newRow("all first") << QStringList{"--all", "--find", "-players:2"} << 0 << "galaga\n" << "";
        QTest::newRow("bad word") << QStringList{"--find", "colour:red"} << 2 << ""
                                  << "tarvel: Unknown filter: colour:red\n";
        QTest::newRow("bad value") << QStringList{"--find", "players:many"} << 2 << ""
                                   << "tarvel: Value not valid: players:many\n";
        // The play history in the data directory, only read.
        QTest::newRow("most played") << QStringList{"--find", "played:most"} << 0 << "sf2\ndkong\n" << "";
        QTest::newRow("most time") << QStringList{"--find", "played:time", "players:2"} << 0 << "dkong\nsf2\n" << "";
    }
    // tarvel DIR --find: no display, the short names found on standard
    // output in list order, and nothing written.
    void findWithoutWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString games = dir.filePath("games");
        const QString config = dir.filePath("config");
        TestSupport::writeFile(games + "/listfull.txt",
                               "Name:             Description:\n"
                               "puckman           \"Puck Man (Japan set 1)\"\n");
        TestSupport::writeFile(games + "/listclones.txt", "Name:            Clone of:\npacman           puckman\n");
        {
            // Writes the start directory's files as the program reads them: details, traits and
            // the saved catalogue. The state is dropped at the end of the block, so the copy sees
            // only what is on disk.
            AppState st;
            st.setDefaults();
            st.sRutaInicial = games;
            TestSupport::putGame(st, 1, "puckman", "Puck Man (Japan set 1)", 1, 1);
            TestSupport::putGame(st, 2, "pacman", "Pac-Man (Midway)", 1, 1, "puckman");
            TestSupport::putGame(st, 3, "dkong", "Donkey Kong (US set 1)", 1, 1);
            TestSupport::putGame(st, 4, "sf2", "Street Fighter II", 1, 1);
            TestSupport::putGame(st, 5, "galaga", "Galaga", 0, 1);
            st.emu().lCantidad = 5;
            st.lVisualizarLista = 0;
            // Records one machine's details and traits. For example, galaga's single player is
            // what makes it the only match for players:1.
            const auto machine = [&st](const char *name, const char *maker, quint8 players, qint16 rotate) {
                st.details.add(name, MachineDetails::Machine{"1981", maker, "good", 0});
                MachineTraits::Traits t;
                t.players = players;
                t.rotate = rotate;
                st.traits.add(name, t);
            };
            machine("puckman", "Namco", 2, 90);
            machine("pacman", "Namco (Midway license)", 2, 90);
            machine("dkong", "Nintendo", 2, 270);
            machine("sf2", "Capcom", 2, 0);
            machine("galaga", "Namco", 1, 90);
            QVERIFY(st.details.write(games + "/listinfo.txt"));
            QVERIFY(st.traits.write(games + "/listtraits.txt"));
            SettingsStore settings(config + "/Tarvel/Tarvel.ini");
            RecordingMessenger msg;
            NullProgress nothing;
            QVERIFY(CatalogueFiles(st, msg, nothing, &CatalogueMessages::text).GuardaCatalogo(settings));
        }
        // Lies under the data directory that the copy is given below.
        const QString plays = dir.filePath("data/Tarvel/plays.sqlite");
        {
            PlayHistory h;
            h.open(plays);
            // sf2 is played twice for 1000 and 2000 ms, 3000 ms in all, and dkong once for 60000
            // ms. By count of plays sf2 comes before dkong; by time dkong comes before sf2.
            for (const auto &[game, ms] : {std::pair{"sf2", 1000}, std::pair{"sf2", 2000}, std::pair{"dkong", 60000}})
                QVERIFY(h.ended(h.started(game, 1000), game, 1000, ms, 0, 0, false));
        }
        // Kept as bytes so that even a rewrite with equal content would be caught.
        const QByteArray history = TestSupport::readFile(plays);
        const QStringList before = listing(dir.path());
        QProcessEnvironment env = environment(config);
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        // The start directory goes first, followed by the row's options.
        InstalledCopy c(QStringList{games} + args, path("elsewhere"), env);
        QVERIFY(c.p.waitForFinished(60000));
        QCOMPARE(c.p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(c.p.readAllStandardError()), err);
        QCOMPARE(QString::fromLocal8Bit(c.p.readAllStandardOutput()), out);
        QCOMPARE(c.p.exitCode(), exit);
        // Also the play history: no byte of it, no log or index beside it.
        QCOMPARE(listing(dir.path()), before);
        QCOMPARE(TestSupport::readFile(plays), history);
    }

    // tarvel DIR --audit: no display, MAME's lines and exit code over the
    // folders given, from the start directory's listroms.txt.
    void auditWithoutWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The clone's a.bin merges from the parent, and only roms/pacman/b.bin exists. a.bin is
        // therefore not found and the set is bad, with status 2. The parent's own folder is
        // absent, and an unknown name exits with 5.
        QTest::newRow("clone without its parent")
            << QStringList{"--audit", "--rompath", "roms", "pacman"} << 2
            << "pacman      : a.bin (4 bytes) - NOT FOUND (puckman)\nromset pacman [puckman] is bad\n"
            << "1 romsets found, 0 were OK.\n";
        QTest::newRow("parent not there") << QStringList{"--audit", "--rompath=roms", "puckman"} << 2 << ""
                                          << "romset \"puckman\" not found!\n";
        QTest::newRow("all") << QStringList{"--audit", "--rompath", "roms"} << 2
                             << "pacman      : a.bin (4 bytes) - NOT FOUND (puckman)\nromset pacman [puckman] is bad\n"
                             << "1 romsets found, 0 were OK.\n";
        QTest::newRow("unknown") << QStringList{"--audit", "--rompath", "roms", "nosuch"} << 5 << ""
                                 << "No matching systems found for 'nosuch'\n";
    }
    void auditWithoutWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        const QString games = dir.filePath("games");
        MachineRoms roms;
        MachineRoms::Machine puckman;
        puckman.name = "puckman";
        MachineRoms::File a;
        a.name = "a.bin";
        a.size = 4;
        a.crc = 0xed82cd11; // "abcd"
        a.hasCrc = true;
        puckman.files.push_back(a);
        MachineRoms::Machine pacman;
        pacman.name = "pacman";
        pacman.romof = pacman.cloneof = "puckman";
        // Set on the copy that goes into the clone. puckman already holds its own copy of a,
        // without merge.
        a.merge = "a.bin";
        pacman.files.push_back(a);
        MachineRoms::File b;
        b.name = "b.bin";
        b.size = 4;
        b.crc = 0x08337bb5; // "efgh"
        b.hasCrc = true;
        pacman.files.push_back(b);
        roms.add(pacman);
        roms.add(puckman);
        QVERIFY(QDir().mkpath(games + "/roms/pacman"));
        QVERIFY(roms.write(games + "/listroms.txt"));
        // The only ROM file on disk. Its content matches b's CRC, so a.bin alone is reported.
        TestSupport::writeFile(games + "/roms/pacman/b.bin", "efgh");
        QProcessEnvironment env = environment(dir.filePath("config"));
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        InstalledCopy c(QStringList{games} + args, path("elsewhere"), env);
        QVERIFY(c.p.waitForFinished(60000));
        QCOMPARE(c.p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(c.p.readAllStandardError()), err);
        QCOMPARE(QString::fromLocal8Bit(c.p.readAllStandardOutput()), out);
        QCOMPARE(c.p.exitCode(), exit);
    }

    // The menu's start directory is made with the list script; a script the
    // user changed stays, and a directory that cannot be made is told.
    void userDirectory()
    {
        // A directory that does not exist yet. prepare must create it, and it returns a false
        // value on success.
        qputenv("XDG_DATA_HOME", path("data/deep").toLocal8Bit());
        const QString dir = UserDirectory::path();
        QCOMPARE(dir, path("data/deep/tarvel"));
        QVERIFY(!UserDirectory::prepare(dir));
        const QString script = dir + "/tarvelcreatefiles.sh";
        QCOMPARE(TestSupport::readFile(script),
                 TestSupport::readFile(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"));
        QVERIFY(QFileInfo(script).isExecutable());
        // A script changed by the user must survive a second prepare.
        TestSupport::writeFile(script, "# mine\n");
        QVERIFY(!UserDirectory::prepare(dir));
        QCOMPARE(TestSupport::readFile(script), QByteArray("# mine\n"));

        // A file in the way of the path makes mkdir fail with ENOTDIR. The resulting message is
        // checked in Spanish, language 1.
        TestSupport::writeFile(path("data/file"), "x");
        QCOMPARE(StartMessages::text(UserDirectory::prepare(path("data/file/tarvel")), 1),
                 QStringLiteral("No se puede crear el directorio %1: %2")
                     .arg(path("data/file/tarvel"), QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    }
};

QTEST_MAIN(tst_program)
#include "tst_program.moc"
