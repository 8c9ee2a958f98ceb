/*
 * Drives Refresh over temporary start directories with recording seams for messages, the log
 * viewer, progress and the process starter, and checks the order of window steps, the resulting
 * catalogue, the _MAMERomSearch.log text and how an unopenable log is reported. View records each
 * window call as a step string and keeps a balance of busy-pointer calls. CurrentRun writes a
 * current-layout listfull.txt of kMachines; each test adds listclones.txt and any details before
 * reload. The catalogue helper lists identifiers by position, from 1 up to the count.
 */
#include "AppState.h"
#include "MainView.h"
#include "Refresh.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "TestSupport.h"

#include <QtTest>

namespace {

// A game list in a current MAME's layout, or in the classic one.
QByteArray list(const QStringList &names, bool current = true)
{
    // Names are padded to the heading's column: 18 in the current layout, 10 in the classic one,
    // so "pong" gets 14 blanks before "\"Game pong\"".
    QByteArray t = current ? "Name:             Description:\r\n" : "Name:     Description:\r\n";
    for (const QString &n : names)
        t += n.leftJustified(current ? 18 : 10).toUtf8() + "\"Game " + n.toUtf8() + "\"\r\n";
    return t;
}

// The order of listfull.txt, which the catalogue comparisons rely on.
const QStringList kMachines{"pong",    "puckman", "pacman", "neogeo",  "z80",    "ym2151",
                            "fruitmc", "cdgame",  "newgame", "mybios", "myclone"};

// The main window as the refresh sees it: each step named in steps.
class View : public MainView
{
public:
    explicit View(const AppState &st, ProgressSink *progress = nullptr) : m_st(st), m_progress(progress) {}
    void clearGameList() override { steps << "vacia"; }
    void PonIdioma(int i) override { steps << QStringLiteral("idioma%1").arg(i); }
    // The step carries lEncontrados at the moment of the call, for example "llena2".
    void LlenaListaJuegos() override { steps << QStringLiteral("llena%1").arg(m_st.emu().lEncontrados); }
    ProgressSink *openProgress() override
    {
        // "abre" and "cierra" are recorded only when a progress sink was given; without one, null
        // is returned.
        if (m_progress)
            steps << "abre";
        return m_progress;
    }
    void closeProgress() override
    {
        if (m_progress)
            steps << "cierra";
    }
    void blockCommands(bool b) override { steps << (b ? "bloquea" : "libera"); }
    // Each busy call adds or takes one, so 0 at the end means every set was undone.
    void setBusyPointer(bool b) override { pointer += b ? 1 : -1; }

    QStringList steps;
    int pointer = 0; // back to 0: balanced

private:
    // Held by reference, so the View must not outlive the AppState it was given.
    const AppState &m_st;
    ProgressSink *m_progress;
};

// A start directory with today's lists, refreshed with recording seams.
struct CurrentRun {
    QTemporaryDir dir;
    AppState st;
    RecordingMessenger msg;
    RecordingViewer viewer;
    RecordingProgress prog;
    RecordingStarter starter;
    CurrentRun()
    {
        st.sRutaInicial = dir.path();
        TestSupport::writeFile(dir.filePath("listfull.txt"), list(kMachines));
    }
    void reload()
    {
        // A plain MainView, whose steps nobody records.
        MainView viewMode;
        // The starter is handed to Refresh, so any attempt to read machine details is recorded in
        // starter.reads.
        Refresh(st, msg, viewer, viewMode, &starter).RecargaJuegos(1, prog);
    }
    QByteArray log() const { return TestSupport::readFile(dir.filePath("_MAMERomSearch.log")); }
};

QStringList catalogue(const AppState &st)
{
    QStringList out;
    for (int i = 1; i <= st.count(); ++i)
        out << st.games[i].sIdent;
    return out;
}

} // namespace

class tst_refresh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsInOrder()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listfull.txt"),
                                    "Name:     Description:\r\npacman    \"Pac-Man\"\r\npuckman   \"Puck Man\"\r\n");
        TestSupport::writeFile(dir.filePath("listclones.txt"), "Name:    Clone of:\r\npacman   puckman\r\n");
        QDir(dir.path()).mkpath("roms/puckman");
        QDir(dir.path()).mkpath("pantallas");
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingViewer viewer;
        RecordingProgress prog;
        View v(st, &prog);
        QStringList &steps = v.steps;
        Refresh r(st, msg, viewer, v);
        r.refrescar_roms();
        // Commands are blocked first and released last, with the progress open around the clear,
        // language and fill; "llena2" counts pacman as found through its parent's directory.
        QCOMPARE(steps, (QStringList{"bloquea", "abre", "vacia", "idioma0", "llena2", "cierra", "libera"}));
        QCOMPARE(v.pointer, 0);
        // The log is opened once the refresh is over.
        QCOMPARE(viewer.opened, QStringList{dir.filePath("_MAMERomSearch.log")});
        QVERIFY(msg.messages.isEmpty());

        // The current game stays the same game when the list gains one above it.
        st.lJuegoActual = 2;
        TestSupport::writeFile(dir.filePath("listfull.txt"), "Name:     Description:\r\nalpha     \"A\"\r\n"
                                                                  "pacman    \"Pac-Man\"\r\npuckman   \"Puck Man\"\r\n");
        r.RecargaJuegos(1, prog);
        QCOMPARE(st.lJuegoActual, 3);

        steps.clear();
        // With 0 only the list is filled again: none of the blocking, progress or clearing steps
        // happen.
        r.RecargaJuegos(0, prog);
        QCOMPARE(steps, QStringList{"llena2"});
    }

    // With the machine details of a current MAME, what is no game stays out
    // of the catalogue, what needs no ROM files is present, and a game's
    // snapshot folder is its picture.
    void currentListsWithDetails()
    {
        CurrentRun a;
        TestSupport::writeFile(a.dir.filePath("listclones.txt"), "Name:             Clone of:\r\n"
                                                                      "pacman            puckman\r\n"
                                                                      "myclone           mybios\r\n");
        TestSupport::writeFile(a.dir.filePath("listinfo.txt"),
                                    TestSupport::readFile(TARVEL_TEST_DATA "/details/listinfo.txt")
                                        + "mybios\t1991\tSega\tgood\tb\r\nmyclone\t1991\tSega\tgood\t\r\n");
        // puckman's folder holds a picture; newgame's folder stays empty.
        QDir(a.dir.path()).mkpath("pantallas/puckman");
        QDir(a.dir.path()).mkpath("pantallas/newgame"); // a folder without a picture
        TestSupport::writeFile(a.dir.filePath("pantallas/puckman/0000.png"), "");
        a.reload();

        const AppState &st = a.st;
        QVERIFY(a.starter.reads.isEmpty()); // the details file is up to date
        // neogeo, z80, ym2151 and mybios, all in kMachines, are left out.
        QCOMPARE(catalogue(st),
                 (QStringList{"pong", "puckman", "pacman", "fruitmc", "cdgame", "newgame", "myclone"}));
        QCOMPARE(st.games[3].sClonDe, QStringLiteral("puckman"));
        QCOMPARE(st.games[7].sClonDe, QString()); // its parent is left out: it stays a parent
        // pong is present with no ROM directory, puckman is absent, and only pong is counted as
        // found.
        QCOMPARE(st.games[1].iExiste, qint16(1));
        QCOMPARE(st.games[2].iExiste, qint16(0));
        QCOMPARE(st.emu().lEncontrados, 1);
        // An empty folder gives 0, unlike puckman's folder with a picture, which gives -1.
        QCOMPARE(st.games[2].iTieneFoto, qint16(-1));
        QCOMPARE(st.games[6].iTieneFoto, qint16(0));
        const QByteArray log = a.log();
        QVERIFY(log.contains("\r\n1.- Machines that need no ROM files:\r\npong\t--> OK, added.\r\n"));
        QVERIFY(!log.contains("pong.zip"));
        QVERIFY(log.contains("[puckman]\t'Game puckman'\r\n"));
        // puckman appears before the list of games without a snapshot.
        QVERIFY(log.indexOf("[puckman]") < log.indexOf("5.- ROMS WITHOUT snapshot:\r\n\r\n["));
    }

    // When MAME cannot tell, every machine stays and the log says why;
    // classic lists never ask.
    void noDetailsKeepEveryMachine()
    {
        CurrentRun a;
        TestSupport::writeFile(a.dir.filePath("listclones.txt"), "Name:             Clone of:\r\n");
        // A program that does not exist, so the attempt to read details fails to start.
        a.st.emu().sRutaEXE = QStringLiteral("/opt/mame/mame");
        // A device entry left over from before, which the failed reading must clear.
        a.st.details.add("z80", {QString(), QString(), QString(), MachineDetails::Device});
        a.reload();

        QCOMPARE(a.starter.reads.size(), 1);
        QCOMPARE(a.starter.reads[0].program, QStringLiteral("/opt/mame/mame"));
        // With a short list the machines are asked for by name, after -listxml.
        QCOMPARE(a.starter.reads[0].args, QStringList{"-listxml"} + kMachines); // a short list, by name
        QCOMPARE(catalogue(a.st), kMachines);
        QVERIFY(a.st.details.isEmpty());
        // pong is no longer present once its details are unknown.
        QCOMPARE(a.st.games[1].iExiste, qint16(0));
        QVERIFY(!QFile::exists(a.dir.filePath("listinfo.txt")));
        QVERIFY(a.msg.messages.isEmpty()); // nothing holds the user up
        QCOMPARE(QString::fromUtf8(a.log()).split(QStringLiteral("\r\n")).value(16),
                 QStringLiteral("Machine details were not read (the emulator could not be started: No such "
                                "file or directory): devices and BIOS sets stay among the games."));

        // In the classic layout no reading is attempted: reads stays at one, old details are still
        // cleared, and the log never mentions details.
        TestSupport::writeFile(a.dir.filePath("listfull.txt"), list(kMachines, false));
        a.st.details.add("z80", {QString(), QString(), QString(), MachineDetails::Device});
        a.reload();
        QCOMPARE(a.starter.reads.size(), 1);
        QVERIFY(a.st.details.isEmpty());
        QCOMPARE(catalogue(a.st), kMachines);
        QVERIFY(!a.log().contains("details"));
    }

    void failedImportStillEndsAndFreesCommands()
    {
        // No listfull.txt is written, so the import itself fails.
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingViewer viewer;
        // Without a progress sink, no "abre" or "cierra" steps are recorded.
        View v(st);
        Refresh(st, msg, viewer, v).refrescar_roms();
        QStringList steps;
        // Only the blocking steps are kept, since the others depend on how far the import got.
        for (const QString &p : v.steps)
            if (p == "bloquea" || p == "libera")
                steps << p;
        QCOMPARE(steps, (QStringList{"bloquea", "libera"}));
        QCOMPARE(v.pointer, 0);
        QCOMPARE(msg.messages.size(), 1); // the missing list is reported by the import
        QCOMPARE(viewer.opened.size(), 1);
    }

    // With no viewer to start, or an opener that fails after the refresh
    // is over, the user is told where the log is, in the user's language,
    // once the refresh has ended and without waiting.
    void logThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("start");
        QTest::newRow("English") << 0 << false << "The ROM search log could not be opened";
        QTest::newRow("Spanish") << 1 << false << "No se ha podido abrir el log";
        QTest::newRow("Asturian") << 2 << false << "Nun se pudo abrir el log";
        QTest::newRow("English, opener fails later") << 0 << true << "The ROM search log could not be opened";
        QTest::newRow("Asturian, opener fails later") << 2 << true << "Nun se pudo abrir el log";
    }
    void logThatCannotBeOpenedIsNamed()
    {
        QFETCH(int, idioma);
        QFETCH(bool, later);
        QFETCH(QString, start);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listfull.txt"), "Name:     Description:\r\npuckman   \"Puck Man\"\r\n");
        TestSupport::writeFile(dir.filePath("listclones.txt"), "Name:    Clone of:\r\n");
        AppState st;
        st.sRutaInicial = dir.path();
        st.iLenguaje = idioma;
        RecordingMessenger msg;
        RecordingViewer viewer;
        // When later is true, the viewer's failure comes afterwards, through a stored callback.
        viewer.result = later;
        View v(st);
        Refresh(st, msg, viewer, v).refrescar_roms();
        QStringList steps;
        for (const QString &p : v.steps)
            if (p == "bloquea" || p == "libera")
                steps << p;
        QCOMPARE(steps, (QStringList{"bloquea", "libera"}));
        QCOMPARE(v.pointer, 0);
        if (later) {
            // The opener's failure comes when the refresh is long gone.
            QVERIFY(msg.messages.isEmpty());
            QCOMPARE(viewer.laterFailures.size(), 1);
            // Calling the stored callback makes the opener fail now, after the refresh is over.
            viewer.laterFailures.first()();
        }
        QCOMPARE(msg.messages.size(), 1);
        const RecordingMessenger::Message &m = msg.messages.first();
        // The message does not hold the user up.
        QVERIFY(m.noWait);
        QVERIFY2(m.text.startsWith(start), qPrintable(m.text));
        // The message ends with the log's absolute path.
        QVERIFY2(m.text.endsWith(QDir(dir.path()).absoluteFilePath("_MAMERomSearch.log")), qPrintable(m.text));
    }
};

QTEST_MAIN(tst_refresh)
#include "tst_refresh.moc"
