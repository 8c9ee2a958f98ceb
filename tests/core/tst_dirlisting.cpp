/*
 * Tests DirListing, which reads one directory into two name lists, files and subdirectories, and
 * whose static sort puts names in a fixed order. The first test fills a directory with hidden
 * entries, symbolic links, a dangling link and a FIFO, then reads it, sorts both lists and
 * compares them. It then checks failed reads and names beyond ASCII. The second test runs sort
 * over rows of name lists.
 */
#include "DirListing.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// One pass over a directory: files and subdirectories by name.
class tst_dirlisting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filesAndSubdirectories()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        // The files are created empty; only their names matter here.
        for (const char *f : {"b.zip", ".hidden.zip", "target.txt"})
            TestSupport::writeFile(d + "/" + f, QByteArray());
        for (const char *s : {"sub", ".git", "real"})
            QDir().mkpath(d + "/" + s);
        QVERIFY(QFile::link(d + "/target.txt", d + "/Link.zip"));
        QVERIFY(QFile::link(d + "/real", d + "/linkdir"));
        QVERIFY(QFile::link(d + "/nowhere", d + "/broken.zip"));
        // mkfifo makes a named pipe. Giving it a ".zip" name shows that the extension alone does
        // not put an entry in files.
        QCOMPARE(mkfifo(QFile::encodeName(d + "/fifo.zip").constData(), 0600), 0);

        DirListing l;
        QVERIFY(l.read(d));
        // read gives names in whatever order the file system yields them, so both lists are sorted
        // before the comparison.
        DirListing::sort(l.files);
        DirListing::sort(l.subdirectories);
        // Links count as what they point to; hidden, broken and special entries are left out.
        QCOMPARE(l.files, QStringList({"b.zip", "Link.zip", "target.txt"}));
        QCOMPARE(l.subdirectories, QStringList({"linkdir", "real", "sub"}));

        // A failed read returns false and empties both lists, even though they held the previous
        // read's names.
        QVERIFY(!l.read(d + "/missing"));
        QVERIFY(l.files.isEmpty() && l.subdirectories.isEmpty());
        QVERIFY(!l.read(d + "/b.zip")); // a file is no directory

        // Names beyond ASCII read as the system's file names decode.
        QTemporaryDir other;
        const QString cafe = QStringLiteral("caf\u00e9 \u00f1.zip");
        TestSupport::writeFile(other.path() + "/" + cafe, QByteArray());
        QDir().mkpath(other.path() + QStringLiteral("/\u00e9t\u00e9"));
        // The same DirListing is reused, and the new read replaces its lists.
        QVERIFY(l.read(other.path()));
        QCOMPARE(l.files, QStringList{cafe});
        QCOMPARE(l.subdirectories, QStringList{QStringLiteral("\u00e9t\u00e9")});
    }

    void nameOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("case ignored") << QStringList{"b.zip", "C.zip", "a.zip"}
                                      << QStringList{"a.zip", "b.zip", "C.zip"};
        // Names equal but for case keep one order whatever the file system gives.
        QTest::newRow("equal but for case") << QStringList{"game.zip", "GAME.zip", "Game.zip"}
                                            << QStringList{"GAME.zip", "Game.zip", "game.zip"};
        // The expected order matches comparing lower-cased codes: '_' (0x5F) falls between '1'
        // (0x31) and 'a' (0x61). With upper-case folding '_' would come after 'Z'.
        QTest::newRow("punctuation by code") << QStringList{"a.zip", "_x.zip", "Z.zip", "1.zip"}
                                             << QStringList{"1.zip", "_x.zip", "a.zip", "Z.zip"};
        // At the third character, '.' (0x2E) meets 'c' (0x63), so "ab.zip" comes first.
        QTest::newRow("prefix first") << QStringList{"abc.zip", "ab.zip"} << QStringList{"ab.zip", "abc.zip"};
    }
    void nameOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, order);
        // sort reorders the list in place.
        DirListing::sort(names);
        QCOMPARE(names, order);
    }
};

QTEST_MAIN(tst_dirlisting)
#include "tst_dirlisting.moc"
