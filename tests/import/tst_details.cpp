#include "AppState.h"
#include "CurrentMameTexts.h"
#include "DetailsRun.h"
#include "ListXmlReader.h"
#include "MachineDetails.h"
#include "QtProcessStarter.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using CurrentMameTexts::Failure;
Q_DECLARE_METATYPE(Failure)

namespace {

QString dataFile(const char *name)
{
    return QStringLiteral(TARVEL_TEST_DATA "/details/") + QLatin1String(name);
}

// A full list in a current MAME's layout: the details are asked for.
const QByteArray kCurrentList = "Name:             Description:\r\n"
                                "puckman           \"Puck Man (Japan set 1)\"\r\n";

// A start directory whose emulator is a stand-in shell script.
struct Startup {
    QTemporaryDir dir;
    AppState st;
    RecordingProgress progress;
    QtProcessStarter starter;

    Startup()
    {
        st.sRutaInicial = dir.path();
        TestSupport::writeFile(dir.filePath("listfull.txt"), kCurrentList);
    }
    QString path(const QString &n) const { return dir.filePath(n); }
    void emulator(const QByteArray &body)
    {
        const QString emu = path("bin/mame");
        TestSupport::writeFile(emu, "#!/bin/sh\necho run >> runs.txt\n" + body);
        QVERIFY(QFile::setPermissions(emu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        st.emu().sRutaEXE = QStringLiteral("bin/mame");
    }
    int runs() const { return TestSupport::readFile(path("runs.txt")).count('\n'); }
    // Moves a file's time away from now, so that "older" never hangs on a clock tick.
    static void date(const QString &path, int seconds)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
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
        QTest::addColumn<int>("chunk");
        QTest::newRow("byte by byte") << 1;
        QTest::newRow("7 bytes") << 7;
        QTest::newRow("4 KiB") << 4096;
        QTest::newRow("whole") << 0;
    }
    void readsListInAnyPieces()
    {
        QFETCH(int, chunk);
        const QByteArray xml = TestSupport::readFile(dataFile("listxml.xml"));
        QVERIFY(!xml.isEmpty());
        MachineDetails d;
        ListXmlReader r(d);
        for (qsizetype i = 0; i < xml.size(); i += chunk ? chunk : xml.size())
            r.feed(xml.mid(i, chunk ? chunk : xml.size()));
        QString error;
        QVERIFY2(r.finish(&error), qPrintable(error));
        QCOMPARE(d.toText(), TestSupport::readFile(dataFile("listinfo.txt")));
    }

    void fileAndLookups()
    {
        MachineDetails d;
        QVERIFY(d.parse(TestSupport::readFile(dataFile("listinfo.txt"))));
        QCOMPARE(d.size(), 8);
        QCOMPARE(d.toText(), TestSupport::readFile(dataFile("listinfo.txt")));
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
        QByteArray text = MachineDetails::heading() + "\r\n";
        text += "dup\t1980\tFirst\tgood\t\r\n\r\n\tno name\r\n\xEF\xBB\xBF" "bom\t1981\tMarked\tgood\tn\r\n";
        for (int i = 0; text.size() < 65000; ++i)
            text += "filler" + QByteArray::number(i) + "\t1990\tMaker\tgood\t\r\n";
        text += "pad\t\t" + QByteArray(65536 - 10 - 7 - text.size(), 'p') + "\t\t\r\n";
        text += "boundary\t1999\tAcross a piece\tpreliminary\tdx\r\n"; // cut by the first 64 KiB
        text += "dup\t2000\tSecond\tgood\t\r\nlast\t2001\tEnd\tgood\t"; // no line end
        MachineDetails everything;
        QVERIFY(everything.parse(text));
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listinfo.txt"), text);
        MachineDetails d;
        QVERIFY(d.read(dir.filePath("listinfo.txt")));
        QVERIFY(!d.isEmpty());
        const QStringList names = {"boundary", "dup", "bom", "last", "missing", "Dup", "filler3", "dup",
                                     "x", QString::fromUtf8("\xc3\xb1"), "filler100", "boundary", "bom"};
        std::vector<std::pair<const MachineDetails::Machine *, MachineDetails::Machine>> seen;
        for (const QString &n : names) {
            const MachineDetails::Machine *a = d.find(n);
            const MachineDetails::Machine *b = everything.find(n);
            QCOMPARE(bool(a), bool(b));
            if (!a)
                continue;
            QCOMPARE(a->year + a->manufacturer + a->status, b->year + b->manufacturer + b->status);
            QCOMPARE(a->flags, b->flags);
            seen.emplace_back(a, *a);
        }
        QCOMPARE(d.find("dup")->manufacturer, QStringLiteral("First"));
        QCOMPARE(d.find("boundary")->flags, quint8(MachineDetails::Device | MachineDetails::NotRunnable));
        for (const auto &[p, m] : seen)
            QCOMPARE(p->year + p->manufacturer, m.year + m.manufacturer);
        QCOMPARE(d.size(), everything.size());
        QCOMPARE(d.toText(), everything.toText());

        // A heading with no machine under it reads as no details.
        TestSupport::writeFile(dir.filePath("empty.txt"), MachineDetails::heading() + "\r\n\r\n\tx\r\n");
        QVERIFY(d.read(dir.filePath("empty.txt")));
        QVERIFY(d.isEmpty());
    }

    // Whether a machine is a game or needs ROM files is answered from a scan
    // of the file's flags, before the file is parsed: the same answers as the
    // parsed table, whatever the lines hold.
    void flagsScanAnswersAsParsed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        const QByteArray header = MachineDetails::heading() + "\r\n";
        QByteArray odd = header;
        odd += "dup\t1980\tFirst\tgood\t\r\n"            // given twice: the first flags stay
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
            odd += "\r\nfill" + QByteArray::number(i) + "\t\t\t\t" + (i % 3 ? "" : "d");
        const QStringList names = {"dup", "Dup", "dev", "marked", "quoted\"", "quoted", "short",
                                     "noflags", "extra", "spaces ", "spaces", "lfonly", "cr\rin", "",
                                     "tab", QString::fromUtf8("\xc3\xb1" "and"), QString::fromUtf8("bad\xff"),
                                     "bad", "upper", "last", "fill0", "fill1", "fill299", "missing",
                                     QString::fromUtf8("\xc3\xb1")};
        QTest::newRow("awkward lines") << odd << names;
        QTest::newRow("byte-order mark before the heading") << "\xEF\xBB\xBF" + header + "dev\t\t\t\td\r\n"
                                                            << QStringList{"dev"};
        // A name that is only a BOM reads as no name; after another BOM it
        // would be written as one that reads as no name.
        QTest::newRow("names of BOMs only") << header + "\xEF\xBB\xBF\t\t\t\td\r\n"
                                                         "\xEF\xBB\xBF\xEF\xBB\xBF\t\t\t\tb\r\ndev\t\t\t\td\r\n"
                                             << QStringList{"", QString(QChar(0xFEFF)), "dev"};
        QTest::newRow("heading with LF only") << MachineDetails::heading() + "\ndev\t\t\t\td\n"
                                              << QStringList{"dev", "x"};
    }
    void flagsScanAnswersAsParsed()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        MachineDetails everything;
        everything.parse(text);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listinfo.txt"), text);
        MachineDetails d;
        d.read(dir.filePath("listinfo.txt"));
        for (const QString &n : names) {
            QCOMPARE(d.leftOut(n), everything.leftOut(n));
            QCOMPARE(d.needsNoRoms(n), everything.needsNoRoms(n));
        }
        // The file is still parsed whole when needed, with the same answers.
        QCOMPARE(d.toText(), everything.toText());
        MachineDetails back; // and what it writes reads back as itself
        QVERIFY(back.parse(everything.toText()));
        QCOMPARE(back.toText(), everything.toText());
        for (const QString &n : names)
            QCOMPARE(d.leftOut(n), everything.leftOut(n));
        if (names.size() > 3) {
            QVERIFY(!d.leftOut(QStringLiteral("dup")));
            QVERIFY(d.leftOut(QStringLiteral("dev")) && !d.needsNoRoms(QStringLiteral("dev")));
            QVERIFY(d.leftOut(QStringLiteral("marked")));
            QVERIFY(d.needsNoRoms(QStringLiteral("quoted\"")));
        }
    }

    void brokenListsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray xml = TestSupport::readFile(dataFile("listxml.xml"));
        QTest::newRow("cut short") << xml.left(xml.size() / 2);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an error message") << QByteArray("Error: unknown option: -listxml\n");
        QTest::newRow("more after the end") << xml + "<machine name=\"x\"/>";
        QTest::newRow("bad nesting") << QByteArray("<mame><machine name=\"a\"></mame>");
        QByteArray encoded = xml;
        encoded.insert(xml.indexOf("<manufacturer>Atari"), "\xA0");
        QTest::newRow("a byte that is no UTF-8") << encoded;
        // In pieces of 13 bytes Qt's reader waits for more at the end tag
        // after the root instead of seeing the fault.
        QTest::newRow("an end tag after the list's end")
            << TestSupport::readFile(dataFile("end-tag-after-root.xml"));
        QTest::newRow("a '>' after the list's end") << TestSupport::readFile(dataFile("gt-after-root.xml"));
        QTest::newRow("a vertical tab after the end") << xml + "\n\n\n\v\n\n";
        QTest::newRow("a CDATA section after the end") << xml + "<![CDATA[x]]>";
        QTest::newRow("another empty element after the end") << xml + "<x/>";
        QTest::newRow("a comment's end alone after the end") << QByteArray("<mame/>\n\n\n\n\n\n\n\n\n-->\n");
        QTest::newRow("a comment after the end") << xml + "<!-- x --> <machine/>";
    }
    void brokenListsAreRefused()
    {
        QFETCH(QByteArray, text);
        QBuffer b(&text);
        QVERIFY(b.open(QIODevice::ReadOnly));
        MachineDetails d;
        QString error;
        QVERIFY(!ListXmlReader(d).read(b, &error));
        QVERIFY(!error.isEmpty());
        // The same when the text comes in pieces, as a running MAME's does.
        MachineDetails inPieces;
        ListXmlReader reader(inPieces);
        for (qsizetype i = 0; i < text.size(); i += 13)
            reader.feed(text.mid(i, 13));
        QVERIFY(!reader.finish());
    }

    // A whole list (more machines than are asked for by name) leaves its
    // totals beside the details; the next whole run counts against them.
    void wholeRunCountsAgainstTheLastOne()
    {
        Startup i;
        QByteArray full = "Name:             Description:\n";
        for (int k = 0; k <= DetailsRun::kByName; ++k)
            full += "m" + QByteArray::number(k) + "                \"M\"\n";
        TestSupport::writeFile(i.path("listfull.txt"), full);
        i.emulator("cat '" + dataFile("listxml.xml").toUtf8() + "'\n");
        QCOMPARE(DetailsRun::arguments(i.st), QStringList{"-listxml"});
        DetailsRun run(i.st, &i.starter, i.progress);
        QVERIFY(run.update());
        QCOMPARE(i.progress.n1, QStringLiteral(" 8")); // nothing to count against yet
        const qint64 bytes = QFileInfo(dataFile("listxml.xml")).size();
        QCOMPARE(TestSupport::readFile(DetailsRun::totalsPath(i.st)), "8 " + QByteArray::number(bytes) + "\r\n");
        Startup::date(i.path("listfull.txt"), 60);
        QVERIFY(run.update());
        QCOMPARE(i.runs(), 2);
        QCOMPARE(i.progress.n1, QStringLiteral(" 8 / 8"));
        QCOMPARE(i.progress.n2, QStringLiteral(" 0 MB")); // no megabyte to count against
    }

    // The emulator is asked once; later runs read the file until the lists
    // are newer than it.
    void runsTheEmulatorOnce()
    {
        Startup i;
        i.emulator("cat '" + dataFile("listxml.xml").toUtf8() + "'\n");
        DetailsRun run(i.st, &i.starter, i.progress);
        QVERIFY2(run.update(), qPrintable(CurrentMameTexts::logNote(0, run.failure(), run.detail())));
        QCOMPARE(run.failure(), Failure::None);
        QCOMPARE(i.runs(), 1);
        QCOMPARE(TestSupport::readFile(i.path("listinfo.txt")), TestSupport::readFile(dataFile("listinfo.txt")));
        QCOMPARE(i.st.details.size(), 8);
        // The files each machine needs, from the same run, beside them.
        MachineRoms roms;
        QVERIFY(roms.read(i.path("listroms.txt")));
        QCOMPARE(roms.size(), 8);
        QCOMPARE(roms.toText(), i.st.roms.toText());
        QCOMPARE(i.progress.infos.value(0), CurrentMameTexts::readingDetails(0));
        QCOMPARE(i.progress.n1, QStringLiteral(" 8"));
        QCOMPARE(i.progress.n2, QStringLiteral(" 0 MB"));

        i.st.details.clear();
        QVERIFY(run.update());
        QCOMPARE(i.runs(), 1);
        QCOMPARE(i.st.details.size(), 8);
        QCOMPARE(i.st.traits.size(), 8);

        // Details without their traits file (as an earlier version left them)
        // serve without traits until the lists are newer.
        QVERIFY(QFile::remove(i.path("listtraits.txt")));
        QVERIFY(run.update());
        QVERIFY(i.st.traits.isEmpty());
        QCOMPARE(i.runs(), 1);

        Startup::date(i.path("listfull.txt"), 60);
        QVERIFY(run.update());
        QCOMPARE(i.runs(), 2);
        QVERIFY(QFile::exists(i.path("listtraits.txt")));
        QCOMPARE(i.st.traits.size(), 8);

        // Without a starter the file alone is read.
        Startup::date(i.path("listfull.txt"), 120);
        QVERIFY(!DetailsRun(i.st, nullptr, i.progress).update());
        QVERIFY(i.st.details.isEmpty());
        QVERIFY(i.st.traits.isEmpty());
        QCOMPARE(i.runs(), 2);
    }

    // A short list is asked for by name, leaving out what MAME would read as
    // an option or a pattern; a long one as a whole. A listed machine that
    // this MAME does not know (exit code 5) leaves the details of the others.
    void shortListsAreAskedForByName_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("ok");
        const QString names = QStringLiteral("-listxml puckman pacman g_1");
        QTest::newRow("short") << 0 << 0 << names << true;
        QTest::newRow("a machine MAME does not know") << 0 << 5 << names << true;
        QTest::newRow("short, other failure") << 0 << 3 << names << false;
        QTest::newRow("long") << DetailsRun::kByName << 0 << "-listxml" << true;
        QTest::newRow("long, exit code 5") << DetailsRun::kByName << 5 << "-listxml" << false;
    }
    void shortListsAreAskedForByName()
    {
        QFETCH(int, games);
        QFETCH(int, code);
        QFETCH(QString, args);
        QFETCH(bool, ok);
        Startup i;
        QByteArray list = kCurrentList;
        for (const char *n : {"pacman", "-rompath", "pac*", "Galaga", "g_1"})
            list += QByteArray(n).leftJustified(18, ' ') + "\"A game\"\r\n";
        for (int k = 1; k < games; ++k) // with the six above, more than are asked for by name
            list += "m" + QByteArray::number(k).leftJustified(17, ' ') + "\"More\"\r\n";
        TestSupport::writeFile(i.path("listfull.txt"), list);
        i.emulator("echo \"$*\" > args.txt\ncat '" + dataFile("listxml.xml").toUtf8() + "'\nexit "
                   + QByteArray::number(code) + "\n");
        DetailsRun run(i.st, &i.starter, i.progress);
        QCOMPARE(run.update(), ok);
        QCOMPARE(QString::fromUtf8(TestSupport::readFile(i.path("args.txt"))).trimmed(), args);
        QCOMPARE(i.st.details.size(), ok ? 8 : 0);
        QCOMPARE(run.failure(), ok ? Failure::None : Failure::ExitCode);
    }

    // The actualValue MAME, asked for a few machines, lists the devices they use
    // as devices too; the details file holds no more than these.
    void realMameListsTheDevicesOfNamedMachines()
    {
        const QString mame = QStringLiteral("/usr/games/mame");
        if (!QFileInfo(mame).isExecutable())
            QSKIP("MAME is not installed");
        Startup i;
        TestSupport::writeFile(i.path("listfull.txt"), "Name:             Description:\r\n"
                                                            "pacman            \"Pac-Man (Midway)\"\r\n"
                                                            "pong              \"Pong (Rev E)\"\r\n"
                                                            "puckman           \"Puck Man (Japan set 1)\"\r\n");
        i.st.emu().sRutaEXE = mame;
        DetailsRun run(i.st, &i.starter, i.progress);
        QVERIFY2(run.update(), qPrintable(CurrentMameTexts::logNote(0, run.failure(), run.detail())));
        const MachineDetails &d = i.st.details;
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
        QTest::addColumn<QByteArray>("body"); // empty: no emulator set
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("reason");
        const QByteArray list = "cat '" + dataFile("listxml.xml").toUtf8() + "'\n";
        QTest::newRow("exit code") << list + "exit 3\n" << Failure::ExitCode << "3";
        QTest::newRow("killed") << list + "kill -9 $$\n" << Failure::Signal << "9";
        QTest::newRow("no output") << QByteArray("exit 0\n") << Failure::BadList << "";
        QTest::newRow("not a list") << QByteArray("echo 'Unknown command'\n") << Failure::BadList << "";
        QTest::newRow("no machine") << QByteArray("echo '<mame build=\"0.251\"></mame>'\n") << Failure::NoMachines
                                    << "";
        QTest::newRow("no such program") << QByteArray("MISSING") << Failure::NotStarted << "";
        QTest::newRow("no emulator set") << QByteArray() << Failure::NoEmulator << "";
    }
    void failedRunsLeaveNoDetails()
    {
        QFETCH(QByteArray, body);
        QFETCH(Failure, failure);
        QFETCH(QString, reason);
        Startup i;
        const QByteArray old = "name\tyear\tmanufacturer\tstatus\tflags\r\nold\t1980\tOld\tgood\t\r\n";
        TestSupport::writeFile(i.path("listinfo.txt"), old);
        Startup::date(i.path("listinfo.txt"), -60);
        i.st.details.add("stale", {});
        if (body == "MISSING")
            i.st.emu().sRutaEXE = i.path("bin/none");
        else if (!body.isEmpty())
            i.emulator(body);
        else
            i.st.emu().sRutaEXE.clear();

        DetailsRun run(i.st, &i.starter, i.progress);
        QVERIFY(!run.update());
        QCOMPARE(run.failure(), failure);
        if (!reason.isEmpty())
            QCOMPARE(run.detail(), reason);
        QVERIFY(i.st.details.isEmpty());
        QCOMPARE(TestSupport::readFile(i.path("listinfo.txt")), old);
        QVERIFY(!CurrentMameTexts::logNote(0, run.failure(), run.detail()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_details)
#include "tst_details.moc"
