// The index of the machines' texts (SQLite through Qt SQL) and the zips
// of pictures (libzip).
#include "MachineTextIndex.h"
#include "ZipDirectory.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ZipMaker.h"

namespace {

using Source = MachineTextIndex::Source;
using Kind = MachineTextIndex::Kind;

// Copies a fixture from the test data's texts folder into the temporary directory, under the name
// `as` when it is given, and returns the new path; a failed copy stops the whole run.
QString copyFixture(const QTemporaryDir &dir, const char *name, const char *as = nullptr)
{
    const QString to = dir.filePath(QLatin1String(as ? as : name));
    // QFile::copy does not overwrite an existing file, so a second copy to the same name would
    // fail without this removal.
    QFile::remove(to);
    if (!QFile::copy(QStringLiteral(TARVEL_TEST_DATA "/texts/") + QLatin1String(name), to))
        qFatal("fixture %s not copied", name);
    // The copy may keep the read-only mode of the source tree; owner read and write let
    // rebuiltOnlyOnChange open the copy for rewriting and set its time.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return to;
}

// True only when the file opened and every byte was written; an existing file is truncated first.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_MachineTextIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void lookups();
    void rebuiltOnlyOnChange();
    void missingFileTakesTextsOut();
    void damagedFileKeepsWhatCameBefore();
    void unwritableDatabase();
    void zipDirectory();
    void zipNotAZip();

private:
    // Replaced in init() before each test, so each test starts with an empty directory and a
    // database that does not exist yet; the previous directory goes with the old pointer.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_db;
};

void tst_MachineTextIndex::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The cache folder does not exist yet: lookups() shows the index opens anyway, while
    // unwritableDatabase() blocks the same step with a file.
    m_db = m_dir->filePath("cache/machine-texts.sqlite");
}

// Builds all three sources into one database, then checks a hit and a miss for each kind and the
// counts recorded for the history build.
void tst_MachineTextIndex::lookups()
{
    MachineTextIndex index(m_db);
    QVERIFY2(index.isOpen(), qPrintable(index.error()));
    bool rebuilt = false;
    // The fourth argument reports whether the texts were read again; a first build always reads.
    QVERIFY(index.update(Source::History, copyFixture(*m_dir, "history.xml"), {}, &rebuilt));
    QVERIFY(rebuilt);
    QVERIFY(index.update(Source::MameInfo, copyFixture(*m_dir, "mameinfo.dat")));
    QVERIFY(index.update(Source::Commands, copyFixture(*m_dir, "command.dat")));

    QVERIFY(index.lookup(Kind::History, "pacman")->text.startsWith("- TECHNICAL -"));
    QCOMPARE(index.lookup(Kind::History, "PuckMan")->text, index.lookup(Kind::History, "pacman")->text);
    QVERIFY(!index.lookup(Kind::History, "nes")); // software entries are passed over
    QCOMPARE(index.lookup(Kind::History, "mspacman")->text, QStringLiteral("Ms. Pac-Man history."));
    QCOMPARE(index.lookup(Kind::MachineInfo, "galaga")->text, QStringLiteral("Galaga info."));
    // One mameinfo build fills two kinds, and a driver file name is found only under DriverInfo,
    // as the next check shows.
    QCOMPARE(index.lookup(Kind::DriverInfo, "galaxian.cpp")->text, QStringLiteral("Driver notes of galaxian.cpp."));
    QVERIFY(!index.lookup(Kind::MachineInfo, "galaxian.cpp"));
    QVERIFY(index.lookup(Kind::Commands, "sf2ce")->text.contains("Hadouken"));
    QVERIFY(!index.lookup(Kind::Commands, "pacman"));
    QVERIFY(!index.lookup(Kind::History, ""));
    // For the history fixture: three entries kept, one software entry and one entry without a name
    // passed over, and the version read from the file.
    const MachineTextOutcome o = index.outcome(Source::History);
    QCOMPARE(o.entries, 3);
    QCOMPARE(o.software, 1);
    QCOMPARE(o.nameless, 1);
    QCOMPARE(o.version, QStringLiteral("0.251"));

    // A second connection, as the window's while a thread builds, reads the same.
    MachineTextIndex other(m_db);
    QCOMPARE(other.lookup(Kind::Commands, "sf2")->text, index.lookup(Kind::Commands, "sf2")->text);
    QVERIFY(other.isCurrent(Source::History, m_dir->filePath("history.xml")));
}

// A build is repeated only when the recorded file no longer matches in path, size, modification
// time or version; each step below changes one of these.
void tst_MachineTextIndex::rebuiltOnlyOnChange()
{
    const QString file = copyFixture(*m_dir, "history.xml");
    bool rebuilt = false;
    {
        MachineTextIndex index(m_db);
        QVERIFY(index.update(Source::History, file, {}, &rebuilt));
        QVERIFY(rebuilt);
    }
    // A new object on the same database path, after the first was destroyed: the stored record of
    // the first build is all it has.
    MachineTextIndex index(m_db); // a new run of the program
    QVERIFY(index.isCurrent(Source::History, file));
    QVERIFY(index.update(Source::History, file, {}, &rebuilt));
    QVERIFY(!rebuilt);

    // The same size and time, another version: read again.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // The time is kept so it can be put back; "0.251" and "0.252" have the same length, so size
    // and time stay as they were and only the version differs.
    const QDateTime when = f.fileTime(QFileDevice::FileModificationTime);
    QByteArray bytes = f.readAll();
    bytes.replace("version=\"0.251\"", "version=\"0.252\"");
    QVERIFY(f.seek(0) && f.write(bytes) == bytes.size());
    f.close();
    // Closed first so the written bytes reach the file, then reopened to put the old time back so
    // that no later write moves it again.
    QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(!index.isCurrent(Source::History, file));
    QVERIFY(index.update(Source::History, file, {}, &rebuilt));
    QVERIFY(rebuilt);
    QCOMPARE(index.outcome(Source::History).version, QStringLiteral("0.252"));

    // A newer modification time alone: read again.
    QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(when.addSecs(60), QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(!index.isCurrent(Source::History, file));
    // Another file in another place: read again.
    QVERIFY(index.update(Source::History, file));
    const QString moved = copyFixture(*m_dir, "history.xml", "other.xml");
    QVERIFY(!index.isCurrent(Source::History, moved));
    // The other sources are not touched by a history build.
    QVERIFY(index.isCurrent(Source::Commands, QString()));
}

void tst_MachineTextIndex::missingFileTakesTextsOut()
{
    MachineTextIndex index(m_db);
    const QString file = copyFixture(*m_dir, "command.dat");
    QVERIFY(index.update(Source::Commands, file));
    QVERIFY(index.lookup(Kind::Commands, "sf2"));
    // Building from a file that is gone still succeeds: it takes the earlier texts out and records
    // no file.
    QVERIFY(QFile::remove(file));
    QVERIFY(!index.isCurrent(Source::Commands, file));
    QVERIFY(index.update(Source::Commands, file));
    QVERIFY(!index.lookup(Kind::Commands, "sf2"));
    QVERIFY(index.isCurrent(Source::Commands, QString()));
    QCOMPARE(index.file(Source::Commands), QString());
}

void tst_MachineTextIndex::damagedFileKeepsWhatCameBefore()
{
    MachineTextIndex index(m_db);
    QVERIFY(index.update(Source::History, copyFixture(*m_dir, "history-damaged.xml")));
    QVERIFY(index.lookup(Kind::History, "galaga"));
    QVERIFY(index.lookup(Kind::History, "dkong"));
    QVERIFY(!index.lookup(Kind::History, "broken"));
    const MachineTextOutcome o = index.outcome(Source::History);
    QVERIFY(o.damaged);
    QCOMPARE(o.errorLine, 12);
    // A file that is no XML at all: no texts, a damage noted, no failure.
    const QString junk = m_dir->filePath("junk.xml");
    // 5000 bytes of 0xff, not even a start of XML; the build still succeeds and replaces the
    // earlier texts with none.
    QVERIFY(writeFile(junk, QByteArray(5000, '\xff')));
    QVERIFY(index.update(Source::History, junk));
    QVERIFY(!index.lookup(Kind::History, "galaga"));
    QVERIFY(index.outcome(Source::History).damaged);
}

void tst_MachineTextIndex::unwritableDatabase()
{
    // The cache directory is a file: the index says why it cannot open.
    QVERIFY(writeFile(m_dir->filePath("blocked"), "x"));
    // "blocked" is a plain file, so the database's folder cannot be made under it.
    MachineTextIndex index(m_dir->filePath("blocked/machine-texts.sqlite"));
    QVERIFY(!index.isOpen());
    QVERIFY(!index.error().isEmpty());
    // With no open database every update fails and every lookup misses.
    QVERIFY(!index.update(Source::History, copyFixture(*m_dir, "history.xml")));
    QVERIFY(!index.lookup(Kind::History, "pacman"));
}

// Names are matched by their last part, in any case, wherever they sit in the zip; folder entries
// are not names.
void tst_MachineTextIndex::zipDirectory()
{
    const QString path = m_dir->filePath("flyers.zip");
    QVERIFY(ZipMaker::make(path, {{"pacman.png", "PNG1"}, {"flyers/Galaga.PNG", "PNG2"}, {"sub/", ""},
                           {"sub/pacman.png", "second"}}));
    ZipDirectory zip(path);
    QVERIFY2(zip.isOpen(), qPrintable(zip.error()));
    QVERIFY(zip.contains("PACMAN.png"));
    QVERIFY(zip.contains("galaga.png")); // in a folder of the zip, any case
    QVERIFY(!zip.contains("sub"));
    QByteArray bytes;
    QVERIFY(zip.read("pacman.png", bytes));
    // Two entries end in pacman.png; the one stored first, at the top level, is read.
    QCOMPARE(bytes, QByteArray("PNG1")); // the first of a name wins
    QVERIFY(zip.read("galaga.png", bytes));
    QCOMPARE(bytes, QByteArray("PNG2"));
    QVERIFY(!zip.read("dkong.png", bytes));
    // The third argument is a byte limit: 2 is below the 4 bytes of "PNG1", so the read fails.
    QVERIFY(!zip.read("pacman.png", bytes, 2)); // above the limit
}

// A file that is not a zip and a path with no file both leave the directory closed, with a reason;
// reads then fail.
void tst_MachineTextIndex::zipNotAZip()
{
    const QString path = m_dir->filePath("snap.zip");
    QVERIFY(writeFile(path, "this is no zip at all"));
    ZipDirectory zip(path);
    QVERIFY(!zip.isOpen());
    QVERIFY(!zip.error().isEmpty());
    QByteArray bytes;
    QVERIFY(!zip.read("pacman.png", bytes));
    ZipDirectory missing(m_dir->filePath("none.zip"));
    QVERIFY(!missing.isOpen());
}

QTEST_GUILESS_MAIN(tst_MachineTextIndex)
#include "tst_machinetextindex.moc"
