/*
 * Tests ApplyToAll, which copies the settings held in PanelValues onto every catalogue game after
 * a yes/no question asked through a Messenger. Each test starts from init's four games, of which
 * only the first three lie within the catalogue count, so game 4 shows that nothing past lCantidad
 * is touched. Buttons map to negative section arguments, with -1 meaning every section. An answer
 * of No leaves each game as game() built it. clickSetAll is driven with a callback that sets the
 * caption, and CaptionMessenger captures that caption while the question is shown.
 */
#include "AppState.h"
#include "ApplyToAll.h"
#include "OptionsPanel.h"
#include "TestSupport.h"

#include <QtTest>
#include <memory>

namespace {

// Records the caption of cb_setall at the moment the question is asked.
class CaptionMessenger : public RecordingMessenger
{
public:
    // Copies the caption before delegating, so captionWhenAsking holds what the caption callback
    // had set before the question, not what it sets after the answer.
    Answer display(const QString &text, const QString &title, Buttons buttons, bool question,
                      Answer defaultButton) override
    {
        captionWhenAsking = caption;
        return RecordingMessenger::display(text, title, buttons, question, defaultButton);
    }
    // Starts as the button's resting caption; the tests' callbacks overwrite it.
    QString caption = QStringLiteral("SET ALL");
    QString captionWhenAsking;
};

// Builds game i with the same settings for every i except ident, info, group and play counter, so
// any game can be rebuilt later and compared whole with ==.
tJuego game(int i)
{
    tJuego j;
    j.sIdent = QStringLiteral("game%1").arg(i);
    j.sInfo = QStringLiteral("info %1").arg(i);
    j.idGrupo = qint16(i);
    // Settings set away from the panel's defaults so that copying a section shows as a change,
    // e.g. iVesa 1 and iVolumen -5 both become 0 under set-all.
    j.iVesa = 1;
    j.iResolucion = 2;
    j.iSoundCard = 3;
    j.iVolumen = -5;
    j.iFrameSkip = 1;
    j.sJoy = QStringLiteral("auto");
    j.iReservado3 = 7;
    j.iRol = 1;
    j.iCheat = 0;
    j.lVecesJugadas = i;
    return j;
}

} // namespace

class tst_ApplyToAll : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void buttonArguments_data();
    void buttonArguments();
    void question_data();
    void question();
    void noChangesNothing();
    void frameSkipOnly();
    void controlsClearReserved();
    void setAllWithBothRotateBoxes();
    void emptyCatalogue();

private:
    std::unique_ptr<AppState> st;
    PanelValues panel;
};

void tst_ApplyToAll::init()
{
    st = std::make_unique<AppState>();
    // Three of the four games are in the catalogue; game 4 is assigned beyond the count and must
    // come out unchanged from every test.
    st->emu().lCantidad = 3;
    for (int i = 1; i <= 4; ++i)
        st->games.assign(i, game(i));
    panel = PanelValues();
    // Values the tests expect to see copied: ddlb_fps 2 gives iFrameSkip 2 and ddlb_joy 10 gives
    // sJoy "sidewinder"; info and group are filled to show they are never copied.
    panel.ddlb_fps = 2;
    panel.ddlb_joy = 10;
    panel.cbx_cheat = true;
    panel.sle_info = QStringLiteral("panel info");
    panel.st_idGrupo = QStringLiteral(" 42");
}

void tst_ApplyToAll::buttonArguments_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("a");
    // CommandN maps to -(N+1), e.g. Command4 to -5 and Command8 to -9; cb_setall gives -1 and any
    // other button 0.
    QTest::newRow("Command1") << "Command1" << -2;
    QTest::newRow("Command4") << "Command4" << -5;
    QTest::newRow("Command8") << "Command8" << -9;
    QTest::newRow("cb_setall") << "cb_setall" << -1;
    QTest::newRow("Command9") << "Command9" << 0;
    QTest::newRow("Command0") << "Command0" << 0;
    QTest::newRow("cb_jugar") << "cb_jugar" << 0;
}

void tst_ApplyToAll::buttonArguments()
{
    QFETCH(QString, button);
    QFETCH(int, a);
    QCOMPARE(ApplyToAll::argumentOf(button), a);
}

void tst_ApplyToAll::question_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Title and text depend on the language and on whether a is -1; an unknown language such as 4
    // falls back to the English words.
    QTest::newRow("en one") << 0 << -4 << "Fix this section settings"
                            << "Are you sure to fix this settings to all the games?";
    QTest::newRow("en all") << 0 << -1 << "Fix all settings"
                            << "Are you sure you want to fix ALL THIS settings to all the games?";
    QTest::newRow("es one") << 1 << -9 << QString::fromUtf8("Fijar las opciones de esta sección")
                            << QString::fromUtf8("¿Seguro que deseas que todos los juegos tengan estas opciones?");
    QTest::newRow("es all") << 1 << -1 << "Fijar todas las opciones"
                            << QString::fromUtf8("¿Seguro que deseas que todos los juegos tengan TODAS ESTAS opciones?");
    QTest::newRow("ast one") << 2 << -2 << QString::fromUtf8("Poner les opciones de esta sección")
                             << QString::fromUtf8("¿Estás seguru de que tos lo juegos tengan estes opciones?");
    QTest::newRow("ast all") << 2 << -1 << "Fijar toes les opciones"
                             << QString::fromUtf8("¿Estás seguru de que tos lo juegos tengan TOES ESTES opciones?");
    QTest::newRow("other language") << 4 << -3 << "Fix this section settings"
                                    << "Are you sure to fix this settings to all the games?";
}

void tst_ApplyToAll::question()
{
    QFETCH(int, lang);
    QFETCH(int, a);
    QFETCH(QString, title);
    QFETCH(QString, text);
    st->iLenguaje = lang;
    RecordingMessenger m;
    m.setNextAnswer(Messenger::Answer::Yes);
    // Exactly one message is asked, a Yes/No question whose default answer is No.
    QVERIFY(ApplyToAll::FijarATodos(*st, m, a, panel));
    QCOMPARE(m.messages.size(), 1);
    const auto &q = m.messages.first();
    QCOMPARE(q.title, title);
    QCOMPARE(q.text, text);
    QCOMPARE(q.buttons, Messenger::Buttons::YesNo);
    QVERIFY(q.question);
    QCOMPARE(q.defaultButton, Messenger::Answer::No);
}

void tst_ApplyToAll::noChangesNothing()
{
    // Every section argument from -1 to -9, answered No, returns false after asking once.
    for (int a = -1; a >= -9; --a) {
        RecordingMessenger m;
        m.setNextAnswer(Messenger::Answer::No);
        QVERIFY(!ApplyToAll::FijarATodos(*st, m, a, panel));
        QCOMPARE(m.messages.size(), 1);
    }
    CaptionMessenger m;
    m.setNextAnswer(Messenger::Answer::No);
    // Set-all answered No also returns false, and afterwards no game differs from game(i).
    QVERIFY(!ApplyToAll::clickSetAll(*st, m, panel, [&](const QString &c) { m.caption = c; }));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(st->games[i] == game(i));
}

void tst_ApplyToAll::frameSkipOnly()
{
    RecordingMessenger m;
    m.setNextAnswer(Messenger::Answer::Yes);
    // Command5 maps to -6: only iFrameSkip changes, and only in games 1 to 3.
    QVERIFY(ApplyToAll::FijarATodos(*st, m, ApplyToAll::argumentOf(QStringLiteral("Command5")), panel));
    for (int i = 1; i <= 4; ++i) {
        tJuego expected = game(i);
        if (i <= 3)
            expected.iFrameSkip = 2;
        QVERIFY2(st->games[i] == expected, qPrintable(QString::number(i)));
    }
}

void tst_ApplyToAll::controlsClearReserved()
{
    RecordingMessenger m;
    m.setNextAnswer(Messenger::Answer::Yes);
    // Command7 maps to -8: it copies the joystick and clears iReservado3 in the catalogue games,
    // while the sound card stays 3 and game 4 keeps its 7.
    QVERIFY(ApplyToAll::FijarATodos(*st, m, ApplyToAll::argumentOf(QStringLiteral("Command7")), panel));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(st->games[i].iReservado3, qint16(0));
        QCOMPARE(st->games[i].sJoy, QStringLiteral("sidewinder"));
        QCOMPARE(st->games[i].iSoundCard, qint16(3));
    }
    QCOMPARE(st->games[4].iReservado3, qint16(7));
}

void tst_ApplyToAll::setAllWithBothRotateBoxes()
{
    // With both rotate boxes on, set-all clears cbx_vis_rol on the panel, and the games get iRor 1
    // and iRol 0.
    panel.cbx_vis_ror = panel.cbx_vis_rol = true;
    CaptionMessenger m;
    m.setNextAnswer(Messenger::Answer::Yes);
    QStringList captions;
    QVERIFY(ApplyToAll::clickSetAll(*st, m, panel, [&](const QString &c) {
        m.caption = c;
        captions << c;
    }));
    // The caption reads "?" while the question is up and goes back to "SET ALL" afterwards, in
    // that order.
    QCOMPARE(m.captionWhenAsking, QStringLiteral("?"));
    QCOMPARE(captions, (QStringList{"?", "SET ALL"}));
    QVERIFY(!panel.cbx_vis_rol);
    for (int i = 1; i <= 3; ++i) {
        const tJuego &j = st->games[i];
        QCOMPARE(j.iRor, qint16(1));
        QCOMPARE(j.iRol, qint16(0));
        // Cheat comes from cbx_cheat; vesa and volume take the panel's default 0.
        QCOMPARE(j.iCheat, qint16(1));
        QCOMPARE(j.iVesa, qint16(0));
        QCOMPARE(j.iVolumen, qint16(0));
        // Info text, group and play counter are never copied.
        QCOMPARE(j.sInfo, game(i).sInfo);
        QCOMPARE(j.idGrupo, qint16(i));
        QCOMPARE(j.lVecesJugadas, i);
    }
    QVERIFY(st->games[4] == game(4));
}

void tst_ApplyToAll::emptyCatalogue()
{
    // With no games in the catalogue, even a confirmed set-all changes nothing; the return value
    // is not checked.
    st->emu().lCantidad = 0;
    RecordingMessenger m;
    m.setNextAnswer(Messenger::Answer::Yes);
    ApplyToAll::FijarATodos(*st, m, -1, panel);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(st->games[i] == game(i));
}

// Runs without any QApplication.
QTEST_APPLESS_MAIN(tst_ApplyToAll)
#include "tst_applytoall.moc"
