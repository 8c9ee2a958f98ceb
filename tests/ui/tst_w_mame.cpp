/*
 * Drives the main w_mame window with a small game catalogue and checks both its layout and its
 * reactions to keys, clicks and state changes. Each init builds a new AppState in a temporary
 * directory with six games, two of them naming a parent, and four groups, plus a SettingsStore
 * file, a RecordingMessenger and a RecordingWindow. RecordingWindow replaces the panel, command
 * line and apply-to-all steps with lines such as "muestra 1" in m_log, and init connects each
 * request signal to a word such as "jugar", so most tests compare m_log with the expected order of
 * steps. Tests that need the window's real behaviour call useOwnHandling first, which turns both
 * kinds of recording off. cleanup destroys the window before the messenger.
 */
#include "AppState.h"
#include "CommandLine.h"
#include "Controls.h"
#include "GameListLines.h"
#include "GameListModel.h"
#include "SearchBox.h"
#include "InfoBox.h"
#include "SettingsStore.h"
#include "w_imagen.h"
#include "w_mame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include "TestSupport.h"

#include <QtTest>

using TestSupport::control;

namespace {
void group(AppState &st, int row, qint32 id, const QString &name)
{
    // Row and id are set apart on purpose: row 3 gets id 12, so tests can tell an entry's position
    // from its group id.
    st.groups[row].idGrupo = id;
    st.groups[row].setName(name);
}

// Picks entry k of a drop-down from its open list, as the user does.
void choose(QComboBox *c, int k)
{
    // Opening the popup and pressing Return counts as a user pick, which is reported even when k
    // is the entry already shown; setCurrentIndex to the same index reports nothing.
    c->showPopup();
    c->view()->setCurrentIndex(c->model()->index(k, 0));
    QTest::keyClick(c->view(), Qt::Key_Return);
}

// The game list's lines, as the view shows them.
QStringList linesOf(const w_mame &w)
{
    QStringList l;
    // Reads the view's own model, so the lines are the ones left after the search field filters
    // them.
    const QAbstractItemModel *m = control<QListView>(&w, "lb_juegos")->model();
    for (int k = 0; k < m->rowCount(); ++k)
        l << m->index(k, 0).data().toString();
    return l;
}
int count(const w_mame &w)
{
    return control<QListView>(&w, "lb_juegos")->model()->rowCount();
}
QModelIndexList chosen(const w_mame &w)
{
    return control<QListView>(&w, "lb_juegos")->selectionModel()->selectedIndexes();
}
// The first line starting with (or holding) a text.
QModelIndex lineWith(const w_mame &w, const QString &text, Qt::MatchFlags how = Qt::MatchStartsWith)
{
    const QAbstractItemModel *m = control<QListView>(&w, "lb_juegos")->model();
    // At most one hit; value(0) gives an invalid index when nothing matches, whose row() is -1, so
    // callers check isValid or row() >= 0.
    return m->match(m->index(0, 0), Qt::DisplayRole, text, 1, how).value(0);
}
void putRow(w_mame &w, int row)
{
    // Setting the view's current index runs the list's click handling, as the logs in
    // userClickChangesGame show.
    control<QListView>(&w, "lb_juegos")->setCurrentIndex(control<QListView>(&w, "lb_juegos")->model()->index(row, 0));
}

// Types into w as the keyboard does; a line feed is the Enter key.
void typeKeys(QWidget *w, const QString &text)
{
    // A line feed is sent as the Return key, because as text it would not act as Enter; each other
    // character goes as Key_unknown carrying its text, so non-Latin letters and no-break spaces
    // arrive exactly as typed.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
// The window whose panel, command line and apply-to-all steps are recorded
// in place of being carried out, until ownHandling is set.
class RecordingWindow : public w_mame
{
public:
    // The log is the test's m_log, held by reference; the window is destroyed in cleanup, before
    // the test object.
    RecordingWindow(AppState &st, SettingsStore &settings, Messenger &msg, QStringList &log)
        : w_mame(st, settings, msg), m_log(log)
    {
    }
    void MuestraOpciones(qint32 n) override
    {
        // Each override checks ownHandling first: the base method runs and nothing is logged.
        if (ownHandling)
            return w_mame::MuestraOpciones(n);
        // Unlike the other overrides, this one still calls showDetails before logging.
        showDetails(n);
        m_log << QStringLiteral("muestra %1").arg(n);
    }
    void GuardaOpciones(qint32 a) override
    {
        if (ownHandling)
            return w_mame::GuardaOpciones(a);
        m_log << QStringLiteral("guarda %1").arg(a);
    }
    void mame_GeneraParametros(qint32 n) override
    {
        if (ownHandling)
            return w_mame::mame_GeneraParametros(n);
        m_log << QStringLiteral("parametros %1").arg(n);
    }
    void FijarATodos(qint32 a) override
    {
        if (ownHandling)
            return w_mame::FijarATodos(a);
        // The caption of cb_setall is logged at the moment of the call; buttonsAndLabels expects
        // "SET ALL" for Command3 and Command8 but "?" for cb_setall itself.
        m_log << QStringLiteral("todos %1 %2").arg(a).arg(findChild<QPushButton *>("cb_setall")->text());
    }

    // Set by useOwnHandling; while false, the four overrides only log.
    bool ownHandling = false;

private:
    QStringList &m_log;
};
} // namespace

class tst_w_mame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void designControls();
    void placesAndSizes_data();
    void placesAndSizes();
    void windowFlagsAndButtons();
    void fillsTheList();
    void groupChange();
    void groupTwelveIsNotGroupOne();
    void modeChangeSavesThePanel();
    void userClickChangesGame();
    void clickOnTheChosenOne();
    void clickWithoutSelectionTakesGameOne();
    void busyDoesNothing();
    void restauraSeleccion();
    void widthFollowsTheWindow();
    void keyboardActions();
    void keysInAnyOrder_data();
    void keysInAnyOrder();
    void onTopOnlyWhereUnused_data();
    void onTopOnlyWhereUnused();
    void repeatedEscapeDoesNotQuit_data();
    void repeatedEscapeDoesNotQuit();
    void searchByLetters();
    void searchField();
    void searchWithinGroupAndMode();
    void searchFilterWords();
    void favouriteKeyAndMark();
    void machineDetails();
    void commandLineOnFocus();
    void buttonsAndLabels();
    void settingsOutOfRange_data();
    void settingsOutOfRange();
    void groupPanelLosesModeSaves();
    void languageKeepsTheSelections();
    void reactionsAndSetAllButtons();
    void commandLineShowsTheChange();
    void infoComesBackEqual_data();
    void infoComesBackEqual();
    void wholeTexts_data();
    void wholeTexts();

private:
    // Remade in each init, so every test starts with an empty directory; the state's start path
    // and the settings file both point into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_st;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordingMessenger> m_msg;
    // The window's own handling back, its requests no longer recorded.
    void useOwnHandling();

    // Built last in init, from the state, settings and messenger above.
    std::unique_ptr<RecordingWindow> m_w;
    // Every recorded step in order, from the overrides and from the request signals; tests clear
    // it before the part they compare.
    QStringList m_log;
};

void tst_w_mame::initTestCase()
{
    // Runs once, before any window is built.
    TestSupport::isolateSettings();
}

void tst_w_mame::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_st = std::make_unique<AppState>();
    AppState &st = *m_st;
    st.setDefaults();
    st.sRutaInicial = m_dir->path();
    st.MostrarImagen = 0;
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1, 1);
    TestSupport::putGame(st, 2, "galaga", "Galaga", 2, 12);
    TestSupport::putGame(st, 3, "zaxxon", "Zaxxon", 0, 1);
    TestSupport::putGame(st, 4, "mspacman", "Ms. Pac-Man", 1, 12, "pacman");
    TestSupport::putGame(st, 5, "gallag", "Gallag", 0, 1, "galaga");
    TestSupport::putGame(st, 6, "frogger", "Frogger", 1, 2);
    // These counts feed the info line " 4 ROMS found in your system (of 6) ..." checked in
    // languageKeepsTheSelections.
    st.emu().lCantidad = 6;
    st.emu().lEncontrados = 4;
    // Rows 1 to 4 fill the group drop-down in order, so entry 0 is id 0, entry 1 id 1, entry 2 id
    // 12 and entry 3 id 2.
    group(st, 1, 0, "Todos / All");
    group(st, 2, 1, "Uno");
    group(st, 3, 12, "Doce");
    group(st, 4, 2, "Dos");
    st.lGruposCantidad = 4;
    // Pac-Man starts as the current game.
    st.lJuegoActual = 1;
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath("Tarvel.ini"));
    m_msg = std::make_unique<RecordingMessenger>();
    m_log.clear();
    m_w = std::make_unique<RecordingWindow>(st, *m_settings, *m_msg, m_log);
    // Connects a signal without arguments to add a fixed word to the log; step is a string
    // literal, so the captured pointer stays valid.
    const auto records = [this](w_mame *w, void (w_mame::*signalText)(), const char *step) {
        connect(w, signalText, this, [this, step] { m_log << QString::fromLatin1(step); });
    };
    records(m_w.get(), &w_mame::playRequested, "jugar");
    records(m_w.get(), &w_mame::exitRequested, "salir");
    records(m_w.get(), &w_mame::refreshRequested, "refrescar");
    records(m_w.get(), &w_mame::groupAssignmentRequested, "asignar");
    records(m_w.get(), &w_mame::aboutRequested, "acerca");
    records(m_w.get(), &w_mame::keyHelpRequested, "ayuda");
    records(m_w.get(), &w_mame::favouriteRequested, "favorito");
    records(m_w.get(), &w_mame::propertiesRequested, "propiedades");
}

void tst_w_mame::useOwnHandling()
{
    m_w->ownHandling = true;
    // Drops every connection from the window to this test, which are only the ones made by records
    // in init.
    disconnect(m_w.get(), nullptr, this, nullptr);
}

void tst_w_mame::cleanup()
{
    // The window goes first, before the messenger and state it was built with.
    m_w.reset();
    m_msg.reset(); // answers left unused fail the test that queued them
}

void tst_w_mame::designControls()
{
    const char *const names[] = {
        "st_sNombre", "st_clon", "st_sIdent", "st_vecesjugadas", "st_sGrupo", "st_idGrupo", "st_mame",
        "cb_setall", "ddlb_grupos", "lb_juegos", "ddlb_modovis", "st_ngames", "cb_info2", "cb_grupo",
        "cb_jugar", "cb_info", "cb_prefs", "cb_salir", "cbx_cheat", "Command8", "sle_info", "st_info",
        "cb_refresh", "sle_parametros", "fr_modovideo", "ddlb_vesa", "cbx_tweak", "Command1",
        "fr_resolucion", "ddlb_res", "cbx_8bit", "sle_res_y", "st_res_x", "sle_res_x",
        "cbx_translucency", "cbx_res_vector", "st_beam", "st_vBeam", "hsc_beam", "st_flicker",
        "st_vflicker", "hsc_flicker", "Command2", "fr_vga", "st_tipofreq", "ddlb_freq", "Command3",
        "cbx_freq_sync", "cbx_alwayssynced", "cbx_triplebuffer", "st_txtmonitor", "ddlb_monitor",
        "cbx_waitinterlace", "fr_videootros", "cbx_vis_noscanlines", "cbx_vis_lin", "sle_vis_lin",
        "cbx_vis_nodob", "cbx_vis_ror", "cbx_vis_rol", "cbx_vis_flipx", "cbx_vis_flipy",
        "cbx_vis_norotate", "cbx_stretch", "Command4", "fr_segs", "ddlb_fps", "Command5", "fr_sonido",
        "cbx_sound", "Command6", "ddlb_sound", "cbx_ym3218", "cbx_stereo", "st_khz", "ddlb_sfreq",
        "ddlb_sbits", "st_txtvolume", "st_volume", "hsc_volume", "fr_controles", "st_txtjoy",
        "ddlb_joy", "cbx_raton", "Command7"};
    // QVERIFY2 names the missing control in the failure message.
    for (const char *n : names)
        QVERIFY2(m_w->findChild<QWidget *>(QString::fromLatin1(n)), n);
    // Kinds, by prefix.
    for (QWidget *w : m_w->findChildren<QWidget *>()) {
        const QString n = w->objectName();
        if (n.startsWith("cbx_"))
            QVERIFY2(qobject_cast<QCheckBox *>(w), qPrintable(n));
        else if (n.startsWith("ddlb_"))
            QVERIFY2(qobject_cast<QComboBox *>(w), qPrintable(n));
        else if (n.startsWith("fr_"))
            QVERIFY2(qobject_cast<QGroupBox *>(w), qPrintable(n));
        else if (n.startsWith("hsc_"))
            QVERIFY2(qobject_cast<QScrollBar *>(w), qPrintable(n));
        else if (n.startsWith("cb_") || n.startsWith("Command"))
            QVERIFY2(qobject_cast<QPushButton *>(w), qPrintable(n));
    }
    // These counts are taken before any PonIdioma call, so the design alone must fill the lists.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_sbits")->count(), 2);
    // Every list holds its entries before any language is applied.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->count(), 5);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_res")->count(), 9);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_joy")->count(), 21);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_sfreq")->itemText(2), QStringLiteral("11025"));
    QCOMPARE(control<QScrollBar>(m_w.get(), "hsc_beam")->minimum(), 100);
    QCOMPARE(control<QScrollBar>(m_w.get(), "hsc_flicker")->maximum(), 10000);
    QCOMPARE(control<QScrollBar>(m_w.get(), "hsc_volume")->minimum(), -32);
    QCOMPARE(control<QScrollBar>(m_w.get(), "hsc_volume")->pageStep(), 10);
    // The design captions, before any language is applied.
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_grupo")->text(), QStringLiteral("F11 Asignar a grupo"));
    QCOMPARE(control<QGroupBox>(m_w.get(), "fr_vga")->title(), QStringLiteral("Más"));
}

void tst_w_mame::placesAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    // Twips relative to the named parent; a width of -1 means the width is not checked, for
    // controls that follow the window's width.
    QTest::addColumn<QRectF>("twips");
    QTest::newRow("st_sNombre") << "st_sNombre" << "w_mame" << QRectF(0, 0, 5415, 255);
    QTest::newRow("cb_jugar") << "cb_jugar" << "w_mame" << QRectF(6240, 4350, 2535, 405);
    // The search field takes the top of the list's place.
    QTest::newRow("searchField") << "searchField" << "w_mame" << QRectF(6210, 360, -1, 315);
    QTest::newRow("lb_juegos") << "lb_juegos" << "w_mame" << QRectF(6210, 720, -1, 3015);
    QTest::newRow("detailsLabel") << "detailsLabel" << "w_mame" << QRectF(3930, 2535, 2235, 585);
    QTest::newRow("sle_parametros") << "sle_parametros" << "w_mame" << QRectF(0, 5520, 8775, 225);
    QTest::newRow("fr_sonido") << "fr_sonido" << "w_mame" << QRectF(3930, 600, 2235, 1875);
    QTest::newRow("hsc_volume") << "hsc_volume" << "fr_sonido" << QRectF(60, 1560, 2115, 225);
    QTest::newRow("sle_res_y") << "sle_res_y" << "fr_resolucion" << QRectF(720, 570, 495, 285);
    QTest::newRow("Command7") << "Command7" << "fr_controles" << QRectF(1860, 540, 315, 225);
}

void tst_w_mame::placesAndSizes()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRectF, twips);
    auto *w = m_w->findChild<QWidget *>(name);
    QVERIFY(w);
    // The parent is checked first, because the coordinates are only meaningful relative to it.
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->x(), m_w->px(twips.x()));
    QCOMPARE(w->y(), m_w->py(twips.y()));
    // Skipped for searchField and lb_juegos, whose widths widthFollowsTheWindow checks.
    if (twips.width() >= 0)
        QCOMPARE(w->width(), m_w->px(twips.width()));
    QCOMPARE(w->height(), m_w->py(twips.height()));
}

void tst_w_mame::windowFlagsAndButtons()
{
    const Qt::WindowFlags f = m_w->windowFlags();
    QVERIFY(f.testFlag(Qt::WindowMinimizeButtonHint));
    // No maximize button, yet the window stays resizable, as the size limits below show.
    QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(m_w->minimumSize() != m_w->maximumSize()); // resizable
    QCOMPARE(m_w->size(), QSize(m_w->px(8850), m_w->py(5730)));
    // As default button, cb_jugar takes Return from controls that do not use the key themselves.
    QVERIFY(control<QPushButton>(m_w.get(), "cb_jugar")->isDefault());
    QCOMPARE(m_w->windowTitle(), QStringLiteral("The Tarvel 1.12"));
    QCOMPARE(m_w->objectName(), QStringLiteral("w_mame"));
}

void tst_w_mame::fillsTheList()
{
    // View mode 4 lists all six games.
    m_st->lVisualizarLista = 4;
    m_w->LlenaListaJuegos();
    const QStringList lines = linesOf(*m_w);
    // The window shows exactly the lines GameListLines builds for group 0 and mode 4.
    QCOMPARE(lines, GameListLines::lines(*m_st, 0, 4));
    QCOMPARE(lines.size(), 6);
    // The count carries a leading space: 6 is shown as " 6".
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 6"));
    QVERIFY(m_log.isEmpty()); // filling is not a selection
    // Mode 2 within group 2 matches none of the six games.
    m_st->lVisualizarLista = 2;
    m_st->lGrupoEnCurso = 2;
    m_w->LlenaListaJuegos();
    QCOMPARE(count(*m_w), 0);
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 0"));
}

void tst_w_mame::groupChange()
{
    m_w->LlenaGrupos();
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->count(), 4);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->itemText(0), QStringLiteral(" 0 - Todos / All"));
    // Filling the groups chooses none of them.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->currentIndex(), -1);
    m_st->lJuegoActual = 1; // Pac-Man, group 1
    m_w->SeleccionaGrupo(2); // Frogger only
    QCOMPARE(m_st->lGrupoEnCurso, 2);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->currentText(), QStringLiteral(" 2 - Dos"));
    QCOMPARE(count(*m_w), 1);
    // The current game is not in the group: nothing selected, the panel
    // shows the stored game again, nothing stored first.
    QCOMPARE(chosen(*m_w).size(), 0);
    QCOMPARE(m_log, QStringList{"muestra 1"});
    // The stored current game stays 1 even though its line is not listed.
    QCOMPARE(m_st->lJuegoActual, 1);

    m_log.clear();
    // Pac-Man is in group 1, so this time its line is found and selected.
    m_w->SeleccionaGrupo(1);
    QCOMPARE(chosen(*m_w).size(), 1);
    // rowIndex turns the selected line's text back into game index 1.
    QCOMPARE(GameListLines::rowIndex(chosen(*m_w).first().data().toString()), 1);
    // Selecting the line runs the list's click handling.
    QCOMPARE(m_log, (QStringList{"muestra 1", "guarda 1", "muestra 1", "parametros 1"}));

    // An id that matches no entry leaves the drop-down as it was.
    m_w->SeleccionaGrupo(55);
    // The " 1" chosen before is kept, because 55 matches no entry.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->currentText(), QStringLiteral(" 1 - Uno"));
}

void tst_w_mame::groupTwelveIsNotGroupOne()
{
    m_w->LlenaGrupos();
    // Ids 1 and 12 share a leading digit, yet choosing 12 must show its own entry.
    m_w->SeleccionaGrupo(12);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->currentText(), QStringLiteral(" 12 - Doce"));
    QCOMPARE(count(*m_w), 2); // Galaga and its clone Gallag
    // Entry 1 is row 2 with id 1 and entry 2 is row 3 with id 12, so the state must follow the id,
    // not the position.
    choose(control<QComboBox>(m_w.get(), "ddlb_grupos"), 1);
    QCOMPARE(m_st->lGrupoEnCurso, 1);
    choose(control<QComboBox>(m_w.get(), "ddlb_grupos"), 2);
    QCOMPARE(m_st->lGrupoEnCurso, 12);
}

void tst_w_mame::modeChangeSavesThePanel()
{
    // Zaxxon is not in the starting list, so the mode change must find it.
    m_st->lJuegoActual = 3; // Zaxxon, not present
    m_w->LlenaListaJuegos();
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), 3);
    QCOMPARE(m_st->lVisualizarLista, 3);
    QCOMPARE(count(*m_w), 1); // Zaxxon
    // The panel is stored first; the selection does not reload the snapshot
    // or the command line.
    QCOMPARE(m_log, (QStringList{"guarda 3", "muestra 3"}));
    // The busy flag is back to 0 after the change is handled.
    QCOMPARE(m_st->iOcupado, qint16(0));
    QCOMPARE(chosen(*m_w).size(), 1);
}

void tst_w_mame::userClickChangesGame()
{
    m_w->LlenaListaJuegos();
    // Looked up by text, because the row depends on how GameListLines orders the lines.
    const int row = lineWith(*m_w, "Frogger").row();
    QVERIFY(row >= 0);
    putRow(*m_w, row);
    // The panel of the game left (1) is stored before the new game is shown and its command line
    // built.
    QCOMPARE(m_log, (QStringList{"guarda 1", "muestra 6", "parametros 6"}));
    QCOMPARE(m_st->lJuegoActual, 6);
    m_log.clear();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    const QPoint p = control<QListView>(m_w.get(), "lb_juegos")->visualRect(control<QListView>(m_w.get(), "lb_juegos")->model()->index(row, 0)).center();
    // A real press and release before the double click, so the view handles the clicks as from a
    // mouse.
    QTest::mousePress(control<QListView>(m_w.get(), "lb_juegos")->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(control<QListView>(m_w.get(), "lb_juegos")->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(control<QListView>(m_w.get(), "lb_juegos")->viewport(), Qt::LeftButton, {}, p);
    // contains, not equality, because the single clicks also log steps.
    QVERIFY(m_log.contains("jugar"));
}

void tst_w_mame::clickWithoutSelectionTakesGameOne()
{
    m_st->lJuegoActual = 6;
    m_w->LlenaListaJuegos();
    // The list has no selection here, so the click takes game 1; the panel of game 6 is stored
    // first.
    m_w->onGameListClick();
    QCOMPARE(m_log, (QStringList{"guarda 6", "muestra 1", "parametros 1"}));
    QCOMPARE(m_st->lJuegoActual, 1);
}

void tst_w_mame::busyDoesNothing()
{
    m_w->LlenaListaJuegos();
    m_w->LlenaGrupos();
    // While the busy flag is -1, a list click and both drop-down picks do nothing.
    m_st->iOcupado = -1;
    putRow(*m_w, 1);
    choose(control<QComboBox>(m_w.get(), "ddlb_grupos"), 3);
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), 4);
    QVERIFY(m_log.isEmpty());
    // Entries 3 and 4 differ from the 0 both values hold, so any handling would have shown.
    QCOMPARE(m_st->lGrupoEnCurso, 0);
    QCOMPARE(m_st->lVisualizarLista, 0);
}

void tst_w_mame::restauraSeleccion()
{
    m_st->lGrupoEnCurso = 1;
    m_w->LlenaGrupos();
    m_w->LlenaListaJuegos();
    m_st->lJuegoActual = 0;
    // With no current game, RestauraSeleccion takes the first listed line.
    m_w->RestauraSeleccion();
    // No current game: the first line's game becomes current.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->currentText(), QStringLiteral(" 1 - Uno"));
    QCOMPARE(m_st->lJuegoActual, 1);
    // Only the last two steps are compared, as the earlier ones depend on the fill.
    QCOMPARE(m_log.mid(m_log.size() - 2), (QStringList{"muestra 1", "parametros 1"}));
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().row(), 0);
    QCOMPARE(chosen(*m_w).size(), 1);

    m_log.clear();
    // With no games found, RestauraSeleccion does nothing, even with game 3 set as current.
    m_st->emu().lEncontrados = 0;
    m_st->lJuegoActual = 3;
    m_w->RestauraSeleccion();
    QVERIFY(m_log.isEmpty());
}

void tst_w_mame::widthFollowsTheWindow()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    // The window's Resize lays the two controls out.
    m_w->resize(m_w->px(12000), m_w->height());
    QTRY_COMPARE(m_w->width(), m_w->px(12000));
    // The frame width in twips: 1440 per inch over the logical DPI. At 96 DPI a frame of 800 px is
    // 800 * 1440 / 96 = 12000 twips, so the list gets 12000 - 6310 = 5690 twips.
    const double widthPx = m_w->frameGeometry().width() * 1440.0 / m_w->logicalDpiX();
    // The difference goes through px like every other twips value in these tests.
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->width(), m_w->px(qRound(widthPx - 6310)));
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->width(), control<QListView>(m_w.get(), "lb_juegos")->width());
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->height(), m_w->py(3015));
    QCOMPARE(control<QLineEdit>(m_w.get(), "searchField")->width(), control<QListView>(m_w.get(), "lb_juegos")->width());
    const int before = control<QListView>(m_w.get(), "lb_juegos")->width();
    // Narrowed until the width would be 30 twips or less: unchanged.
    m_w->resize(m_w->px(6000), m_w->height());
    QTRY_COMPARE(m_w->width(), m_w->px(6000));
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->width(), before);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->width(), before);
    // Re-wording the window (a language chosen in the settings) keeps both widths.
    useOwnHandling();
    m_w->PonIdioma(1);
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->width(), before);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_grupos")->width(), before);
}

void tst_w_mame::keyboardActions()
{
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));

    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    // Return in the list plays.
    QTest::keyClick(control<QListView>(m_w.get(), "lb_juegos"), Qt::Key_Return);
    QCOMPARE(m_log, QStringList{"jugar"});
    m_log.clear();
    control<QCheckBox>(m_w.get(), "cbx_cheat")->setFocus();
    // The keypad Enter in a check box also plays.
    QTest::keyClick(control<QCheckBox>(m_w.get(), "cbx_cheat"), Qt::Key_Enter);
    QCOMPARE(m_log, QStringList{"jugar"});
    m_log.clear();
    // Enter breaks a line in the info text.
    control<InfoBox>(m_w.get(), "sle_info")->setFocus();
    QTest::keyClick(control<InfoBox>(m_w.get(), "sle_info"), Qt::Key_Return);
    QVERIFY(m_log.isEmpty());
    QCOMPARE(control<InfoBox>(m_w.get(), "sle_info")->toPlainText(), QStringLiteral("\n"));

    // F9 and F1 both ask for help; F10 asks for properties and F11 for group assignment.
    QTest::keyClick(control<InfoBox>(m_w.get(), "sle_info"), Qt::Key_F9);
    QTest::keyClick(control<InfoBox>(m_w.get(), "sle_info"), Qt::Key_F10);
    QTest::keyClick(control<InfoBox>(m_w.get(), "sle_info"), Qt::Key_F11);
    QTest::keyClick(control<InfoBox>(m_w.get(), "sle_info"), Qt::Key_F1);
    QCOMPARE(m_log, (QStringList{"ayuda", "propiedades", "asignar", "ayuda"}));
    QVERIFY(m_msg->messages.isEmpty());
    // The function keys typed nothing into the text: it is still the single line break.
    QCOMPARE(control<InfoBox>(m_w.get(), "sle_info")->toPlainText(), QStringLiteral("\n"));

    m_log.clear();
    control<QLineEdit>(m_w.get(), "sle_res_x")->setFocus();
    // Escape in a line field asks to exit.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "sle_res_x"), Qt::Key_Escape);
    QCOMPARE(m_log, QStringList{"salir"});
}

// The function keys that run no command pass by: no message, no hook, the
// list keeps the focus and the current game.
void tst_w_mame::keysInAnyOrder_data()
{
    QTest::addColumn<int>("key");
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
                      Qt::Key_F12})
        QTest::newRow(QKeySequence(k).toString().toLatin1().constData()) << int(k);
}

void tst_w_mame::keysInAnyOrder()
{
    QFETCH(int, key);
    m_w->LlenaListaJuegos();
    // Game 2 is current, so a key that changed the game would show in lJuegoActual.
    m_w->SeleccionaJuego(2);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    TestSupport::control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    m_log.clear();
    // Sent through the window handle, so the key takes the window system's path to the focused
    // control.
    QTest::keyClick(m_w->windowHandle(), Qt::Key(key));
    QVERIFY(m_msg->messages.isEmpty());
    QVERIFY(m_log.isEmpty());
    QCOMPARE(QApplication::focusWidget(), TestSupport::control<QListView>(m_w.get(), "lb_juegos"));
    QCOMPARE(m_st->lJuegoActual, 2);
}

// Up acts once, where it is pressed: a control that moves with it keeps the
// key and the focus; from one that has no use for it the list takes the focus.
void tst_w_mame::onTopOnlyWhereUnused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("toTheList");
    QTest::newRow("view drop-down") << "ddlb_modovis" << false;
    QTest::newRow("option drop-down") << "ddlb_vesa" << false;
    QTest::newRow("info text") << "sle_info" << false;
    QTest::newRow("check box") << "cbx_cheat" << true;
    QTest::newRow("line field") << "sle_res_x" << true;
    QTest::newRow("search field") << "searchField" << true;
    QTest::newRow("button") << "cb_jugar" << true;
}

void tst_w_mame::onTopOnlyWhereUnused()
{
    QFETCH(QString, control);
    QFETCH(bool, toTheList);
    // With mode 2 the view drop-down can move up to 1.
    m_st->lVisualizarLista = 2;
    m_w->setDisplayMode();
    m_w->LlenaListaJuegos();
    // Entry 1, so Up can move it to 0.
    TestSupport::control<QComboBox>(m_w.get(), "ddlb_vesa")->setCurrentIndex(1);
    // Two lines with the cursor at the end, in block 1, so Up can move it to block 0.
    TestSupport::control<InfoBox>(m_w.get(), "sle_info")->setPlainText(QStringLiteral("one\ntwo"));
    TestSupport::control<InfoBox>(m_w.get(), "sle_info")->moveCursor(QTextCursor::End);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    auto *w = m_w->findChild<QWidget *>(control);
    QVERIFY(w && w->isEnabled() && w->isVisible());
    w->setFocus();
    QCOMPARE(QApplication::focusWidget(), w);
    // The block before the key, for comparison once Up is pressed.
    const int infoLineText = TestSupport::control<InfoBox>(m_w.get(), "sle_info")->textCursor().blockNumber();
    m_log.clear();
    QTest::keyClick(m_w->windowHandle(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), toTheList ? static_cast<QWidget *>(TestSupport::control<QListView>(m_w.get(), "lb_juegos")) : w);
    // The view moved by one entry, and only by the key.
    QCOMPARE(TestSupport::control<QComboBox>(m_w.get(), "ddlb_modovis")->currentIndex(), control == "ddlb_modovis" ? 1 : 2);
    QCOMPARE(m_st->lVisualizarLista, control == "ddlb_modovis" ? 1 : 2);
    // Only the focused drop-down moves; the other keeps its entry.
    QCOMPARE(TestSupport::control<QComboBox>(m_w.get(), "ddlb_vesa")->currentIndex(), control == "ddlb_vesa" ? 0 : 1);
    QCOMPARE(TestSupport::control<InfoBox>(m_w.get(), "sle_info")->textCursor().blockNumber(), control == "sle_info" ? infoLineText - 1 : infoLineText);
    // Up never plays, whichever control had it.
    QVERIFY(!m_log.contains("jugar"));
}

// Escape exits on a fresh press only: its auto-repeat (a key held, or stuck,
// since before the window came) passes by, through the window system's way
// and through a key event sent straight to the focused control.
void tst_w_mame::repeatedEscapeDoesNotQuit_data()
{
    QTest::addColumn<bool>("byTheWindow");
    QTest::newRow("window system") << true;
    QTest::newRow("sent to the control") << false;
}

void tst_w_mame::repeatedEscapeDoesNotQuit()
{
    QFETCH(bool, byTheWindow);
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    TestSupport::control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    m_log.clear();
    // The text a real Escape key carries.
    const QString esc(QChar(0x1b));
    for (int k = 0; k < 3; ++k) {
        if (byTheWindow) {
            // The final true marks the press and release as auto-repeat, which is what must be
            // ignored.
            qt_handleKeyEvent(m_w->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, esc, true);
            qt_handleKeyEvent(m_w->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, esc, true);
        } else {
            // The same auto-repeat flag, on events delivered straight to the list without the
            // window system.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, esc, true);
            QApplication::sendEvent(TestSupport::control<QListView>(m_w.get(), "lb_juegos"), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, esc, true);
            QApplication::sendEvent(TestSupport::control<QListView>(m_w.get(), "lb_juegos"), &release);
        }
    }
    // Three repeated presses and nothing asked.
    QVERIFY(m_log.isEmpty());
    QCOMPARE(QApplication::focusWidget(), TestSupport::control<QListView>(m_w.get(), "lb_juegos"));
    // A fresh press, not auto-repeat, exits.
    QTest::keyClick(m_w->windowHandle(), Qt::Key_Escape);
    QCOMPARE(m_log, QStringList{"salir"});
}

void tst_w_mame::searchByLetters()
{
    m_st->lVisualizarLista = 4;
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    // Three letters inside the keyboard interval make one search, "gal", which finds Galaga.
    QTest::keyClicks(control<QListView>(m_w.get(), "lb_juegos"), "gal");
    QElapsedTimer sinceTheKey;
    sinceTheKey.start();
    QVERIFY(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().isValid());
    QVERIFY(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().data().toString().startsWith("Galaga"));
    QCOMPARE(m_st->lJuegoActual, 2);
    // Letters typed after the keyboard interval start a new search.
    const auto newSearch = [&] {
        // Waits until the keyboard interval has passed since the last letter, so the next letters
        // start a new search.
        QTRY_VERIFY(sinceTheKey.hasExpired(QApplication::keyboardInputInterval()));
    };
    newSearch();
    QTest::keyClicks(control<QListView>(m_w.get(), "lb_juegos"), "f");
    // The clock restarts after "f", because the next wait is measured from these letters.
    sinceTheKey.start();
    QVERIFY(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().data().toString().startsWith("Frogger"));
    newSearch();
    // "Ms. Pac-Man" is a clone line: letters do not reach it.
    QTest::keyClicks(control<QListView>(m_w.get(), "lb_juegos"), "ms");
    // Typing "ms" must not move the current line off Frogger.
    QVERIFY(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().data().toString().startsWith("Frogger"));
}

// The search field through the keys: Ctrl+F, typing, Enter, Down, Escape.
void tst_w_mame::searchField()
{
    // English, so the placeholder reads "Search".
    m_w->PonIdioma(0);
    m_w->LlenaListaJuegos(); // Frogger, Galaga (Gallag), Pac-Man (Ms. Pac-Man)
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    QCOMPARE(control<QLineEdit>(m_w.get(), "searchField")->placeholderText(), QStringLiteral("Search"));
    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    // Ctrl+F moves the focus to the search field.
    QTest::keyClick(control<QListView>(m_w.get(), "lb_juegos"), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(m_w.get(), "searchField"));
    m_log.clear();

    // A clone found is listed under its parent, and becomes current as a
    // click on it would make it; the focus stays in the field.
    QTest::keyClicks(control<QLineEdit>(m_w.get(), "searchField"), "ms PAC");
    QCOMPARE(linesOf(*m_w), (QStringList{GameListLines::lines(*m_st, 0, 0).at(3),
                                          GameListLines::lines(*m_st, 0, 0).at(4)}));
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 2"));
    // Choosing the clone runs the same steps as a click: store game 1, show and build game 4.
    QCOMPARE(m_log, (QStringList{"guarda 1", "muestra 4", "parametros 4"}));
    QCOMPARE(m_st->lJuegoActual, 4);
    // Row 1: the clone sits under its parent in the filtered list.
    QCOMPARE(chosen(*m_w).value(0).row(), 1);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(m_w.get(), "searchField"));
    m_log.clear();
    // Return in the field plays the current game.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "searchField"), Qt::Key_Return);
    QCOMPARE(m_log, QStringList{"jugar"});
    // Down hands the focus to the list, on the line already chosen.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "searchField"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), control<QListView>(m_w.get(), "lb_juegos"));
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().row(), 1);

    // Nothing found: an empty list, the current game stays, Enter plays nothing.
    QTest::keyClick(control<QListView>(m_w.get(), "lb_juegos"), Qt::Key_F, Qt::ControlModifier);
    m_log.clear();
    QTest::keyClicks(control<QLineEdit>(m_w.get(), "searchField"), "zz"); // over the selected text
    QCOMPARE(control<QLineEdit>(m_w.get(), "searchField")->text(), QStringLiteral("zz"));
    QCOMPARE(count(*m_w), 0);
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 0"));
    // With the list empty, Return plays nothing.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "searchField"), Qt::Key_Return);
    QVERIFY(m_log.isEmpty());
    QCOMPARE(m_st->lJuegoActual, 4);

    // Escape clears the text: the whole list, the current game's line
    // selected, the list focused; with the field empty Escape exits.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "searchField"), Qt::Key_Escape);
    QVERIFY(control<QLineEdit>(m_w.get(), "searchField")->text().isEmpty());
    QCOMPARE(linesOf(*m_w), GameListLines::lines(*m_st, 0, 0));
    // Mode 0 lists five of the six games.
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 5"));
    // Row 4 is the line of game 4, still current.
    QCOMPARE(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().row(), 4);
    QCOMPARE(QApplication::focusWidget(), control<QListView>(m_w.get(), "lb_juegos"));
    QVERIFY(m_log.isEmpty());
    control<QLineEdit>(m_w.get(), "searchField")->setFocus();
    // With the field empty, Escape exits.
    QTest::keyClick(control<QLineEdit>(m_w.get(), "searchField"), Qt::Key_Escape);
    QCOMPARE(m_log, QStringList{"salir"});
}

// Beside a current MAME the field takes filter words: typed through the
// keys, they narrow the list; a word that cannot be read is named in the
// field's hint, which otherwise lists the filter words.
void tst_w_mame::searchFilterWords()
{
    AppState &st = *m_st;
    // Filter words are only read while mameIsCurrent is true.
    st.mameIsCurrent = true;
    // Records players, controls and rotation for one short name, with the same details for each;
    // Zaxxon and Gallag get no traits at all.
    const auto traits = [&st](const char *name, quint8 players, const char *controls, qint16 rotate) {
        MachineTraits::Traits t;
        t.players = players;
        t.controls = QString::fromLatin1(controls);
        t.rotate = rotate;
        st.traits.add(QString::fromLatin1(name), t);
        st.details.add(QString::fromLatin1(name), MachineDetails::Machine{"1981", "Namco", "good", 0});
    };
    traits("pacman", 2, "joy4", 90);
    traits("mspacman", 2, "joy4", 90);
    traits("galaga", 2, "joy2", 90);
    traits("frogger", 1, "joy4", 90);
    st.lVisualizarLista = 4;
    m_w->PonIdioma(0);
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    auto *field = control<QLineEdit>(m_w.get(), "searchField");
    field->setFocus();
    // Typed as keys: an upper-case key word is accepted, and a leading minus excludes the matches.
    QTest::keyClicks(field, "PLAYERS:2 -control:joy2");
    QCOMPARE(linesOf(*m_w), (QStringList{GameListLines::lines(st, 0, 4).at(3), GameListLines::lines(st, 0, 4).at(4)}));
    // Of the two games left, the parent comes first and becomes current.
    QCOMPARE(m_st->lJuegoActual, 1); // the parent before its clone
    // The hint spells players:2 as players:>=2.
    QVERIFY(field->toolTip().contains("players:>=2"));
    // One unreadable word empties the list and heads the hint.
    QTest::keyClicks(field, " colour:red");
    QCOMPARE(count(*m_w), 0);
    QVERIFY(field->toolTip().startsWith("Unknown filter: colour:red\n"));
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 0"));
    // The state's language is set before PonIdioma, which rewrites the hint in that language.
    st.iLenguaje = 1;
    m_w->PonIdioma(1);
    QVERIFY(field->toolTip().startsWith(QString::fromUtf16(u"Filtro desconocido: colour:red\n")));
    // Every edit reads the words again; the hint names the shortened word.
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(field->toolTip().startsWith(QString::fromUtf16(u"Filtro desconocido: colour:re\n")));
    // Escape clears the field and brings all six lines back.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(count(*m_w), 6);

    // Classic lists: the same words are plain words, the field has no hint.
    st.mameIsCurrent = false;
    // Refilled after leaving the filter mode, the field's words now match names only.
    m_w->LlenaListaJuegos();
    field->setFocus();
    QTest::keyClicks(field, "players:2");
    QCOMPARE(count(*m_w), 0);
    QVERIFY(field->toolTip().isEmpty());
}

// Ctrl+D asks for the current game's favourite mark; the mark shows at the
// start of its line only beside a current MAME.
void tst_w_mame::favouriteKeyAndMark()
{
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    m_log.clear();
    // Ctrl+D in the list asks for the favourite mark.
    QTest::keyClick(control<QListView>(m_w.get(), "lb_juegos"), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(m_log, QStringList{"favorito"});

    m_st->favourites.toggle("pacman");
    const QStringList classic = linesOf(*m_w);
    // While mameIsCurrent is false the lines carry no mark, even for a favourite.
    QVERIFY(!classic.join(QString()).contains(GameListLines::favouriteMark()));
    m_st->mameIsCurrent = true;
    m_w->showFavourite(1);
    // Lines built with mameIsCurrent set.
    const QStringList current = GameListLines::lines(*m_st, 0, 0);
    QCOMPARE(current.filter(GameListLines::favouriteMark()).size(), 1);
    // The mark goes before the name at the very start of the line.
    QVERIFY(current.filter(GameListLines::favouriteMark()).at(0).startsWith(GameListLines::favouriteMark() + "Pac-Man "));
    // The marked line still maps back to game 1.
    QCOMPARE(GameListLines::rowIndex(current.filter(GameListLines::favouriteMark()).at(0)), 1);
}

// The words typed apply within the group and view mode, through every refill.
void tst_w_mame::searchWithinGroupAndMode()
{
    m_w->LlenaGrupos();
    m_w->LlenaListaJuegos();
    // Set without keys, the text still filters the list.
    control<QLineEdit>(m_w.get(), "searchField")->setText(QStringLiteral("a"));
    QCOMPARE(count(*m_w), 4); // not Frogger: no "a" in its name nor its short name
    control<QLineEdit>(m_w.get(), "searchField")->setText(QStringLiteral("g"));
    QCOMPARE(count(*m_w), 3); // Frogger, Galaga, Gallag
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), 3); // non existing: Zaxxon alone, no "g"
    QCOMPARE(count(*m_w), 0);
    // Mode 4 with "g" gives the same three as mode 0 did.
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), 4);
    QCOMPARE(count(*m_w), 3);
    m_w->SeleccionaGrupo(12); // Galaga and Gallag
    // The group narrows what the word already filtered.
    QCOMPARE(count(*m_w), 2);
    QCOMPARE(control<QLabel>(m_w.get(), "st_ngames")->text(), QStringLiteral(" 2"));
    control<QLineEdit>(m_w.get(), "searchField")->clear();
    // Clearing the field gives the whole group 12 list in mode 4.
    QCOMPARE(linesOf(*m_w), GameListLines::lines(*m_st, 12, 4));
}

// Year, manufacturer and driver status of the current game, in the user's
// language, only where a current MAME gave them.
void tst_w_mame::machineDetails()
{
    useOwnHandling();
    m_w->PonIdioma(0);
    m_w->LlenaListaJuegos();
    m_w->SeleccionaJuego(2);
    // Without any details the label is hidden.
    QVERIFY(control<QLabel>(m_w.get(), "detailsLabel")->isHidden());
    m_st->details.add("galaga", MachineDetails::Machine{"1981", "Namco", "imperfect", 0});
    // Details are only taken up on a refill and a new selection.
    m_w->LlenaListaJuegos();
    m_w->SeleccionaJuego(2);
    QVERIFY(!control<QLabel>(m_w.get(), "detailsLabel")->isHidden());
    QCOMPARE(control<QLabel>(m_w.get(), "detailsLabel")->text(), QString::fromUtf16(u"1981 · Namco · imperfect"));
    m_st->iLenguaje = 1; // as the properties dialog leaves it
    m_w->PonIdioma(1);
    // Only the status is translated; year and maker are shown as stored.
    QCOMPARE(control<QLabel>(m_w.get(), "detailsLabel")->text(), QString::fromUtf16(u"1981 · Namco · imperfecto"));
    m_w->SeleccionaJuego(6); // not among the details
    // A game with no entry empties the label.
    QVERIFY(control<QLabel>(m_w.get(), "detailsLabel")->text().isEmpty());
    m_st->details.clear();
    m_w->LlenaListaJuegos();
    // With all details gone, the refill hides the label again.
    QVERIFY(control<QLabel>(m_w.get(), "detailsLabel")->isHidden());
}

void tst_w_mame::commandLineOnFocus()
{
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    m_st->lJuegoActual = 4;
    // Focusing the command line stores the panel of game 4 and builds its line.
    control<QLineEdit>(m_w.get(), "sle_parametros")->setFocus();
    QCOMPARE(m_log, (QStringList{"guarda 4", "parametros 4"}));
    m_log.clear();
    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    m_st->lJuegoActual = 0;
    // With no current game, the focus does nothing.
    control<QLineEdit>(m_w.get(), "sle_parametros")->setFocus();
    QVERIFY(m_log.isEmpty());
}

void tst_w_mame::buttonsAndLabels()
{
    m_st->lJuegoActual = 2;
    control<QPushButton>(m_w.get(), "Command3")->click();
    control<QPushButton>(m_w.get(), "Command8")->click();
    control<QPushButton>(m_w.get(), "cb_setall")->click();
    // Command3 and Command8 apply their own groups, -4 and -9; cb_setall applies -1 and shows "?"
    // while it runs.
    QCOMPARE(m_log, (QStringList{"todos -4 SET ALL", "todos -9 SET ALL", "todos -1 ?"}));
    // After the run, the caption is back.
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_setall")->text(), QStringLiteral("SET ALL"));
    m_log.clear();
    control<QPushButton>(m_w.get(), "cb_info")->click();
    control<QPushButton>(m_w.get(), "cb_info2")->click();
    control<QPushButton>(m_w.get(), "cb_prefs")->click();
    control<QPushButton>(m_w.get(), "cb_grupo")->click();
    control<QPushButton>(m_w.get(), "cb_refresh")->click();
    control<QPushButton>(m_w.get(), "cb_jugar")->click();
    // The refresh button selects the current game again afterwards.
    QCOMPARE(m_log, (QStringList{"guarda 2", "acerca", "ayuda", "propiedades", "asignar",
                                 "refrescar", "muestra 2", "jugar"}));
    m_log.clear();
    QTest::mouseClick(control<QLabel>(m_w.get(), "st_ngames"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(m_w.get(), "st_idGrupo"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(m_w.get(), "st_sGrupo"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(m_w.get(), "st_sNombre"), Qt::LeftButton);
    // The labels act like buttons; the steps follow the order of the clicks.
    QCOMPARE(m_log, (QStringList{"refrescar", "asignar", "asignar"}));
}

void tst_w_mame::settingsOutOfRange_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("current");
    QTest::newRow("above") << "9" << "7" << "9999";
    QTest::newRow("negative") << "-1" << "-2" << "-4";
    // Game 7 is past the catalogue's six.
    QTest::newRow("beyond the catalogue count") << "5" << "3" << "7";
}

void tst_w_mame::settingsOutOfRange()
{
    QFETCH(QString, modo);
    QFETCH(QString, idioma);
    QFETCH(QString, current);
    m_settings->GrabaDato("General", "lVisualizarLista", modo);
    m_settings->GrabaDato("General", "iLenguaje", idioma);
    m_settings->GrabaDato("General", "status_Game_Actual", current);
    // Stored with a leading space, as the window writes its counts.
    m_settings->GrabaDato("General", "emul_lCantidad", " 6");
    m_settings->GrabaDato("General", "emul_lEncontrados", " 4");
    m_settings->datos_lee(*m_st);
    // Reading keeps the value out of range; only sanitizeState brings it back.
    QCOMPARE(m_st->lVisualizarLista, modo.toInt());
    // True means something was reset; all three values go back to 0.
    QVERIFY(m_w->sanitizeState());
    QCOMPARE(m_st->lVisualizarLista, 0);
    QCOMPARE(m_st->iLenguaje, 0);
    QCOMPARE(m_st->lJuegoActual, 0);
    // A second call finds nothing to change.
    QVERIFY(!m_w->sanitizeState());

    // Busy while filling, so the fills and the restore raise no handling of their own.
    m_st->iOcupado = -1;
    m_w->LlenaListaJuegos();
    m_w->LlenaGrupos();
    m_w->setDisplayMode();
    m_w->RestauraSeleccion();
    m_st->iOcupado = 0;
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->currentIndex(), 0);
    // The current game is the one on the first line.
    QCOMPARE(m_st->lJuegoActual, GameListLines::rowIndex(linesOf(*m_w).value(0)));
    // Usable: a click on a line switches the game.
    putRow(*m_w, count(*m_w) - 1);
    QCOMPARE(m_st->lJuegoActual,
             GameListLines::rowIndex(control<QListView>(m_w.get(), "lb_juegos")->currentIndex().data().toString()));
}

// The window's own handling of the panel, the language and the "ALL" buttons
// (no hooks set).
void tst_w_mame::groupPanelLosesModeSaves()
{
    useOwnHandling();
    m_w->PonIdioma(0);
    m_w->LlenaGrupos();
    m_w->LlenaListaJuegos();
    m_w->SeleccionaGrupo(0);
    m_w->SeleccionaJuego(1);
    QCOMPARE(control<QLabel>(m_w.get(), "st_sNombre")->text(), QStringLiteral("Pac-Man"));
    QCOMPARE(control<QLabel>(m_w.get(), "st_idGrupo")->text(), QStringLiteral(" 1"));
    // The group name is shown as stored.
    QCOMPARE(control<QLabel>(m_w.get(), "st_sGrupo")->text(), QStringLiteral("Uno")); // not padded out of sight

    // Changed in the panel, then the group changes: the stored value comes back.
    control<QCheckBox>(m_w.get(), "cbx_cheat")->setChecked(true);
    // Changing the group drops the panel's unsaved change: the box unchecks and the stored value
    // stays 0.
    m_w->SeleccionaGrupo(1);
    QVERIFY(!control<QCheckBox>(m_w.get(), "cbx_cheat")->isChecked());
    QCOMPARE(m_st->games[1].iCheat, qint16(0));

    // The same change followed by a change of view mode is stored first.
    control<QCheckBox>(m_w.get(), "cbx_cheat")->setChecked(true);
    // Changing the mode stores the panel first, so the stored value becomes 1.
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), 4);
    QVERIFY(control<QCheckBox>(m_w.get(), "cbx_cheat")->isChecked());
    QCOMPARE(m_st->games[1].iCheat, qint16(1));

    // Switching games stores the panel into the game left.
    control<InfoBox>(m_w.get(), "sle_info")->setPlainText(QStringLiteral("notes"));
    const QModelIndex zaxxon = lineWith(*m_w, "Zaxxon");
    QVERIFY(zaxxon.isValid());
    // Leaving game 1 stores its text, then Zaxxon's empty text is shown.
    control<QListView>(m_w.get(), "lb_juegos")->setCurrentIndex(zaxxon);
    QCOMPARE(m_st->lJuegoActual, 3);
    QCOMPARE(m_st->games[1].sInfo, QStringLiteral("notes"));
    QCOMPARE(control<InfoBox>(m_w.get(), "sle_info")->toPlainText(), QString());
    QCOMPARE(control<QLabel>(m_w.get(), "st_sNombre")->text(), QStringLiteral("Zaxxon"));
    // The command line is exactly what CommandLine builds for game 3.
    QCOMPARE(control<QLineEdit>(m_w.get(), "sle_parametros")->text(), CommandLine::mame_GeneraParametros(*m_st, 3));
    QVERIFY(control<QLineEdit>(m_w.get(), "sle_parametros")->text().contains("zaxxon"));

    // A current MAME's dialect: the controls it has no option for are off.
    const QSet<QString> without = CommandLine::controlsWithoutEquivalent();
    // The list must hold something, or the loop below would check nothing.
    QVERIFY(!without.isEmpty());
    m_st->mameIsCurrent = true;
    // MuestraOpciones sets the controls for the current dialect.
    m_w->MuestraOpciones(3);
    for (const QString &c : without)
        QVERIFY2(!m_w->findChild<QWidget *>(c)->isEnabled(), qPrintable(c));
    m_st->mameIsCurrent = false;
    m_w->MuestraOpciones(3);
    // Back in the classic dialect, these two are enabled again.
    QVERIFY(control<QComboBox>(m_w.get(), "ddlb_vesa")->isEnabled());
    QVERIFY(control<QCheckBox>(m_w.get(), "cbx_tweak")->isEnabled());
}

void tst_w_mame::languageKeepsTheSelections()
{
    useOwnHandling();
    {
        // Signals are blocked while the drop-down is emptied, so the window does not react to it.
        const QSignalBlocker b(control<QComboBox>(m_w.get(), "ddlb_modovis"));
        control<QComboBox>(m_w.get(), "ddlb_modovis")->clear();
    }
    m_w->PonIdioma(1);
    // PonIdioma refills the emptied list with its five entries.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->count(), 5);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->itemText(4), QStringLiteral("Todos"));
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_jugar")->text(), QStringLiteral("Jugar"));
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_joy")->count(), 21);
    // Busy, so setting the two entries does not act and the state keeps mode 0.
    m_st->iOcupado = -1;
    control<QComboBox>(m_w.get(), "ddlb_modovis")->setCurrentIndex(2);
    control<QComboBox>(m_w.get(), "ddlb_res")->setCurrentIndex(8);
    m_st->iOcupado = 0;
    m_w->PonIdioma(0);
    // Re-wording keeps each drop-down on the entry it had.
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->currentIndex(), 2);
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_modovis")->currentText(), QStringLiteral("Alternate dir. games"));
    QCOMPARE(control<QComboBox>(m_w.get(), "ddlb_res")->currentText(), QStringLiteral("Other..."));
    QCOMPARE(control<QGroupBox>(m_w.get(), "fr_vga")->title(), QStringLiteral("More"));
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_info2")->text(), QStringLiteral("F9 Info"));
    // The counts 4 and 6 from init.
    QCOMPARE(control<QLabel>(m_w.get(), "st_info")->text(),
             QStringLiteral(" 4 ROMS found in your system (of 6) [ 0 ZIP files with no-clone name]"));
    QCOMPARE(m_st->lVisualizarLista, 0); // re-wording is no choice of the user's
    // An unknown language leaves the texts alone.
    m_w->PonIdioma(5);
    // After PonIdioma(5), the English texts from PonIdioma(0) remain.
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_jugar")->text(), QStringLiteral("Play"));
}

void tst_w_mame::reactionsAndSetAllButtons()
{
    useOwnHandling();
    m_w->PonIdioma(0);
    m_w->MuestraOpciones(2);
    control<QCheckBox>(m_w.get(), "cbx_vis_ror")->setChecked(true);
    control<QCheckBox>(m_w.get(), "cbx_vis_rol")->setChecked(true);
    // Checking rol unchecks ror: the two exclude each other.
    QVERIFY(!control<QCheckBox>(m_w.get(), "cbx_vis_ror")->isChecked());
    control<QCheckBox>(m_w.get(), "cbx_res_vector")->setChecked(true);
    // Checking vector shows the beam bar.
    QVERIFY(!control<QScrollBar>(m_w.get(), "hsc_beam")->isHidden());
    control<QScrollBar>(m_w.get(), "hsc_beam")->setValue(150);
    // The scroll value 150 is shown as 1.5.
    QCOMPARE(control<QLabel>(m_w.get(), "st_vBeam")->text(), QStringLiteral(" 1.5"));
    control<QCheckBox>(m_w.get(), "cbx_res_vector")->setChecked(false);
    QVERIFY(control<QScrollBar>(m_w.get(), "hsc_beam")->isHidden());

    control<QCheckBox>(m_w.get(), "cbx_cheat")->setChecked(true);
    // Answers are taken in order: No for the first question, Yes for the second.
    m_msg->setNextAnswer(Messenger::Answer::No);
    m_msg->setNextAnswer(Messenger::Answer::Yes);
    control<QPushButton>(m_w.get(), "Command8")->click();
    // Answered No, Command8 leaves game 5 unchanged.
    QCOMPARE(m_st->games[5].iCheat, qint16(0));
    control<QPushButton>(m_w.get(), "cb_setall")->click();
    // One question per click.
    QCOMPARE(m_msg->messages.size(), 2);
    QCOMPARE(m_msg->messages.last().title, QStringLiteral("Fix all settings"));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(m_st->games[i].iCheat, qint16(1));
    // The rol check from above reaches game 4 as well.
    QCOMPARE(m_st->games[4].iRol, qint16(1));
    QCOMPARE(control<QPushButton>(m_w.get(), "cb_setall")->text(), QStringLiteral("SET ALL"));
}

void tst_w_mame::commandLineShowsTheChange()
{
    useOwnHandling();
    m_w->PonIdioma(0);
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    control<QListView>(m_w.get(), "lb_juegos")->setFocus();
    // Shown and built for game 2 before it becomes current, so the line starts without the check.
    m_w->MuestraOpciones(2);
    m_w->mame_GeneraParametros(2);
    m_st->lJuegoActual = 2;
    QVERIFY(!control<QLineEdit>(m_w.get(), "sle_parametros")->text().contains("-cheat"));
    control<QCheckBox>(m_w.get(), "cbx_cheat")->setChecked(true);
    // Focusing the command line stores the checked box and builds the line again.
    control<QLineEdit>(m_w.get(), "sle_parametros")->setFocus();
    QVERIFY(control<QLineEdit>(m_w.get(), "sle_parametros")->text().contains("-cheat"));
    QCOMPARE(m_st->games[2].iCheat, qint16(1));
}

// Every click on the list runs its handling, also on the line already
// selected; so does every pick in the drop-downs, also of the entry shown.
void tst_w_mame::clickOnTheChosenOne()
{
    useOwnHandling();
    // With pictures on, a file named after the short name under pantallas gives the game a
    // snapshot window.
    m_st->MostrarImagen = 1;
    QDir(m_dir->path()).mkpath("pantallas");
    QImage snap(32, 24, QImage::Format_RGB32);
    snap.fill(Qt::red);
    QVERIFY(snap.save(m_dir->filePath("pantallas/pacman.bmp")));
    m_w->PonIdioma(0);
    m_w->LlenaGrupos();
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    m_w->SeleccionaJuego(1);
    QVERIFY(m_w->picture() && m_w->picture()->isVisible());
    // The centre of the current line, for clicking on the line already selected.
    const QPoint line = control<QListView>(m_w.get(), "lb_juegos")->visualRect(control<QListView>(m_w.get(), "lb_juegos")->currentIndex()).center();

    QTest::mouseClick(control<QCheckBox>(m_w.get(), "cbx_cheat"), Qt::LeftButton);
    QVERIFY(control<QCheckBox>(m_w.get(), "cbx_cheat")->isChecked());
    // Checking the box alone does not rebuild the command line.
    QVERIFY(!control<QLineEdit>(m_w.get(), "sle_parametros")->text().contains("-cheat"));
    m_w->picture()->close(); // the user closes the snapshot window
    // QTRY waits, because the window is only gone once events run.
    QTRY_VERIFY(!m_w->picture());
    // The click on the same line stores the panel, rebuilds the line and opens the snapshot again.
    QTest::mouseClick(control<QListView>(m_w.get(), "lb_juegos")->viewport(), Qt::LeftButton, {}, line);
    QCOMPARE(m_st->games[1].iCheat, qint16(1));
    QVERIFY(control<QLineEdit>(m_w.get(), "sle_parametros")->text().contains("-cheat"));
    QVERIFY(m_w->picture() && m_w->picture()->isVisible());

    // The view mode shown, picked again: the panel is stored first.
    QTest::mouseClick(control<QCheckBox>(m_w.get(), "cbx_cheat"), Qt::LeftButton);
    // Picks the entry already shown, which only a popup pick reports.
    choose(control<QComboBox>(m_w.get(), "ddlb_modovis"), control<QComboBox>(m_w.get(), "ddlb_modovis")->currentIndex());
    // The mouse click unchecked the box, and re-picking the mode stored that.
    QCOMPARE(m_st->games[1].iCheat, qint16(0));
    // The group shown, picked again: the stored record is shown again.
    m_w->SeleccionaGrupo(0);
    QTest::mouseClick(control<QCheckBox>(m_w.get(), "cbx_cheat"), Qt::LeftButton);
    choose(control<QComboBox>(m_w.get(), "ddlb_grupos"), control<QComboBox>(m_w.get(), "ddlb_grupos")->currentIndex());
    // Re-picking the group shows the stored record again, dropping the unsaved check.
    QVERIFY(!control<QCheckBox>(m_w.get(), "cbx_cheat")->isChecked());
    QCOMPARE(m_st->games[1].iCheat, qint16(0));
}

// Showing a game and storing it back gives its info text back byte for
// byte; what the user types is stored as typed.
void tst_w_mame::infoComesBackEqual_data()
{
    QTest::addColumn<QString>("savedValue");
    QTest::addColumn<QString>("typed"); // at the end of the text
    QTest::addColumn<QString>("expected");
    // CR LF, a no-break space and a line separator, each of which a text control could change.
    const QString issue = QString::fromUtf16(u"a\r\nb\u00a0c\u2028d");
    QTest::newRow("CR LF, no-break space, line separator") << issue << "" << issue;
    QTest::newRow("lone CR, LF, CR LF") << "a\rb\nc\r\n" << "" << "a\rb\nc\r\n";
    QTest::newRow("paragraph separator")
        << QString::fromUtf16(u"a\u2029b\u2028") << "" << QString::fromUtf16(u"a\u2029b\u2028");
    QTest::newRow("tabs, trailing blanks") << "\tx  \t  " << "" << "\tx  \t  ";
    const QString scripts = QString::fromUtf16(u"日本語 Ελληνικά العربية עברית 한국어");
    QTest::newRow("non-Latin scripts") << scripts << "" << scripts;
    QTest::newRow("typed after CR LF") << "a\r\nb" << "c" << "a\r\nbc";
    QTest::newRow("Enter typed") << "a\r\nb" << "\nz" << "a\r\nb\nz";
    QTest::newRow("no-break space typed") << issue << QString::fromUtf16(u"\u00a0ж")
                                          << issue + QString::fromUtf16(u"\u00a0ж");
    const QString word(10000, QLatin1Char('w')); // wraps anywhere, still editable
    QTest::newRow("long word typed after") << word << "z" << word + QLatin1Char('z');
    // Too long to lay out at once: shown in part, kept whole.
    const QString longText = QString(5 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("\r\nend");
    // Nothing typed reaches the stored text; what is kept is the whole saved text.
    QTest::newRow("5 MB line") << longText << "z" << longText;
}

void tst_w_mame::infoComesBackEqual()
{
    QFETCH(QString, savedValue);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    useOwnHandling();
    // Set before the first show, so the round trip starts from the stored value.
    m_st->games[1].sInfo = savedValue;
    m_w->PonIdioma(0);
    m_w->LlenaListaJuegos();
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    // Frogger is the game switched to, so game 1 is left and stored.
    const QModelIndex other = lineWith(*m_w, "Frogger");
    QVERIFY(other.isValid());
    // A second round without typing checks that the stored text survives another show and store.
    for (int roundTrip = 0; roundTrip < 2; ++roundTrip) {
        m_w->SeleccionaJuego(1);
        // characterCount counts the document's final paragraph separator, hence the + 1.
        QVERIFY(control<InfoBox>(m_w.get(), "sle_info")->document()->characterCount() <= InfoBox::kMaxShown + 1);
        if (roundTrip == 0 && !typed.isEmpty()) {
            control<InfoBox>(m_w.get(), "sle_info")->setFocus();
            control<InfoBox>(m_w.get(), "sle_info")->moveCursor(QTextCursor::End);
            typeKeys(control<InfoBox>(m_w.get(), "sle_info"), typed);
        }
        control<QListView>(m_w.get(), "lb_juegos")->setCurrentIndex(other); // leaving the game stores the panel
        QCOMPARE(m_st->lJuegoActual, 6);
        // Sizes are compared first, and equality is checked without QCOMPARE, so a mismatch on 5
        // MB of text reports lengths and not the whole text.
        QCOMPARE(m_st->games[1].sInfo.size(), expected.size());
        QVERIFY(m_st->games[1].sInfo == expected);
    }
}

// In each language every caption and every drop-down entry is readable in
// full, every control at its place.
void tst_w_mame::wholeTexts_data()
{
    QTest::addColumn<int>("idioma");
    QTest::newRow("English") << 0;
    QTest::newRow("Spanish") << 1;
    QTest::newRow("Asturian") << 2;
}

void tst_w_mame::wholeTexts()
{
    QFETCH(int, idioma);
    useOwnHandling();
    // Every control's place before the language changes.
    QHash<QWidget *, QPoint> places;
    for (QWidget *c : m_w->findChildren<QWidget *>())
        places.insert(c, c->pos());
    m_w->PonIdioma(idioma);
    // A long info line between the two language calls, so the layout is checked with it.
    m_w->PonInfo(QStringLiteral(" 1234 ROMS encontradas en tu sistema (de 5000) [ 300 archivos ZIP con el "
                                "nombre de la ROM no-clon]"));
    m_w->PonIdioma(idioma);
    // Labels whose text must fit on one line.
    const QStringList labels{"st_tipofreq", "st_txtmonitor", "st_txtjoy", "st_khz", "st_txtvolume",
                                "st_beam", "st_flicker", "st_res_x"};
    for (QWidget *c : m_w->findChildren<QWidget *>()) {
        // No control moved.
        QCOMPARE(c->pos(), places.value(c));
        const QFontMetrics fm = c->fontMetrics();
        // A QVERIFY2 failure returns from this lambda only, but it is still recorded as a failure.
        auto fits = [&](const QString &text, int needed, int has) {
            QVERIFY2(needed <= has, qPrintable(QStringLiteral("%1 '%2' needs %3 px, has %4")
                                                       .arg(c->objectName(), text)
                                                       .arg(needed)
                                                       .arg(has)));
            // Never smaller than the smallest caption face (the "ALL" buttons have their own).
            QVERIFY(c->font().pointSizeF() >= 6.75 || c->font().pointSizeF() == 5.25);
        };
        if (auto *b = qobject_cast<QCheckBox *>(c)) {
            const int box = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b);
            // The indicator must fit in the box's height.
            QVERIFY(box <= b->height());
            fits(b->text(), box + b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) +
                                fm.horizontalAdvance(b->text()),
                 b->width());
        } else if (auto *b = qobject_cast<QPushButton *>(c)) {
            // Four pixels of margin for a button.
            fits(b->text(), fm.horizontalAdvance(b->text()) + 4, b->width());
        } else if (auto *g = qobject_cast<QGroupBox *>(c)) {
            // Ten pixels of margin for a group title.
            fits(g->title(), fm.horizontalAdvance(g->title()) + 10, g->width());
        } else if (auto *l = qobject_cast<QLabel *>(c); l && labels.contains(l->objectName())) {
            fits(l->text(), fm.horizontalAdvance(l->text()), l->width());
        } else if (l == control<QLabel>(m_w.get(), "st_info")) {
            fits(l->text(), l->heightForWidth(l->width()), l->height());
        } else if (auto *d = qobject_cast<QComboBox *>(c); d && d != control<QComboBox>(m_w.get(), "ddlb_grupos")) {
            QStyleOptionComboBox o;
            o.initFrom(d);
            // Each entry must fit the edit field, not the whole drop-down.
            const QRect field = d->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, d);
            for (int k = 0; k < d->count(); ++k)
                fits(d->itemText(k), fm.horizontalAdvance(d->itemText(k)), field.width());
        }
    }
}

QTEST_MAIN(tst_w_mame)
#include "tst_w_mame.moc"

