/*
 * Checks two promises of the text-file layer. First, whole-file saves through
 * TextFiles::writeBytes and TextFiles::flush are forced to fail by a device that is always full,
 * by a file-size limit, and by a small mounted disk filled beforehand. Each failure must report
 * the system's strerror text and leave the old file whole, with no extra file beside it. Second,
 * reading a file line by line through FileLines must yield the same lines as TextFiles::readText
 * of the whole file split with TextFiles::nextLine.
 */
#include "FileLines.h"
#include "TestSupport.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

// Whole-file writes that fail on the way: the old file stays whole and the
// caller learns the system's reason. Files read in place read as whole files.
class tst_textfiles : public QObject
{
    Q_OBJECT

    static QString errorReason(int e) { return QString::fromLocal8Bit(std::strerror(e)); }
    static QByteArray data(int n)
    {
        QByteArray b;
        b.reserve(n);
        for (int i = 0; b.size() < n; ++i)
            b += "line " + QByteArray::number(i) + "~x~\r\n";
        b.truncate(n);
        return b;
    }
    // The file holds its old bytes and nothing else was left beside it.
    static void onlyTheOld(const QString &dir, const QByteArray &old)
    {
        QCOMPARE(TestSupport::readFile(dir + "/tarvelg.dat"), old);
        // Hidden entries are listed too, so a leftover dot-file counts. Only "filler", which
        // diskFull expects after fillDisk, is allowed besides the target, so any other name, such
        // as a temporary file left by the save, fails the comparison.
        QStringList others = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        others.removeAll(QStringLiteral("tarvelg.dat"));
        others.removeAll(QStringLiteral("filler"));
        QCOMPARE(others, QStringList());
    }

private Q_SLOTS:
    // The same two rows feed flushGivesTheReason and sizeLimit through their _data functions; both
    // sizes exceed the 1024-byte limit used in sizeLimit.
    void fileSizes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("small, held in the buffer until the flush") << 3000;
        QTest::newRow("large, written at once") << 1000000;
    }

    // A device that is always full: the seam that every save goes through.
    void flushGivesTheReason_data() { fileSizes_data(); }
    void flushGivesTheReason()
    {
        QFETCH(int, bytes);
        // Every write to /dev/full fails with ENOSPC, so flush must return false and put the
        // ENOSPC strerror text into error, whichever size is written.
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        QString error;
        QVERIFY(!TextFiles::flush(full, data(bytes), &error));
        QCOMPARE(error, errorReason(ENOSPC));
    }

    void sizeLimit_data() { fileSizes_data(); }
    void sizeLimit()
    {
        QFETCH(int, bytes);
        QTemporaryDir dir;
        const QByteArray old = "old~\r\n";
        TestSupport::writeFile(dir.filePath("tarvelg.dat"), old);
        QString error;
        {
            // The limit lives only inside these braces, so the later write at the same path runs
            // without it. Both row sizes exceed 1024 bytes, so the write under the limit fails
            // with EFBIG.
            TestSupport::FileSizeLimit limit(1024);
            QVERIFY(!TextFiles::writeBytes(dir.filePath("tarvelg.dat"), data(bytes), &error));
        }
        QCOMPARE(error, errorReason(EFBIG));
        onlyTheOld(dir.path(), old);
        // Once the limit is gone, saving again to the same path must succeed and replace the old
        // bytes.
        QVERIFY(TextFiles::writeBytes(dir.filePath("tarvelg.dat"), data(bytes), &error));
        QCOMPARE(TestSupport::readFile(dir.filePath("tarvelg.dat")), data(bytes));
    }

    // A actualValue file system that fills up: full before the save, and nearly full
    // so that the save fails halfway.
    void diskFull_data()
    {
        // freeSlots is handed to fillDisk as the room to leave: 0 leaves the disk full, and 16384
        // leaves it nearly full, so a 200000-byte save runs out partway.
        QTest::addColumn<qint64>("freeSlots");
        QTest::addColumn<int>("bytes");
        QTest::newRow("full, small file") << qint64(0) << 3000;
        QTest::newRow("full, large file") << qint64(0) << 200000;
        QTest::newRow("nearly full") << qint64(16384) << 200000;
    }
    void diskFull()
    {
        QFETCH(qint64, freeSlots);
        QFETCH(int, bytes);
        QTemporaryDir baseName;
        const QString dir = baseName.filePath("disk");
        QDir().mkpath(dir);
        // mountDisk returns an empty string once the disk is mounted, and otherwise the reason
        // used to skip the test.
        const QString reason = TestSupport::mountDisk(dir, 512);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QByteArray old = data(20000);
        TestSupport::writeFile(dir + "/tarvelg.dat", old);
        TestSupport::fillDisk(dir, freeSlots);
        QString error;
        const bool ok = TextFiles::writeBytes(dir + "/tarvelg.dat", data(bytes), &error);
        // The listing and the file's bytes are taken while the disk is still mounted. The checks
        // come only after unmountDisk because a failing QVERIFY or QCOMPARE returns from the test
        // at once and would leave the disk mounted.
        const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        const QByteArray now = TestSupport::readFile(dir + "/tarvelg.dat");
        TestSupport::unmountDisk(dir);
        QVERIFY(!ok);
        QCOMPARE(error, errorReason(ENOSPC));
        QCOMPARE(now, old);
        // QDir sorts by name by default, so exactly these two files, in this order, may remain.
        QCOMPARE(left, (QStringList{"filler", "tarvelg.dat"}));
    }

    // A file read in place gives the lines, and the texts, that the whole file
    // decoded gives: one encoding for the whole file, the same line ends, a
    // byte-order mark dropped at the start only.
    void linesAsTheWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("LF, CR LF, blank, last line without end") << QByteArray("a~b~\nc~\r\n\r\nd");
        QTest::newRow("CR at the very end") << QByteArray("a\r\nb\r");
        QTest::newRow("lone CR") << QByteArray("a\rb\r\n");
        QTest::newRow("UTF-8") << QByteArray("Espa\xc3\xb1" "a~\r\n\xe2\x82\xac\r\n");
        QTest::newRow("mark at the start and inside") << QByteArray("\xef\xbb\xbf" "a\r\n\xef\xbb\xbf" "b\r\n");
        QTest::newRow("mark alone") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("Windows-1252") << QByteArray("Espa\xf1" "a~\x80\r\nok\r\n");
        // A thousand valid UTF-8 lines followed by one byte that is not UTF-8. The encoding is
        // chosen for the whole file, so reading in place must not decode the early lines
        // differently from the whole text.
        QTest::newRow("UTF-8 up to a late byte") << (QByteArray("\xc3\xb1\r\n").repeated(1000) + "\xff\r\n");
        QTest::newRow("mark, then no UTF-8") << QByteArray("\xef\xbb\xbf" "a\xe9\r\n");
        QTest::newRow("sequence cut at the end") << QByteArray("a\r\n\xc3");
        // The explicit length keeps the embedded NUL and the bytes after it; without it the
        // literal would stop at the NUL.
        QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5);
    }
    void linesAsTheWholeText()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("tarvelg.dat");
        TestSupport::writeFile(path, bytes);
        QString wholeText;
        QVERIFY(TextFiles::readText(path, wholeText));
        QStringList expectedLines;
        QStringView l;
        // nextLine advances pos past each line and returns false once the text is used up; these
        // lines are the reference the in-place reader must match.
        for (qsizetype pos = 0; TextFiles::nextLine(wholeText, pos, l);)
            expectedLines << l.toString();
        FileLines f;
        QVERIFY(f.open(path));
        QStringList readLines;
        QByteArrayView b;
        // FileLines hands out raw byte lines, and text() decodes each one; the results must agree
        // line for line with the whole-text split.
        while (f.next(b))
            readLines << f.text(b).toString();
        QCOMPARE(readLines, expectedLines);
    }

    // A missing file must give the same error text through FileLines::open as through readText.
    // The failed open must also drop the file opened before it, so next finds no line although
    // other.dat still holds one.
    void linesOfMissingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("missing.dat");
        QString text, error, wholeError;
        QVERIFY(!TextFiles::readText(path, text, &wholeError));
        FileLines f;
        TestSupport::writeFile(dir.filePath("other.dat"), "x\r\n");
        QVERIFY(f.open(dir.filePath("other.dat")));
        QVERIFY(!f.open(path, &error));
        QCOMPARE(error, wholeError);
        QByteArrayView b;
        QVERIFY(!f.next(b)); // nothing left of the file opened before
    }
};

// Expands into a main that creates a QCoreApplication and runs each private slot as a test.
QTEST_GUILESS_MAIN(tst_textfiles)
#include "tst_textfiles.moc"
