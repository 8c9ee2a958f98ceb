#include "AppState.h"
#include "GameListDelegate.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "ListPresenceTexts.h"
#include "SettingsStore.h"
#include "w_mame.h"

#include "Controls.h"
#include "DialogAnswers.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::control;

// How the game list uses the main window: what a line shows of its text,
// the presence marks of a current MAME's lists, and the list's growth with
// the window.
class tst_listlayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void visiblePart_data();
    void visiblePart();
    void indexNeverDrawn_data();
    void indexNeverDrawn();
    void suffixStaysInSight_data();
    void suffixStaysInSight();
    void presenceMarks_data();
    void presenceMarks();
    void listGrowsBothWays();
    void classicPlacesStay();
    void smallestWindow();

private:
    void fill(bool current);
    QListView *list() const { return control<QListView>(m_w.get(), "lb_juegos"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_st;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordingMessenger> m_msg;
    std::unique_ptr<w_mame> m_w;
};

void tst_listlayout::initTestCase()
{
    TestSupport::isolateSettings();
}

void tst_listlayout::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_st = std::make_unique<AppState>();
    AppState &st = *m_st;
    st.setDefaults();
    st.sRutaInicial = m_dir->path();
    st.MostrarImagen = 0;
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1);
    TestSupport::putGame(st, 2, "galaga", "Galaga", 2);
    TestSupport::putGame(st, 3, "poly88", "Poly-88", 0);
    TestSupport::putGame(st, 4, "mspacman", "Ms. Pac-Man", 0, 1, "pacman");
    TestSupport::putGame(st, 5, "longname",
                         "A machine whose full name is far longer than any list is wide, with its revision", 0);
    st.emu().lCantidad = 5;
    st.emu().lEncontrados = 2;
    st.lVisualizarLista = 4;
    st.lJuegoActual = 1;
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath("Tarvel.ini"));
    m_msg = std::make_unique<RecordingMessenger>();
    m_w = std::make_unique<w_mame>(st, *m_settings, *m_msg);
}

void tst_listlayout::cleanup()
{
    m_w.reset();
    m_msg.reset();
}

void tst_listlayout::fill(bool current)
{
    m_st->mameIsCurrent = current;
    m_w->LlenaListaJuegos();
}

void tst_listlayout::visiblePart_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    const QString blanks(GameListLines::kLineBlanks, QLatin1Char(' '));
    QTest::newRow("parent") << GameListLines::lineParent("Poly-88", " (NO EXISTE)", 25356) << "Poly-88 (NO EXISTE)";
    QTest::newRow("clone") << GameListLines::lineClone("Ms. Pac-Man", 7) << "  \\___Ms. Pac-Man";
    QTest::newRow("name ending in digits") << GameListLines::lineParent("1942", "", 12) << "1942";
    QTest::newRow("negative index") << "Odd" + blanks + "-5" << "Odd";
    QTest::newRow("no index") << "Just a text" << "Just a text";
    QTest::newRow("only digits") << "1942" << "1942";
}

void tst_listlayout::visiblePart()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(GameListDelegate::visiblePart(line), shown);
}

void tst_listlayout::indexNeverDrawn_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("classic lists") << false;
    QTest::newRow("current lists") << true;
}

// A list far wider than a line's blank run: right of its text a line
// stays empty (the index used to show there, after the blanks).
void tst_listlayout::indexNeverDrawn()
{
    QFETCH(bool, current);
    m_st->lVisualizarLista = 1; // only Pac-Man and its clone: short names
    fill(current);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->resize(m_w->px(40000), m_w->height());
    QTRY_COMPARE(m_w->width(), m_w->px(40000));
    QVERIFY(list()->width() > m_w->px(30000));
    const QImage image = list()->viewport()->grab().toImage();
    const QRect lines = list()->visualRect(list()->model()->index(1, 0)).united(list()->visualRect(list()->model()->index(0, 0)));
    const QRgb background = image.pixel(image.width() - 2, lines.center().y());
    // Past the longest text shown (with room for a mark) nothing is drawn.
    const int textEnd = list()->fontMetrics().horizontalAdvance(QStringLiteral("  \\___Ms. Pac-Man (NO EXISTE)")) + 40;
    QVERIFY(textEnd < image.width() / 4);
    for (int y = lines.top(); y <= lines.bottom(); ++y)
        for (int x = textEnd; x < image.width(); ++x)
            QVERIFY2(image.pixel(x, y) == background, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    const auto *d = dynamic_cast<GameListDelegate *>(list()->itemDelegate());
    QVERIFY(d);
    for (int r = 0; r < list()->model()->rowCount(); ++r) {
        const QString shown = d->shownText(*list(), list()->model()->index(r, 0));
        QVERIFY2(!shown.contains(QLatin1String("001")) && !shown.endsWith(QLatin1String("004")), qPrintable(shown));
    }
}

void tst_listlayout::suffixStaysInSight_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("lang");
    QTest::newRow("classic lists, Spanish") << false << 1;
    QTest::newRow("current lists, English") << true << 0;
}

// In the narrowest list the window keeps, a long missing game's line still
// ends in its suffix, with the name shortened before it.
void tst_listlayout::suffixStaysInSight()
{
    QFETCH(bool, current);
    QFETCH(int, lang);
    m_st->iLenguaje = lang;
    fill(current);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    const auto *d = dynamic_cast<GameListDelegate *>(list()->itemDelegate());
    const QString suffix = GameListLines::suffix(GameListLines::Kind::ParentMissing, lang);
    const QModelIndex longOne = list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, "A machine").value(0);
    QVERIFY(longOne.isValid());
    const QString shown = d->shownText(*list(), longOne);
    QVERIFY2(shown.endsWith(suffix), qPrintable(shown));
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown)); // shortened
    QVERIFY(list()->fontMetrics().horizontalAdvance(shown) <= list()->viewport()->width());
    // A short one is shown whole.
    const QModelIndex poly = list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, "Poly").value(0);
    QCOMPARE(d->shownText(*list(), poly), "Poly-88" + suffix);
}

void tst_listlayout::presenceMarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("presence");
    QTest::newRow("present parent") << "Pac-Man" << int(ListPresenceTexts::Presence::Present);
    QTest::newRow("alternative directory") << "Galaga" << int(ListPresenceTexts::Presence::AltDir);
    QTest::newRow("missing parent") << "Poly-88" << int(ListPresenceTexts::Presence::Missing);
    QTest::newRow("missing clone") << "  \\___Ms. Pac-Man" << int(ListPresenceTexts::Presence::Missing);
}

// With a current MAME's lists each line carries a mark, missing games are
// grey and the tooltip says in the user's language what the mark means;
// with the classic lists a line carries nothing but its text.
void tst_listlayout::presenceMarks()
{
    QFETCH(QString, name);
    QFETCH(int, presence);
    const auto p = ListPresenceTexts::Presence(presence);
    fill(false);
    const QAbstractItemModel *m = list()->model();
    QModelIndex i = m->match(m->index(0, 0), Qt::DisplayRole, name).value(0);
    QVERIFY(i.isValid());
    QVERIFY(!i.data(Qt::DecorationRole).isValid());
    QVERIFY(!i.data(Qt::ToolTipRole).isValid());
    QVERIFY(!i.data(Qt::ForegroundRole).isValid());

    fill(true);
    i = m->match(m->index(0, 0), Qt::DisplayRole, name).value(0);
    QVERIFY(!i.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(i.data(Qt::ForegroundRole).isValid(), p == ListPresenceTexts::Presence::Missing);
    QStringList tooltips;
    for (int lang = 0; lang <= 2; ++lang) {
        m_st->iLenguaje = lang;
        tooltips << i.data(Qt::ToolTipRole).toString();
        QCOMPARE(tooltips.last(), ListPresenceTexts::tooltip(lang, p));
    }
    QCOMPARE(QSet<QString>(tooltips.begin(), tooltips.end()).size(), 3);
    // The three marks differ from each other.
    const QImage mine = i.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    for (const QString &other : {QStringLiteral("Pac-Man"), QStringLiteral("Galaga"), QStringLiteral("Poly-88")}) {
        const QModelIndex o = m->match(m->index(0, 0), Qt::DisplayRole, other).value(0);
        const bool same = ListPresenceTexts::of(m_st->games[qobject_cast<const GameListModel *>(m)->gameIndex(o.row())].iExiste) == p;
        QCOMPARE(o.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage() == mine, same);
    }
}

// With a current MAME's lists a larger window gives the list its height
// as well as its width; the commands under it go down with the window's
// bottom edge and stay inside it.
void tst_listlayout::listGrowsBothWays()
{
    fill(true);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    const int listHeight = list()->height();
    QCOMPARE(listHeight, m_w->py(3015));
    auto *jugar = control<QPushButton>(m_w.get(), "cb_jugar");
    const int gapUnderPlay = m_w->height() - jugar->geometry().bottom();
    m_w->resize(m_w->px(14000), m_w->py(9000));
    QTRY_COMPARE(m_w->height(), m_w->py(9000));
    QCOMPARE(list()->height(), listHeight + m_w->py(9000) - m_w->py(5730));
    QCOMPARE(list()->width(), control<QComboBox>(m_w.get(), "ddlb_grupos")->width());
    QVERIFY(list()->width() > m_w->px(7000));
    QCOMPARE(m_w->height() - jugar->geometry().bottom(), gapUnderPlay);
    for (const char *under : {"ddlb_modovis", "st_ngames", "cb_info2", "cb_grupo", "cb_info", "cb_prefs", "cb_salir"})
        QVERIFY2(control<QWidget>(m_w.get(), under)->y() > list()->geometry().bottom(), under);
    auto *line = control<QLineEdit>(m_w.get(), "sle_parametros");
    QCOMPARE(m_w->height() - line->y(), m_w->py(5730) - m_w->py(5520));
    QVERIFY(line->width() > m_w->px(13000));
    // The marks leave the lines as high as without them.
    const int rowHeight = list()->sizeHintForRow(0);
    fill(false);
    QCOMPARE(list()->sizeHintForRow(0), rowHeight);
    fill(true);
    // Twice the lines in sight.
    QVERIFY(list()->viewport()->height() / list()->sizeHintForRow(0) >= 2 * (m_w->py(3015) / list()->sizeHintForRow(0)));

    // A language applied puts the captions back where they were laid out:
    // the list's places stay with the window.
    m_w->PonIdioma(2);
    QCOMPARE(m_w->height() - jugar->geometry().bottom(), gapUnderPlay);
    QCOMPARE(list()->height(), listHeight + m_w->py(9000) - m_w->py(5730));

    // Classic lists again (a refresh): every control back in its place.
    fill(false);
    QCOMPARE(list()->height(), listHeight);
    QCOMPARE(jugar->y(), m_w->py(4350));
    QCOMPARE(line->geometry(), QRect(m_w->px(0), m_w->py(5520), m_w->px(8775), m_w->py(225)));
}

// The classic lists keep the design's places however tall the window.
void tst_listlayout::classicPlacesStay()
{
    fill(false);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->resize(m_w->px(14000), m_w->py(9000));
    QTRY_COMPARE(m_w->height(), m_w->py(9000));
    QCOMPARE(list()->height(), m_w->py(3015));
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_jugar")->y(), m_w->py(4350));
    QCOMPARE(m_w->minimumSize(), QSize(0, 0));
}

// With a current MAME's lists the window cannot be made so small that the
// list or Play leave it.
void tst_listlayout::smallestWindow()
{
    fill(true);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QCOMPARE(m_w->minimumSize(), QSize(m_w->px(8850), m_w->py(5730)));
    m_w->resize(m_w->px(3000), m_w->py(2000));
    TestSupport::processEventsUntilIdle();
    QCOMPARE(m_w->size(), m_w->minimumSize());
    const QRect inside = m_w->rect();
    QVERIFY(inside.contains(list()->geometry()));
    QVERIFY(inside.contains(control<QPushButton>(m_w.get(), "cb_jugar")->geometry()));
    QVERIFY(inside.contains(control<QLineEdit>(m_w.get(), "sle_parametros")->geometry().topLeft()));
}

QTEST_MAIN(tst_listlayout)
#include "tst_listlayout.moc"
