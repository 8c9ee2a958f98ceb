/*
 * Checks the search words of the game list against a fixed fixture: `load` reads a machine list
 * and a catver.ini into an `AppState`, then registers fifteen games in a set catalogue order with
 * their titles and parents. `find_data`/`find` run each filter word through `FindCommand::find`
 * and compare the short names printed in list order. Other tests cover words that are refused and
 * the text that explains them, which match comes first, and lists where filter words are plain
 * words. They also cover the settings' group and view mode, missing genre or detail data, and the
 * favourites file.
 */
#include "AppState.h"
#include "CategoryIni.h"
#include "FindCommand.h"
#include "GameListLines.h"
#include "GameSearch.h"
#include "ListXmlReader.h"
#include "SearchQuery.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Problem = SearchTexts::Problem;
// Registered so that `problems_data` can hold a `Problem` in a QTest data column;
// `addColumn<Problem>` needs a metatype.
Q_DECLARE_METATYPE(SearchTexts::Problem)

namespace {

QString dataFile(const QString &name)
{
    // `TARVEL_TEST_DATA` is joined by literal concatenation, so it must expand to a string literal
    // naming the data directory.
    return QStringLiteral(TARVEL_TEST_DATA "/search/") + name;
}

QByteArray readData(const QString &name)
{
    QFile f(dataFile(name));
    // A file that cannot be opened gives an empty array here rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture's machines as a current MAME's catalogue: every game present,
// the clones under their parents in the list's order.
void load(AppState &st)
{
    // The reader fills both the machine details and `st.traits`, which the filters and
    // `traitsFromTheList` read.
    ListXmlReader reader(st.details, &st.traits);
    reader.feed(readData(QStringLiteral("listxml.xml")));
    // A failed `QVERIFY` returns only from `load`, so the calling test goes on with whatever was
    // read and reports the failure.
    QVERIFY(reader.finish());
    st.categories = CategoryIni::parse(readData(QStringLiteral("catver.ini")));
    // This order is the catalogue order that every expected list follows; a non-empty second name
    // makes the game a clone of that parent, so pacmanh and pacman sit under puckman.
    const QList<std::pair<const char *, const char *>> games = {
        {"asteroid", ""}, {"centiped", ""}, {"chessu", ""}, {"dkongco", ""}, {"dkong", ""},
        {"dkongjr", ""},  {"elcgame", ""},  {"lethalen", ""}, {"mystery", ""}, {"oldgame", ""},
        {"outrun", ""},   {"puckman", ""},  {"pacmanh", "puckman"}, {"pacman", "puckman"}, {"sf2", ""},
    };
    QHash<QString, QString> names = {
        {"asteroid", "Asteroids (rev 4)"}, {"centiped", "Centipede (revision 4)"}, {"chessu", "Chess Unit"},
        {"dkongco", "Donkey Kong (Coleco hack)"}, {"dkong", "Donkey Kong (US set 1)"},
        {"dkongjr", "Donkey Kong Junior (US)"}, {"elcgame", "Electro Race"},
        {"lethalen", "Lethal Enforcers (ver UAE)"}, {"mystery", "Mystery Game (prototype)"},
        {"oldgame", "Old Thing"}, {"outrun", "Out Run (sitdown/upright, Rev B)"},
        {"puckman", "Puck Man (Japan set 1)"}, {"pacmanh", "Pac-Man (Hearts hack)"},
        {"pacman", "Pac-Man (Midway)"}, {"sf2", "Street Fighter II: The World Warrior (World 910522)"},
    };
    // Records are numbered from 1, so the fifteen games take records 1 to 15.
    int i = 0;
    for (const auto &[ident, parent] : games) {
        ++i;
        // Only record 15, sf2, gets 2 where the others get 1; `groupAndViewMode` relies on this
        // when it selects group 2 and expects sf2 alone.
        TestSupport::putGame(st, i, ident, names.value(ident), 1, i == 15 ? 2 : 1, parent);
    }
    // Setting the count to 15 makes every registered record reachable by look-ups.
    st.emu().lCantidad = i;
    // Filter words apply only with a current MAME's lists; `classicListsKeepPlainWords` clears
    // this flag to show the other behaviour.
    st.mameIsCurrent = true;
}

} // namespace

class tst_searchfilters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void traitsFromTheList();
    void find_data();
    void find();
    void problems_data();
    void problems();
    void bestMatchFirst_data();
    void bestMatchFirst();
    void classicListsKeepPlainWords();
    void groupAndViewMode();
    void missingGenres();
    void favouritesFile();
};

// What the list says of a machine's controls, screen and driver is kept,
// and reads back from the file as it was written.
void tst_searchfilters::traitsFromTheList()
{
    AppState st;
    load(st);
    QCOMPARE(st.traits.size(), 16); // the device too
    const MachineTraits::Traits *t = st.traits.find("outrun");
    QVERIFY(t);
    QCOMPARE(t->controls, QStringLiteral("paddle pedal"));
    QCOMPARE(t->players, quint8(1));
    t = st.traits.find("dkong");
    QCOMPARE(t->rotate, qint16(270)); // the first screen's
    QCOMPARE(t->screen, QStringLiteral("raster"));
    QCOMPARE(t->controls, QStringLiteral("joy4"));
    QCOMPARE(st.traits.find("oldgame")->controls, QStringLiteral("doublejoy8"));
    QCOMPARE(st.traits.find("chessu")->rotate, MachineTraits::kNoScreen);
    QCOMPARE(st.traits.find("sf2")->buttons, quint8(6));
    QCOMPARE(st.traits.find("lethalen")->savestate, QStringLiteral("unsupported"));
    QCOMPARE(st.categories.value("dkong"), QStringLiteral("Platform / Climb"));
    QVERIFY(!st.categories.contains("mystery")); // another section

    // Round trip: parsing the written text and writing it again must give the same bytes, and a
    // trait must survive the trip.
    MachineTraits back;
    QVERIFY(back.parse(st.traits.toText()));
    QCOMPARE(back.toText(), st.traits.toText());
    QCOMPARE(back.find("centiped")->controls, QStringLiteral("trackball"));
}

void tst_searchfilters::find_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("expected"); // short names in list order
    QTest::newRow("players exactly") << "players:2"
        << QStringList{"asteroid", "centiped", "dkong", "dkongjr", "lethalen", "puckman", "pacmanh", "pacman", "sf2"};
    QTest::newRow("players at least") << "players:>=2"
        << QStringList{"asteroid", "centiped", "dkong", "dkongjr", "elcgame", "lethalen", "oldgame",
                       "puckman", "pacmanh", "pacman", "sf2"};
    QTest::newRow("players range") << "players:3-4" << QStringList{"elcgame", "oldgame"};
    QTest::newRow("players more than") << "players:>2" << QStringList{"elcgame", "oldgame"};
    QTest::newRow("buttons at most") << "buttons:<=3"
        << QStringList{"centiped", "chessu", "dkongco", "dkong", "dkongjr", "elcgame", "lethalen", "mystery",
                       "oldgame", "outrun", "puckman", "pacmanh", "pacman"};
    QTest::newRow("buttons fewer than") << "buttons:<1" << QStringList{"chessu", "puckman", "pacmanh", "pacman"};
    QTest::newRow("8-way joystick") << "control:joy8" << QStringList{"dkongco", "sf2"};
    QTest::newRow("any joystick") << "control:joy"
        << QStringList{"dkongco", "dkong", "dkongjr", "mystery", "puckman", "pacmanh", "pacman", "sf2"};
    QTest::newRow("2-way joystick") << "control:joy2" << QStringList{"mystery"};
    QTest::newRow("double joystick") << "control:doublejoy8" << QStringList{"oldgame"};
    QTest::newRow("trackball") << "control:trackball" << QStringList{"centiped"};
    QTest::newRow("pedal") << "control:pedal" << QStringList{"outrun"};
    QTest::newRow("lightgun") << "control:lightgun" << QStringList{"lethalen"};
    QTest::newRow("dial") << "control:dial" << QStringList{"elcgame"};
    // Keys match in any case, as the capitalised HORIZONTAL row shows; chessu has no screen and
    // appears in neither row.
    QTest::newRow("vertical") << "vertical"
        << QStringList{"centiped", "dkongco", "dkong", "dkongjr", "puckman", "pacmanh", "pacman"};
    // A machine without a screen is neither.
    QTest::newRow("horizontal") << "HORIZONTAL"
        << QStringList{"asteroid", "elcgame", "lethalen", "mystery", "oldgame", "outrun", "sf2"};
    QTest::newRow("status") << "status:good"
        << QStringList{"asteroid", "centiped", "chessu", "dkong", "dkongjr", "elcgame", "outrun", "puckman",
                       "pacmanh", "pacman", "sf2"};
    QTest::newRow("status preliminary") << "status:preliminary" << QStringList{"mystery"};
    // oldgame alone emulates well while its overall status is not good.
    QTest::newRow("emulation") << "emulation:good -status:good" << QStringList{"oldgame"};
    QTest::newRow("savestate") << "savestate:unsupported" << QStringList{"dkongco", "lethalen", "mystery", "oldgame"};
    QTest::newRow("screen") << "screen:vector" << QStringList{"asteroid"};
    QTest::newRow("lcd") << "screen:lcd" << QStringList{"oldgame"};
    QTest::newRow("coins") << "coins:4" << QStringList{"elcgame"};
    // "198?" is somewhere in the eighties, but not surely in 1985; "19??" in no decade.
    const QStringList eighties{"centiped", "chessu", "dkongco", "dkong", "dkongjr", "elcgame", "mystery",
                               "outrun", "puckman", "pacmanh", "pacman"};
    QTest::newRow("decade") << "year:1980-1989" << eighties;
    // A `?` in a year stands for any digit, so "198?" finds the same games as the explicit
    // 1980-1989 range.
    QTest::newRow("decade with ?") << "year:198?" << eighties;
    QTest::newRow("one year") << "year:1985" << QStringList{"elcgame"};
    QTest::newRow("century") << "year:19??"
        << QStringList{"asteroid", "centiped", "chessu", "dkongco", "dkong", "dkongjr", "elcgame", "lethalen",
                       "mystery", "oldgame", "outrun", "puckman", "pacmanh", "pacman", "sf2"};
    QTest::newRow("from a year") << "year:>=1990" << QStringList{"lethalen", "sf2"};
    QTest::newRow("maker") << "maker:nintendo" << QStringList{"dkong", "dkongjr"};
    QTest::newRow("maker, accent ignored") << "maker:electro" << QStringList{"chessu", "elcgame"}; // Electronics too
    // `fromUtf16` keeps the accented capital; the key in capitals and the accented maker must
    // still match.
    QTest::newRow("maker, accent typed") << QString::fromUtf16(u"MAKER:ÉLECTRO-coin") << QStringList{"elcgame"};
    QTest::newRow("genre") << "genre:shooter" << QStringList{"asteroid", "centiped", "lethalen"};
    QTest::newRow("genre, mature left out") << "genre:shooter -genre:mature" << QStringList{"asteroid", "centiped"};
    QTest::newRow("genre, first line wins") << "genre:climb" << QStringList{"dkong", "dkongjr"};
    // A clone found alone is printed without its parent.
    QTest::newRow("clone alone") << "maker:midway" << QStringList{"pacman"};
    // Words combine by AND, and a leading dash excludes: the vertical two-player games minus the
    // hacks.
    QTest::newRow("combined") << "players:2 vertical -maker:hack"
        << QStringList{"centiped", "dkong", "dkongjr", "puckman", "pacman"};
    QTest::newRow("with plain words") << "kong -junior" << QStringList{"dkongco", "dkong"};
    QTest::newRow("plain word and filter") << "man control:joy4" << QStringList{"puckman", "pacmanh", "pacman"};
    // An excluded filter keeps exactly the games that fail it, here those with more than two
    // players.
    QTest::newRow("excluded filter") << "-players:<=2" << QStringList{"elcgame", "oldgame"};
    QTest::newRow("nothing") << "players:9" << QStringList{};
    // The favourites are the two games that `find` toggles on before searching; the "favorites"
    // spelling is accepted too.
    QTest::newRow("favourites") << "favourites" << QStringList{"dkong", "pacman"};
    QTest::newRow("favourites, one player") << "-players:2 favorites" << QStringList{};
    // Splitting on spaces gives a lone "-" word, which excludes nothing, so only "sf2" decides the
    // result.
    QTest::newRow("a dash alone") << "- sf2" << QStringList{"sf2"};
}

void tst_searchfilters::find()
{
    QFETCH(QString, words);
    QFETCH(QStringList, expected);
    AppState st;
    load(st);
    QStringList names;
    QString problem;
    // Toggled in the reverse of catalogue order; the output still lists dkong before pacman.
    st.favourites.toggle("pacman");
    st.favourites.toggle("dkong");
    // Words are split on single spaces only; `true` asks for all games, bypassing the group and
    // view mode that `groupAndViewMode` tests.
    const int exit = FindCommand::find(st, words.split(u' '), true, names, problem);
    QCOMPARE(problem, QString());
    QCOMPARE(names, expected);
    // An empty expected list must give `NothingFound`, any other must give `Found`; a valid search
    // leaves `problem` empty.
    QCOMPARE(exit, expected.isEmpty() ? int(FindCommand::NothingFound) : int(FindCommand::Found));
}

void tst_searchfilters::problems_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("word");
    QTest::newRow("unknown key") << "pac colour:red" << Problem::UnknownKey << "colour:red";
    // The reported word keeps its leading dash.
    QTest::newRow("excluded unknown key") << "-colour:red" << Problem::UnknownKey << "-colour:red";
    QTest::newRow("not a number") << "players:many" << Problem::BadValue << "players:many";
    QTest::newRow("empty value") << "buttons:" << Problem::BadValue << "buttons:";
    QTest::newRow("upside-down range") << "players:4-2" << Problem::BadValue << "players:4-2";
    QTest::newRow("status") << "status:great" << Problem::BadValue << "status:great";
    QTest::newRow("year") << "year:19x0" << Problem::BadValue << "year:19x0";
    QTest::newRow("control") << "control:wheel" << Problem::BadValue << "control:wheel";
    QTest::newRow("screen") << "screen:round" << Problem::BadValue << "screen:round";
    // With several bad words, only the first is reported.
    QTest::newRow("the first is told") << "players:x status:y" << Problem::BadValue << "players:x";
}

void tst_searchfilters::problems()
{
    QFETCH(QString, words);
    QFETCH(Problem, problem);
    QFETCH(QString, word);
    AppState st;
    load(st);
    // Builds the query through `GameSearch::words`, a different path from `FindCommand`'s split,
    // so both must agree on the problem.
    const SearchQuery q = GameSearch::query(st, GameSearch::words(words));
    QCOMPARE(q.problem(), problem);
    QCOMPARE(q.problemWord(), word);
    // The window's list and the command line say why nothing is found.
    QStringList names;
    QString text;
    // A bad word ends the command with `BadWord`, prints no names, and its text names the word.
    QCOMPARE(FindCommand::find(st, words.split(u' '), true, names, text), int(FindCommand::BadWord));
    QVERIFY(names.isEmpty());
    QVERIFY2(text.contains(word), qPrintable(text));
    // Languages 1 and 2 each need their own non-empty text, distinct from language 0's.
    for (qint32 lang : {1, 2})
        QVERIFY(!SearchTexts::problem(lang, problem, word).isEmpty()
                && SearchTexts::problem(lang, problem, word) != SearchTexts::problem(0, problem, word));
}

void tst_searchfilters::bestMatchFirst_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("first");
    // A typed short name first, though another game comes earlier in the list.
    QTest::newRow("short name") << "dkong" << "dkong";
    // The clone, not the hack listed before it.
    QTest::newRow("no hack first") << "pac man" << "pacman";
    // A parent before its clones.
    QTest::newRow("parent first") << "namco" << "puckman";
    // With filters alone the earliest matching game wins: dkongco at 4 is joy8, so dkong at 5 is
    // the first joy4.
    QTest::newRow("list order otherwise") << "control:joy4" << "dkong";
}

void tst_searchfilters::bestMatchFirst()
{
    QFETCH(QString, words);
    QFETCH(QString, first);
    AppState st;
    load(st);
    GameSearch search;
    // The search works on display rows built from the catalogue; `filter` returns the matching
    // rows and sets `at` to the best match's position among them.
    search.setRows(GameListLines::rows(st, 0, 4));
    SearchQuery q = GameSearch::query(st, GameSearch::words(words));
    int at = -1;
    const std::vector<GameListLines::Row> rows = search.filter(st, q, &at);
    // `at` stays -1 if nothing was chosen, which would make the indexing below invalid.
    QVERIFY(at >= 0);
    // A row's `gameIndex` is the catalogue record number, used to read the short name.
    QCOMPARE(st.games[rows[size_t(at)].gameIndex].sIdent, first);
}

// With classic lists a word is a word: no filters, no problems, list order.
void tst_searchfilters::classicListsKeepPlainWords()
{
    AppState st;
    load(st);
    // Classic lists: filter words are not recognised.
    st.mameIsCurrent = false;
    for (const char *w : {"players:2", "colour:red", "vertical"}) {
        const SearchQuery q = GameSearch::query(st, GameSearch::words(QString::fromLatin1(w)));
        QCOMPARE(q.problem(), Problem::None);
        // Even an unknown key gives no problem and no filter.
        QVERIFY(q.filters().empty());
    }
    GameSearch search;
    search.setRows(GameListLines::rows(st, 0, 4));
    int at = -1;
    // dkongco at 4 precedes dkong at 5, so with classic lists the typed short name does not jump
    // ahead as it does in `bestMatchFirst`.
    const std::vector<GameListLines::Row> rows = search.filter(st, GameSearch::words(QStringLiteral("dkong")), &at);
    QCOMPARE(st.games[rows[size_t(at)].gameIndex].sIdent, QStringLiteral("dkongco"));
}

// The group and view mode of the settings, unless all are asked for.
void tst_searchfilters::groupAndViewMode()
{
    AppState st;
    load(st);
    // Group 2 is given id 2 and made the current group, with view mode 4 from the settings.
    st.groups[2].idGrupo = 2;
    st.lGrupoEnCurso = 2; // sf2 alone
    st.lVisualizarLista = 4;
    QStringList names;
    QString problem;
    // With `false` the settings apply, so of the two-player games only sf2, in group 2, is found.
    QCOMPARE(FindCommand::find(st, {"players:2"}, false, names, problem), int(FindCommand::Found));
    QCOMPARE(names, QStringList{"sf2"});
    names.clear();
    QCOMPARE(FindCommand::find(st, {"control:joy4"}, false, names, problem), int(FindCommand::NothingFound));
    // Asking for all games finds the five joy4 games: dkong, dkongjr, puckman, pacmanh and pacman.
    QCOMPARE(FindCommand::find(st, {"control:joy4"}, true, names, problem), int(FindCommand::Found));
    QCOMPARE(names.size(), 5);
}

// A genre asked for without a catver.ini says so instead of finding nothing.
void tst_searchfilters::missingGenres()
{
    AppState st;
    load(st);
    // With no categories a genre word is reported as `NoGenres` instead of matching nothing.
    st.categories.clear();
    const SearchQuery q = GameSearch::query(st, GameSearch::words(QStringLiteral("genre:shooter")));
    QCOMPARE(q.problem(), Problem::NoGenres);
    QCOMPARE(q.problemWord(), QStringLiteral("genre:shooter"));
    // Clearing details and traits makes any filter word a `NoDetails` problem; the plain word
    // "pac" is none, so the reported word is "-vertical" with its dash.
    st.details.clear();
    st.traits.clear();
    const SearchQuery none = GameSearch::query(st, {QStringLiteral("pac"), QStringLiteral("-vertical")});
    QCOMPARE(none.problem(), Problem::NoDetails);
    QCOMPARE(none.problemWord(), QStringLiteral("-vertical"));
}

// The favourites' file: written in catalogue order, read back; a missing
// file is no favourites, blank lines and repeats are passed over.
void tst_searchfilters::favouritesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(Favourites::kFileName);
    Favourites f;
    // Reading a file that does not exist succeeds and leaves no favourites.
    QVERIFY(f.read(path));
    QVERIFY(f.isEmpty());
    QVERIFY(f.toggle("sf2"));
    QVERIFY(f.toggle("dkong"));
    // `toggle` returns true when it adds and false when it removes, so zzz ends up absent.
    QVERIFY(f.toggle("zzz"));
    QVERIFY(!f.toggle("zzz"));
    QVERIFY(f.toggle("aaa")); // in no catalogue: after the others
    // Written in the order of the given catalogue list, with names not in it, here aaa, last;
    // pacman is not a favourite and is not written. Lines end in CR LF.
    QVERIFY(f.write(path, {"dkong", "pacman", "sf2"}));
    QCOMPARE(TestSupport::readFile(path), QByteArray("dkong\r\nsf2\r\naaa\r\n"));
    // On reading, spaces are trimmed, blank lines skipped and the repeated dkong counted once,
    // giving 2.
    TestSupport::writeFile(path, "dkong\n\n  sf2 \r\ndkong\n");
    QVERIFY(f.read(path));
    QCOMPARE(f.size(), 2);
    QVERIFY(f.contains("sf2"));
    // A file that cannot be written leaves the old one.
    QVERIFY(!f.write(dir.filePath("none/favourites.txt"), {}));
}

// The moc include is needed because the `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(tst_searchfilters)
#include "tst_searchfilters.moc"
