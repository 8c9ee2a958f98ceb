/*
 * Tests group editing and the properties dialog's flow against an AppState and a View that records
 * calls. GroupEditing takes a trimmed copy of the group table and is changed with rename, append
 * and clear. apply writes the table back, renumbering ids 0..n-1 and moving each game's, each
 * parked game's and the current group's id to match. PropertiesAccept and PropertiesClosing are
 * checked for what the dialog stores and for the exact order of view calls that follow.
 * GroupAssignment is checked for entry texts, assigning one game and the two resets. View logs
 * each call as a short step, so a test compares whole sequences.
 */
#include "AppState.h"
#include "GroupAssignment.h"
#include "GroupEditing.h"
#include "MainView.h"
#include "PropertiesAccept.h"
#include "PropertiesClosing.h"

#include <QtTest>

namespace {
// The main window as the group commands see it: each step named in doneSteps.
class View : public MainView
{
public:
    explicit View(AppState &st) : m_st(st) {}
    // Each override only logs its call; the save and show steps carry the game index they were
    // given.
    void GuardaOpciones(qint32 j) override { doneSteps << QStringLiteral("guarda %1").arg(j); }
    void MuestraOpciones(qint32 j) override { doneSteps << QStringLiteral("muestra %1").arg(j); }
    void LlenaListaJuegos() override { doneSteps << "lista"; }
    void SeleccionaJuego(qint32 j) override { doneSteps << QStringLiteral("selecciona %1").arg(j); }
    void SeleccionaGrupo(qint32 g) override { doneSteps << QStringLiteral("grupo %1").arg(g); }
    void LlenaGrupos() override { doneSteps << "grupos"; }
    void RestauraSeleccion() override { doneSteps << "restaura"; }
    void focusGameList() override { doneSteps << "foco"; }
    void PonIdioma(int l) override { doneSteps << QStringLiteral("idioma %1").arg(l); }
    void applySnapshotLanguage(int l) override { doneSteps << QStringLiteral("imagen %1").arg(l); }
    std::optional<qint32> chooseGroup() override
    {
        // Logs lResultadoDialogo as it stands when the picker opens, which shows whether the
        // caller reset it first; a negative answer is returned as no choice.
        doneSteps << QStringLiteral("picker %1").arg(m_st.lResultadoDialogo);
        if (answer < 0)
            return std::nullopt;
        return answer;
    }
    void showProperties() override
    {
        doneSteps << "dialogo";
        // Stands for the modal dialog: the test's lambda sets what the dialog would leave in
        // AppState.
        if (dialog)
            dialog();
    }

    QStringList doneSteps;
    qint32 answer = -1;             // the group picker's answer
    std::function<void()> dialog;     // what the properties dialog leaves

private:
    AppState &m_st;
};

// Five groups (ids 0 to 4) and one game per group id 0..5 (id 5 names no group).
void prepareTable(AppState &st, int groups = 5)
{
    // The group table is 1-based, and slot i holds id i-1; every name except the first has blanks
    // on both sides, so trimming shows.
    st.lGruposCantidad = groups;
    for (int i = 1; i <= groups; ++i) {
        st.groups[static_cast<size_t>(i)].idGrupo = i - 1;
        st.groups[static_cast<size_t>(i)].setName(i == 1 ? QStringLiteral("Todos / All")
                                                          : QStringLiteral("  Grupo %1 ").arg(i - 1));
    }
    // Six games with ids 0..5, so with five groups game 6's id 5 names no group.
    st.emu().lCantidad = 6;
    for (int j = 1; j <= 6; ++j) {
        st.games.setIdent(j, QStringLiteral("g%1").arg(j));
        st.games[j].idGrupo = static_cast<qint16>(j - 1);
    }
}

QList<qint16> gameGroups(const AppState &st)
{
    QList<qint16> out;
    // Covers only games 1..count, so entries past lCantidad are left out.
    for (int j = 1; j <= st.count(); ++j)
        out << st.games[j].idGrupo;
    return out;
}
} // namespace

class tst_groupediting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trimmedCopy();
    void removeTheThird();
    void idsOutOfOrder();
    void removingTheFirstIsRefused();
    void renameAndAddDoNotMoveGames();
    void longAndEmptyNames();
    void emptyListEntries();
    void atMostAHundredGroups();
    void acceptPathsAndFlags_data();
    void acceptPathsAndFlags();
    void closingOrder_data();
    void closingOrder();
    void entries_data();
    void entries();
    void assignToGroup_data();
    void assignToGroup();
    void resets();
};

void tst_groupediting::trimmedCopy()
{
    AppState st;
    prepareTable(st);
    const GroupEditing g(st);
    // The copy's names are trimmed, e.g. "  Grupo 1 " becomes "Grupo 1".
    QCOMPARE(g.names(), (QStringList{"Todos / All", "Grupo 1", "Grupo 2", "Grupo 3", "Grupo 4"}));
}

void tst_groupediting::removeTheThird()
{
    AppState st;
    prepareTable(st);
    st.lGrupoEnCurso = 3;
    st.parked.resize(2);
    st.parked[0].idGrupo = 3;
    st.parked[1].idGrupo = 2;
    GroupEditing g(st);
    // Index 2 is the third row, the group with id 2.
    QCOMPARE(g.clear(2), GroupEditing::Removal::Done);
    g.apply(st);
    QCOMPARE(st.lGruposCantidad, 4);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(st.groups[static_cast<size_t>(i)].idGrupo, i - 1);
    QCOMPARE(st.groups[3].sNombre.trimmed(), QStringLiteral("Grupo 3"));
    // Games follow their groups; those of the deleted group go to group 0,
    // an id that named no group stays.
    QCOMPARE(gameGroups(st), (QList<qint16>{0, 1, 0, 2, 3, 5}));
    // The current group 3 came after the removed one, so it moves down to 2.
    QCOMPARE(st.lGrupoEnCurso, 2);
    // Parked games (left out by a list's limit) follow as well.
    QCOMPARE(st.parked[0].idGrupo, qint16(2));
    QCOMPARE(st.parked[1].idGrupo, qint16(0));
    QCOMPARE(st.NombreDeGrupo(st.games[4].idGrupo).trimmed(), QStringLiteral("Grupo 3"));
    // The freed last slot is reset to a default tGrupo.
    QCOMPARE(st.groups[5], tGrupo{});
}

void tst_groupediting::idsOutOfOrder()
{
    // A table read from a file may hold gaps; OK numbers it 0..n-1 and the
    // games keep their groups.
    AppState st;
    prepareTable(st, 3);
    // By slot the ids are now 0, 5 and 1.
    st.groups[2].idGrupo = 5;
    st.groups[3].idGrupo = 1;
    st.lGrupoEnCurso = 5;
    // Apply with no edits still renumbers the table by position.
    GroupEditing(st).apply(st);
    QCOMPARE(st.groups[2].idGrupo, 1);
    QCOMPARE(st.groups[3].idGrupo, 2);
    // Games had 0..5: 1 -> 2, 5 -> 1, 2, 3 and 4 named no group and stay.
    QCOMPARE(gameGroups(st), (QList<qint16>{0, 2, 2, 3, 4, 1}));
    // The current group's id 5 follows its group to its new id 1.
    QCOMPARE(st.lGrupoEnCurso, 1);
}

void tst_groupediting::removingTheFirstIsRefused()
{
    AppState st;
    prepareTable(st);
    GroupEditing g(st);
    // Removing row 0 is refused; -1 and 5, which is past the last row 4, count as no selection,
    // and none of the three removes anything.
    QCOMPARE(g.clear(0), GroupEditing::Removal::FirstRefused);
    QCOMPARE(g.clear(-1), GroupEditing::Removal::NoSelection);
    QCOMPARE(g.clear(5), GroupEditing::Removal::NoSelection);
    QCOMPARE(g.count(), 5);
}

void tst_groupediting::renameAndAddDoNotMoveGames()
{
    AppState st;
    prepareTable(st);
    st.lGrupoEnCurso = 4;
    GroupEditing g(st);
    QVERIFY(g.rename(0, QStringLiteral("Todos")));
    QVERIFY(g.rename(2, QStringLiteral("Lucha")));
    // Row 9 does not exist, so rename reports false.
    QVERIFY(!g.rename(9, QStringLiteral("x")));
    QVERIFY(g.append(QStringLiteral("Nuevo")));
    QVERIFY(g.clear(1) == GroupEditing::Removal::Done);
    QVERIFY(g.append(QStringLiteral("Otro")));
    g.apply(st);
    QCOMPARE(st.lGruposCantidad, 6);
    QCOMPARE(st.groups[1].sNombre.trimmed(), QStringLiteral("Todos"));
    QCOMPARE(st.groups[2].sNombre.trimmed(), QStringLiteral("Lucha"));
    QCOMPARE(st.groups[5].sNombre.trimmed(), QStringLiteral("Nuevo"));
    QCOMPARE(st.groups[6].idGrupo, 5);
    // Group 1 deleted: its game to 0, later ones down by one; game 6 (id 5)
    // named no group at opening and keeps its id.
    QCOMPARE(gameGroups(st), (QList<qint16>{0, 0, 1, 2, 3, 5}));
    // The current group 4 lost one group before it and becomes 3.
    QCOMPARE(st.lGrupoEnCurso, 3);
}

void tst_groupediting::longAndEmptyNames()
{
    AppState st;
    prepareTable(st, 2);
    GroupEditing g(st);
    // Names are stored at 40 characters: an empty name becomes 40 blanks, and a long one is
    // trimmed then cut, so 52 characters give 40 x's.
    g.rename(1, QString());
    g.append(QStringLiteral("  ") + QString(50, QLatin1Char('x')));
    g.apply(st);
    QCOMPARE(st.groups[2].sNombre, QString(40, QLatin1Char(' ')));
    QCOMPARE(st.groups[3].sNombre, QString(40, QLatin1Char('x')));
}

void tst_groupediting::emptyListEntries()
{
    AppState st;
    st.lGruposCantidad = 0;
    GroupEditing g(st);
    // An empty table gets its first group back on apply.
    g.apply(st);
    QCOMPARE(st.lGruposCantidad, 1);
    QCOMPARE(st.groups[1].idGrupo, 0);
    QCOMPARE(st.groups[1].sNombre.trimmed(), QStringLiteral("Todos / All"));
}

void tst_groupediting::atMostAHundredGroups()
{
    AppState st;
    prepareTable(st, 99);
    GroupEditing g(st);
    // The hundredth group is accepted and the next one refused, leaving a count of 100 with 99 as
    // the last id.
    QVERIFY(g.append(QStringLiteral("cien")));
    QVERIFY(!g.append(QStringLiteral("ciento uno")));
    QCOMPARE(g.count(), 100);
    g.apply(st);
    QCOMPARE(st.lGruposCantidad, 100);
    QCOMPARE(st.groups[100].idGrupo, 99);
}

void tst_groupediting::acceptPathsAndFlags_data()
{
    QTest::addColumn<QString>("roms");
    QTest::addColumn<QString>("zips");
    QTest::addColumn<bool>("refreshRoms");
    // A refresh is expected only when a trimmed path differs from the old one; the comparison
    // heeds case, so "ROMS/" differs from "roms/".
    QTest::newRow("sin cambios, blancos recortados") << " roms/ " << "zips/" << false;
    QTest::newRow("solo mayusculas") << "ROMS/" << "zips/" << true;
    QTest::newRow("zips") << "roms/" << "otros/" << true;
}

void tst_groupediting::acceptPathsAndFlags()
{
    QFETCH(QString, roms);
    QFETCH(QString, zips);
    QFETCH(bool, refreshRoms);
    AppState st;
    prepareTable(st);
    st.emu().sRutaROMS = QStringLiteral("roms/");
    st.emu().sRutaZIPS = QStringLiteral("zips/");
    st.lResultadoDialogo = -1;
    // Paths with blanks at either end test trimming; with the flags given, the test expects
    // iResetGrupos -1, while iResetVecesJugadas and lBuscarAlComenzar stay 0.
    PropertiesAccept::Values v{QStringLiteral(" /opt/mame/mame "), roms, zips, QStringLiteral("pics "),
                                QStringLiteral(" /tmp/z"), false, true, false};
    PropertiesAccept::acceptValues(st, GroupEditing(st), v, QStringLiteral("roms/"), QStringLiteral("zips/"));
    // Accepting sets lResultadoDialogo to 1 and leaves the group count at 5.
    QCOMPARE(st.lResultadoDialogo, 1);
    QCOMPARE(st.iRefrescarROMS, qint16(refreshRoms ? -1 : 0));
    QCOMPARE(st.emu().sRutaROMS, refreshRoms ? roms.trimmed() : QStringLiteral("roms/"));
    QCOMPARE(st.emu().sRutaZIPS, refreshRoms ? zips.trimmed() : QStringLiteral("zips/"));
    QCOMPARE(st.emu().sRutaEXE, QStringLiteral("/opt/mame/mame"));
    QCOMPARE(st.emu().sRutaPICS, QStringLiteral("pics"));
    QCOMPARE(st.sRutaTempZIP, QStringLiteral("/tmp/z"));
    QCOMPARE(st.iResetGrupos, qint16(-1));
    QCOMPARE(st.iResetVecesJugadas, qint16(0));
    QCOMPARE(st.lBuscarAlComenzar, 0);
    QCOMPARE(st.lGruposCantidad, 5);
}

void tst_groupediting::closingOrder_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("flags"); // 1 groups, 2 counters, 4 refresh
    QTest::addColumn<QStringList>("steps");
    // Cancel saves game 7's options, shows the dialog and returns focus, with no other step.
    QTest::newRow("cancel") << -1 << 0 << QStringList{"guarda 7", "dialogo", "foco"};
    // OK with no flags reapplies language and image, refills the groups, reselects the current
    // group 3 and shows game 7 again.
    QTest::newRow("ok sin cambios") << 1 << 0
                                    << QStringList{"guarda 7", "dialogo", "idioma 2", "imagen 2", "grupos",
                                                   "grupo 3", "muestra 7", "foco"};
    // The group reset (group 0, list, panel) and the counter reset (panel)
    // run before the language; the reset left group 0 current.
    QTest::newRow("ok con todo") << 1 << 7
                                 << QStringList{"guarda 7", "dialogo", "grupo 0", "lista", "muestra 7",
                                                "muestra 7", "idioma 2", "imagen 2", "grupos", "grupo 0",
                                                "muestra 7", "refresca", "restaura", "foco"};
}

void tst_groupediting::closingOrder()
{
    QFETCH(int, result);
    QFETCH(int, flags);
    QFETCH(QStringList, steps);
    AppState st;
    st.iLenguaje = 2;
    st.lGrupoEnCurso = 3;
    st.lJuegoActual = 7;
    View v(st);
    QStringList &doneSteps = v.doneSteps;
    // The lambda first checks that run reset lResultadoDialogo to -1 before the dialog, then sets
    // the result and the three flags from the row's bits.
    v.dialog = [&] {
        QCOMPARE(st.lResultadoDialogo, -1);
        st.lResultadoDialogo = result;
        st.iResetGrupos = (flags & 1) ? -1 : 0;
        st.iResetVecesJugadas = (flags & 2) ? -1 : 0;
        st.iRefrescarROMS = (flags & 4) ? -1 : 0;
    };
    // The refresh callback is logged as "refresca" and appears only when bit 4 is set.
    PropertiesClosing::run(st, v, [&] { doneSteps << "refresca"; });
    QCOMPARE(doneSteps, steps);
    // Whatever ran, run leaves all three flags cleared.
    QCOMPARE(st.iResetGrupos, qint16(0));
    QCOMPARE(st.iResetVecesJugadas, qint16(0));
    QCOMPARE(st.iRefrescarROMS, qint16(0));
}

void tst_groupediting::entries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    // A non-negative id is written with a leading blank, then " - " and the trimmed name; entryId
    // reads the number back from that text.
    QTest::newRow("cero") << 0 << "Todos / All" << " 0 - Todos / All";
    QTest::newRow("doce") << 12 << "  Lucha " << " 12 - Lucha";
    QTest::newRow("negativo") << -1 << "x" << "-1 - x";
    QTest::newRow("tres cifras") << 123 << "Big" << " 123 - Big"; // never cut to 12
}

void tst_groupediting::entries()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, entry);
    tGrupo g;
    g.idGrupo = id;
    g.setName(name);
    QCOMPARE(GroupAssignment::entry(g), entry);
    QCOMPARE(GroupAssignment::entryId(entry), id);
}

void tst_groupediting::assignToGroup_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("group");
    QTest::newRow("sin eleccion") << -1 << 5;
    QTest::newRow("doce") << 12 << 12;
    QTest::newRow("cero") << 0 << 0;
}

void tst_groupediting::assignToGroup()
{
    QFETCH(int, answer);
    QFETCH(int, group);
    AppState st;
    prepareTable(st);
    st.lJuegoActual = 6;
    // The picker is expected to log -1, so the call must reset lResultadoDialogo before it asks.
    st.lResultadoDialogo = 12; // a stale answer is never taken
    View v(st);
    QStringList &doneSteps = v.doneSteps;
    v.answer = answer;
    GroupAssignment::do_asignarAGrupo(st, v);
    QCOMPARE(st.games[6].idGrupo, qint16(group));
    QStringList expected{"guarda 6", "picker -1"};
    // Only a chosen group refreshes the panel, refills the list and reselects game 6; with no
    // choice, game 6 keeps id 5.
    if (answer >= 0)
        expected << "muestra 6" << "lista" << "selecciona 6";
    QCOMPARE(doneSteps, expected);
}

void tst_groupediting::resets()
{
    AppState st;
    prepareTable(st);
    st.lJuegoActual = 2;
    st.lGrupoEnCurso = 4;
    for (int j = 1; j <= 7; ++j)
        st.games[j].lVecesJugadas = j;
    st.parked.resize(1);
    st.parked[0].idGrupo = 3;
    st.parked[0].lVecesJugadas = 9;
    View v(st);
    QStringList &doneSteps = v.doneSteps;
    // The group reset moves every catalogue game and parked game to group 0, selects group 0,
    // refills the list and shows game 2.
    GroupAssignment::Reset_AsignacionGrupos(st, v);
    QCOMPARE(gameGroups(st), QList<qint16>(6, 0));
    QCOMPARE(st.parked[0].idGrupo, qint16(0));
    QCOMPARE(st.lGrupoEnCurso, 0);
    QCOMPARE(doneSteps, (QStringList{"grupo 0", "lista", "muestra 2"}));
    doneSteps.clear();
    // The counter reset zeros the catalogue and parked counters and only refreshes the panel.
    GroupAssignment::Reset_VecesJugadas(st, v);
    for (int j = 1; j <= 6; ++j)
        QCOMPARE(st.games[j].lVecesJugadas, 0);
    QCOMPARE(st.parked[0].lVecesJugadas, 0);
    QCOMPARE(st.games[7].lVecesJugadas, 7); // beyond the catalogue
    QCOMPARE(doneSteps, QStringList{"muestra 2"});
}

// Runs with a core application only, without widgets.
QTEST_GUILESS_MAIN(tst_groupediting)
#include "tst_groupediting.moc"
