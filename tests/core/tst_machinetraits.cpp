/*
 * Tests MachineTraits, a table of traits per machine read from a tab-separated file with a fixed
 * heading, looked up by name and written back, along with its yearRange parser. It also tests
 * CategoryIni, which parses category ini text and finds the file among folders. damagedFile writes
 * each data row to a temporary file, reads it, looks up one name and checks three fields. It then
 * writes the table back and compares a fresh read through toText. The category tests build ini
 * texts inline and in temporary folders.
 */
#include "CategoryIni.h"
#include "MachineTraits.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_machinetraits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void damagedFile_data();
    void damagedFile();
    void yearRange_data();
    void yearRange();
    void categories();
    void categoryFileLookedFor();
};

namespace {
// Every row begins with the expected heading plus CR LF, so the rows differ only in their body.
const QByteArray kHeading = MachineTraits::heading() + "\r\n";
}

// A damaged file keeps what can be read of it.
void tst_machinetraits::damagedFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<QString>("savestate");
    // Columns as the row uses them: the name first, players second, rotate sixth (270) and
    // savestate ninth.
    QTest::newRow("whole") << kHeading + "dkong\t2\t1\t1\tjoy4\t270\traster\tgood\tsupported\r\n"
                           << true << "dkong" << 2 << 270 << "supported";
    // Missing fields take their defaults, rotate -1 and an empty savestate, while players, which
    // is present, keeps 2.
    QTest::newRow("line cut short") << kHeading + "dkong\t2\t1" << true << "dkong" << 2 << -1 << "";
    // "x" for players gives 0 and "up" for rotate gives -1. A field that is not a number falls
    // back to its default, and the rest of the line is still read.
    QTest::newRow("not numbers") << kHeading + "dkong\tx\t1\t1\tjoy4\tup\traster\tgood\tsupported\n"
                                 << true << "dkong" << 0 << -1 << "supported";
    // 300 players and a rotate of 720 fall back the same way, to 0 and -1.
    QTest::newRow("out of range") << kHeading + "dkong\t300\t1\t1\tjoy4\t720\traster\tgood\tsupported\n"
                                  << true << "dkong" << 0 << -1 << "supported";
    // When a name repeats, its first line wins.
    QTest::newRow("the first of a name") << kHeading + "dkong\t1\r\ndkong\t4\r\n" << true << "dkong" << 1 << -1 << "";
    QTest::newRow("nameless line passed over") << kHeading + "\t4\r\ndkong\t3\r\n" << true << "dkong" << 3 << -1 << "";
    // Written back, "x\r" would become "x " and the two names one.
    QTest::newRow("name with a CR left out") << kHeading + "x\r\r\nx \t2\r\n" << true << "x " << 2 << -1 << "";
    // The three bytes of a UTF-8 byte-order mark, standing alone as a name, count as no name.
    QTest::newRow("name of a BOM only left out") << kHeading + "\xEF\xBB\xBF\t2\r\ndkong\t3\r\n" << true << "dkong" << 3 << -1 << "";
    // A heading ended by LF alone and a last line without a newline are still read. Here rotate 0
    // is kept as 0, distinct from the -1 default.
    QTest::newRow("LF only, no end") << MachineTraits::heading() + "\nsf2\t2\t6\t2\tjoy8\t0\traster\tgood\tsupported"
                                     << true << "sf2" << 2 << 0 << "supported";
    // Another heading makes read fail, so find then returns nullptr.
    QTest::newRow("other heading") << QByteArray("name\tyear\r\ndkong\t1981\r\n") << false << "dkong" << 0 << -1 << "";
    QTest::newRow("empty") << QByteArray() << false << "dkong" << 0 << -1 << "";
}

void tst_machinetraits::damagedFile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, read);
    QFETCH(QString, name);
    QFETCH(int, players);
    QFETCH(int, rotate);
    QFETCH(QString, savestate);
    QTemporaryDir dir;
    const QString path = dir.filePath(MachineTraits::kFileName);
    TestSupport::writeFile(path, text);
    MachineTraits t;
    QCOMPARE(t.read(path), read);
    const MachineTraits::Traits *m = t.find(name);
    // find gives a result exactly when read succeeded, checked for the row's name.
    QCOMPARE(m != nullptr, read);
    if (!m)
        return;
    QCOMPARE(int(m->players), players);
    QCOMPARE(int(m->rotate), rotate);
    QCOMPARE(m->savestate, savestate);
    // What is written reads back as itself.
    QVERIFY(t.write(path));
    MachineTraits back;
    QVERIFY(back.read(path));
    // toText is compared for the whole table, so a write that dropped or changed any line would
    // show here.
    QCOMPARE(back.toText(), t.toText());
}

void tst_machinetraits::yearRange_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("from"); // -1: no year
    QTest::addColumn<int>("to");
    QTest::newRow("year") << "1981" << 1981 << 1981;
    QTest::newRow("decade") << "198?" << 1980 << 1989;
    QTest::newRow("century") << "19??" << 1900 << 1999;
    QTest::newRow("unknown") << "????" << -1 << -1;
    // A digit after a '?' makes the year refused.
    QTest::newRow("digit after ?") << "19?5" << -1 << -1;
    QTest::newRow("too short") << "198" << -1 << -1;
    QTest::newRow("blanks") << " 1985 " << 1985 << 1985;
    // Arabic-Indic digits are refused; only ASCII digits count.
    QTest::newRow("other digits") << QString::fromUtf16(u"١٩٨١") << -1 << -1;
}

void tst_machinetraits::yearRange()
{
    QFETCH(QString, year);
    QFETCH(int, from);
    QFETCH(int, to);
    // a and b start at -1 and are compared only when yearRange returns true.
    int a = -1, b = -1;
    QCOMPARE(MachineTraits::yearRange(year, a, b), from >= 0);
    if (from >= 0) {
        QCOMPARE(a, from);
        QCOMPARE(b, to);
    }
}

void tst_machinetraits::categories()
{
    // Only the [Category] section counts. Comment lines, lines without '=' and keys with no name
    // are skipped, and names and values are trimmed. pacman's second line does not replace its
    // first, so three entries remain.
    const QHash<QString, QString> c = CategoryIni::parse(
        "[FOLDER_SETTINGS]\r\nRootFolderIcon mame\r\n;; comment\r\n[Category]\r\n"
        "pacman=Maze / Collect\r\n  galaga = Shooter / Flying Vertical  \r\n;dkong=Platform\r\n"
        "=nameless\r\nnoequals\r\nlethalen=Shooter / Gun * Mature *\r\npacman=Second\r\n"
        "[VerAdded]\r\nsf2=.155\r\n");
    QCOMPARE(c.size(), 3);
    QCOMPARE(c.value("pacman"), QStringLiteral("Maze / Collect"));
    QCOMPARE(c.value("galaga"), QStringLiteral("Shooter / Flying Vertical"));
    QCOMPARE(c.value("lethalen"), QStringLiteral("Shooter / Gun * Mature *"));
    // Not UTF-8: read as Windows-1252.
    QCOMPARE(CategoryIni::parse("[Category]\nx=Caf\xe9\n").value("x"), QString::fromUtf16(u"Café"));
}

// MAME's category path first (relative to the start directory), then the start directory.
void tst_machinetraits::categoryFileLookedFor()
{
    QTemporaryDir start, other;
    const QDir s(start.path());
    QVERIFY(s.mkpath("folders"));
    // With no catver.ini anywhere, locate returns an empty string. "folders" is relative to the
    // start directory, and "." is the start directory itself.
    QCOMPARE(CategoryIni::locate({"folders", "."}, start.path()), QString());
    TestSupport::writeFile(s.filePath("catver.ini"), "[Category]\nsf2=Fighter\n");
    QCOMPARE(CategoryIni::locate({"folders", "."}, start.path()), s.filePath("catver.ini"));
    TestSupport::writeFile(s.filePath("folders/catver.ini"), "[Category]\nsf2=Fighter / Versus\n");
    QString path;
    // Once both folders hold the file, "folders" is searched first and wins. load reports the path
    // it used through the optional pointer.
    QCOMPARE(CategoryIni::load({"folders", "."}, start.path(), &path).value("sf2"), QStringLiteral("Fighter / Versus"));
    QCOMPARE(path, s.filePath("folders/catver.ini"));
    TestSupport::writeFile(QDir(other.path()).filePath("catver.ini"), "[Category]\nsf2=Other\n");
    // An absolute folder is used as given, and since it is listed first it wins over the relative
    // one.
    QCOMPARE(CategoryIni::load({other.path(), "folders"}, start.path()).value("sf2"), QStringLiteral("Other"));
}

QTEST_MAIN(tst_machinetraits)
#include "tst_machinetraits.moc"
