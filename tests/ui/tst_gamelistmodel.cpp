/*
 * Checks GameListModel against GameListLines, which supplies its rows and the expected line texts.
 * catalogue fills an AppState with a handful of games, two of them with a parent name as the extra
 * argument, one titled with non-ASCII letters, and one at index 1234 with every index between
 * marked iExiste -1. The tests load rows from GameListLines::rows and compare the model's texts
 * and index lookups with GameListLines::lines, its match with QAbstractListModel's own, and its
 * signals with QAbstractItemModelTester while SearchBox fills and filters it.
 */
#include "AppState.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "SearchBox.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QtTest>

namespace {
void catalogue(AppState &st)
{
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1);
    TestSupport::putGame(st, 2, "galaga", "Galaga", 2);
    TestSupport::putGame(st, 3, "zaxxon", "Zaxxon", 0);
    TestSupport::putGame(st, 4, "mspacman", "Ms. Pac-Man", 1, 1, "pacman");
    TestSupport::putGame(st, 5, "gallag", "Gallag", 0, 1, "galaga");
    TestSupport::putGame(st, 6, "galaxian", QString::fromUtf16(u"GALAXİAN Ärger"), 1);
    TestSupport::putGame(st, 1234, "late", "Late", 0);
    for (int i = 7; i < 1234; ++i)
        st.games[i].iExiste = -1; // never listed
    st.emu().lCantidad = 1234;
}
} // namespace

class tst_gamelistmodel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linesAndIndices();
    void searchByLetters_data();
    void searchByLetters();
    void checkedByTheTester();
};

void tst_gamelistmodel::linesAndIndices()
{
    AppState st;
    catalogue(st);
    GameListModel m(st);
    // Rows and expected texts come from the same arguments, so row f of the model should show line
    // f.
    m.setRows(GameListLines::rows(st, 0, 4));
    const QStringList expected = GameListLines::lines(st, 0, 4);
    QCOMPARE(m.rowCount(), expected.size());
    for (int f = 0; f < m.rowCount(); ++f) {
        QCOMPARE(m.data(m.index(f)).toString(), expected.at(f));
        // Each line's text carries its game index, which rowIndex reads back; the next check makes
        // sure row undoes gameIndex.
        QCOMPARE(m.gameIndex(f), GameListLines::rowIndex(expected.at(f)));
        QCOMPARE(m.row(m.gameIndex(f)), f);
    }
    QCOMPARE(m.row(7), -1); // not listed
    QCOMPARE(m.row(99999), -1);
    QCOMPARE(m.gameIndex(m.rowCount()), 0);
    m.clearAll();
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.row(1), -1);
}

// The search by typed letters finds the same lines as the baseName class's
// search on the whole line texts, from any start, with and without wrapping.
void tst_gamelistmodel::searchByLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    // Every flag set includes MatchStartsWith; sets without Qt::MatchCaseSensitive compare
    // ignoring case.
    const int lowercased = Qt::MatchStartsWith | Qt::MatchWrap;
    const int caseSensitive = lowercased | Qt::MatchCaseSensitive;
    // kLineBlanks spaces lie between a title and its index in a line text, so the whole-line rows
    // reach into the index digits.
    const QString blanks(GameListLines::kLineBlanks, QLatin1Char(' '));
    QTest::newRow("letters") << "gal" << lowercased;
    QTest::newRow("letters, case") << "Gal" << caseSensitive;
    QTest::newRow("letters, wrong case") << "gAL" << caseSensitive;
    QTest::newRow("no wrap") << "pac" << int(Qt::MatchStartsWith);
    QTest::newRow("clone mark") << "  \\___g" << lowercased;
    QTest::newRow("suffix") << "galaga (alt" << lowercased;
    QTest::newRow("into the blanks") << "Zaxxon (MISSING)   " << lowercased;
    QTest::newRow("whole line") << "Late (MISSING)" + blanks + "1234" << caseSensitive;
    // One digit longer than the line it copies, so no line may match.
    QTest::newRow("past the line") << "Late (MISSING)" + blanks + "12345" << lowercased;
    QTest::newRow("index text") << "Pac-Man" + blanks + "00" << lowercased;
    QTest::newRow("no line") << "q" << lowercased;
    QTest::newRow("folded letters") << QString::fromUtf16(u"galaxi̇an ä") << lowercased;
    QTest::newRow("empty") << "" << lowercased;
}

void tst_gamelistmodel::searchByLetters()
{
    QFETCH(QString, text);
    QFETCH(int, flags);
    AppState st;
    catalogue(st);
    GameListModel m(st);
    m.setRows(GameListLines::rows(st, 0, 4));
    // Each row is tried as the start, once with one hit and once with every hit (-1), and the
    // result must equal the generic match on DisplayRole.
    const Qt::MatchFlags f = Qt::MatchFlags::fromInt(flags);
    for (int from = 0; from < m.rowCount(); ++from)
        for (int hits : {1, -1}) {
            const QModelIndex start = m.index(from);
            // Naming QAbstractListModel::match explicitly skips the model's own override and gives
            // the reference answer.
            QCOMPARE(m.match(start, Qt::DisplayRole, text, hits, f),
                     m.QAbstractListModel::match(start, Qt::DisplayRole, text, hits, f));
        }
}

// Qt's model tester watches the model while the list is filled, refilled
// for another group and view mode, filtered by the search field and emptied.
void tst_gamelistmodel::checkedByTheTester()
{
    AppState st;
    catalogue(st);
    // Putting index 3 again with a different last argument makes rows(st, 2, 4) below yield
    // exactly one line.
    TestSupport::putGame(st, 3, "zaxxon", "Zaxxon", 0, 2);
    GameListModel m(st);
    // In QtTest mode each broken model rule the tester sees fails this test function.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QLineEdit field;
    SearchBox search(st, field, m);

    search.fill(GameListLines::rows(st, 0, 4));
    const int all = m.rowCount();
    QVERIFY(all > 3);
    search.fill(GameListLines::rows(st, 0, 4)); // the same lines again
    search.fill(GameListLines::rows(st, 2, 4)); // one group
    QCOMPARE(m.rowCount(), 1);
    // An empty fill followed by the full one must bring back exactly the first count.
    search.fill(GameListLines::rows(st, 0, 0));
    search.fill(GameListLines::rows(st, 0, 4));
    QCOMPARE(m.rowCount(), all);

    // Setting the field's text reaches the model through SearchBox; gal matches some titles but
    // not all of them.
    field.setText("gal");
    QVERIFY(m.rowCount() > 0 && m.rowCount() < all);
    field.setText("gala");
    field.setText("nothing-has-this");
    QCOMPARE(m.rowCount(), 0);
    field.setText(QString());
    QCOMPARE(m.rowCount(), all);
    // Once the filter is cleared, the default match flags, prefix and case-insensitive, still find
    // the Galaga lines from "Ga".
    QVERIFY(!m.match(m.index(0), Qt::DisplayRole, "Ga").isEmpty());

    search.clearAll();
    QCOMPARE(m.rowCount(), 0);
    // An already empty model is cleared again and an empty row list is set, so the tester also
    // sees these edge cases.
    m.clearAll(); // already empty
    m.setRows(GameListLines::rows(st, 0, 4));
    QCOMPARE(m.rowCount(), all);
    m.setRows({});
    QCOMPARE(m.rowCount(), 0);
}

QTEST_MAIN(tst_gamelistmodel)
#include "tst_gamelistmodel.moc"
