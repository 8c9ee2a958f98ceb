#include "AppState.h"
#include "GameListLines.h"
#include "GameSearch.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
// Parents with clones, accents in a name, and two machines with details.
void catalogue(AppState &st)
{
    TestSupport::putGame(st, 1, "puckman", "Puck Man (Japan set 1)", 1);
    TestSupport::putGame(st, 2, "pacman", "Pac-Man (Midway)", 0, 1, "puckman");
    TestSupport::putGame(st, 3, "galaga", "Galaga (Namco rev. B)", 1);
    TestSupport::putGame(st, 4, "gallag", "Gallag", 0, 1, "galaga");
    TestSupport::putGame(st, 5, "galagamw", "Galaga (Midway set 1)", 0, 1, "galaga");
    TestSupport::putGame(st, 6, "pokemon", QString::fromUtf16(u"Pokémon Stadium"), 1);
    TestSupport::putGame(st, 7, "dkong", "Donkey Kong (US set 1)", 1);
    st.emu().lCantidad = 7;
    MachineDetails::Machine namco{"1981", "Namco", "good", 0};
    st.details.add("galaga", namco);
    st.details.add("gallag", MachineDetails::Machine{"1982", "bootleg", "good", 0});
    st.details.add("dkong", MachineDetails::Machine{"1981", "Nintendo of America", "good", 0});
}

QList<qint32> rowIndices(const std::vector<GameListLines::Row> &l)
{
    QList<qint32> out;
    for (const GameListLines::Row &x : l)
        out.append(x.gameIndex);
    return out;
}
} // namespace

class tst_gamesearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fold_data();
    void fold();
    void words();
    void filter_data();
    void filter();
    void newListNewTexts();
};

void tst_gamesearch::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("ASCII") << "Pac-Man (Midway)" << "pac-man (midway)";
    QTest::newRow("accents") << QString::fromUtf16(u"Pokémon ÉCLAIR ñ") << "pokemon eclair n";
    QTest::newRow("ligature and full width") << QString::fromUtf16(u"ﬁre ＰＡＣ") << "fire pac";
    QTest::newRow("Greek capitals") << QString::fromUtf16(u"ΆΛΦΑ") << QString::fromUtf16(u"αλφα");
    QTest::newRow("empty") << "" << "";
}

void tst_gamesearch::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(GameSearch::fold(text), folded);
}

void tst_gamesearch::words()
{
    QCOMPARE(GameSearch::words(QStringLiteral("  Pac \t MAN ")), (QStringList{"pac", "man"}));
    QCOMPARE(GameSearch::words(QString::fromUtf16(u"Pokémon")), QStringList{"pokemon"});
    QVERIFY(GameSearch::words(QStringLiteral(" \t ")).isEmpty());
}

void tst_gamesearch::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint32>>("expected"); // catalogue indexes, in list order
    QTest::addColumn<int>("first");
    // The whole list: Donkey Kong, Galaga (Gallag, Galaga Midway), Pokémon, Puck Man (Pac-Man).
    QTest::newRow("no words") << "" << QList<qint32>{7, 3, 4, 5, 6, 1, 2} << 0;
    // A parent found alone: its clones are not listed.
    QTest::newRow("parent only") << "namco rev" << QList<qint32>{3} << 0;
    // A clone found: its parent stays before it, as context; the clone is the first game found.
    QTest::newRow("clone under its parent") << "MIDWAY pac" << QList<qint32>{1, 2} << 1;
    QTest::newRow("parent and clones") << "galaga" << QList<qint32>{3, 5} << 0;
    QTest::newRow("clones only") << "midway" << QList<qint32>{3, 5, 1, 2} << 1;
    QTest::newRow("short name") << "gallag" << QList<qint32>{3, 4} << 1;
    QTest::newRow("accents ignored") << "pokemon stad" << QList<qint32>{6} << 0;
    QTest::newRow("accent typed") << QString::fromUtf16(u"POKÉ") << QList<qint32>{6} << 0;
    // Every word, from any of the fields: maker and year with details.
    QTest::newRow("maker and year") << "1981 namco" << QList<qint32>{3} << 0;
    QTest::newRow("year") << "1981" << QList<qint32>{7, 3} << 0;
    QTest::newRow("maker of a clone") << "bootleg" << QList<qint32>{3, 4} << 1;
    QTest::newRow("word spanning two fields") << "midwaypacman" << QList<qint32>{} << -1;
    QTest::newRow("one word missing") << "galaga nintendo" << QList<qint32>{} << -1;
}

void tst_gamesearch::filter()
{
    QFETCH(QString, text);
    QFETCH(QList<qint32>, expected);
    QFETCH(int, first);
    AppState st;
    catalogue(st);
    GameSearch b;
    b.setRows(GameListLines::rows(st, 0, 4));
    int pos = -2;
    const std::vector<GameListLines::Row> l = b.filter(st, GameSearch::words(text), &pos);
    QCOMPARE(rowIndices(l), expected);
    QCOMPARE(pos, first);
    // Clone lines stay clone lines, under a parent line.
    for (size_t k = 0; k < l.size(); ++k)
        if (l[k].kind == GameListLines::Kind::Clone)
            QVERIFY(k > 0);
}

// A new list (another group, view mode or a refresh) is searched in its own
// games' texts, not in those of the list before.
void tst_gamesearch::newListNewTexts()
{
    AppState st;
    catalogue(st);
    GameSearch b;
    b.setRows(GameListLines::rows(st, 0, 4));
    QCOMPARE(rowIndices(b.filter(st, {"kong"})), QList<qint32>{7});
    QVERIFY(b.prepared());
    st.games[7].sNombre = "Radar Scope";
    st.details.clear();
    b.setRows(GameListLines::rows(st, 0, 1)); // present parents only
    QVERIFY(!b.prepared());
    QCOMPARE(rowIndices(b.filter(st, {"donkey"})), QList<qint32>{});
    QCOMPARE(rowIndices(b.filter(st, {"radar"})), QList<qint32>{7});
    QCOMPARE(rowIndices(b.filter(st, {"1981"})), QList<qint32>{}); // no details now
    QCOMPARE(rowIndices(b.filter(st, {"midway"})), (QList<qint32>{3, 5, 1, 2}));
}

QTEST_MAIN(tst_gamesearch)
#include "tst_gamesearch.moc"
