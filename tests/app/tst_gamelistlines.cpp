#include "AppState.h"
#include "GameListLines.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
const QString B110(110, QLatin1Char(' '));


// Parents of every presence, clones of several kinds, two groups.
void catalogue(AppState &st)
{
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1, 1);
    TestSupport::putGame(st, 2, "galaga", "Galaga", 2, 2);
    TestSupport::putGame(st, 3, "zaxxon", "Zaxxon", 0, 1);
    TestSupport::putGame(st, 4, "mspacman", "Ms. Pac-Man", 1, 1, "pacman");   // clone, present
    TestSupport::putGame(st, 5, "puckman", "Puck Man", 0, 2, "pacman");        // clone: absent, other group
    TestSupport::putGame(st, 6, "gallag", "Gallag", -1, 1, "galaga");          // clone with negative presence
    TestSupport::putGame(st, 7, "broken", "Broken", -1, 1);                    // never a parent
    TestSupport::putGame(st, 8, "orphan", "Orphan", 1, 1, "nothere");          // clone of no catalogue game
    TestSupport::putGame(st, 9, "brokenc", "Broken clone", 1, 1, "broken");    // parent never listed
    TestSupport::putGame(st, 10, "amidar", "amidar", 1, 2);                    // lower case sorts by letter
    st.emu().lCantidad = 10;
}
} // namespace

class tst_gamelistlines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowIndices_data();
    void rowIndices();
    void lines_data();
    void lines();
    void equalNamesByIndexText();
    void entryOrder();
    void moreThanFiveThousand();
    void emptyCatalogueLines();
    void missingSuffixInTheLanguage_data();
    void missingSuffixInTheLanguage();
};

void tst_gamelistlines::rowIndices_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("final");
    QTest::newRow("7") << 7 << QStringLiteral("007");
    QTest::newRow("42") << 42 << QStringLiteral("042");
    QTest::newRow("123") << 123 << QStringLiteral("123");
    QTest::newRow("1234") << 1234 << QStringLiteral("1234");
    QTest::newRow("4999") << 4999 << QStringLiteral("4999");
}

void tst_gamelistlines::rowIndices()
{
    QFETCH(int, i);
    QFETCH(QString, final);
    const QString parent = GameListLines::lineParent("Name", " (ALT.DIR)", i);
    QCOMPARE(parent, "Name (ALT.DIR)" + B110 + final);
    const QString clone = GameListLines::lineClone("Clone", i);
    QCOMPARE(clone, "  \\___Clone" + B110 + final);
    QCOMPARE(GameListLines::rowIndex(parent), i);
    QCOMPARE(GameListLines::rowIndex(clone), i);
}

void tst_gamelistlines::lines_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("expected");
    const QString alt = QStringLiteral(" (ALT.DIR)"), no = QStringLiteral(" (MISSING)");
    const QStringList pacman = {"Pac-Man" + B110 + "001", "  \\___Ms. Pac-Man" + B110 + "004",
                                "  \\___Puck Man" + B110 + "005"};
    const QStringList galaga = {"Galaga" + alt + B110 + "002", "  \\___Gallag" + B110 + "006"};
    const QString amidar = "amidar" + B110 + "010";

    QTest::newRow("existing") << 0 << 0 << (QStringList{amidar} + galaga + pacman);
    QTest::newRow("normal dir") << 0 << 1 << (QStringList{amidar} + pacman);
    QTest::newRow("alternate dir") << 0 << 2 << galaga;
    QTest::newRow("non existing") << 0 << 3 << QStringList{"Zaxxon" + no + B110 + "003"};
    QTest::newRow("all") << 0 << 4
                         << (QStringList{amidar} + galaga + pacman +
                             QStringList{"Zaxxon" + no + B110 + "003"});
    QTest::newRow("mode out of range") << 0 << 5 << QStringList{};
    QTest::newRow("negative mode") << 0 << -1 << QStringList{};
    // A group lists its own parents, and their clones whatever their group.
    QTest::newRow("group 1 existing") << 1 << 0 << pacman;
    QTest::newRow("group 2 all") << 2 << 4 << (QStringList{amidar} + galaga);
    QTest::newRow("group without games") << 7 << 4 << QStringList{};
}

void tst_gamelistlines::lines()
{
    QFETCH(int, group);
    QFETCH(int, modo);
    QFETCH(QStringList, expected);
    AppState st;
    catalogue(st);
    QCOMPARE(GameListLines::lines(st, group, modo), expected);
}

void tst_gamelistlines::equalNamesByIndexText()
{
    AppState st;
    for (int i = 1; i <= 12; ++i)
        TestSupport::putGame(st, i, QStringLiteral("g%1").arg(i), QStringLiteral("Other %1").arg(i), -1);
    TestSupport::putGame(st, 5, "same5", "Same", 1);
    TestSupport::putGame(st, 12, "same12", "SAME", 1);
    TestSupport::putGame(st, 3, "clone", "Clone of five", 0, 1, "same5");
    st.emu().lCantidad = 12;
    const QStringList l = GameListLines::lines(st, 0, 0);
    QCOMPARE(l, (QStringList{"SAME" + B110 + "012", "Same" + B110 + "005",
                             "  \\___Clone of five" + B110 + "003"}));
}

// The parents come in the order of their sorting entries, full name + 100
// blanks + the index with a leading blank, compared without regard to case:
// names that are the start of others, blanks and characters below the blank
// after a name, equal names, index texts of different lengths.
void tst_gamelistlines::entryOrder()
{
    const QStringList names = {
        "Pac", "Pac Man", "Pac\tMan", "PAC", "pac ", "Pac!", "Pac-Man", "Pac", "pac", "Pacman",
        QString::fromUtf16(u"Pác"), QString::fromUtf16(u"ÄRGER"), QString::fromUtf16(u"ärger"),
        "Zoo", "", " ", "Pac" + QString(100, QLatin1Char(' ')), "Pac" + QString(101, QLatin1Char(' ')) + "2",
        "10-Yard Fight", "1942", "~tilde", QString::fromUtf16(u"\U0001F600 smile"), "Pac"};
    AppState st;
    // Indexes of one, two and three digits and more, so that their texts
    // order equal names differently from their values.
    QList<int> rowIndices;
    for (int k = 0; k < names.size(); ++k)
        rowIndices << (k < 9 ? k + 1 : k < 18 ? 10 * k : 100 * k);
    for (int k = 0; k < names.size(); ++k)
        TestSupport::putGame(st, rowIndices.at(k), QStringLiteral("g%1").arg(k), names.at(k), 1);
    st.emu().lCantidad = rowIndices.last();

    std::vector<std::pair<QString, int>> entries;
    for (int i : rowIndices)
        entries.emplace_back((st.games[i].sNombre + QString(100, QLatin1Char(' ')) + QLatin1Char(' ') +
                               QString::number(i)).toCaseFolded(), i);
    std::sort(entries.begin(), entries.end());
    QStringList expected;
    for (const auto &e : entries)
        expected << GameListLines::lineParent(st.games[e.second].sNombre, QString(), e.second);
    QCOMPARE(GameListLines::lines(st, 0, 0), expected);
}

// The list is not cut at the classic catalogue's size.
void tst_gamelistlines::moreThanFiveThousand()
{
    AppState st;
    const int n = 6000;
    for (int i = 1; i <= n; ++i)
        TestSupport::putGame(st, i, QStringLiteral("g%1").arg(i), QStringLiteral("Game %1").arg(i), 1, 1,
                              i % 3 == 0 ? QStringLiteral("g%1").arg(i - 1) : QString());
    st.emu().lCantidad = n;
    const std::vector<GameListLines::Row> f = GameListLines::rows(st, 0, 0);
    QCOMPARE(int(f.size()), n);
    const auto last = std::find_if(f.begin(), f.end(), [](const GameListLines::Row &l) { return l.gameIndex == n; });
    QVERIFY(last != f.end());
    QCOMPARE(last->kind, GameListLines::Kind::Clone);
    QCOMPARE((last - 1)->gameIndex, n - 1);
    QCOMPARE(GameListLines::rowIndex(GameListLines::text(st, *last)), n);
}

void tst_gamelistlines::emptyCatalogueLines()
{
    AppState st;
    QVERIFY(GameListLines::lines(st, 0, 4).isEmpty());
    QCOMPARE(GameListLines::countText(0), QStringLiteral(" 0"));
    QCOMPARE(GameListLines::countText(57), QStringLiteral(" 57"));
}

// The line of a game not found says so in the interface language; the
// Spanish list keeps its own words, as does a language the program lacks.
void tst_gamelistlines::missingSuffixInTheLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("line");
    QTest::newRow("en") << 0 << "Zaxxon (MISSING)" + B110 + "003";
    QTest::newRow("es") << 1 << "Zaxxon (NO EXISTE)" + B110 + "003";
    QTest::newRow("ast") << 2 << "Zaxxon (NUN ESISTE)" + B110 + "003";
    QTest::newRow("other") << 7 << "Zaxxon (NO EXISTE)" + B110 + "003";
}

void tst_gamelistlines::missingSuffixInTheLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, line);
    AppState st;
    catalogue(st);
    st.iLenguaje = lang;
    QCOMPARE(GameListLines::lines(st, 0, 3), QStringList{line});
    QCOMPARE(GameListLines::suffix(GameListLines::Kind::ParentAltDir, lang), QStringLiteral(" (ALT.DIR)"));
}

QTEST_MAIN(tst_gamelistlines)
#include "tst_gamelistlines.moc"
