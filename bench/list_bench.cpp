// Times the main window's game list at the size of today's MAME: making the
// list's lines (parents in name order, each with its clones), filling the
// list view as the window does (drawn on screen), the same fill the way the
// list was filled when it held one item per line (for comparison, in the same
// run), and keystrokes in the search field: the list refilled through the
// typed words, the first game found made current and drawn.
//
//   tarvel_list_bench [--games N] [--lists DIR] [--details FILE] [--type TEXT] [--runs N]
//
// Without --lists the catalogue is synthetic (N games, 45,000 by default,
// 40 % clones); with --lists it is read from a listfull.txt and listclones.txt
// written by MAME (-listfull, -listclones); --details adds a listinfo.txt, so
// that the search also looks at makers and years. Every game is listed (view
// mode "All games"); the window is drawn on the offscreen platform unless a
// display is named in QT_QPA_PLATFORM. TEXT ("street fighter" by default) is
// typed letter by letter; each step is run N times (9 by default).

#include "AppState.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "GameSearch.h"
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


class Silencio : public Messenger
{
public:
    Respuesta muestra(const QString &texto, const QString &, Botones, bool, Respuesta d) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(texto));
        return d;
    }
};

struct Cifras {
    double minimo, mediana, maximo;
};
Cifras cifras(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2], t.back()};
}
double reloj(const std::function<void()> &f)
{
    QElapsedTimer r;
    r.start();
    f();
    return double(r.nsecsElapsed()) / 1e6;
}
void informa(const char *que, const Cifras &c)
{
    std::printf("%-46s min %7.2f  median %7.2f  max %7.2f ms\n", que, c.minimo, c.mediana, c.maximo);
}

// Presence, group and view as a user's catalogue would have them: most games
// present, some only as zips, the rest missing.
void ponPresencia(AppState &st, int n)
{
    QRandomGenerator azar(12345);
    for (int i = 1; i <= n; ++i) {
        const quint32 r = azar.bounded(10u);
        st.juegos[i].iExiste = qint16(r < 6 ? 1 : r < 7 ? 2 : 0);
    }
}

void sintetico(AppState &st, int n)
{
    static const char *const palabras[] = {"Space", "Dragon", "Ninja", "Galaxy", "Pac", "Street", "Fighter",
                                           "Turbo", "Super", "Mega", "Attack", "Force", "Legend", "Quest",
                                           "Racer", "Blaster", "Kid", "Warrior", "Castle", "Robo"};
    QRandomGenerator azar(54321);
    std::vector<int> padres;
    for (int i = 1; i <= n; ++i) {
        QString ident = QStringLiteral("g%1").arg(i);
        QString nombre;
        for (int k = 0, m = 1 + int(azar.bounded(4u)); k < m; ++k)
            nombre += QLatin1String(palabras[azar.bounded(20u)]) + QLatin1Char(' ');
        nombre += QLatin1Char('(') + ident + QLatin1Char(')');
        tJuego j;
        j.sNombre = nombre;
        if (!padres.empty() && azar.bounded(10u) < 4)
            j.sClonDe = st.juegos[padres[azar.bounded(quint32(padres.size()))]].sIdent;
        else
            padres.push_back(i);
        j.sIdent = ident;
        st.juegos.assign(i, j);
    }
    st.emu().lCantidad = n;
}

QList<QByteArray> lineasDe(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ruta));
    QList<QByteArray> l = f.readAll().split('\n');
    if (!l.isEmpty())
        l.removeFirst(); // the heading
    return l;
}

// MAME's own lists: short name and quoted description; clone and parent.
void deListas(AppState &st, const QString &dir)
{
    QHash<QByteArray, QByteArray> padreDe;
    for (const QByteArray &l : lineasDe(dir + QStringLiteral("/listclones.txt"))) {
        const QList<QByteArray> c = l.simplified().split(' ');
        if (c.size() >= 2)
            padreDe.insert(c.at(0), c.at(1));
    }
    int n = 0;
    for (QByteArray l : lineasDe(dir + QStringLiteral("/listfull.txt"))) {
        l = l.trimmed();
        const qsizetype blanco = l.indexOf(' ');
        const qsizetype a = l.indexOf('"'), b = l.lastIndexOf('"');
        if (blanco <= 0 || a < 0 || b <= a)
            continue;
        tJuego j;
        const QByteArray corto = l.left(blanco);
        j.sIdent = QString::fromLatin1(corto);
        j.sNombre = QString::fromUtf8(l.mid(a + 1, b - a - 1));
        j.sClonDe = QString::fromLatin1(padreDe.value(corto));
        st.juegos.assign(++n, j);
    }
    st.emu().lCantidad = n;
}

void tecla(QWidget *w, int key, const QString &texto)
{
    QKeyEvent abajo(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, key, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &arriba);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int juegos = 45000, vueltas = 9;
    QString listas, detalles, palabras = QStringLiteral("street fighter");
    for (int k = 1; k + 1 < args.size(); ++k) {
        if (args.at(k) == QLatin1String("--games"))
            juegos = args.at(k + 1).toInt();
        else if (args.at(k) == QLatin1String("--lists"))
            listas = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--details"))
            detalles = args.at(k + 1);
        else if (args.at(k) == QLatin1String("--type"))
            palabras = args.at(k + 1).toLower();
        else if (args.at(k) == QLatin1String("--runs"))
            vueltas = qMax(1, args.at(k + 1).toInt());
    }

    QTemporaryDir dir;
    AppState st;
    st.ponDefectos();
    st.sRutaInicial = dir.path();
    st.MostrarImagen = 0;
    if (listas.isEmpty())
        sintetico(st, juegos);
    else
        deListas(st, listas);
    ponPresencia(st, st.cantidad());
    st.emu().lEncontrados = st.cantidad();
    if (!detalles.isEmpty() && !st.detalles.read(detalles))
        qFatal("cannot read the details in %s", qPrintable(detalles));
    st.lVisualizarLista = 4;
    st.lGrupoEnCurso = 0;
    st.lJuegoActual = 1;

    SettingsStore settings(dir.filePath(QStringLiteral("Tarvel.ini")));
    Silencio msg;
    w_mame w(st, settings, msg);
    w.PonIdioma(0);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.LlenaListaJuegos();
    w.SeleccionaJuego(1);
    QApplication::processEvents();
    const int lineas = w.modeloJuegos().count();
    std::printf("%d games, %d lines in view mode \"All games\"%s\n", st.cantidad(), lineas,
                st.detalles.isEmpty() ? "" : ", with machine details");

    std::vector<double> tLineas, tModelo, tItems, tModo0;
    QListWidget items;
    items.setUniformItemSizes(true);
    items.resize(w.findChild<QListView *>(QStringLiteral("lb_juegos"))->size());
    items.show();
    for (int v = 0; v < vueltas; ++v) {
        tLineas.push_back(reloj([&] { (void)GameListLines::filas(st, 0, 4); }));
        tModelo.push_back(reloj([&] {
            w.LlenaListaJuegos();
            QApplication::processEvents();
        }));
        // One item per line, and the index of each line read back from its text.
        tItems.push_back(reloj([&] {
            const QStringList l = GameListLines::lineas(st, 0, 4);
            items.clear();
            items.addItems(l);
            QHash<qint32, int> filaDe;
            filaDe.reserve(l.size());
            for (int f = 0; f < l.size(); ++f)
                filaDe.insert(GameListLines::indiceDeLinea(l.at(f)), f);
            QApplication::processEvents();
        }));
        st.lVisualizarLista = 0;
        tModo0.push_back(reloj([&] {
            w.LlenaListaJuegos();
            QApplication::processEvents();
        }));
        st.lVisualizarLista = 4;
    }
    items.hide();
    w.activateWindow();
    QApplication::processEvents();
    const Cifras cModelo = cifras(tModelo), cItems = cifras(tItems);
    informa("list lines (order and clones)", cifras(tLineas));
    informa("list fill, model and view, drawn", cModelo);
    informa("list fill, one item per line, drawn", cItems);
    std::printf("%-46s %.1f (medians)\n", "  one item per line / model and view", cItems.mediana / cModelo.mediana);
    informa("list fill, view mode \"Existing games\"", cifras(tModo0));

    // The search alone: the games' texts folded (once per list), then one
    // word looked for in all of them.
    std::vector<double> tPliega, tFiltra;
    const QStringList primera{palabras.left(1)};
    for (int v = 0; v < vueltas; ++v) {
        GameSearch b;
        b.ponLineas(GameListLines::filas(st, 0, 4));
        tPliega.push_back(reloj([&] { (void)b.filtra(st, primera); }));
        tFiltra.push_back(reloj([&] { (void)b.filtra(st, primera); }));
    }
    informa("search: texts folded and a letter looked for", cifras(tPliega));
    informa("search: a letter looked for", cifras(tFiltra));

    // Keystrokes in the search field, each until the list is refilled, the
    // first game found is current and the window is drawn.
    QLineEdit *campo = w.findChild<QLineEdit *>(QStringLiteral("sle_buscar"));
    std::vector<double> tFoco, tPrimera, tSiguientes, tNada, tBorra;
    int halladas = 0;
    for (int v = 0; v < vueltas; ++v) {
        // A new list: its games' texts are folded when the field takes the focus.
        w.findChild<QListView *>(QStringLiteral("lb_juegos"))->setFocus();
        w.LlenaListaJuegos();
        QApplication::processEvents();
        tFoco.push_back(reloj([&] {
            campo->setFocus();
            QApplication::processEvents();
        }));
        for (int k = 0; k < palabras.size(); ++k) {
            const QChar c = palabras.at(k);
            const double t = reloj([&] {
                const int key = c == QLatin1Char(' ') ? int(Qt::Key_Space)
                                : c.isLetter() ? Qt::Key_A + (c.unicode() - u'a') : int(c.unicode());
                tecla(campo, key, QString(c));
                QApplication::processEvents();
            });
            // A blank after a word changes no word: the list stays as it is.
            if (c != QLatin1Char(' '))
                (k == 0 ? tPrimera : tSiguientes).push_back(t);
        }
        halladas = w.modeloJuegos().count();
        tNada.push_back(reloj([&] {
            tecla(campo, Qt::Key_Q, QStringLiteral("q"));
            QApplication::processEvents();
        }));
        if (v == 0)
            std::printf("typed \"%s\": %d lines; \"%sq\": %d lines\n", qPrintable(palabras), halladas,
                        qPrintable(palabras), w.modeloJuegos().count());
        tBorra.push_back(reloj([&] {
            campo->clear();
            QApplication::processEvents();
        }));
    }
    informa("search field focused (texts folded)", cifras(tFoco));
    informa("keystroke, the first", cifras(tPrimera));
    informa("keystroke, later ones", cifras(tSiguientes));
    informa("keystroke that finds nothing", cifras(tNada));
    informa("field cleared (the whole list back)", cifras(tBorra));
    return 0;
}
