#include "SavedSearches.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QList<SavedSearches::Search>)

class tst_savedsearches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reading forgives damage: lines without a tab or a name, repeated
    // names, blanks around name and text, a name alone, Windows-1252 bytes.
    void reading_data()
    {
        using S = SavedSearches::Search;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<S>>("expected");
        QTest::newRow("two") << QByteArray("two players\tplayers:2\r\nmine\tpac -junior\r\n")
                             << QList<S>{{"two players", "players:2"}, {"mine", "pac -junior"}};
        QTest::newRow("bare line feeds, no last line end")
            << QByteArray("a\tx\nb\ty") << QList<S>{{"a", "x"}, {"b", "y"}};
        QTest::newRow("no tab, no name, no text")
            << QByteArray("just a line\r\n\tno name\r\nno text\t  \r\n\r\nok\tvertical\r\n") << QList<S>{{"ok", "vertical"}};
        QTest::newRow("a name twice keeps the first")
            << QByteArray("a\tfirst\r\na\tsecond\r\n") << QList<S>{{"a", "first"}};
        QTest::newRow("blanks dropped, tabs in the text are blanks")
            << QByteArray("  eighties \t year:1980-1989\tplayers:2 \r\n")
            << QList<S>{{"eighties", "year:1980-1989 players:2"}};
        QTest::newRow("Windows-1252") << QByteArray("Pok\xe9mon\tpok\xe9mon\r\n")
                                      << QList<S>{{QString::fromUtf8("Pokémon"), QString::fromUtf8("pokémon")}};
        QTest::newRow("empty") << QByteArray() << QList<S>{};
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<SavedSearches::Search>, expected);
        SavedSearches s;
        s.parse(bytes);
        QCOMPARE(s.searches(), expected);
        // What is read is written back as itself.
        SavedSearches again;
        again.parse(s.toBytes());
        QCOMPARE(again.searches(), expected);
    }

    // Saving replaces a search of the same name in its place, an empty text
    // removes it; names that cannot be a line of the file are refused.
    void putting()
    {
        SavedSearches s;
        QVERIFY(s.put("a", "x"));
        QVERIFY(s.put(" b ", " y "));
        QVERIFY(s.put("a", "z\tw"));
        QCOMPARE(s.searches(), (QList<SavedSearches::Search>{{"a", "z w"}, {"b", "y"}}));
        QVERIFY(s.put("a", "  "));
        QCOMPARE(s.searches(), (QList<SavedSearches::Search>{{"b", "y"}}));
        QVERIFY(!s.put("  ", "x"));
        QVERIFY(!s.put("a\tb", "x"));
        QVERIFY(!s.put("a\nb", "x"));
        QCOMPARE(s.searches().size(), 1);
    }

    // The file: UTF-8 with CR LF, written whole; a missing file is no
    // searches; a file that cannot be written leaves the old one.
    void file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SavedSearches::kFileName);
        SavedSearches s;
        QVERIFY(s.read(path));
        QVERIFY(s.isEmpty());
        s.put(QString::fromUtf8("Pokémon"), "pokemon");
        s.put("two", "players:2");
        QVERIFY(s.write(path));
        QCOMPARE(TestSupport::readFile(path), QByteArray("Pok\xc3\xa9mon\tpokemon\r\ntwo\tplayers:2\r\n"));
        SavedSearches back;
        QVERIFY(back.read(path));
        QCOMPARE(back.searches(), s.searches());

        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QString error;
        QVERIFY(!s.write(dir.filePath("sub"), &error)); // a directory in the file's place
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_savedsearches)
#include "tst_savedsearches.moc"
