// The readers of the MAME community's texts (history.xml, mameinfo.dat,
// command.dat) and where they and the artwork folders are looked for.
#include "DatFileReader.h"
#include "HistoryXmlReader.h"
#include "MameDataPaths.h"
#include "MameIni.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads a test text from the directory given by the TARVEL_TEST_DATA macro plus "/texts/". qFatal
// aborts the whole run when the file cannot be opened, so a missing fixture stops the tests
// instead of feeding empty bytes to a reader.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(TARVEL_TEST_DATA "/texts/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", name);
    return f.readAll();
}

// Holds every MachineText a reader hands over, together with the outcome counts it returns at the
// end.
struct Read
{
    QList<MachineText> texts;
    MachineTextOutcome outcome;
};

// HistoryXmlReader reads from a QIODevice, so the bytes are wrapped in a read-only QBuffer. The
// callback stores each text and returns true so that reading goes on.
Read readHistory(const QByteArray &bytes)
{
    Read r;
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    r.outcome = HistoryXmlReader::read(b, [&](MachineText &&t) {
        r.texts << t;
        return true;
    });
    return r;
}

// DatFileReader takes the bytes directly instead of a device; otherwise this matches readHistory.
Read readDat(const QByteArray &bytes)
{
    Read r;
    r.outcome = DatFileReader::read(bytes, [&](MachineText &&t) {
        r.texts << t;
        return true;
    });
    return r;
}

} // namespace

class tst_MachineTextReaders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void historyEntries();
    void historyDamaged_data();
    void historyDamaged();
    void historyHugeText();
    void datBlocks();
    void datEncodings_data();
    void datEncodings();
    void commandBlocks();
    void stopsWhenAsked();
    void iniFolders();
    void textFolders();
};

void tst_MachineTextReaders::historyEntries()
{
    const Read r = readHistory(fixture("history.xml"));
    // The version is read from the file itself.
    QCOMPARE(r.outcome.version, QStringLiteral("0.251"));
    QCOMPARE(r.outcome.entries, 3);
    QCOMPARE(r.outcome.software, 1); // the NES entry only; mspacman's names a machine too
    QCOMPARE(r.outcome.nameless, 1);
    QVERIFY(!r.outcome.damaged);
    // One entry can carry several names, kept in a list in the order given.
    QCOMPARE(r.texts[0].names, (QStringList{"pacman", "puckman"}));
    // Entities decoded; markup in the text stays text; the layout's blank lines go.
    QVERIFY(r.texts[0].text.startsWith(QStringLiteral("- TECHNICAL -\n\nNamco 8-bit hardware & a Z80")));
    QVERIFY(r.texts[0].text.endsWith(QStringLiteral("<b>Not markup</b> — “quoted” café")));
    QCOMPARE(r.texts[1].names, QStringList{"mspacman"});
    // Names are lower-cased: the index meets "PUCKMAN" as puckman.
    QCOMPARE(r.texts[2].names, QStringList{"puckman"});
}

void tst_MachineTextReaders::historyDamaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    // Each damaged input is paired with the number of texts read before the damage. A broken tag
    // still lets two entries through.
    QTest::newRow("broken tag") << fixture("history-damaged.xml") << 2;
    // The first 400 bytes of the good fixture are expected to yield one complete entry.
    QTest::newRow("cut short") << fixture("history.xml").left(400) << 1;
    // Old dat-style text is not XML, so nothing is read and the input counts as damaged.
    QTest::newRow("no xml") << QByteArray("$info=pacman\n$bio\nold history.dat\n$end\n") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // The length is given explicitly because the literal starts with a NUL, which would otherwise
    // end it at zero bytes.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<entry>", 9) << 0;
}

void tst_MachineTextReaders::historyDamaged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    const Read r = readHistory(bytes);
    QCOMPARE(r.texts.size(), entries);
    // Every row must be flagged as damaged, even the empty one. Only the empty row is exempt from
    // the errorLine check.
    QVERIFY(r.outcome.damaged);
    if (!bytes.isEmpty())
        QVERIFY(r.outcome.errorLine > 0);
}

void tst_MachineTextReaders::historyHugeText()
{
    // A 50 MB text: read in little time, kept to its first kMaxText characters.
    QByteArray bytes = "<history><entry><systems><system name=\"big\"/></systems><text>";
    // The text element holds 50 MiB of 'x'.
    bytes += QByteArray(50 * 1024 * 1024, 'x');
    bytes += "</text></entry><entry><systems><system name=\"after\"/></systems><text>after</text></entry></history>";
    QElapsedTimer t;
    t.start();
    const Read r = readHistory(bytes);
    // The bound is 20000 ms, and QVERIFY2 prints the measured time when it is passed.
    QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(r.texts.size(), 2);
    // The huge text is flagged, cut to exactly kMaxText characters and counted once in
    // outcome.cut. The entry after it is still read whole.
    QVERIFY(r.texts[0].cut);
    QCOMPARE(r.texts[0].text.size(), MachineText::kMaxText);
    QCOMPARE(r.outcome.cut, 1);
    QCOMPARE(r.texts[1].text, QStringLiteral("after"));
}

void tst_MachineTextReaders::datBlocks()
{
    // The mameinfo fixture yields four blocks. Names come from the "$info=" line and the section
    // from the tag line that follows it, as in the block built in commandBlocks.
    const Read r = readDat(fixture("mameinfo.dat"));
    QCOMPARE(r.texts.size(), 4);
    QCOMPARE(r.texts[0].names, (QStringList{"pacman", "puckman"}));
    QCOMPARE(r.texts[0].section, QStringLiteral("mame"));
    // A blank line inside the text survives as "\n\n".
    QCOMPARE(r.texts[0].text, QStringLiteral("Pac-Man machine info.\n\nRecommended Games (Pac-Man):\nMs. Pac-Man"));
    QCOMPARE(r.texts[1].section, QStringLiteral("drv"));
    QCOMPARE(r.texts[1].names, QStringList{"galaxian.cpp"});
    // A block without "$end" ends at the next "$info=".
    QCOMPARE(r.texts[2].names, QStringList{"mspacman"});
    QVERIFY(r.texts[2].text.endsWith(QStringLiteral("cut short by the next one")));
    QCOMPARE(r.texts[3].text, QStringLiteral("Galaga info."));
    QVERIFY(!r.outcome.damaged);
    // The last block without "$end": kept, the file noted as cut short.
    const Read cut = readDat(fixture("mameinfo.dat").chopped(5));
    QCOMPARE(cut.texts.size(), 4);
    QVERIFY(cut.outcome.damaged);
    QCOMPARE(cut.outcome.errorLine, 23); // the file's last line
}

void tst_MachineTextReaders::datEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Both rows must decode to the same kind of text. With CR LF endings no CR may stay in the
    // name "dkong" or in the text.
    QTest::newRow("windows-1252, CR LF") << fixture("mameinfo-1252.dat")
                                        << QStringLiteral("Donkey Kong, a café in Windows-1252 with CR LF.");
    QTest::newRow("utf-8 with bom") << fixture("mameinfo-bom.dat")
                                    << QStringLiteral("Donkey Kong, café in UTF-8 with a byte-order mark.");
}

void tst_MachineTextReaders::datEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // Each fixture holds a single dkong block.
    const Read r = readDat(bytes);
    QCOMPARE(r.texts.size(), 1);
    QCOMPARE(r.texts[0].names, QStringList{"dkong"});
    QCOMPARE(r.texts[0].text, text);
}

void tst_MachineTextReaders::commandBlocks()
{
    const Read r = readDat(fixture("command.dat"));
    QCOMPARE(r.texts.size(), 1);
    QCOMPARE(r.texts[0].section, QStringLiteral("cmd"));
    QCOMPARE(r.texts[0].names, (QStringList{"sf2", "sf2ce"}));
    // The text keeps command.dat's own codes, such as "_2_3_6", as plain characters.
    QCOMPARE(r.texts[0].text, QStringLiteral("[ Ryu ]\n_2_3_6 + _P  Hadouken"));
    // The fixture also holds a block with no name. It is counted in nameless but not delivered,
    // since only one text arrives.
    QCOMPARE(r.outcome.nameless, 1);
    // A huge block is cut, and what follows it is still read.
    QByteArray big = "$info=big\n$cmd\n" + QByteArray(3 * MachineText::kMaxText, 'y') + "\n$end\n$info=next\n$cmd\nok\n$end\n";
    const Read b = readDat(big);
    QCOMPARE(b.texts.size(), 2);
    QVERIFY(b.texts[0].cut);
    // For the dat reader only an upper bound is checked, unlike the history reader's exact
    // kMaxText.
    QVERIFY(b.texts[0].text.size() <= MachineText::kMaxText);
    QCOMPARE(b.texts[1].text, QStringLiteral("ok"));
}

void tst_MachineTextReaders::stopsWhenAsked()
{
    int seen = 0;
    QBuffer b;
    b.setData(fixture("history.xml"));
    b.open(QIODevice::ReadOnly);
    // Returning false stops the reading. "++seen < 1" is false on the first text, so reading stops
    // after one; for the dat reader "++seen < 2" is true once, so it stops after two. Both counts
    // prove that no text is delivered after a false return.
    HistoryXmlReader::read(b, [&](MachineText &&) { return ++seen < 1; });
    QCOMPARE(seen, 1);
    seen = 0;
    DatFileReader::read(fixture("mameinfo.dat"), [&](MachineText &&) { return ++seen < 2; });
    QCOMPARE(seen, 2);
}

void tst_MachineTextReaders::iniFolders()
{
    QTemporaryDir home, start;
    // The home directory given here is what "~" and $HOME expand to.
    MameIni ini(home.path());
    // The flyers value is quoted and holds two ';'-separated folders, one with a space in it. The
    // cpanel line ends in a comment. titles is set to ";", which holds only empty entries.
    ini.merge("flyers_directory  \"~/art/flyers;$HOME/more flyers\"\n"
              "cpanel_directory  panels   # the older key\n"
              "titles_directory  ;\n");
    const QString s = start.path();
    // The ini's folders ($HOME, "~" expanded), then the start directory's own.
    QCOMPARE(MameDataPaths::artworkFolders(ini, ArtworkKind::Flyer, s),
             (QStringList{home.path() + "/art/flyers", home.path() + "/more flyers", s + "/flyers"}));
    // A relative folder is the start directory's.
    QCOMPARE(MameDataPaths::artworkFolders(ini, ArtworkKind::ControlPanel, s),
             (QStringList{s + "/panels", s + "/cpanel"}));
    // A key set to nothing leaves the start directory's folder.
    QCOMPARE(MameDataPaths::artworkFolders(ini, ArtworkKind::Title, s), QStringList{s + "/titles"});
    // Unset: MAME's defaults, taken from the start directory.
    QCOMPARE(MameDataPaths::artworkFolders(ini, ArtworkKind::Cabinet, s),
             (QStringList{s + "/cabinets", s + "/cabdevs"}));
    // The user's own folder comes first.
    QCOMPARE(MameDataPaths::artworkFolders(ini, ArtworkKind::Marquee, s, "/mine").first(), QStringLiteral("/mine"));
}

void tst_MachineTextReaders::textFolders()
{
    QTemporaryDir home, start;
    // history.xml is created empty, since firstFile needs only that the file exist.
    QVERIFY(QDir(home.path()).mkpath("dats"));
    QFile f(home.path() + "/dats/history.xml");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    MameIni ini(home.path());
    ini.merge("historypath  $HOME/none;~/dats\n");
    const QStringList dirs = MameDataPaths::textFolders(ini, start.path());
    QCOMPARE(dirs.first(), home.path() + "/none");
    QVERIFY(dirs.contains(start.path())); // "." of MAME's default: the start directory
    // firstFile walks the folders in order and returns the first one holding the file. No folder
    // holds command.dat, so it returns an empty QString.
    QCOMPARE(MameDataPaths::firstFile(dirs, "history.xml"), home.path() + "/dats/history.xml");
    QCOMPARE(MameDataPaths::firstFile(dirs, "command.dat"), QString());
    // Unset: history, dats and the start directory.
    QCOMPARE(MameDataPaths::textFolders(MameIni(home.path()), start.path()),
             (QStringList{start.path() + "/history", start.path() + "/dats", start.path()}));
}

QTEST_GUILESS_MAIN(tst_MachineTextReaders)
#include "tst_machinetextreaders.moc"
