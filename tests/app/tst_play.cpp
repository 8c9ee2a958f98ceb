/*
 * Tests the play command by driving PlayCommand::do_jugar against a TestWindow, a
 * RecordingMessenger and either a RecordingStarter or a QtProcessStarter. The TestWindow records
 * each window call as a string, the messenger keeps every message, the RecordingStarter records
 * starts instead of running them, and the QtProcessStarter really runs a program. Each test builds
 * a TestBench: three games in a temporary start directory, with settings and catalogue files
 * written there. Its keep() gives the command a save that writes tarvelg.dat through the window.
 * The tests check the step order, the play counter and the saved catalogue, the command line,
 * messages in three languages, the picture layer, zip-only games, and the warning raised when the
 * emulator ends soon after starting.
 */
#include "AppState.h"
#include "AutoZipLauncher.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "CommandLine.h"
#include "PlayCommand.h"
#include "MainView.h"
#include "QtProcessStarter.h"
#include "SettingsStore.h"
#include "RecordingStarter.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <memory>

namespace {

// The main window as the play command sees it: every step is recorded.
class TestWindow : public MainView
{
public:
    // Holds references only, so the bench must outlive the window and keep the state, catalogue
    // and settings it points at.
    TestWindow(AppState &st, CatalogueFiles &cat, SettingsStore &settings)
        : m_st(st), m_cat(cat), m_settings(settings)
    {
    }
    void focusGameList() override { steps << "focus"; }
    void PonVecesJugadas(qint32 i) override
    {
        // Records the counter at the moment of the call, so "count 1" in the order test shows
        // do_jugar raised it from 0 before asking the window to show it.
        steps << QStringLiteral("count %1").arg(m_st.games[i].lVecesJugadas);
    }
    void GuardaOpciones(qint32 i) override
    {
        steps << QStringLiteral("store %1").arg(i);
        // Every store sets iCheat to 1, which is why each expected argument list ends in -cheat.
        m_st.games[i].iCheat = 1; // the panel holds the cheat option
    }
    void showCommandLine(const QString &l) override
    {
        steps << "line";
        // Keeps only the latest line; the order test compares it with the program followed by the
        // arguments joined by spaces.
        line = l;
    }
    // What the program hands the play command as its save.
    bool GuardaCatalogo()
    {
        steps << "save";
        // Writes the catalogue with the bench's settings and passes its result on, so a failed
        // write reaches the play command as false.
        return m_cat.GuardaCatalogo(m_settings);
    }
    void PonVisibleImageSegun(int modo) override { steps << QStringLiteral("layer %1").arg(modo); }
    void processEvents() override { steps << "events"; }
    // Tests compare the counts of "busy" and "idle" to check that every busy pointer is undone, on
    // failure too.
    void setBusyPointer(bool b) override { steps << (b ? "busy" : "idle"); }

    // Every override appends here in call order; tests compare the whole list, count entries or
    // look for one.
    QStringList steps;
    QString line;

private:
    AppState &m_st;
    CatalogueFiles &m_cat;
    SettingsStore &m_settings;
};

// iExiste 1 marks a present game; galaga gets 2, the game onlyInZip plays from the zip directory.
tJuego game(const QString &ident, const QString &clone, qint16 exists)
{
    tJuego j;
    j.sIdent = ident;
    j.sClonDe = clone;
    j.iExiste = exists;
    j.lDepth = 16;
    j.sMonitor = QStringLiteral("standard");
    j.sJoy = QStringLiteral("none");
    return j;
}

// A start directory with a catalogue of three games and everything the
// play command talks to.
struct TestBench {
    // Serves as the start directory, so the catalogue, settings and any launcher script are
    // removed with the bench.
    QTemporaryDir dir;
    AppState st;
    RecordingMessenger msg;
    RecordingProgress progress;
    // Created in the constructor body because each needs the state already filled, and the window
    // needs both the catalogue and the settings.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CatalogueFiles> cat;
    std::unique_ptr<TestWindow> window;
    // Captures this, so the save is only valid while the bench lives; every PlayCommand here is
    // dropped before its bench.
    std::function<bool()> keep()
    {
        return [this] { return window->GuardaCatalogo(); };
    }
    // Records by default; tests set result to false to fail the start, or set onStart to look at
    // the disk at that moment.
    RecordingStarter starter;

    TestBench()
    {
        st.sRutaInicial = dir.path();
        st.emu().sRutaEXE = QStringLiteral("/opt/mame/mame");
        // Games sit at 1 to 3 to match lCantidad 3; withoutGame uses 0, 4 and -1 as indices
        // outside that range.
        st.games.assign(1, game("pacman", "puckman", 1));
        st.games.assign(2, game("puckman", "", 1));
        st.games.assign(3, game("galaga", "", 2));
        st.emu().lCantidad = 3;
        // The current game is pacman, a clone of puckman, which is where "-romdir puckman" in the
        // expected arguments comes from.
        st.lJuegoActual = 1;
        // Keeps the settings file inside the temporary directory.
        settings = std::make_unique<SettingsStore>(dir.filePath("Tarvel.ini"));
        cat = std::make_unique<CatalogueFiles>(st, msg, progress, &CatalogueMessages::text);
        window = std::make_unique<TestWindow>(st, *cat, *settings);
    }
    QStringList catalogueLines() const
    {
        // Catalogue lines are separated by CRLF; with empties skipped the order test expects three
        // lines, the first for game 1.
        return QString::fromUtf8(TestSupport::readFile(dir.filePath("tarvelg.dat")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

} // namespace

class tst_play : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all tests so that no test touches the user's own settings.
    void initTestCase() { TestSupport::isolateSettings(); }

    // Count, label, store, build, save, presence test, start: the count is on
    // disk before the emulator starts.
    void order()
    {
        TestBench b;
        QStringList onDisk;
        // Runs at the start itself, so onDisk shows the catalogue as the emulator would find it.
        b.starter.onStart = [&](const RecordingStarter::Startup &) {
            b.window->steps << "start";
            onDisk = b.catalogueLines();
        };
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(play.do_jugar());

        // "store 1" comes three times: before the line is first shown, before the save, and again
        // after busy, just before the final line and the start.
        const QStringList expected{"focus",  "count 1", "store 1", "line",   "events", "events",
                                   "events", "events",  "store 1", "save",   "events", "busy",
                                   "store 1", "layer 0", "line",   "start",  "idle",   "events"};
        QCOMPARE(b.window->steps, expected);
        // Counter from 0 to 1 after one successful play.
        QCOMPARE(b.st.games[1].lVecesJugadas, 1);
        QCOMPARE(onDisk.size(), 3);
        QCOMPARE(onDisk.at(0), CatalogueFiles::gameLine(b.st.games[1]));
        // Set to 1 by a successful play; withoutGame checks that it stays 0 when nothing is
        // played.
        QCOMPARE(b.st.iRecolocarImagen, qint16(1));
        QVERIFY(b.msg.messages.isEmpty());

        QCOMPARE(b.starter.starts.size(), 1);
        const RecordingStarter::Startup &i = b.starter.starts.first();
        QCOMPARE(i.program, QStringLiteral("/opt/mame/mame"));
        // Identifier, then -romdir with the parent, then fixed sound options, -noantialias, and
        // -cheat from the stored panel option.
        QCOMPARE(i.args.join(' '),
                 QStringLiteral("pacman -romdir puckman -soundcard 0 -sr 44100 -sb 8 -noantialias -cheat"));
        QCOMPARE(i.directory, b.dir.path());
        QCOMPARE(b.window->line, "/opt/mame/mame " + i.args.join(' '));
    }

    void doesNotExist()
    {
        TestBench b;
        // A game not marked as present is still counted (4 to 5) and saved, but is never started;
        // iLenguaje 1 selects the Spanish text.
        b.st.games[1].iExiste = 0;
        b.st.games[1].lVecesJugadas = 4;
        b.st.iLenguaje = 1;
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(!play.do_jugar());
        QCOMPARE(b.starter.starts.size(), 0);
        QCOMPARE(b.msg.messages.size(), 1);
        QCOMPARE(b.msg.messages.first().text, QStringLiteral("El juego no se encuentra marcado como existente"));
        QCOMPARE(b.msg.messages.first().title, QStringLiteral("The Tarvel 1.12"));
        QCOMPARE(b.msg.messages.first().buttons, Messenger::Buttons::Ok);
        QCOMPARE(b.catalogueLines().at(0), CatalogueFiles::gameLine(b.st.games[1]));
        QCOMPARE(b.st.games[1].lVecesJugadas, 5);
        // Refusing leaves the picture layer alone.
        QVERIFY(!b.window->steps.contains("layer 0"));
        QCOMPARE(b.window->steps.count("busy"), b.window->steps.count("idle"));
    }

    // Rows cover no game (0), an index past lCantidad 3 and a negative one; the language column
    // picks the message text.
    void withoutGame_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("none, English") << 0 << 0 << "No game is selected.";
        QTest::newRow("none, Spanish") << 0 << 1 << "No hay ningún juego seleccionado.";
        QTest::newRow("none, Asturian") << 0 << 2 << "Nun hai nengún xuegu esbilláu.";
        QTest::newRow("past the catalogue") << 4 << 0 << "No game is selected.";
        QTest::newRow("negative") << -1 << 0 << "No game is selected.";
    }
    void withoutGame()
    {
        QFETCH(int, current);
        QFETCH(int, language);
        QFETCH(QString, text);
        TestBench b;
        b.st.lJuegoActual = current;
        b.st.iLenguaje = language;
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(!play.do_jugar());
        QCOMPARE(b.msg.messages.size(), 1);
        QCOMPARE(b.msg.messages.first().text, text);
        // No window step, no catalogue file and no counter change: the command refuses before
        // doing anything else.
        QVERIFY(b.window->steps.isEmpty());
        QVERIFY(b.starter.starts.isEmpty());
        QVERIFY(!QFile::exists(b.dir.filePath("tarvelg.dat")));
        QCOMPARE(b.st.iRecolocarImagen, qint16(0));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(b.st.games[i].lVecesJugadas, 0);
    }

    // The message starts with the language's text and the program, then ends with the system's
    // error text.
    void doesNotStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("English") << 0 << "The emulator could not be started:\n/opt/mame/mame\n";
        QTest::newRow("Spanish") << 1 << "No se ha podido arrancar el emulador:\n/opt/mame/mame\n";
        QTest::newRow("Asturian") << 2 << "Nun se pudo arrancar l'emulador:\n/opt/mame/mame\n";
    }
    void doesNotStart()
    {
        QFETCH(int, language);
        QFETCH(QString, start);
        TestBench b;
        b.st.iLenguaje = language;
        // Makes the recording starter report that the start failed.
        b.starter.result = false;
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(!play.do_jugar());
        QCOMPARE(b.msg.messages.size(), 1);
        QVERIFY2(b.msg.messages.first().text.startsWith(start), qPrintable(b.msg.messages.first().text));
        QVERIFY(b.msg.messages.first().text.endsWith("No such file or directory"));
        QCOMPARE(b.window->steps.count("busy"), b.window->steps.count("idle"));
        QCOMPARE(b.window->steps.last(), QStringLiteral("events"));
        // The save came before the start attempt, so the raised count is on disk even though
        // nothing ran.
        QCOMPARE(b.catalogueLines().at(0), CatalogueFiles::gameLine(b.st.games[1]));
    }

    // Real failures to start: a missing executable, a launcher script that
    // cannot be written.
    void reallyDoesNotStart_data()
    {
        // game 1 is pacman and game 3 is galaga; named is what the message must name, with %1
        // replaced by the start directory.
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("named"); // %1 = start directory
        // A relative path is named as resolved against the start directory; a bare name on the
        // next row is named as given.
        QTest::newRow("missing executable") << 1 << "bin/no-such-mame" << "%1/bin/no-such-mame";
        QTest::newRow("missing on the path") << 1 << "no-such-mame-here" << "no-such-mame-here";
        QTest::newRow("script not writable") << 3 << "/usr/games/mame" << "%1/roms/mlnch.sh";
        // With no executable, the message names the program and arguments joined, so the text
        // begins with a space.
        QTest::newRow("no executable, short name not run")
            << 1 << "" << " pacman -romdir puckman -soundcard 0 -sr 44100 -sb 8 -noantialias -cheat";
    }
    void reallyDoesNotStart()
    {
        QFETCH(int, game);
        QFETCH(QString, exe);
        QFETCH(QString, named);
        TestBench b;
        b.st.emu().sRutaEXE = exe;
        b.st.lJuegoActual = game;
        TestSupport::writeFile(b.dir.filePath("roms"), "a file where a directory should be");
        // A real starter, so each failure comes from the system.
        QtProcessStarter starter;
        PlayCommand play(b.st, b.msg, starter, *b.window, b.keep());
        QVERIFY(!play.do_jugar());
        QCOMPARE(b.msg.messages.size(), 1);
        const QString text = b.msg.messages.first().text;
        QVERIFY2(text.startsWith("The emulator could not be started:\n" + named.replace("%1", b.dir.path()) + "\n"),
                 qPrintable(text));
        // The counter is raised even when the start fails.
        QCOMPARE(b.st.games[game].lVecesJugadas, 1);
    }

    void counterSaturates()
    {
        TestBench b;
        // At the largest qint32 the counter stays there instead of wrapping.
        b.st.games[1].lVecesJugadas = std::numeric_limits<qint32>::max();
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(play.do_jugar());
        QCOMPARE(b.st.games[1].lVecesJugadas, std::numeric_limits<qint32>::max());
    }

    void pictureLayer_data()
    {
        // always sets SiempreVisible and showPicture sets MostrarImagen; only both equal to 1
        // gives "layer 0", and a stored 2 does not count as on top.
        QTest::addColumn<int>("always");
        QTest::addColumn<int>("showPicture");
        QTest::addColumn<bool>("removes");
        QTest::newRow("on top, shown") << 1 << 1 << true;
        QTest::newRow("on top, not shown") << 1 << 0 << false;
        QTest::newRow("not on top") << 0 << 1 << false;
        QTest::newRow("stored 2") << 2 << 1 << false;
    }
    void pictureLayer()
    {
        QFETCH(int, always);
        QFETCH(int, showPicture);
        QFETCH(bool, removes);
        TestBench b;
        b.st.SiempreVisible = always;
        b.st.MostrarImagen = showPicture;
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(play.do_jugar());
        QCOMPARE(b.window->steps.contains("layer 0"), removes);
    }

    // Only in the zip directory: a classic MAME goes through the AutoZIP
    // launcher, a current MAME reads the zip file itself.
    void onlyInZip_data()
    {
        QTest::addColumn<bool>("current");
        QTest::newRow("classic") << false;
        QTest::newRow("current") << true;
    }
    void onlyInZip()
    {
        QFETCH(bool, current);
        TestBench b;
        // Picks between the zip path given to the emulator and the AutoZIP launcher script.
        b.st.mameIsCurrent = current;
        b.st.lJuegoActual = 3;
        b.st.emu().sRutaZIPS = QStringLiteral("/srv/zips");
        PlayCommand play(b.st, b.msg, b.starter, *b.window, b.keep());
        QVERIFY(play.do_jugar());
        QCOMPARE(b.starter.starts.size(), 1);
        const RecordingStarter::Startup &i = b.starter.starts.first();
        QCOMPARE(i.directory, b.dir.path());
        // The launcher script keeps its own window and is not watched.
        QCOMPARE(i.watchTimer, current ? PlayCommand::kWatchMs : 0);
        const QString script = b.dir.filePath("roms/mlnch.sh");
        if (current) {
            QCOMPARE(i.program, QStringLiteral("/opt/mame/mame"));
            QCOMPARE(i.args.mid(0, 3),
                     (QStringList{"galaga", "-rompath", b.dir.path() + "/roms;/srv/zips"}));
            QVERIFY(!QFile::exists(script));
        } else {
            QCOMPARE(i.program, QStringLiteral("/bin/sh"));
            // /bin/sh runs the script with the launcher's mark as its only other argument.
            QCOMPARE(i.args, (QStringList{script, AutoZipLauncher::mark()}));
            const QByteArray text = TestSupport::readFile(script);
            // The script unzips into roms/galaga, then runs the emulator with every argument in
            // single quotes.
            QVERIFY(text.contains("unzip -o -q '/srv/zips/galaga.zip' -d 'roms/galaga'"));
            QVERIFY(text.contains("\n'/opt/mame/mame' 'galaga' '-soundcard' '0' '-sr' '44100' '-sb' '8'"
                                   " '-noantialias' '-cheat'\n"));
        }
    }

    // An emulator that fails soon after the start has the user told why, in
    // the language of the moment; an end that is no failure says nothing.
    void emulatorFailure_data()
    {
        // idioma is the language at the end, code the exit code, signalText the signal number, and
        // expected the message text.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signalText");
        QTest::addColumn<QString>("expected"); // empty: no message
        const QString tail = QStringLiteral("pacman.6e NOT FOUND (tried in pacman puckman)\n"
                                            "Fatal error: Required files are missing, the machine cannot be run.");
        QTest::newRow("missing files")
            << 0 << 2 << 0
            << "The emulator stopped with an error while starting 'Pac-Man (Midway)' (exit code 2).\n\n" + tail;
        QTest::newRow("crash, in Spanish")
            << 1 << 0 << int(SIGSEGV)
            << QString::fromUtf8("El emulador se ha detenido con un error al arrancar 'Pac-Man (Midway)' "
                                 "(señal 11).\n\n") + tail;
        QTest::newRow("in Asturian")
            << 2 << 6 << 0
            << QString::fromUtf8("L'emulador paró con un fallu al aniciar 'Pac-Man (Midway)' (códigu de "
                                 "salida 6).\n\n") + tail;
        // Exit 0, SIGTERM and SIGKILL all end without a message.
        QTest::newRow("normal end") << 0 << 0 << 0 << QString();
        QTest::newRow("ended by the user") << 0 << 0 << int(SIGTERM) << QString();
        QTest::newRow("killed") << 0 << 0 << int(SIGKILL) << QString();
    }
    void emulatorFailure()
    {
        QFETCH(int, idioma);
        QFETCH(int, code);
        QFETCH(int, signalText);
        QFETCH(QString, expected);
        TestBench b;
        b.st.games[1].sNombre = QStringLiteral("Pac-Man (Midway)");
        PlayCommand(b.st, b.msg, b.starter, *b.window, b.keep()).do_jugar();
        // value(0) gives a default Startup if nothing was started, so the comparison fails instead
        // of crashing.
        QCOMPARE(b.starter.starts.value(0).watchTimer, PlayCommand::kWatchMs);
        QCOMPARE(b.starter.warnings.size(), 1);
        // Changed after the start, so the message must follow the language at the time of the
        // ending.
        b.st.iLenguaje = idioma;
        ProcessStarter::Ending e;
        e.exitCode = code;
        e.signal = signalText;
        e.errorTail = QStringLiteral("pacman.6e NOT FOUND (tried in pacman puckman)\n"
                                     "Fatal error: Required files are missing, the machine cannot be run.");
        b.starter.warnings.first()(e);
        QCOMPARE(b.msg.messages.size(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty()) {
            QCOMPARE(b.msg.messages[0].text, expected);
            // The message title is the program's title from the state.
            QCOMPARE(b.msg.messages[0].title, b.st.sTitulo);
        }
    }

    // A actualValue process: the stand-in emulator records its arguments and the
    // catalogue file as it found it when it started.
    void realEmulator()
    {
        TestBench b;
        // Placed under bin and named relative to the start directory, which is the working
        // directory of the run.
        const QString emu = b.dir.filePath("bin/emu.sh");
        // The script copies the catalogue, then writes its arguments to a temporary file and
        // renames it, so args.txt only appears once it is complete.
        TestSupport::writeFile(emu, "#!/bin/sh\n"
                                         "cp tarvelg.dat seen.dat\n"
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp\n"
                                         "mv args.tmp args.txt\n");
        QVERIFY(QFile::setPermissions(emu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        b.st.emu().sRutaEXE = QStringLiteral("bin/emu.sh");
        // puckman has no parent, so its arguments have no -romdir; its volume of -12 adds "-volume
        // -12".
        b.st.games[2].iVolumen = -12;
        b.st.lJuegoActual = 2;
        QtProcessStarter starter;
        PlayCommand play(b.st, b.msg, starter, *b.window, b.keep());
        QVERIFY(play.do_jugar());
        // Waits up to 15 s for the script to finish writing.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(b.dir.filePath("args.txt")), 15000);
        QCOMPARE(TestSupport::readFile(b.dir.filePath("args.txt")),
                 QByteArray("puckman\n-soundcard\n0\n-sr\n44100\n-sb\n8\n-volume\n-12\n-noantialias\n-cheat\n"));
        const QStringList seenText = QString::fromUtf8(TestSupport::readFile(b.dir.filePath("seen.dat")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(seenText.size(), 3);
        // The copy the script took shows game 2 with its raised count, so the save came before the
        // start.
        QCOMPARE(seenText.at(1), CatalogueFiles::gameLine(b.st.games[2]));
        QCOMPARE(b.st.games[2].lVecesJugadas, 1);
    }
};

QTEST_GUILESS_MAIN(tst_play)
#include "tst_play.moc"
