/*
 * Checks the game catalogue held by `AppState`: its defaults, and `GetPosOfROM` with its ".zip"
 * and case rules. It confirms that the name index keeps answering as a scan would after renames,
 * whole-record assigns, direct writes with `reindex`, clearing, copies and changes of the count.
 * It also checks how the record table grows, how clones are marked as present, and how group names
 * are padded and cut. `fillCatalogue` fills records from 1 upward and sets the count to match.
 */
#include "AppState.h"
#include "ClonesIndex.h"

#include <QtTest>

class tst_catalogue : public QObject
{
    Q_OBJECT

    static void fillCatalogue(AppState &st, const QStringList &idents, const QStringList &parents = {})
    {
        // Records are 1-based, so the i-th name goes to record i+1.
        for (int i = 0; i < idents.size(); ++i) {
            st.games.setIdent(i + 1, idents[i]);
            // `QList::value` gives an empty string past the end, so without parents every game is
            // a parent.
            st.games[i + 1].sClonDe = parents.value(i);
        }
        st.emu().lCantidad = int(idents.size());
    }

private Q_SLOTS:
    void defaults()
    {
        AppState st;
        QCOMPARE(st.emu().idEmulador, 1);
        QCOMPARE(st.emu().sNombre, QStringLiteral("MAME"));
        QCOMPARE(st.emu().sVersion, QStringLiteral("36b6"));
        QCOMPARE(st.emu().sRutaEXE, QStringLiteral("pmame36a.exe"));
        QCOMPARE(st.emu().sRutaROMS, QStringLiteral("roms/"));
        QCOMPARE(st.emu().sRutaPICS, QStringLiteral("pantallas/"));
        QCOMPARE(st.emu().sArchivoLog, QStringLiteral("_MAMERomSearch.log"));
        QCOMPARE(st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"));
        QCOMPARE(st.sArchivoDataGrupos, QStringLiteral("tarvelp.dat"));
        QCOMPARE(st.sTitulo, QStringLiteral("The Tarvel 1.12"));
        // Group names are held at 40 characters, as `nombreDeGrupo` also shows.
        QCOMPARE(st.groups[1].sNombre.size(), 40);
    }

    void getPosOfROM_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << "galaga" << 2;
        QTest::newRow("zip any case") << "GaLaGa.ZiP" << 2;
        // With ".zip" the whole key is lowered, so "PACMAN.zip" finds the lower-case record 1.
        QTest::newRow("zip lowers rest") << "PACMAN.zip" << 1;
        QTest::newRow("case counts without zip") << "Galaga" << 0;
        // A record in capitals is reached only by the exact key, since the ".zip" form is lowered
        // to "mspac".
        QTest::newRow("record in capitals needs exact case") << "Mspac" << 4;
        QTest::newRow("capitals record not found by zip") << "Mspac.zip" << 0;
        QTest::newRow("zip alone is the empty name") << ".zip" << 0;
        // "dup" is at records 3 and 5; the lowest number wins.
        QTest::newRow("first of two") << "dup" << 3;
        QTest::newRow("no trimming") << "galaga " << 0;
        // "hidden" sits at record 6, past the count of 5, so it is not found.
        QTest::newRow("beyond count") << "hidden" << 0;
    }
    void getPosOfROM()
    {
        QFETCH(QString, key);
        QFETCH(int, expected);
        AppState st;
        fillCatalogue(st, {"pacman", "galaga", "dup", "Mspac", "dup"});
        st.games.setIdent(6, QStringLiteral("hidden")); // outside the catalogue
        QCOMPARE(st.GetPosOfROM(key), expected);
    }

    void indexFollowsChanges()
    {
        AppState st;
        fillCatalogue(st, {"a", "b", "a"});
        // "a" is at 1 and 3; renaming record 1 makes record 3 the first "a".
        QCOMPARE(st.GetPosOfROM("a"), 1);
        st.games.setIdent(1, "z");
        QCOMPARE(st.GetPosOfROM("a"), 3);
        QCOMPARE(st.GetPosOfROM("z"), 1);
        // A count of 2 hides record 3.
        st.emu().lCantidad = 2;
        QCOMPARE(st.GetPosOfROM("a"), 0);
        tJuego j;
        j.sIdent = "a";
        // `assign` replaces record 2 whole, and the index must follow.
        st.games.assign(2, j);
        QCOMPARE(st.GetPosOfROM("a"), 2);
        QCOMPARE(st.GetPosOfROM("b"), 0);
        // A direct write does not update the index; `reindex` must follow it.
        st.games[1].sIdent = "q"; // written directly, then reindexed
        st.games.reindex();
        QCOMPARE(st.GetPosOfROM("q"), 1);
        st.games.clear();
        QCOMPARE(st.GetPosOfROM("a"), 0);
        // The index after a reindex is built at the first look-up: changes
        // made before it (and a copy taken then) still count.
        fillCatalogue(st, {"a", "b", "c"});
        st.games[2].sIdent = "a";
        st.games.reindex();
        st.games.setIdent(1, "x");
        j.sIdent = "b";
        st.games.assign(3, j);
        // This copy is taken before the first look-up after `reindex` and must still see every
        // later change.
        const GameCatalogue copy = st.games;
        QCOMPARE(st.GetPosOfROM("a"), 2);
        QCOMPARE(st.GetPosOfROM("x"), 1);
        QCOMPARE(st.GetPosOfROM("b"), 3);
        // Record 3's "c" was replaced by an assigned "b", so no "c" remains.
        QCOMPARE(st.GetPosOfROM("c"), 0);
        QCOMPARE(copy.firstWith("b"), 3);
        st.games.reindex();
        st.games.clear();
        QCOMPARE(st.GetPosOfROM("a"), 0);
    }

    // Many changes to names held once, several times or not at all: the
    // index answers as a scan of the records would, also in a copy.
    void indexAgreesWithAScan_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("distinct");
        // The small table is checked after every step and the larger one every 100 steps; a copy
        // is checked every 500.
        QTest::newRow("small, crowded") << 90 << 600;
        QTest::newRow("larger") << 700 << 600;
    }
    void indexAgreesWithAScan()
    {
        QFETCH(int, records);
        QFETCH(int, distinct);
        GameCatalogue t;
        QStringList names;
        for (int n = 0; n < distinct; ++n)
            names << QStringLiteral("n%1").arg(n);
        // The first record of each name held, by a scan; every name held and
        // a few others looked up.
        const auto check = [&](const GameCatalogue &c) {
            QHash<QString, int> firstOne;
            // Scanning downward leaves the lowest record number for each name.
            for (int i = c.inMemory() - 1; i >= 1; --i)
                firstOne[c[i].sIdent] = i;
            for (auto it = firstOne.cbegin(); it != firstOne.cend(); ++it)
                if (!it.key().isEmpty() && c.firstWith(it.key()) != it.value())
                    return it.key();
            // Names never written must give 0, the default from `value`.
            for (int n = 0; n < 20; ++n)
                if (c.firstWith(names[n]) != firstOne.value(names[n]))
                    return names[n];
            return QString();
        };
        // The fixed seed makes the random sequence of changes repeatable.
        QRandomGenerator random(7);
        for (int step = 0; step < 6000; ++step) {
            const int i = 1 + int(random.bounded(records));
            // One write in eight uses the empty name.
            const QString n = random.bounded(8) == 0 ? QString() : names[int(random.bounded(qsizetype(distinct)))];
            // One change in four replaces the whole record instead of only the name.
            if (random.bounded(4) == 0) {
                tJuego j;
                j.sIdent = n;
                t.assign(i, j);
            } else {
                t.setIdent(i, n);
            }
            if (records < 100 || step % 100 == 0)
                QCOMPARE(check(t), QString());
            if (step % 500 == 0)
                QCOMPARE(check(GameCatalogue(t)), QString());
        }
        QCOMPARE(check(t), QString());
        t.reindex();
        QCOMPARE(check(t), QString());
    }

    void tableGrowsOnDemand()
    {
        AppState st;
        // No record is held until one is written.
        QCOMPARE(st.games.inMemory(), 0); // nothing taken before a record is written
        const AppState &toRead = st;
        // Reading through a const reference at `kMaxGames` gives a default record without growing
        // the table.
        QCOMPARE(toRead.games[GameCatalogue::kMaxGames], tJuego{});
        // With no named record, the first fresh one is record 1.
        QCOMPARE(st.games.firstWith(QString()), 1);

        // A reference taken before the table grows stays valid.
        tJuego &firstOne = st.games[1];
        for (int i = 1; i <= 600; ++i)
            st.games.setIdent(i, QStringLiteral("g%1").arg(i));
        firstOne.sNombre = QStringLiteral("kept");
        QCOMPARE(toRead.games[1].sNombre, QStringLiteral("kept"));
        QVERIFY(st.games.inMemory() > 600);
        QVERIFY(st.games.inMemory() < GameCatalogue::kMaxGames);

        // The first fresh record follows the named ones, held in memory or not.
        int blankGame = st.games.inMemory();
        for (int i = 601; i < blankGame; ++i)
            st.games.setIdent(i, QStringLiteral("g%1").arg(i));
        QCOMPARE(st.games.firstWith(QString()), blankGame);
        QCOMPARE(toRead.games[blankGame], tJuego{});

        // A shorter count keeps the records above it as they were.
        st.emu().lCantidad = 10;
        QCOMPARE(st.GetPosOfROM("g11"), 0);
        st.emu().lCantidad = 600;
        QCOMPARE(st.GetPosOfROM("g11"), 11);
        QCOMPARE(st.GetPosOfROM("g600"), 600);
    }

    void clones()
    {
        AppState st;
        // C3's parent is "P", which differs in case from "p".
        fillCatalogue(st, {"p", "c1", "q", "c2", "C3"}, {"", "p", "", "p", "P"});
        // Returns how many clones were marked, here records 2 and 4.
        QCOMPARE(st.SetClonesExisteEnDiscoDuro("p", 2), 2);
        QCOMPARE(st.games[2].iExiste, qint16(2));
        QCOMPARE(st.games[4].iExiste, qint16(2));
        QCOMPARE(st.games[5].iExiste, qint16(0)); // case counts
        QCOMPARE(st.games[1].iExiste, qint16(0)); // parent untouched
        // The empty parent name reaches every parent game.
        QCOMPARE(st.SetClonesExisteEnDiscoDuro("", 1), 2);
        QCOMPARE(st.games[1].iExiste, qint16(1));
        QCOMPARE(st.games[3].iExiste, qint16(1));
        // Same results through an index.
        AppState st2;
        fillCatalogue(st2, {"p", "c1", "q", "c2", "C3"}, {"", "p", "", "p", "P"});
        // The clones index must give the same results; "p"'s clones are records 2 and 4.
        ClonesIndex idx(st2);
        QCOMPARE(st2.SetClonesExisteEnDiscoDuro("p", 2, &idx), 2);
        QCOMPARE(idx.clonesOf("p"), (QList<int>{2, 4}));
        QCOMPARE(st2.SetClonesExisteEnDiscoDuro("none", 2, &idx), 0);
    }

    void nombreDeGrupo()
    {
        AppState st;
        st.groups[1].idGrupo = 0;
        st.groups[1].setName("Todos");
        st.lGruposCantidad = 1;
        // With one group or fewer the name is empty.
        QCOMPARE(st.NombreDeGrupo(0), QString()); // one group or less
        st.groups[2].idGrupo = 5;
        st.groups[2].setName("Shooters");
        st.groups[3].idGrupo = 5;
        st.groups[3].setName(QString(45, 'x'));
        st.lGruposCantidad = 3;
        // Of two rows with id 5 the later one is used, cut to 40 characters.
        QCOMPARE(st.NombreDeGrupo(5), QString(40, 'x')); // the later row, cut to 40
        QCOMPARE(st.NombreDeGrupo(0), QStringLiteral("Todos") + QString(35, ' '));
        // An id held by no row gives an empty name.
        QCOMPARE(st.NombreDeGrupo(7), QString());
    }
};

QTEST_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
