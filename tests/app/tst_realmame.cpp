/*
 * Runs the installed MAME itself to check that it accepts the launch options this program builds,
 * as a headless run that must end well. The catalogue comes from stored listfull and listclones
 * files, and a game counts as present when a directory of its name, or of its parent's, sits under
 * the ROM directory. play goes through PlayCommand, with WaitingStarter in place of a detached
 * start so the run is awaited and its output kept. combinations builds the command with
 * CommandLine::launch and runs it directly. Both tests rely on initTestCase having made the home
 * directory and the wrapper script.
 */
#include "AppState.h"
#include "CommandLine.h"
#include "PlayCommand.h"
#include "MainView.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checked for in initTestCase and run by the wrapper script written there.
const char *const kMame = "/usr/games/mame";

// Runs the program and waits for it, keeping what it said: the actualValue MAME
// must be seen to end well.
class WaitingStarter : public ProcessStarter
{
public:
    explicit WaitingStarter(const QString &home) : m_home(home) {}
    // Waits instead of detaching, so that output and exit code can be inspected once do_jugar
    // returns.
    bool startDetached(const QString &program, const QStringList &args,
                       const QString &directory, QString *error) override
    {
        return run(program, args, directory, error);
    }
    bool run(const QString &program, const QStringList &args, const QString &directory,
                 QString *error = nullptr)
    {
        QProcess p;
        // HOME and XDG_RUNTIME_DIR point at the test's home directory, and DISPLAY is dropped.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home);
        env.insert("XDG_RUNTIME_DIR", m_home);
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(directory);
        // Merged channels let readAll return both standard output and standard error for acceptAll
        // to search.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Input comes from the null device, so the process never waits on input.
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(program, args);
        // Only a failure to start returns false, with the error string set, like a failed detached
        // start.
        if (!p.waitForStarted(10000)) {
            if (error)
                *error = p.errorString();
            return false;
        }
        // After 90 seconds the process is killed and code set to -1; it still returns true because
        // it did start, and acceptAll then fails.
        if (!p.waitForFinished(90000)) {
            p.kill();
            p.waitForFinished();
            output = "timed out";
            code = -1;
            return true;
        }
        output = QString::fromLocal8Bit(p.readAll());
        // A crash also gives -1, so acceptAll fails.
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return true;
    }
    // Whether MAME ran the machine and turned down none of the options.
    bool acceptAll() const
    {
        // Every marker string must be absent from the output and the exit code must be 0.
        return code == 0 && !output.contains("Error:") && !output.contains("unknown option")
               && !output.contains("Illegal") && !output.contains("reverting");
    }
    QString output;
    // Starts at -2, so acceptAll is false if nothing ever ran.
    int code = -2;

private:
    QString m_home;
};

// Lines "name  rest" under a heading line, as MAME lists them.
QList<QPair<QString, QString>> readList(const QString &path)
{
    QList<QPair<QString, QString>> rows;
    // The first line is the heading and is dropped; empty lines are skipped.
    QStringList lines = QString::fromUtf8(TestSupport::readFile(path)).split('\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    for (const QString &l : lines) {
        const qsizetype blank = l.indexOf(' ');
        // trimmed also drops the carriage return ending each line; `pacman    "Pac-Man"` gives
        // ("pacman", "Pac-Man"), and a clone line `pacman   puckman` gives ("pacman", "puckman").
        QString rest = l.mid(blank).trimmed();
        // Quotes are stripped only when they enclose the whole rest.
        if (rest.startsWith('"') && rest.endsWith('"'))
            rest = rest.mid(1, rest.size() - 2);
        rows.append({l.left(blank), rest});
    }
    return rows;
}

} // namespace

class tst_realmame : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    AppState st;

    // Created in initTestCase and given to every WaitingStarter.
    QString home() const { return m_dir.filePath("home"); }

    // The catalogue as the import builds it from the lists the actualValue MAME
    // wrote; a game is present when the ROM directory holds a directory of
    // its name, and a clone carries its parent's presence.
    void loadCatalogue(const QString &dirRoms)
    {
        const auto games = readList(TARVEL_TEST_DATA "/launch/listfull.txt");
        const auto clones = readList(TARVEL_TEST_DATA "/launch/listclones.txt");
        QHash<QString, QString> parent;
        for (const auto &c : clones)
            parent.insert(c.first, c.second);
        int i = 0;
        for (const auto &g : games) {
            tJuego j;
            j.sIdent = g.first;
            j.sNombre = g.second;
            j.sClonDe = parent.value(g.first);
            // Every entry starts from the same fixed settings, which apply then changes per test.
            j.lDepth = 16;
            j.sMonitor = "standard";
            j.sJoy = "none";
            j.lBeam = 100;
            j.lFlicker = 100;
            j.iSoundCard = 1;
            // A clone's presence follows its parent's directory: pacman, a clone of puckman, is
            // present only if roms/puckman exists.
            const QString set = j.sClonDe.isEmpty() ? j.sIdent : j.sClonDe;
            j.iExiste = QFileInfo(QDir(dirRoms).filePath(set)).isDir() ? 1 : 0;
            // Positions run from 1; each call writes over the same positions again.
            st.games.assign(++i, j);
        }
        st.emu().lCantidad = i;
        st.mameIsCurrent = true; // the heading of this list is a current MAME's
    }

    void apply(tJuego &j, const QString &options)
    {
        // Entries are "field=value" separated by ';'; for "iVolumen=-12" the field is "iVolumen"
        // and n is -12.
        for (const QString &streaming : options.split(';', Qt::SkipEmptyParts)) {
            const QString field = streaming.section('=', 0, 0);
            // Takes everything after the first '=', so a value may itself contain '='.
            const QString value = streaming.section('=', 1);
            // Fields typed qint16 take n, text fields take value as is, and lBeam, lFlicker and
            // lDepth take the full int.
            const qint16 n = qint16(value.toInt());
            if (field == "iResolucion") j.iResolucion = n;
            else if (field == "sResX") j.sResX = value;
            else if (field == "sResY") j.sResY = value;
            else if (field == "iVSync") j.iVSync = n;
            else if (field == "iRor") j.iRor = n;
            else if (field == "iRol") j.iRol = n;
            else if (field == "iFlipX") j.iFlipX = n;
            else if (field == "iFlipY") j.iFlipY = n;
            else if (field == "iNoRotate") j.iNoRotate = n;
            else if (field == "iSoundCard") j.iSoundCard = n;
            else if (field == "iSampleRate") j.iSampleRate = n;
            else if (field == "iVolumen") j.iVolumen = n;
            else if (field == "sJoy") j.sJoy = value;
            else if (field == "iLog") j.iLog = n;
            else if (field == "iNoMouse") j.iNoMouse = n;
            else if (field == "iFrameSkip") j.iFrameSkip = n;
            else if (field == "iAntiAlias") j.iAntiAlias = n;
            else if (field == "lBeam") j.lBeam = value.toInt();
            else if (field == "lFlicker") j.lFlicker = value.toInt();
            else if (field == "iCheat") j.iCheat = n;
            else if (field == "iVesa") j.iVesa = n;
            else if (field == "lDepth") j.lDepth = value.toInt();
            else if (field == "sMonitor") j.sMonitor = value;
            else if (field == "iNoStereo") j.iNoStereo = n;
            else QFAIL(qPrintable(field));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo(kMame).isExecutable())
            QSKIP("MAME is not installed");
        QVERIFY(QDir().mkpath(home()));
        // The start directory is the temporary one, so the relative "bin/mame-test" names the
        // wrapper written below.
        st.sRutaInicial = m_dir.path();
        // Adds what a test run needs: no window, no sound, two emulated
        // seconds as fast as the machine goes.
        const QString wrapper = m_dir.filePath("bin/mame-test");
        // "$@" passes the program's own arguments unchanged, blanks included, and the headless
        // options follow them.
        TestSupport::writeFile(wrapper, QByteArray("#!/bin/sh\nexec ") + kMame
                                                    + " \"$@\" -video none -sound none"
                                                      " -seconds_to_run 2 -nothrottle\n");
        // Owner execute permission is set here so the wrapper can be run.
        QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        st.emu().sRutaEXE = "bin/mame-test";
    }

    // The play command on pong, with many options set: MAME takes them all
    // and runs the machine.
    void play()
    {
        st.emu().sRutaROMS = "roms/";
        st.emu().sRutaZIPS = "zips/";
        // Only pong's directory exists, so pong is the only present game.
        QVERIFY(QDir().mkpath(m_dir.filePath("roms/pong")));
        loadCatalogue(m_dir.filePath("roms"));
        const qint32 pong = st.GetPosOfROM("pong");
        QVERIFY(pong > 0);
        QCOMPARE(st.games[pong].iExiste, qint16(1));
        // pacman is a clone of puckman, and with no puckman directory it is absent: the clone
        // follows its parent.
        QCOMPARE(st.games[st.GetPosOfROM("pacman")].sClonDe, QStringLiteral("puckman"));
        QCOMPARE(st.games[st.GetPosOfROM("pacman")].iExiste, qint16(0));
        apply(st.games[pong], "iResolucion=3;iVSync=1;iFlipX=1;iSoundCard=0;iSampleRate=1;"
                                "iVolumen=-12;sJoy=auto;iLog=1;iNoMouse=1;iFrameSkip=2;"
                                "iAntiAlias=1;lBeam=150;lFlicker=1000;iCheat=1;iVesa=2;lDepth=8");
        // do_jugar plays the current game.
        st.lJuegoActual = pong;

        WaitingStarter starter(home());
        RecordingMessenger msg;
        MainView window;
        PlayCommand play(st, msg, starter, window);
        QVERIFY(play.do_jugar());
        QVERIFY2(msg.messages.isEmpty(), qPrintable(msg.messages.value(0).text));
        QVERIFY2(starter.acceptAll(), qPrintable(starter.output));
        // A successful play counts exactly one play for the game.
        QCOMPARE(st.games[pong].lVecesJugadas, 1);
        QVERIFY(QFile::exists(m_dir.filePath("error.log"))); // -log, in the start directory
    }

    void combinations_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("zips");
        QTest::addColumn<QString>("options");
        QTest::newRow("defaults") << "pong" << "roms" << "roms" << "";
        QTest::newRow("rotations, custom size, 11025")
            << "pong" << "roms" << "zips" << "iRor=1;iFlipY=1;iResolucion=6;sResX=400;sResY=300;iSampleRate=2";
        QTest::newRow("rotate left, no rotate, 1280, 10 fps")
            << "pong" << "roms" << "roms" << "iRol=1;iNoRotate=1;iResolucion=7;iFrameSkip=3;iVolumen=-32";
        // Directories with blanks check that the paths reach MAME whole.
        QTest::newRow("blanks in the directories, 30 fps")
            << "pongd" << "my roms" << "my zips" << "iResolucion=1;iFrameSkip=1;iAntiAlias=1;lBeam=1600;lFlicker=10000";
        QTest::newRow("ntsc and classic-only options")
            << "breakout" << "roms" << "roms" << "iResolucion=8;iVesa=4;lDepth=8;sMonitor=arcade;iNoStereo=1";
        QTest::newRow("joystick, no mouse, sound off")
            << "pong" << "roms" << "roms" << "sJoy=sidewinder;iNoMouse=1;iSoundCard=0;iResolucion=5";
    }
    void combinations()
    {
        QFETCH(QString, game);
        QFETCH(QString, roms);
        QFETCH(QString, zips);
        QFETCH(QString, options);
        st.emu().sRutaROMS = roms;
        st.emu().sRutaZIPS = zips;
        // Directories pile up in the temporary directory across rows, which is why each row names
        // its own game directory.
        QVERIFY(QDir().mkpath(m_dir.filePath(roms + "/" + game)));
        loadCatalogue(m_dir.filePath(roms));
        const qint32 i = st.GetPosOfROM(game);
        QVERIFY(i > 0);
        QCOMPARE(st.games[i].iExiste, qint16(1));
        apply(st.games[i], options);

        const CommandLine::Launch l = CommandLine::launch(st, i);
        // The launch's first argument is the game's name.
        QCOMPARE(l.args.first(), game);
        WaitingStarter starter(home());
        QVERIFY(starter.run(l.program, l.args, l.directory));
        // On failure the generated parameters are shown along with MAME's output.
        QVERIFY2(starter.acceptAll(),
                 qPrintable(CommandLine::mame_GeneraParametros(st, i) + "\n" + starter.output));
    }
};

QTEST_GUILESS_MAIN(tst_realmame)
#include "tst_realmame.moc"
