#include "AppState.h"
#include "CurrentMameTexts.h"
#include "DetailsRun.h"
#include "ListXmlReader.h"
#include "MachineDetails.h"
#include "QtProcessStarter.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using CurrentMameTexts::Failure;
Q_DECLARE_METATYPE(Failure)

namespace {

QString dato(const char *nombre)
{
    return QStringLiteral(TARVEL_TEST_DATA "/details/") + QLatin1String(nombre);
}

// A full list in a current MAME's layout: the details are asked for.
const QByteArray kListaActual = "Name:             Description:\r\n"
                                "puckman           \"Puck Man (Japan set 1)\"\r\n";

// A start directory whose emulator is a stand-in shell script.
struct Inicio {
    QTemporaryDir dir;
    AppState st;
    RecordingProgress progreso;
    QtProcessStarter starter;

    Inicio()
    {
        st.sRutaInicial = dir.path();
        TestSupport::escribeArchivo(dir.filePath("listfull.txt"), kListaActual);
    }
    QString path(const QString &n) const { return dir.filePath(n); }
    void emulador(const QByteArray &cuerpo)
    {
        const QString emu = path("bin/mame");
        TestSupport::escribeArchivo(emu, "#!/bin/sh\necho run >> runs.txt\n" + cuerpo);
        QVERIFY(QFile::setPermissions(emu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        st.emu().sRutaEXE = QStringLiteral("bin/mame");
    }
    int corridas() const { return TestSupport::leeArchivo(path("runs.txt")).count('\n'); }
    // Moves a file's time away from now, so that "older" never hangs on a clock tick.
    static void fecha(const QString &ruta, int segundos)
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
    }
};

} // namespace

class tst_details : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // However the text arrives (MAME's output comes in pieces of any size),
    // the same details come out, written as the details file.
    void readsListInAnyPieces_data()
    {
        QTest::addColumn<int>("trozo");
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("7 bytes") << 7;
        QTest::newRow("4 KiB") << 4096;
        QTest::newRow("whole") << 0;
    }
    void readsListInAnyPieces()
    {
        QFETCH(int, trozo);
        const QByteArray xml = TestSupport::leeArchivo(dato("listxml.xml"));
        QVERIFY(!xml.isEmpty());
        MachineDetails d;
        ListXmlReader r(d);
        for (qsizetype i = 0; i < xml.size(); i += trozo ? trozo : xml.size())
            r.feed(xml.mid(i, trozo ? trozo : xml.size()));
        QString error;
        QVERIFY2(r.finish(&error), qPrintable(error));
        QCOMPARE(d.toText(), TestSupport::leeArchivo(dato("listinfo.txt")));
    }

    void fileAndLookups()
    {
        MachineDetails d;
        QVERIFY(d.parse(TestSupport::leeArchivo(dato("listinfo.txt"))));
        QCOMPARE(d.size(), 8);
        QCOMPARE(d.toText(), TestSupport::leeArchivo(dato("listinfo.txt")));
        QCOMPARE(d.find("pacman")->manufacturer, QStringLiteral("Namco (Midway license)"));
        QCOMPARE(d.find("cdgame")->year, QStringLiteral("199?"));
        QVERIFY(!d.find("Pacman")); // short names are exact

        // Devices, BIOS sets and what cannot run are no games; a mechanical
        // machine is one, and so is one the details do not know.
        for (const char *n : {"z80", "ym2151", "neogeo"})
            QVERIFY2(d.leftOut(n), n);
        for (const char *n : {"puckman", "pong", "fruitmc", "cdgame", "unknown"})
            QVERIFY2(!d.leftOut(n), n);
        QVERIFY(d.needsNoRoms("pong"));
        QVERIFY(!d.needsNoRoms("cdgame")); // a disk image is needed
        QVERIFY(!d.needsNoRoms("fruitmc")); // a ROM that was never dumped is still a ROM

        // Separators inside a text do not break the line apart.
        MachineDetails e;
        e.add("abc", {"1990", "Tab\there\r\nand there", "good", MachineDetails::Mechanical});
        e.add("abc", {"2000", "second", "good", 0}); // the first entry stays
        QCOMPARE(e.toText(), MachineDetails::heading() + "\r\nabc\t1990\tTab here  and there\tgood\tm\r\n");

        QVERIFY(!d.parse("name\tyear\r\npong\t1972\r\n")); // not this file's heading
        QVERIFY(d.isEmpty());

        QTemporaryDir dir;
        QString error;
        QVERIFY(!e.write(dir.filePath("missing/listinfo.txt"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(e.write(dir.filePath("listinfo.txt"), &error));
        QVERIFY(d.read(dir.filePath("listinfo.txt")));
        QCOMPARE(d.find("abc")->manufacturer, QStringLiteral("Tab here  and there"));
    }

    // A file read is looked up line by line for the first machines asked
    // for, then parsed whole: either way the same answers, and what was
    // found first stays valid.
    void readFileAnswersAsParsed()
    {
        QByteArray texto = MachineDetails::heading() + "\r\n";
        texto += "dup\t1980\tFirst\tgood\t\r\n\r\n\tno name\r\n\xEF\xBB\xBF" "bom\t1981\tMarked\tgood\tn\r\n";
        for (int i = 0; texto.size() < 65000; ++i)
            texto += "filler" + QByteArray::number(i) + "\t1990\tMaker\tgood\t\r\n";
        texto += "pad\t\t" + QByteArray(65536 - 10 - 7 - texto.size(), 'p') + "\t\t\r\n";
        texto += "boundary\t1999\tAcross a piece\tpreliminary\tdx\r\n"; // cut by the first 64 KiB
        texto += "dup\t2000\tSecond\tgood\t\r\nlast\t2001\tEnd\tgood\t"; // no line end
        MachineDetails todo;
        QVERIFY(todo.parse(texto));
        QTemporaryDir dir;
        TestSupport::escribeArchivo(dir.filePath("listinfo.txt"), texto);
        MachineDetails d;
        QVERIFY(d.read(dir.filePath("listinfo.txt")));
        QVERIFY(!d.isEmpty());
        const QStringList nombres = {"boundary", "dup", "bom", "last", "missing", "Dup", "filler3", "dup",
                                     "x", QString::fromUtf8("\xc3\xb1"), "filler100", "boundary", "bom"};
        std::vector<std::pair<const MachineDetails::Machine *, MachineDetails::Machine>> vistos;
        for (const QString &n : nombres) {
            const MachineDetails::Machine *a = d.find(n);
            const MachineDetails::Machine *b = todo.find(n);
            QCOMPARE(bool(a), bool(b));
            if (!a)
                continue;
            QCOMPARE(a->year + a->manufacturer + a->status, b->year + b->manufacturer + b->status);
            QCOMPARE(a->flags, b->flags);
            vistos.emplace_back(a, *a);
        }
        QCOMPARE(d.find("dup")->manufacturer, QStringLiteral("First"));
        QCOMPARE(d.find("boundary")->flags, quint8(MachineDetails::Device | MachineDetails::NotRunnable));
        for (const auto &[p, m] : vistos)
            QCOMPARE(p->year + p->manufacturer, m.year + m.manufacturer);
        QCOMPARE(d.size(), todo.size());
        QCOMPARE(d.toText(), todo.toText());

        // A heading with no machine under it reads as no details.
        TestSupport::escribeArchivo(dir.filePath("empty.txt"), MachineDetails::heading() + "\r\n\r\n\tx\r\n");
        QVERIFY(d.read(dir.filePath("empty.txt")));
        QVERIFY(d.isEmpty());
    }

    // Whether a machine is a game or needs ROM files is answered from a scan
    // of the file's flags, before the file is parsed: the same answers as the
    // parsed table, whatever the lines hold.
    void flagsScanAnswersAsParsed_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QStringList>("nombres");
        const QByteArray cabecera = MachineDetails::heading() + "\r\n";
        QByteArray raro = cabecera;
        raro += "dup\t1980\tFirst\tgood\t\r\n"            // given twice: the first flags stay
                "dup\t1981\tSecond\tgood\tdx\r\n"
                "dev\t1990\tMaker\tgood\td\r\n"
                "dev\t1991\tMaker\tgood\t\r\n"
                "\xEF\xBB\xBF" "dev\t\t\t\tn\r\n"          // reads as \"dev\": later, so it loses
                "\xEF\xBB\xBF" "marked\t\t\t\tb\r\n"       // reads as \"marked\"
                "marked\t\t\t\t\r\n"
                "quoted\"\t\"19\"83\"\t\"A, B\"\t\"good\"\tbn\"x\"\r\n" // quotes are plain text
                "short\t1985\r\n"                          // missing fields: no flags
                "noflags\t1985\tMaker\tgood\r\n"
                "extra\t1986\tMaker\tgood\tm\td\r\n"         // a sixth field is no flag
                "spaces \t1987\tMaker\tgood\tn\r\n"          // the blank belongs to the name
                "lfonly\t1988\tMaker\tgood\tdn\n"
                "cr\rin\t1988\tMaker\tgood\tb\r\n"
                "\r\n\n\tnoname\t\t\t\td\r\n"                 // blank lines, no name
                "tab\t\t\t\t\tdbxmn\r\n"
                "\xc3\xb1" "and\t\t\t\td\r\n"              // a name beyond ASCII
                "bad\xff\t\t\t\tx\r\n"                      // no UTF-8: read as the parse reads it
                "upper\t\t\t\tD\r\n"                          // flags are lower case
                "last\t2001\tEnd\tgood\tbx";                     // no line end
        for (int i = 0; i < 300; ++i) // enough machines for the table to grow
            raro += "\r\nfill" + QByteArray::number(i) + "\t\t\t\t" + (i % 3 ? "" : "d");
        const QStringList nombres = {"dup", "Dup", "dev", "marked", "quoted\"", "quoted", "short",
                                     "noflags", "extra", "spaces ", "spaces", "lfonly", "cr\rin", "",
                                     "tab", QString::fromUtf8("\xc3\xb1" "and"), QString::fromUtf8("bad\xff"),
                                     "bad", "upper", "last", "fill0", "fill1", "fill299", "missing",
                                     QString::fromUtf8("\xc3\xb1")};
        QTest::newRow("awkward lines") << raro << nombres;
        QTest::newRow("byte-order mark before the heading") << "\xEF\xBB\xBF" + cabecera + "dev\t\t\t\td\r\n"
                                                            << QStringList{"dev"};
        QTest::newRow("heading with LF only") << MachineDetails::heading() + "\ndev\t\t\t\td\n"
                                              << QStringList{"dev", "x"};
    }
    void flagsScanAnswersAsParsed()
    {
        QFETCH(QByteArray, texto);
        QFETCH(QStringList, nombres);
        MachineDetails todo;
        todo.parse(texto);
        QTemporaryDir dir;
        TestSupport::escribeArchivo(dir.filePath("listinfo.txt"), texto);
        MachineDetails d;
        d.read(dir.filePath("listinfo.txt"));
        for (const QString &n : nombres) {
            QCOMPARE(d.leftOut(n), todo.leftOut(n));
            QCOMPARE(d.needsNoRoms(n), todo.needsNoRoms(n));
        }
        // The file is still parsed whole when needed, with the same answers.
        QCOMPARE(d.toText(), todo.toText());
        for (const QString &n : nombres)
            QCOMPARE(d.leftOut(n), todo.leftOut(n));
        if (nombres.size() > 3) {
            QVERIFY(!d.leftOut(QStringLiteral("dup")));
            QVERIFY(d.leftOut(QStringLiteral("dev")) && !d.needsNoRoms(QStringLiteral("dev")));
            QVERIFY(d.leftOut(QStringLiteral("marked")));
            QVERIFY(d.needsNoRoms(QStringLiteral("quoted\"")));
        }
    }

    void brokenListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("texto");
        const QByteArray xml = TestSupport::leeArchivo(dato("listxml.xml"));
        QTest::newRow("cut short") << xml.left(xml.size() / 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an error message") << QByteArray("Error: unknown option: -listxml\n");
        QTest::newRow("more after the end") << xml + "<machine name=\"x\"/>";
        QTest::newRow("bad nesting") << QByteArray("<mame><machine name=\"a\"></mame>");
        QByteArray codificacion = xml;
        codificacion.insert(xml.indexOf("<manufacturer>Atari"), "\xA0");
        QTest::newRow("a byte that is no UTF-8") << codificacion;
    }
    void brokenListsAreRefused()
    {
        QFETCH(QByteArray, texto);
        QBuffer b(&texto);
        QVERIFY(b.open(QIODevice::ReadOnly));
        MachineDetails d;
        QString error;
        QVERIFY(!ListXmlReader(d).read(b, &error));
        QVERIFY(!error.isEmpty());
        // The same when the text comes in pieces, as a running MAME's does.
        MachineDetails porTrozos;
        ListXmlReader lector(porTrozos);
        for (qsizetype i = 0; i < texto.size(); i += 13)
            lector.feed(texto.mid(i, 13));
        QVERIFY(!lector.finish());
    }

    // The emulator is asked once; later runs read the file until the lists
    // are newer than it.
    void runsTheEmulatorOnce()
    {
        Inicio i;
        i.emulador("cat '" + dato("listxml.xml").toUtf8() + "'\n");
        DetailsRun run(i.st, &i.starter, i.progreso);
        QVERIFY2(run.update(), qPrintable(CurrentMameTexts::logNote(0, run.failure(), run.detail())));
        QCOMPARE(run.failure(), Failure::None);
        QCOMPARE(i.corridas(), 1);
        QCOMPARE(TestSupport::leeArchivo(i.path("listinfo.txt")), TestSupport::leeArchivo(dato("listinfo.txt")));
        QCOMPARE(i.st.detalles.size(), 8);
        QCOMPARE(i.progreso.infos.value(0), CurrentMameTexts::readingDetails(0));
        QCOMPARE(i.progreso.n1, QStringLiteral(" 8"));
        QCOMPARE(i.progreso.n2, QStringLiteral(" 0 MB"));

        i.st.detalles.clear();
        QVERIFY(run.update());
        QCOMPARE(i.corridas(), 1);
        QCOMPARE(i.st.detalles.size(), 8);

        Inicio::fecha(i.path("listfull.txt"), 60);
        QVERIFY(run.update());
        QCOMPARE(i.corridas(), 2);

        // Without a starter the file alone is read.
        Inicio::fecha(i.path("listfull.txt"), 120);
        QVERIFY(!DetailsRun(i.st, nullptr, i.progreso).update());
        QVERIFY(i.st.detalles.isEmpty());
        QCOMPARE(i.corridas(), 2);
    }

    // A short list is asked for by name, leaving out what MAME would read as
    // an option or a pattern; a long one as a whole. A listed machine that
    // this MAME does not know (exit code 5) leaves the details of the others.
    void shortListsAreAskedForByName_data()
    {
        QTest::addColumn<int>("juegos");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("argumentos");
        QTest::addColumn<bool>("bien");
        const QString nombres = QStringLiteral("-listxml puckman pacman g_1");
        QTest::newRow("short") << 0 << 0 << nombres << true;
        QTest::newRow("a machine MAME does not know") << 0 << 5 << nombres << true;
        QTest::newRow("short, other failure") << 0 << 3 << nombres << false;
        QTest::newRow("long") << DetailsRun::kPorNombre << 0 << "-listxml" << true;
        QTest::newRow("long, exit code 5") << DetailsRun::kPorNombre << 5 << "-listxml" << false;
    }
    void shortListsAreAskedForByName()
    {
        QFETCH(int, juegos);
        QFETCH(int, codigo);
        QFETCH(QString, argumentos);
        QFETCH(bool, bien);
        Inicio i;
        QByteArray lista = kListaActual;
        for (const char *n : {"pacman", "-rompath", "pac*", "Galaga", "g_1"})
            lista += QByteArray(n).leftJustified(18, ' ') + "\"A game\"\r\n";
        for (int k = 1; k < juegos; ++k) // with the six above, more than are asked for by name
            lista += "m" + QByteArray::number(k).leftJustified(17, ' ') + "\"More\"\r\n";
        TestSupport::escribeArchivo(i.path("listfull.txt"), lista);
        i.emulador("echo \"$*\" > args.txt\ncat '" + dato("listxml.xml").toUtf8() + "'\nexit "
                   + QByteArray::number(codigo) + "\n");
        DetailsRun run(i.st, &i.starter, i.progreso);
        QCOMPARE(run.update(), bien);
        QCOMPARE(QString::fromUtf8(TestSupport::leeArchivo(i.path("args.txt"))).trimmed(), argumentos);
        QCOMPARE(i.st.detalles.size(), bien ? 8 : 0);
        QCOMPARE(run.failure(), bien ? Failure::None : Failure::ExitCode);
    }

    // The real MAME, asked for a few machines, lists the devices they use
    // as devices too; the details file holds no more than these.
    void realMameListsTheDevicesOfNamedMachines()
    {
        const QString mame = QStringLiteral("/usr/games/mame");
        if (!QFileInfo(mame).isExecutable())
            QSKIP("MAME is not installed");
        Inicio i;
        TestSupport::escribeArchivo(i.path("listfull.txt"), "Name:             Description:\r\n"
                                                            "pacman            \"Pac-Man (Midway)\"\r\n"
                                                            "pong              \"Pong (Rev E)\"\r\n"
                                                            "puckman           \"Puck Man (Japan set 1)\"\r\n");
        i.st.emu().sRutaEXE = mame;
        DetailsRun run(i.st, &i.starter, i.progreso);
        QVERIFY2(run.update(), qPrintable(CurrentMameTexts::logNote(0, run.failure(), run.detail())));
        const MachineDetails &d = i.st.detalles;
        for (const char *n : {"pacman", "pong", "puckman"})
            QVERIFY2(d.find(n) && !d.leftOut(n), n);
        QCOMPARE(d.find("pacman")->manufacturer, QStringLiteral("Namco (Midway license)"));
        QVERIFY(d.needsNoRoms("pong"));
        for (const char *n : {"z80", "namco", "screen"})
            QVERIFY2(d.find(n) && d.find(n)->is(MachineDetails::Device) && d.leftOut(n), n);
        QVERIFY(d.size() < 100);
        QVERIFY(!d.find("galaga"));
    }

    // A run that fails leaves no details and no new file; an older file is
    // left as it was and not used.
    void failedRunsLeaveNoDetails_data()
    {
        QTest::addColumn<QByteArray>("cuerpo"); // empty: no emulator set
        QTest::addColumn<Failure>("fallo");
        QTest::addColumn<QString>("motivo");
        const QByteArray lista = "cat '" + dato("listxml.xml").toUtf8() + "'\n";
        QTest::newRow("exit code") << lista + "exit 3\n" << Failure::ExitCode << "3";
        QTest::newRow("killed") << lista + "kill -9 $$\n" << Failure::Signal << "9";
        QTest::newRow("no output") << QByteArray("exit 0\n") << Failure::BadList << "";
        QTest::newRow("not a list") << QByteArray("echo 'Unknown command'\n") << Failure::BadList << "";
        QTest::newRow("no machine") << QByteArray("echo '<mame build=\"0.251\"></mame>'\n") << Failure::NoMachines
                                    << "";
        QTest::newRow("no such program") << QByteArray("MISSING") << Failure::NotStarted << "";
        QTest::newRow("no emulator set") << QByteArray() << Failure::NoEmulator << "";
    }
    void failedRunsLeaveNoDetails()
    {
        QFETCH(QByteArray, cuerpo);
        QFETCH(Failure, fallo);
        QFETCH(QString, motivo);
        Inicio i;
        const QByteArray viejo = "name\tyear\tmanufacturer\tstatus\tflags\r\nold\t1980\tOld\tgood\t\r\n";
        TestSupport::escribeArchivo(i.path("listinfo.txt"), viejo);
        Inicio::fecha(i.path("listinfo.txt"), -60);
        i.st.detalles.add("stale", {});
        if (cuerpo == "MISSING")
            i.st.emu().sRutaEXE = i.path("bin/none");
        else if (!cuerpo.isEmpty())
            i.emulador(cuerpo);
        else
            i.st.emu().sRutaEXE.clear();

        DetailsRun run(i.st, &i.starter, i.progreso);
        QVERIFY(!run.update());
        QCOMPARE(run.failure(), fallo);
        if (!motivo.isEmpty())
            QCOMPARE(run.detail(), motivo);
        QVERIFY(i.st.detalles.isEmpty());
        QCOMPARE(TestSupport::leeArchivo(i.path("listinfo.txt")), viejo);
        QVERIFY(!CurrentMameTexts::logNote(0, run.failure(), run.detail()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_details)
#include "tst_details.moc"
