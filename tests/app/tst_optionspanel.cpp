/*
 * Checks the game options panel's logic without any widgets: MuestraOpciones copies a game's
 * record (tJuego) into a PanelValues and repairs out-of-range values in the record as it goes, and
 * GuardaOpciones stores the panel back either into one game or, with a negative selector, one
 * section of options into every game. HabilitaOpciones works out from the panel's values which
 * controls are shown or enabled, and react handles a change to one named control, updating labels
 * and saying whether enabling must be worked out again. Tests put records into the AppState that
 * init makes anew, show them and then store them, in that order.
 */
#include "AppState.h"
#include "OptionsPanel.h"

#include <QtTest>
#include <memory>

namespace {

// A record with every option away from its default.
tJuego full()
{
    // Values are chosen inside the ranges the panel keeps, so the round trip gives back the same
    // record; showsRecord reads several of them, e.g. beam 1225 as " 12.25".
    tJuego j;
    j.sIdent = QStringLiteral("pacman");
    j.sNombre = QStringLiteral("Pac-Man");
    j.sInfo = QStringLiteral("notes");
    j.iNoScanlines = 1;
    j.iVesa = 3;
    j.iTweak = 1;
    // Value 6 sits at panel position 8 in the resolution mapping, the position that shows the
    // custom width and height 700 x 500.
    j.iResolucion = 6;
    j.sResX = QStringLiteral("700");
    j.sResY = QStringLiteral("500");
    // Depth 8 survives a round trip, while the "depth 16 stays" row shows 32 stored back as 16.
    j.lDepth = 8;
    j.iAntiAlias = 1;
    j.lBeam = 1225;
    // Flicker is kept in hundredths too: 9000 shows as " 90".
    j.lFlicker = 9000;
    j.iNoTranslucency = 1;
    j.iVgaFreq = 2;
    j.iVSync = 1;
    j.iAlwaysSynced = 1;
    j.iTripleBuffer = 1;
    j.iWaitInterlace = 1;
    j.sMonitor = QStringLiteral("arcade");
    // Shown as " 12" with its box checked, since it is above zero.
    j.iSkipLines = 12;
    j.iNoDouble = 1;
    j.iRol = 1;
    j.iFlipY = 1;
    j.iNoRotate = 1;
    j.iNoStretch = 1;
    j.iFrameSkip = 3;
    // Card 7 shows at sound list position 6.
    j.iSoundCard = 7;
    j.iYm3812 = 1;
    j.iSampleRate = 2;
    j.iSampleBits = 1;
    j.iNoStereo = 1;
    // Inside the kept range of -32 to 0, so it is not repaired.
    j.iVolumen = -12;
    j.sJoy = QStringLiteral("sidewinder");
    j.iNoMouse = 1;
    j.iCheat = 1;
    // Matches the group that showsRecord puts at row 1, so the group label can be filled.
    j.idGrupo = 4;
    return j;
}

// What storing a freshly shown blank record writes.
tJuego savedBlank()
{
    // Fields set here are those the panel writes as non-zero defaults when it stores a blank
    // record: beam and flicker 0 are repaired up to 100, and the monitor and joystick lists give
    // "standard" and "none". Every add() row starts its expected record from this one.
    tJuego j;
    j.lDepth = 16;
    j.lBeam = 100;
    j.lFlicker = 100;
    j.sMonitor = QStringLiteral("standard");
    j.sJoy = QStringLiteral("none");
    return j;
}

// entry goes into game 1; expected is what that record must equal after one show and one store.
struct Case {
    const char *name;
    tJuego entry;
    tJuego expected;
};

// Called by both roundTrip_data, for names and the count, and roundTrip, by index, so it must
// build the same rows in the same order each time.
QList<Case> cases()
{
    QList<Case> c;
    c.append({"full record", full(), full()});
    c.append({"blank record", tJuego{}, savedBlank()});
    // The entry starts blank and the expected record starts as savedBlank; a row that changes only
    // the entry claims the value is repaired back to the saved default.
    auto withChange = [](auto changed) {
        tJuego e, s = savedBlank();
        changed(e, s);
        return std::pair{e, s};
    };
    auto add = [&](const char *n, auto changed) {
        auto [e, s] = withChange(changed);
        c.append({n, e, s});
    };
    add("res 7 is 1280 x 1024", [](tJuego &e, tJuego &s) { e.iResolucion = s.iResolucion = 7; });
    add("res 8 is ntsc", [](tJuego &e, tJuego &s) { e.iResolucion = s.iResolucion = 8; });
    // Value 9 is in no panel position, so it shows at position 0 and is stored as 0.
    add("res 9 shows default", [](tJuego &e, tJuego &) { e.iResolucion = 9; });
    add("res -1 shows default", [](tJuego &e, tJuego &) { e.iResolucion = -1; });
    add("beam 0 repaired", [](tJuego &e, tJuego &) { e.lBeam = 0; });
    // Beam is capped: 2000 is stored as 1600.
    add("beam above bar", [](tJuego &e, tJuego &s) { e.lBeam = 2000; s.lBeam = 1600; });
    // Volume outside -32 to 0 is stored as 0, on both sides of the range.
    add("volume 5 repaired", [](tJuego &e, tJuego &) { e.iVolumen = 5; });
    add("volume -33 repaired", [](tJuego &e, tJuego &) { e.iVolumen = -33; });
    add("volume -32 kept", [](tJuego &e, tJuego &s) { e.iVolumen = s.iVolumen = -32; });
    add("depth 16 stays", [](tJuego &e, tJuego &) { e.lDepth = 32; });
    // Any non-zero tweak counts as on and is stored as 1.
    add("tweak 3 is on", [](tJuego &e, tJuego &s) { e.iTweak = 3; s.iTweak = 1; });
    // Unlike the mono flag below, a cheat value of 2 counts as off and is stored as 0.
    add("flag 2 is off", [](tJuego &e, tJuego &) { e.iCheat = 2; });
    add("mono on any non-zero", [](tJuego &e, tJuego &s) { e.iNoStereo = -1; s.iNoStereo = 1; });
    // A value matched by no list entry falls back to the list's first, stored as 0.
    add("vesa outside list", [](tJuego &e, tJuego &) { e.iVesa = 7; });
    add("sound card past list", [](tJuego &e, tJuego &s) { e.iSoundCard = 9; s.iSoundCard = 1; });
    add("sound card negative", [](tJuego &e, tJuego &) { e.iSoundCard = -4; });
    // Names are matched without regard to case and stored in lower case.
    add("monitor any case", [](tJuego &e, tJuego &s) { e.sMonitor = "PAL"; s.sMonitor = "pal"; });
    add("monitor unknown", [](tJuego &e, tJuego &) { e.sMonitor = "vga"; });
    // A joystick name that matches no list entry, here "n6", is stored as "none".
    add("joy two characters", [](tJuego &e, tJuego &) { e.sJoy = "n6"; });
    add("joy any case", [](tJuego &e, tJuego &s) { e.sJoy = "PSXLPT2"; s.sJoy = "psxlpt2"; });
    add("joy unknown", [](tJuego &e, tJuego &) { e.sJoy = "gravis"; });
    // A negative count is stored as 0, which is why roundTrip skips its second comparison for this
    // row.
    add("skip lines negative off", [](tJuego &e, tJuego &) { e.iSkipLines = -3; });
    add("reserved cleared", [](tJuego &e, tJuego &) { e.iReservado3 = 9; });
    // With both set the panel shows left only, so left alone is stored.
    add("both rotate show left", [](tJuego &e, tJuego &s) { e.iRor = e.iRol = 1; s.iRol = 1; });
    add("both mirror show y", [](tJuego &e, tJuego &s) { e.iFlipX = e.iFlipY = 1; s.iFlipY = 1; });
    add("group id kept", [](tJuego &e, tJuego &s) { e.idGrupo = s.idGrupo = -7; });
    // Fields the panel does not carry stay as they were.
    add("other fields untouched", [](tJuego &e, tJuego &s) {
        e.iExiste = s.iExiste = 2;
        e.lVecesJugadas = s.lVecesJugadas = 9;
        e.iLog = s.iLog = 1;
        e.sClonDe = s.sClonDe = "puckman";
    });
    return c;
}

} // namespace

// init rebuilds the state before each test; the test runs with QTEST_APPLESS_MAIN, so no
// application object exists and no widget is used.
class tst_OptionsPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void roundTrip_data();
    void roundTrip();
    void resolutionMapping();
    void showsRecord();
    void repairsAreWrittenIntoRecord();
    void skipLines_data();
    void skipLines();
    void rotateAndMirror();
    void storeRanges_data();
    void storeRanges();
    void storeWritesNothing_data();
    void storeWritesNothing();
    void enabling_data();
    void enabling();
    void enablingCanBeNarrowed();
    void reactions();
    void labels();

private:
    std::unique_ptr<AppState> st;
};

void tst_OptionsPanel::init()
{
    st = std::make_unique<AppState>();
}

void tst_OptionsPanel::roundTrip_data()
{
    QTest::addColumn<int>("caseIndex");
    const auto c = cases();
    for (int i = 0; i < c.size(); ++i)
        QTest::newRow(c.at(i).name) << i;
}

// Shows case entry from game 1 into a panel, stores it back into the same game, and compares the
// record with the case's expected one.
void tst_OptionsPanel::roundTrip()
{
    QFETCH(int, caseIndex);
    const Case c = cases().at(caseIndex);
    // A count of 1 makes index 1 a valid game, so show returns true and store writes exactly one
    // record.
    st->emu().lCantidad = 1;
    st->games.assign(1, c.entry);
    PanelValues p;
    QVERIFY(OptionsPanel::MuestraOpciones(*st, 1, p));
    QCOMPARE(OptionsPanel::GuardaOpciones(*st, 1, p), 1);
    const tJuego &r = st->games[1];
    tJuego expected = c.expected;
    // Identity and name come from the stored record and the note from the entry, since the
    // savedBlank-based expected records leave them empty.
    expected.sIdent = r.sIdent;
    expected.sNombre = r.sNombre;
    expected.sInfo = c.entry.sInfo;
    // Field checks before the whole-record comparison name the field that differs, for the fields
    // the repairs touch most.
    QCOMPARE(r.iResolucion, expected.iResolucion);
    QCOMPARE(r.lBeam, expected.lBeam);
    QCOMPARE(r.iVolumen, expected.iVolumen);
    QCOMPARE(r.sMonitor, expected.sMonitor);
    QCOMPARE(r.sJoy, expected.sJoy);
    QVERIFY(r == expected);

    // Showing the stored record again gives the same panel (a negative
    // skip-lines count is shown as typed but stored as 0).
    PanelValues q = p;
    OptionsPanel::MuestraOpciones(*st, 1, q);
    if (c.entry.iSkipLines >= 0)
        QVERIFY(q == p);
}

// Positions 6, 7 and 8 hold values 7, 8 and 6, so value 6 is shown last; positions 9 and -1 map to
// value 0.
void tst_OptionsPanel::resolutionMapping()
{
    const int values[] = {0, 1, 2, 3, 4, 5, 7, 8, 6};
    for (int pos = 0; pos < 9; ++pos) {
        QCOMPARE(OptionsPanel::positionResolution(pos), values[pos]);
        QCOMPARE(OptionsPanel::resolutionPosition(qint16(values[pos])), pos);
    }
    QCOMPARE(OptionsPanel::positionResolution(9), 0);
    QCOMPARE(OptionsPanel::positionResolution(-1), 0);
}

// Checks the labels and list positions shown for a clone, for an orphan whose parent is not in the
// catalogue, and for a parent, in English and in the Spanish texts of language 1.
void tst_OptionsPanel::showsRecord()
{
    st->emu().lCantidad = 3;
    st->games.setIdent(1, QStringLiteral("puckman"));
    st->games[1].sNombre = QStringLiteral("PuckMan (Japan)");
    tJuego clone = full();
    clone.sClonDe = QStringLiteral("puckman");
    st->games.assign(2, clone);
    tJuego orphan;
    orphan.sIdent = QStringLiteral("lost");
    orphan.sClonDe = QStringLiteral("gone");
    orphan.lVecesJugadas = 1;
    st->games.assign(3, orphan);
    st->lGruposCantidad = 2;
    st->groups[1].idGrupo = 4;
    st->groups[1].setName(QStringLiteral("Shooters"));

    PanelValues p;
    OptionsPanel::MuestraOpciones(*st, 2, p);
    QCOMPARE(p.st_sNombre, QStringLiteral("Pac-Man"));
    QCOMPARE(p.st_sIdent, QStringLiteral("pacman"));
    // The parent is found by the clone's sClonDe, and its name and identifier both appear in the
    // line.
    QCOMPARE(p.st_clon, QStringLiteral("Clone of PuckMan (Japan) [puckman]"));
    // Non-negative numbers are labelled with a leading blank, as in " 12" and " 90" below.
    QCOMPARE(p.st_idGrupo, QStringLiteral(" 4"));
    // The label shows the name without the blanks that pad it in the table.
    QCOMPARE(p.st_sGrupo, QStringLiteral("Shooters"));
    // Resolution value 6 shows at position 8 of the mapping that resolutionMapping checks.
    QCOMPARE(p.ddlb_res, 8);
    QCOMPARE(p.sle_vis_lin, QStringLiteral(" 12"));
    QVERIFY(p.cbx_vis_lin);
    QCOMPARE(p.ddlb_sound, 6);
    QCOMPARE(p.ddlb_joy, 10);
    QCOMPARE(p.ddlb_monitor, 3);
    QCOMPARE(p.st_vBeam, QStringLiteral(" 12.25"));
    QCOMPARE(p.st_vflicker, QStringLiteral(" 90"));
    QCOMPARE(p.st_volume, QStringLiteral("-12dB"));
    // A play count of 0, which full() leaves unset, reads "Never played".
    QCOMPARE(p.st_vecesjugadas, QStringLiteral("Never played"));

    st->iLenguaje = 1;
    OptionsPanel::MuestraOpciones(*st, 3, p);
    // With the parent "gone" missing from the catalogue, only its bracketed identifier is shown.
    QCOMPARE(p.st_clon, QStringLiteral("Clon de [gone]"));
    QCOMPARE(p.st_sGrupo, QString()); // row 2: id 0, blank name
    QCOMPARE(p.st_vecesjugadas, QStringLiteral("Jugado solo una vez"));
    QCOMPARE(p.sle_vis_lin, QStringLiteral(" 0"));

    // A parent shows an empty clone line; a language outside the three
    // leaves the play count as it was.
    st->iLenguaje = 7;
    st->games[1].lVecesJugadas = 5;
    OptionsPanel::MuestraOpciones(*st, 1, p);
    QCOMPARE(p.st_clon, QString());
    QCOMPARE(p.st_vecesjugadas, QStringLiteral("Jugado solo una vez"));
    st->iLenguaje = 0;
    // PonVecesJugadas refreshes just the play-count label: 5 plays in language 0 gives "Played 5
    // times".
    OptionsPanel::PonVecesJugadas(*st, 1, p);
    QCOMPARE(p.st_vecesjugadas, QStringLiteral("Played 5 times"));

    // Index 0 and indices past the table are rejected, and show returns false.
    QVERIFY(!OptionsPanel::MuestraOpciones(*st, 0, p));
    QVERIFY(!OptionsPanel::MuestraOpciones(*st, GameCatalogue::kMaxGames + 1, p));
}

// Showing a record writes its repairs back into the record itself, not only into the panel.
void tst_OptionsPanel::repairsAreWrittenIntoRecord()
{
    tJuego &j = st->games[1];
    j.lBeam = 0;
    j.lFlicker = 99;
    j.iVolumen = 5;
    PanelValues p;
    OptionsPanel::MuestraOpciones(*st, 1, p);
    // Beam 0 and flicker 99 are both raised to 100, and volume 5 drops to 0.
    QCOMPARE(j.lBeam, 100);
    QCOMPARE(j.lFlicker, 100);
    QCOMPARE(j.iVolumen, qint16(0));
    QCOMPARE(p.hsc_beam, 100);
    // Beam 100 in hundredths reads " 1"; -32 is the lowest volume kept unchanged.
    QCOMPARE(p.st_vBeam, QStringLiteral(" 1"));
    QCOMPARE(p.st_volume, QStringLiteral(" 0dB"));
    j.iVolumen = -32;
    OptionsPanel::MuestraOpciones(*st, 1, p);
    QCOMPARE(p.st_volume, QStringLiteral("-32dB"));
    QCOMPARE(j.iVolumen, qint16(-32));
}

// The typed text is read from its leading number: trailing letters are ignored, leading blanks
// skipped, halves rounded to even (2.5 to 2, 3.5 to 4), letters first give 0, and 99999 is capped
// at 32767, the qint16 maximum. An unchecked box stores 0 whatever is typed.
void tst_OptionsPanel::skipLines_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("12abc") << true << "12abc" << 12;
    QTest::newRow("empty") << true << "" << 0;
    QTest::newRow("unchecked") << false << "7" << 0;
    QTest::newRow("leading blanks") << true << "   9" << 9;
    QTest::newRow("half to even down") << true << "2.5" << 2;
    QTest::newRow("half to even up") << true << " 3.5" << 4;
    QTest::newRow("negative") << true << "-4" << -4;
    QTest::newRow("letters first") << true << "x5" << 0;
    QTest::newRow("too big") << true << "99999" << 32767;
}

void tst_OptionsPanel::skipLines()
{
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(int, expected);
    PanelValues p;
    p.cbx_vis_lin = checked;
    p.sle_vis_lin = text;
    // Preset to 55 so that a stored 0 shows the store really wrote it.
    st->games[1].iSkipLines = 55;
    OptionsPanel::GuardaOpciones(*st, 1, p);
    QCOMPARE(int(st->games[1].iSkipLines), expected);
}

// The two rotate boxes exclude each other, as do the two mirror boxes: checking one clears the
// other, and react with a control's name does the same as its click handler.
void tst_OptionsPanel::rotateAndMirror()
{
    PanelValues p;
    p.cbx_vis_ror = true;
    OptionsPanel::clickVisRor(p);
    QVERIFY(p.cbx_vis_ror);
    p.cbx_vis_rol = true;
    OptionsPanel::clickVisRol(p);
    QVERIFY(!p.cbx_vis_ror && p.cbx_vis_rol);
    p.cbx_vis_ror = true;
    OptionsPanel::react(p, QStringLiteral("cbx_vis_ror"));
    QVERIFY(p.cbx_vis_ror && !p.cbx_vis_rol);
    p.cbx_vis_flipx = p.cbx_vis_flipy = true;
    OptionsPanel::clickVisFlipY(p);
    QVERIFY(!p.cbx_vis_flipx && p.cbx_vis_flipy);
    p.cbx_vis_flipx = true;
    OptionsPanel::clickVisFlipX(p);
    QVERIFY(p.cbx_vis_flipx && !p.cbx_vis_flipy);

    // Storing a panel with both boxes checked keeps right and x, on the panel too.
    p.cbx_vis_ror = p.cbx_vis_rol = p.cbx_vis_flipx = p.cbx_vis_flipy = true;
    // Storing a panel with both boxes of a pair checked keeps right and x, and clears the other
    // box on the panel too.
    OptionsPanel::GuardaOpciones(*st, 1, p);
    const tJuego &j = st->games[1];
    QCOMPARE(j.iRor, qint16(1));
    QCOMPARE(j.iRol, qint16(0));
    QCOMPARE(j.iFlipX, qint16(1));
    QCOMPARE(j.iFlipY, qint16(0));
    QVERIFY(!p.cbx_vis_rol && !p.cbx_vis_flipy);

    // Storing another section leaves the view boxes alone.
    p.cbx_vis_rol = true;
    // Selector -6 stores only frame skip (see storeRanges), so the view boxes are left untouched.
    OptionsPanel::GuardaOpciones(*st, -6, p);
    QVERIFY(p.cbx_vis_rol);
}

// A negative selector picks the fields that go into every game: -1 covers every section from -2 to
// -9, and -10 covers only the notes, which -1 leaves out.
void tst_OptionsPanel::storeRanges_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<QStringList>("changing"); // fields that take the panel's value
    QTest::newRow("-1") << -1
                        << QStringList{"iVesa", "iResolucion", "iVgaFreq", "iNoScanlines", "iFrameSkip",
                                       "iSoundCard", "sJoy", "iReservado3", "iCheat"};
    QTest::newRow("-2") << -2 << QStringList{"iVesa"};
    QTest::newRow("-3") << -3 << QStringList{"iResolucion"};
    QTest::newRow("-4") << -4 << QStringList{"iVgaFreq"};
    QTest::newRow("-5") << -5 << QStringList{"iNoScanlines"};
    QTest::newRow("-6") << -6 << QStringList{"iFrameSkip"};
    QTest::newRow("-7") << -7 << QStringList{"iSoundCard"};
    QTest::newRow("-8") << -8 << QStringList{"sJoy", "iReservado3"};
    QTest::newRow("-9") << -9 << QStringList{"iCheat"};
    QTest::newRow("-10") << -10 << QStringList{"sInfo"};
}

// Four full records are made but the count is 3, so the store returns 3 and game 4 must come out
// unchanged.
void tst_OptionsPanel::storeRanges()
{
    QFETCH(int, a);
    QFETCH(QStringList, changing);
    st->emu().lCantidad = 3;
    for (int i = 1; i <= 4; ++i) {
        tJuego j = full();
        j.sInfo = QStringLiteral("info %1").arg(i);
        j.idGrupo = qint16(i);
        j.iReservado3 = 5;
        st->games.assign(i, j);
    }
    // A default panel has everything off, so each written field becomes 0, "none" or the panel's
    // note.
    PanelValues p; // everything off: differs from every full record
    p.sle_info = QStringLiteral("panel");
    p.st_idGrupo = QStringLiteral(" 99");
    QCOMPARE(OptionsPanel::GuardaOpciones(*st, a, p), 3);
    for (int i = 1; i <= 4; ++i) {
        const tJuego &j = st->games[i];
        const bool written = i <= 3;
        auto changed = [&](const char *field) { return written && changing.contains(QLatin1String(field)); };
        QCOMPARE(j.iVesa == 0, changed("iVesa"));
        QCOMPARE(j.iResolucion == 0, changed("iResolucion"));
        QCOMPARE(j.iVgaFreq == 0, changed("iVgaFreq"));
        QCOMPARE(j.iNoScanlines == 0, changed("iNoScanlines"));
        // The left-rotate flag is stored with the scanline section (-5), and volume with the sound
        // card section (-7).
        QCOMPARE(j.iRol == 0, changed("iNoScanlines"));
        QCOMPARE(j.iFrameSkip == 0, changed("iFrameSkip"));
        QCOMPARE(j.iSoundCard == 0, changed("iSoundCard"));
        QCOMPARE(j.iVolumen == 0, changed("iSoundCard"));
        QCOMPARE(j.sJoy == QLatin1String("none"), changed("sJoy"));
        QCOMPARE(j.iReservado3 == 0, changed("iReservado3"));
        QCOMPARE(j.iCheat == 0, changed("iCheat"));
        QCOMPARE(j.sInfo == QLatin1String("panel"), changed("sInfo"));
        // Group id is never stored into every game, even with " 99" on the panel.
        QCOMPARE(j.idGrupo, qint16(i)); // never written into every game
    }
}

// Selector 0, -11 (past the lowest section), an index past the table and an empty catalogue all
// store nothing and return 0.
void tst_OptionsPanel::storeWritesNothing_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0 << 3;
    QTest::newRow("-11") << -11 << 3;
    QTest::newRow("past the table") << GameCatalogue::kMaxGames + 1 << 3;
    QTest::newRow("empty catalogue") << -1 << 0;
}

void tst_OptionsPanel::storeWritesNothing()
{
    QFETCH(int, a);
    QFETCH(int, count);
    st->emu().lCantidad = count;
    for (int i = 1; i <= 3; ++i)
        st->games.assign(i, full());
    PanelValues p;
    QCOMPARE(OptionsPanel::GuardaOpciones(*st, a, p), 0);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(st->games[i] == full());
}

// Each row sets the controls that drive enabling and leaves the rest at their defaults.
void tst_OptionsPanel::enabling_data()
{
    QTest::addColumn<int>("res");
    QTest::addColumn<bool>("vector");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<bool>("lin");
    QTest::newRow("all off") << 0 << false << false << 0 << 0 << false;
    QTest::newRow("other res") << 8 << false << false << 0 << 0 << false;
    // Position 6 holds value 7, 1280 x 1024, so the custom size fields stay hidden.
    QTest::newRow("1280 hides custom") << 6 << false << false << 0 << 0 << false;
    QTest::newRow("vector") << 0 << true << false << 0 << 0 << true;
    QTest::newRow("sound blaster") << 0 << false << true << 0 << 0 << false;
    QTest::newRow("other card") << 0 << false << true << 3 << 0 << false;
    QTest::newRow("card without sound") << 0 << false << false << 3 << 2 << false;
    QTest::newRow("arcade monitor") << 0 << false << false << 0 << 3 << false;
}

// Checks each rule of HabilitaOpciones against the values set in one row.
void tst_OptionsPanel::enabling()
{
    QFETCH(int, res);
    QFETCH(bool, vector);
    QFETCH(bool, sound);
    QFETCH(int, card);
    QFETCH(int, monitor);
    QFETCH(bool, lin);
    PanelValues p;
    p.ddlb_res = res;
    p.cbx_res_vector = vector;
    p.cbx_sound = sound;
    p.ddlb_sound = card;
    p.ddlb_monitor = monitor;
    p.cbx_vis_lin = lin;
    const PanelEnabling e = OptionsPanel::HabilitaOpciones(p);
    QCOMPARE(e.visible("sle_vis_lin"), lin);
    QVERIFY(e.enabled("cbx_vis_lin"));
    for (const char *c : {"sle_res_x", "sle_res_y", "st_res_x"})
        QCOMPARE(e.visible(c), res == 8);
    for (const char *c : {"hsc_beam", "hsc_flicker", "st_beam", "st_flicker", "st_vBeam", "st_vflicker"})
        QCOMPARE(e.visible(c), vector);
    for (const char *c : {"ddlb_sfreq", "ddlb_sbits", "ddlb_sound", "cbx_stereo", "hsc_volume"})
        QCOMPARE(e.enabled(c), sound);
    // The ym box needs sound on and the card at position 0.
    QCOMPARE(e.enabled("cbx_ym3218"), sound && card == 0);
    QCOMPARE(e.enabled("cbx_waitinterlace"), monitor > 0);
    // 1 + 1 + 3 + 6 + 5 + 1 + 1 = 18 controls carry a rule, each checked above.
    QCOMPARE(e.controls().size(), 18);
}

// disable turns controls off without hiding them, and works on a control no rule names; a control
// with no entry reports enabled, and has() tells it apart.
void tst_OptionsPanel::enablingCanBeNarrowed()
{
    PanelValues p;
    p.cbx_sound = true;
    p.cbx_res_vector = true;
    PanelEnabling e = OptionsPanel::HabilitaOpciones(p);
    e.disable({QStringLiteral("hsc_volume"), QStringLiteral("hsc_beam"), QStringLiteral("cbx_tweak")});
    QVERIFY(!e.enabled("hsc_volume"));
    QVERIFY(!e.enabled("hsc_beam"));
    QVERIFY(e.visible("hsc_beam"));
    QVERIFY(!e.enabled("cbx_tweak"));
    QVERIFY(e.enabled("ddlb_sound"));
    QVERIFY(e.enabled("cbx_cheat")); // no rule, no entry
    QVERIFY(!e.has("cbx_cheat"));
}

// Sliders update their labels, the display-lines box asks for enabling again and for focus on the
// line only when checked, the controls that drive enabling ask for it again, and an unrelated
// control changes nothing.
void tst_OptionsPanel::reactions()
{
    PanelValues p;
    p.hsc_beam = 150;
    OptionsPanel::react(p, QStringLiteral("hsc_beam"));
    // Beam 150 in hundredths reads " 1.5"; flicker 10000 reads " 100".
    QCOMPARE(p.st_vBeam, QStringLiteral(" 1.5"));
    p.hsc_flicker = 10000;
    OptionsPanel::react(p, QStringLiteral("hsc_flicker"));
    QCOMPARE(p.st_vflicker, QStringLiteral(" 100"));
    p.hsc_volume = -7;
    OptionsPanel::react(p, QStringLiteral("hsc_volume"));
    QCOMPARE(p.st_volume, QStringLiteral("-7dB"));

    p.cbx_vis_lin = true;
    auto r = OptionsPanel::react(p, QStringLiteral("cbx_vis_lin"));
    QVERIFY(r.reenable && r.focusDisplayLine);
    p.cbx_vis_lin = false;
    r = OptionsPanel::react(p, QStringLiteral("cbx_vis_lin"));
    QVERIFY(r.reenable && !r.focusDisplayLine);
    for (const char *c : {"cbx_res_vector", "cbx_sound", "ddlb_res", "ddlb_sound", "ddlb_monitor"})
        QVERIFY(OptionsPanel::react(p, QLatin1String(c)).reenable);
    const PanelValues before = p;
    r = OptionsPanel::react(p, QStringLiteral("cbx_cheat"));
    QVERIFY(!r.reenable && !r.focusDisplayLine);
    QVERIFY(p == before);
}

// Hundredths drop trailing zeros (100 reads " 1", 1601 reads " 16.01"), and a minus sign takes the
// place of the leading blank.
void tst_OptionsPanel::labels()
{
    QCOMPARE(OptionsPanel::hundredthsText(100), QStringLiteral(" 1"));
    QCOMPARE(OptionsPanel::hundredthsText(1225), QStringLiteral(" 12.25"));
    QCOMPARE(OptionsPanel::hundredthsText(1601), QStringLiteral(" 16.01"));
    QCOMPARE(OptionsPanel::volumeText(0), QStringLiteral(" 0dB"));
    QCOMPARE(OptionsPanel::volumeText(-32), QStringLiteral("-32dB"));
}

QTEST_APPLESS_MAIN(tst_OptionsPanel)
#include "tst_optionspanel.moc"
