// Times the main window's game list at the size of today's MAME: making the
// list's lines (parents in name order, each with its clones), filling the
// list view as the window does (drawn on screen), the same fill the way the
// list was filled when it held one item per line (for comparison, in the same
// run), and keystrokes in the search field: the list refilled through the
// typed words, the first game found made current and drawn. With --xml
// (MAME's -listxml) the lists are today's MAME's: the machines' details and
// traits come from it, and filter changes in the search field are timed too
// ("players:2" to "players:2 vertical" and so on); --catver adds genres, and
// every --count TEXT prints how many games (not devices, BIOS sets or what
// MAME cannot run) those words find, with the group and view mode ignored.
//
//   tarvel_list_bench [--games N] [--lists DIR] [--details FILE] [--xml FILE] [--catver FILE]
//                     [--count TEXT]... [--type TEXT] [--runs N]
//
// Without --lists the catalogue is synthetic (N games, 45,000 by default,
// 40 % clones); with --lists it is read from a listfull.txt and listclones.txt
// written by MAME (-listfull, -listclones); --details adds a listinfo.txt, so
// that the search also looks at makers and years. Every game is listed (view
// mode "All games"); the window is drawn on the offscreen platform unless a
// display is named in QT_QPA_PLATFORM. TEXT ("street fighter" by default) is
// typed letter by letter; each step is run N times (9 by default).

#include "AppState.h"
#include "CategoryIni.h"
#include "FindCommand.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "GameSearch.h"
#include "ListXmlReader.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "w_mame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {


class SilentMessenger : public Messenger
{
public:
    Answer display(const QString &text, const QString &, Buttons, bool, Answer d) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return d;
    }
};

struct Figures {
    double minimum, median, maximum;
};
Figures figures(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2], t.back()};
}
double clock(const std::function<void()> &f)
{
    QElapsedTimer r;
    r.start();
    f();
    return double(r.nsecsElapsed()) / 1e6;
}
void report(const char *what, const Figures &c)
{
    std::printf("%-46s min %7.2f  median %7.2f  max %7.2f ms\n", what, c.minimum, c.median, c.maximum);
}

// Presence, group and view as a user's catalogue would have them: most games
// present, some only as zips, the rest missing.
void setPresence(AppState &st, int n)
{
    QRandomGenerator random(12345);
    for (int i = 1; i <= n; ++i) {
        const quint32 r = random.bounded(10u);
        st.games[i].iExiste = qint16(r < 6 ? 1 : r < 7 ? 2 : 0);
    }
}

void synthetic(AppState &st, int n)
{
    static const char *const words[] = {"Space", "Dragon", "Ninja", "Galaxy", "Pac", "Street", "Fighter",
                                           "Turbo", "Super", "Mega", "Attack", "Force", "Legend", "Quest",
                                           "Racer", "Blaster", "Kid", "Warrior", "Castle", "Robo"};
    QRandomGenerator random(54321);
    std::vector<int> parents;
    for (int i = 1; i <= n; ++i) {
        QString ident = QStringLiteral("g%1").arg(i);
        QString name;
        for (int k = 0, m = 1 + int(random.bounded(4u)); k < m; ++k)
            name += QLatin1String(words[random.bounded(20u)]) + QLatin1Char(' ');
        name += QLatin1Char('(') + ident + QLatin1Char(')');
        tJuego j;
        j.sNombre = name;
        if (!parents.empty() && random.bounded(10u) < 4)
            j.sClonDe = st.games[parents[random.bounded(quint32(parents.size()))]].sIdent;
        else
            parents.push_back(i);
        j.sIdent = ident;
        st.games.assign(i, j);
    }
    st.emu().lCantidad = n;
}

QList<QByteArray> linesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<QByteArray> l = f.readAll().split('\n');
    if (!l.isEmpty())
        l.removeFirst(); // the heading
    return l;
}

// MAME's own lists: short name and quoted description; clone and parent.
void fromLists(AppState &st, const QString &dir)
{
    QHash<QByteArray, QByteArray> parentOf;
    for (const QByteArray &l : linesOf(dir + QStringLiteral("/listclones.txt"))) {
        const QList<QByteArray> c = l.simplified().split(' ');
        if (c.size() >= 2)
            parentOf.insert(c.at(0), c.at(1));
    }
    int n = 0;
    for (QByteArray l : linesOf(dir + QStringLiteral("/listfull.txt"))) {
        l = l.trimmed();
        const qsizetype blank = l.indexOf(' ');
        const qsizetype a = l.indexOf('"'), b = l.lastIndexOf('"');
        if (blank <= 0 || a < 0 || b <= a)
            continue;
        tJuego j;
        const QByteArray shortName = l.left(blank);
        j.sIdent = QString::fromLatin1(shortName);
        j.sNombre = QString::fromUtf8(l.mid(a + 1, b - a - 1));
        j.sClonDe = QString::fromLatin1(parentOf.value(shortName));
        st.games.assign(++n, j);
    }
    st.emu().lCantidad = n;
}

void pressKey(QWidget *w, int key, const QString &text)
{
    QKeyEvent below(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &below);
    QKeyEvent above(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &above);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int games = 45000, rounds = 9;
    QString lists, details, xml, catver, words = QStringLiteral("street fighter");
    QStringList counts;
    for (int k = 1; k + 1 < args.size(); ++k) {
        if (args.at(k) == QLatin1String("--games"))
            games = args.at(k + 1).toInt();
        else if (args.at(k) == QLatin1String("--lists"))
            lists = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--details"))
            details = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--type"))
            words = args.at(k + 1).toLower();
        else if (args.at(k) == QLatin1String("--xml"))
            xml = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--catver"))
            catver = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--count"))
            counts.append(args.at(k + 1));
        else if (args.at(k) == QLatin1String("--runs"))
            rounds = qMax(1, args.at(k + 1).toInt());
    }

    QTemporaryDir dir;
    AppState st;
    st.setDefaults();
    st.sRutaInicial = dir.path();
    st.MostrarImagen = 0;
    if (lists.isEmpty())
        synthetic(st, games);
    else
        fromLists(st, lists);
    setPresence(st, st.count());
    st.emu().lEncontrados = st.count();
    if (!details.isEmpty() && !st.details.read(details))
        qFatal("cannot read the details in %s", qPrintable(details));
    if (!xml.isEmpty()) {
        QFile f(xml);
        ListXmlReader reader(st.details, &st.traits);
        if (!f.open(QIODevice::ReadOnly) || !reader.read(f))
            qFatal("cannot read the list in %s", qPrintable(xml));
        st.mameIsCurrent = true;
        // The catalogue holds games only, as an import leaves it.
        int n = 0;
        for (int i = 1; i <= st.count(); ++i)
            if (!st.details.leftOut(st.games[i].sIdent))
                st.games.assign(++n, st.games[i]);
        st.emu().lCantidad = n;
        setPresence(st, n);
        st.emu().lEncontrados = n;
    }
    if (!catver.isEmpty()) {
        QFile f(catver);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(catver));
        st.categories = CategoryIni::parse(f.readAll());
    }
    for (const QString &c : std::as_const(counts)) {
        QStringList names;
        QString problem;
        const int exit = FindCommand::find(st, c.split(QLatin1Char(' ')), true, names, problem);
        std::printf("count \"%s\": %lld%s%s\n", qPrintable(c), qlonglong(names.size()),
                    exit == FindCommand::BadWord ? " - " : "", qPrintable(problem));
    }
    st.lVisualizarLista = 4;
    st.lGrupoEnCurso = 0;
    st.lJuegoActual = 1;

    SettingsStore settings(dir.filePath(QStringLiteral("Tarvel.ini")));
    SilentMessenger msg;
    w_mame w(st, settings, msg);
    w.PonIdioma(0);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.LlenaListaJuegos();
    w.SeleccionaJuego(1);
    QApplication::processEvents();
    const int lines = w.gameModel().count();
    std::printf("%d games, %d lines in view mode \"All games\"%s\n", st.count(), lines,
                st.details.isEmpty() ? "" : ", with machine details");

    std::vector<double> tLines, tModel, tItems, tMode0;
    QListWidget items;
    items.setUniformItemSizes(true);
    items.resize(w.findChild<QListView *>(QStringLiteral("lb_juegos"))->size());
    items.show();
    for (int v = 0; v < rounds; ++v) {
        tLines.push_back(clock([&] { (void)GameListLines::rows(st, 0, 4); }));
        tModel.push_back(clock([&] {
            w.LlenaListaJuegos();
            QApplication::processEvents();
        }));
        // One item per line, and the index of each line read back from its text.
        tItems.push_back(clock([&] {
            const QStringList l = GameListLines::lines(st, 0, 4);
            items.clear();
            items.addItems(l);
            QHash<qint32, int> rowOf;
            rowOf.reserve(l.size());
            for (int f = 0; f < l.size(); ++f)
                rowOf.insert(GameListLines::rowIndex(l.at(f)), f);
            QApplication::processEvents();
        }));
        st.lVisualizarLista = 0;
        tMode0.push_back(clock([&] {
            w.LlenaListaJuegos();
            QApplication::processEvents();
        }));
        st.lVisualizarLista = 4;
    }
    items.hide();
    w.activateWindow();
    QApplication::processEvents();
    const Figures cModel = figures(tModel), cItems = figures(tItems);
    report("list lines (order and clones)", figures(tLines));
    report("list fill, model and view, drawn", cModel);
    report("list fill, one item per line, drawn", cItems);
    std::printf("%-46s %.1f (medians)\n", "  one item per line / model and view", cItems.median / cModel.median);
    report("list fill, view mode \"Existing games\"", figures(tMode0));

    // The search alone: the games' texts folded (once per list), then one
    // word looked for in all of them.
    std::vector<double> tFold, tFilter;
    const QStringList first{words.left(1)};
    for (int v = 0; v < rounds; ++v) {
        GameSearch b;
        b.setRows(GameListLines::rows(st, 0, 4));
        tFold.push_back(clock([&] { (void)b.filter(st, first); }));
        tFilter.push_back(clock([&] { (void)b.filter(st, first); }));
    }
    report("search: texts folded and a letter looked for", figures(tFold));
    report("search: a letter looked for", figures(tFilter));

    // Keystrokes in the search field, each until the list is refilled, the
    // first game found is current and the window is drawn.
    QLineEdit *field = w.findChild<QLineEdit *>(QStringLiteral("searchField"));
    std::vector<double> tFocus, tFirst, tNext, tNothing, tErase;
    int foundCount = 0;
    for (int v = 0; v < rounds; ++v) {
        // A new list: its games' texts are folded when the field takes the focus.
        w.findChild<QListView *>(QStringLiteral("lb_juegos"))->setFocus();
        w.LlenaListaJuegos();
        QApplication::processEvents();
        tFocus.push_back(clock([&] {
            field->setFocus();
            QApplication::processEvents();
        }));
        for (int k = 0; k < words.size(); ++k) {
            const QChar c = words.at(k);
            const double t = clock([&] {
                const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space)
                                : c.isLetter() ? Qt::Key_A + (c.unicode() - u'a') : int(c.unicode());
                pressKey(field, key, QString(c));
                QApplication::processEvents();
            });
            // A blank after a word changes no word: the list stays as it is.
            if (c != QLatin1Char(' '))
                (k == 0 ? tFirst : tNext).push_back(t);
        }
        foundCount = w.gameModel().count();
        tNothing.push_back(clock([&] {
            pressKey(field, Qt::Key_Q, QStringLiteral("q"));
            QApplication::processEvents();
        }));
        if (v == 0)
            std::printf("typed \"%s\": %d lines; \"%sq\": %d lines\n", qPrintable(words), foundCount,
                        qPrintable(words), w.gameModel().count());
        tErase.push_back(clock([&] {
            field->clear();
            QApplication::processEvents();
        }));
    }
    report("search field focused (texts folded)", figures(tFocus));
    report("keystroke, the first", figures(tFirst));
    report("keystroke, later ones", figures(tNext));
    report("keystroke that finds nothing", figures(tNothing));
    report("field cleared (the whole list back)", figures(tErase));

    if (!st.mameIsCurrent)
        return 0;
    // Filter changes: each text replaces the field's, the list is refilled,
    // the best match made current and the window drawn.
    QStringList filters{QStringLiteral("players:2"), QStringLiteral("players:2 vertical"),
                        QStringLiteral("players:>=2 control:joy8"), QStringLiteral("buttons:<=3 status:good"),
                        QStringLiteral("year:1980-1989 -maker:bootleg"), QStringLiteral("maker:capcom")};
    if (!st.categories.isEmpty()) // else the genre is a word the field refuses
        filters.append(QStringLiteral("genre:shooter horizontal"));
    std::vector<double> tFiltro;
    QString last;
    for (int v = 0; v < rounds; ++v) {
        for (const QString &f : filters) {
            tFiltro.push_back(clock([&] {
                field->setText(f);
                QApplication::processEvents();
            }));
            if (v == 0)
                last += QStringLiteral(" %1: %2;").arg(f).arg(w.gameModel().count());
        }
        field->clear();
        QApplication::processEvents();
    }
    std::printf("filters (lines):%s\n", qPrintable(last));
    report("filter change", figures(tFiltro));
    return 0;
}
