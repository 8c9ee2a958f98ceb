/*
 * Exercises the dialogs one by one over a fresh AppState and a settings file in a per-test
 * temporary directory. Covered are the group picker, the properties dialog with its group list and
 * name entry, the instructions window, the directory selector, the info box and the splash.
 * Results are read from the AppState fields the dialogs write (lResultadoDialogo, sDirElegido, the
 * group table, the reset flags) and from the window positions they store. Hooks on the dialogs
 * (hidePicture, chooseDirectory) stand in for the picture window and the folder chooser.
 * RecordingMessenger takes every message box, and Spanish, English and Asturian texts are compared
 * as written.
 */
#include "AppState.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "w_dirselect.h"
#include "w_grupos.h"
#include "w_info.h"
#include "w_instruc.h"
#include "w_intro.h"
#include "w_manejo.h"

#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
void prepareGroups(AppState &st, int n)
{
    st.lGruposCantidad = n;
    for (int i = 1; i <= n; ++i) {
        st.groups[static_cast<size_t>(i)].idGrupo = i - 1;
        st.groups[static_cast<size_t>(i)].setName(i == 1 ? QStringLiteral("Todos / All")
                                                          : QStringLiteral("Grupo %1").arg(i - 1));
    }
}
} // namespace

class tst_dialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void groups_data();
    void groups();
    void manageCancelKeepsOnlyTheClick();
    void manageGroupEditing();
    void manageNameAndKeys();
    void manageBrowse_data();
    void manageBrowse();
    void manageMaximumGroups();
    void instructionsTextAndButton();
    void instructionsReopenAndComeToFront();
    void dirselect();
    void info_data();
    void info();
    void introProgressOnPaint();
    void dialogsInTheLanguage_data();
    void dialogsInTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<SettingsStore> m_settings;
    AppState m_st;
};

void tst_dialogs::initTestCase()
{
    // Once for the whole program, so no dialog reads or writes the user's own settings.
    TestSupport::isolateSettings();
}

void tst_dialogs::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsStore>(m_tmp->filePath(QStringLiteral("t.ini")));
    m_st = AppState();
    m_st.setDefaults();
    // Unless a test redoes them: 13 groups, and the three games all in group 5.
    prepareGroups(m_st, 13);
    m_st.emu().lCantidad = 3;
    for (int j = 1; j <= 3; ++j)
        m_st.games[j].idGrupo = 5;
}

void tst_dialogs::cleanup()
{
    // The store goes before its directory is removed.
    m_settings.reset();
    m_tmp.reset();
}

void tst_dialogs::groups_data()
{
    QTest::addColumn<int>("row"); // -2 leave the preselection, -1 clear it
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // -2 keeps the preselected group 3. Row 12 must come back as 12 (a two-digit number read
    // whole), and Cancel, Escape and F11 all give -1.
    QTest::newRow("ok preseleccion") << -2 << "ok" << 3;
    QTest::newRow("doce, no uno") << 12 << "ok" << 12;
    QTest::newRow("doble clic") << 7 << "doble" << 7;
    QTest::newRow("enter") << 12 << "enter" << 12;
    QTest::newRow("cancel") << 12 << "cancel" << -1;
    QTest::newRow("escape") << 12 << "escape" << -1;
    QTest::newRow("F11") << 12 << "f11" << -1;
    QTest::newRow("ok sin seleccion") << -1 << "ok" << -1;
}

void tst_dialogs::groups()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(int, result);
    m_st.lGrupoEnCurso = 3; // the list filter, not the game's group 5
    // Set to 9 so that the constructor's reset to -1 shows.
    m_st.lResultadoDialogo = 9;
    w_grupos d(m_st, *m_settings);
    QCOMPARE(m_st.lResultadoDialogo, -1);
    QCOMPARE(d.lb_grupos->count(), 13);
    // Each line is a space, the group number, " - " and the name.
    QCOMPARE(d.lb_grupos->item(12)->text(), QStringLiteral(" 12 - Grupo 12"));
    QCOMPARE(d.lb_grupos->selectedItems().size(), 1);
    QCOMPARE(d.lb_grupos->selectedItems().first()->text(), QStringLiteral(" 3 - Grupo 3"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (row == -1)
        d.lb_grupos->clearSelection();
    else if (row >= 0)
        d.lb_grupos->setCurrentRow(row);
    if (how == QLatin1String("ok"))
        d.cb_ok->click();
    else if (how == QLatin1String("cancel"))
        d.cb_cancel->click();
    else if (how == QLatin1String("doble"))
        Q_EMIT d.lb_grupos->itemDoubleClicked(d.lb_grupos->item(row));
    else if (how == QLatin1String("enter"))
        QTest::keyClick(d.lb_grupos, Qt::Key_Return);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(d.lb_grupos, Qt::Key_Escape);
    else
        QTest::keyClick(d.lb_grupos, Qt::Key_F11);
    // Every way out hides the dialog and stores its position; LeeDato must give 1 for the saved x.
    QVERIFY(!d.isVisible());
    QCOMPARE(m_st.lResultadoDialogo, result);
    QString savedValue;
    QCOMPARE(m_settings->LeeDato(QStringLiteral("Windows"), QStringLiteral("w_grupos_x"), savedValue), 1);
}

void tst_dialogs::manageCancelKeepsOnlyTheClick()
{
    RecordingMessenger msg;
    m_st.iLenguaje = 0;
    m_st.MostrarImagen = 1;
    m_st.SiempreVisible = 1;
    // A copy to show that Cancel drops the path, the deletion and the reset flags.
    const AppState before = m_st;
    int hidden = 0;
    w_manejo d(m_st, *m_settings, msg);
    // Counts how often the dialog asks for the picture window to be hidden.
    d.hidePicture = [&] { ++hidden; };
    QCOMPARE(d.windowTitle(), QStringLiteral("Properties"));
    QVERIFY(d.rb_i1->isChecked() && d.cbx_visible->isEnabled());
    QVERIFY(!d.cbx_rag->isChecked() && !d.cbx_rcv->isChecked());
    d.show();
    // The language changes in AppState at once, and the dialog's texts follow before any OK.
    d.rb_i3->click();
    QCOMPARE(m_st.iLenguaje, 2);
    QCOMPARE(d.cbx_rcv->text(), QStringLiteral("Reset contador de veces jugaes"));
    QCOMPARE(d.sMensajeGrupo0(), QStringLiteral("El grupo 0 no puede borrase"));
    // The picture switch also acts at once: the picture is hidden, MostrarImagen becomes 0 and
    // "always visible" is disabled.
    d.cbx_imagen->click();
    QCOMPARE(hidden, 1);
    QCOMPARE(m_st.MostrarImagen, 0);
    QVERIFY(!d.cbx_visible->isEnabled());
    d.sle_roms->setText(QStringLiteral("otra/"));
    d.cbx_rag->setChecked(true);
    d.cb_borrar->click(); // nothing selected: nothing happens
    d.lb_lista->setCurrentRow(4);
    d.cb_borrar->click();
    d.cb_cancel->click();
    // Cancel gives -1. The language and picture changes made by the clicks above stay, while the
    // ROM path, the deleted group and the reset check boxes are not taken.
    QCOMPARE(m_st.lResultadoDialogo, -1);
    QCOMPARE(m_st.emu().sRutaROMS, before.emu().sRutaROMS);
    QCOMPARE(m_st.lGruposCantidad, 13);
    QCOMPARE(m_st.groups, before.groups);
    QCOMPARE(m_st.iResetGrupos, qint16(0));
    QCOMPARE(m_st.iRefrescarROMS, qint16(0));
    QVERIFY(msg.messages.isEmpty());
}

void tst_dialogs::manageGroupEditing()
{
    RecordingMessenger msg;
    m_st.iLenguaje = 1;
    // Five groups, ids 0 to 4, and the games in groups 2, 3 and 4.
    prepareGroups(m_st, 5);
    for (int j = 1; j <= 3; ++j)
        m_st.games[j].idGrupo = static_cast<qint16>(j + 1); // groups 2, 3, 4
    w_manejo d(m_st, *m_settings, msg);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.lb_lista->count(), 5);
    QCOMPARE(d.lb_lista->item(0)->text(), QStringLiteral("Todos / All"));
    d.lb_lista->setCurrentRow(0);
    // Row 0 is group 0: the delete is refused with an OK-only message in Spanish, and the list
    // keeps its five rows.
    d.cb_borrar->click();
    QCOMPARE(d.lb_lista->count(), 5);
    QCOMPARE(msg.messages.size(), 1);
    QCOMPARE(msg.messages[0].text, QStringLiteral("El grupo 0 no se puede borrar"));
    QCOMPARE(msg.messages[0].buttons, Messenger::Buttons::Ok);
    d.lb_lista->setCurrentRow(2);
    // F2 deletes row 2, which is group 2, so "Grupo 3" moves up into that row.
    QTest::keyClick(d.lb_lista, Qt::Key_F2);
    QCOMPARE(d.lb_lista->count(), 4);
    QCOMPARE(d.lb_lista->item(2)->text(), QStringLiteral("Grupo 3"));
    d.cbx_rcv->setChecked(true);
    // After OK the ids are renumbered past the deleted group. The game in group 2 falls to 0, the
    // one in 3 becomes 2, the one in 4 becomes 3, and entry 4 becomes id 3 named "Grupo 4". The
    // checked box sets iResetVecesJugadas to -1.
    QTest::keyClick(d.lb_lista, Qt::Key_Return); // OK
    QVERIFY(!d.isVisible());
    QCOMPARE(m_st.lResultadoDialogo, 1);
    QCOMPARE(m_st.lGruposCantidad, 4);
    QCOMPARE(m_st.groups[4].idGrupo, 3);
    QCOMPARE(m_st.groups[4].sNombre.trimmed(), QStringLiteral("Grupo 4"));
    QCOMPARE(m_st.games[1].idGrupo, qint16(0));
    QCOMPARE(m_st.games[2].idGrupo, qint16(2));
    QCOMPARE(m_st.games[3].idGrupo, qint16(3));
    QCOMPARE(m_st.iResetVecesJugadas, qint16(-1));
    QCOMPARE(m_st.iResetGrupos, qint16(0));
    QCOMPARE(m_st.iRefrescarROMS, qint16(0));
    QString x;
    QCOMPARE(m_settings->LeeDato(QStringLiteral("Windows"), QStringLiteral("w_manejo_x"), x), 1);
}

void tst_dialogs::manageNameAndKeys()
{
    RecordingMessenger msg;
    prepareGroups(m_st, 3);
    w_manejo d(m_st, *m_settings, msg);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(!d.sle_nombre->isVisible() && !d.cb_n_ok->isEnabled());
    // Rename without a selection does nothing.
    QTest::keyClick(&d, Qt::Key_F3);
    QVERIFY(!d.inName());
    d.lb_lista->setCurrentRow(1);
    QTest::keyClick(d.lb_lista, Qt::Key_F3);
    QVERIFY(d.inName());
    // 1 after a rename of row 1; F10 below gives 0.
    QCOMPARE(d.iRenombrando(), 1);
    QVERIFY(d.sle_nombre->isVisible() && d.sle_nombre->text().isEmpty());
    // During name entry only the name's own buttons and Cancel act, and the name's OK is the
    // default button.
    QVERIFY(!d.cb_ok->isEnabled() && !d.lb_lista->isEnabled() && d.cb_cancel->isEnabled());
    QVERIFY(d.cb_n_ok->isDefault());
    // Empty name accepted with Enter.
    QTest::keyClick(d.sle_nombre, Qt::Key_Return);
    QVERIFY(!d.inName() && d.isVisible());
    QCOMPARE(d.lb_lista->item(1)->text(), QString());
    QVERIFY(d.cb_ok->isDefault());
    // New, typed, abandoned with Escape: the dialog stays.
    QTest::keyClick(d.lb_lista, Qt::Key_F10);
    QCOMPARE(d.iRenombrando(), 0);
    QTest::keyClicks(d.sle_nombre, QStringLiteral("Lucha"));
    QTest::keyClick(d.sle_nombre, Qt::Key_Escape);
    QVERIFY(!d.inName() && d.isVisible());
    QCOMPARE(d.lb_lista->count(), 3);
    // New, accepted.
    d.cb_nuevo->click();
    QTest::keyClicks(d.sle_nombre, QStringLiteral("Lucha"));
    d.cb_n_ok->click();
    QCOMPARE(d.lb_lista->count(), 4);
    QCOMPARE(d.lb_lista->item(3)->text(), QStringLiteral("Lucha"));
    // F2 during name entry deletes the selection, or refuses the first one.
    d.lb_lista->setCurrentRow(2);
    d.cb_nuevo->click();
    // The delete happens and name entry goes on.
    QTest::keyClick(d.sle_nombre, Qt::Key_F2);
    QCOMPARE(d.lb_lista->count(), 3);
    QVERIFY(d.inName());
    d.cb_n_cancel->click();
    d.lb_lista->setCurrentRow(0);
    d.cb_renombrar->click();
    // Row 0 again: this refusal is the first message of the test.
    QTest::keyClick(d.sle_nombre, Qt::Key_F2);
    QCOMPARE(msg.messages.size(), 1);
    QTest::keyClicks(d.sle_nombre, QStringLiteral("Todos"));
    // Keypad Enter accepts as Return does.
    QTest::keyClick(d.sle_nombre, Qt::Key_Enter);
    QCOMPARE(d.lb_lista->item(0)->text(), QStringLiteral("Todos"));
    // Escape outside name entry cancels the dialog.
    QTest::keyClick(d.lb_lista, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QCOMPARE(m_st.lResultadoDialogo, -1);
    // Cancel left the stored name of group 0 unchanged despite the rename.
    QCOMPARE(m_st.groups[1].sNombre.trimmed(), QStringLiteral("Todos / All"));
}

void tst_dialogs::manageBrowse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("chosenPath");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // The program's file name is joined to the folder chosen, and the root gives "/mame", not
    // "//mame".
    QTest::newRow("exe") << "cb_exe" << "/usr/games" << "sle_exe" << "/usr/games/mame";
    QTest::newRow("exe raiz") << "cb_exe" << "/" << "sle_exe" << "/mame";
    QTest::newRow("roms") << "cb_roms" << "/srv/roms" << "sle_roms" << "/srv/roms";
    QTest::newRow("zips") << "cb_dir" << "/srv/zips" << "sle_zips" << "/srv/zips";
    QTest::newRow("pics") << "pb_pics" << "/srv/pics" << "sle_pics" << "/srv/pics";
    QTest::newRow("temp") << "pb_rutatemp" << "/tmp" << "sle_rutatemp" << "/tmp";
    // An empty choice is a cancel: the field keeps "roms/", the value it had.
    QTest::newRow("cancelado") << "cb_roms" << "" << "sle_roms" << "roms/";
}

void tst_dialogs::manageBrowse()
{
    QFETCH(QString, button);
    QFETCH(QString, chosenPath);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    RecordingMessenger msg;
    w_manejo d(m_st, *m_settings, msg);
    // A leftover value, so the hook's check proves that the dialog empties sDirElegido before
    // asking.
    m_st.sDirElegido = QStringLiteral("stale");
    d.chooseDirectory = [&] {
        QVERIFY(m_st.sDirElegido.isEmpty());
        m_st.sDirElegido = chosenPath;
    };
    // The button and the field are found by object name.
    d.findChild<QPushButton *>(button)->click();
    QCOMPARE(d.findChild<QLineEdit *>(field)->text(), expected);
    d.ok();
    const bool romsDirectory = button == QLatin1String("cb_roms") || button == QLatin1String("cb_dir");
    // Only a ROM or zip folder actually chosen asks for a ROM refresh (-1).
    QCOMPARE(m_st.iRefrescarROMS, qint16(romsDirectory && !chosenPath.isEmpty() ? -1 : 0));
}

void tst_dialogs::manageMaximumGroups()
{
    RecordingMessenger msg;
    prepareGroups(m_st, 99);
    w_manejo d(m_st, *m_settings, msg);
    // 99 groups plus this one make 100. The next New is refused with a message and opens no name
    // entry.
    d.cb_nuevo->click();
    d.sle_nombre->setText(QStringLiteral("cien"));
    d.cb_n_ok->click();
    QCOMPARE(d.lb_lista->count(), 100);
    d.cb_nuevo->click();
    QVERIFY(!d.inName());
    QCOMPARE(msg.messages.size(), 1);
    QCOMPARE(msg.messages[0].text, QStringLiteral("There can be no more than 100 groups"));
    d.ok();
    QCOMPARE(m_st.lGruposCantidad, 100);
}

void tst_dialogs::instructionsTextAndButton()
{
    m_st.iLenguaje = 2;
    QPointer<w_instruc> opened;
    // open() keeps the window in the pointer given and returns the one already open on later
    // calls.
    w_instruc *w = w_instruc::open(m_st, *m_settings, opened);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("MAME"));
    QCOMPARE(w->cb_teclas->text(), QStringLiteral("Tecles"));
    QCOMPARE(w->cb_salir->text(), QStringLiteral("Salir"));
    const QStringList lines = w->mle_texto->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines.at(5), QStringLiteral("3        Meter una moneda"));
    QVERIFY(QFontInfo(w->mle_texto->font()).fixedPitch());
    // Typing stays until Keys; a language change shows at the next Keys
    // while the button keeps its caption.
    w->mle_texto->setPlainText(QStringLiteral("typed"));
    m_st.iLenguaje = 0;
    QCOMPARE(w->mle_texto->toPlainText(), QStringLiteral("typed"));
    w->cb_teclas->click();
    QVERIFY(w->mle_texto->toPlainText().startsWith(QStringLiteral("The last refresh")));
    QCOMPARE(w->cb_teclas->text(), QStringLiteral("Tecles"));
    // With a language number outside the three, Keys leaves the typed text as it is.
    m_st.iLenguaje = 5;
    w->mle_texto->setPlainText(QStringLiteral("typed"));
    w->cb_teclas->click();
    QCOMPARE(w->mle_texto->toPlainText(), QStringLiteral("typed"));
    // Never a negative size for the text box.
    w->resize(10, 10);
    QVERIFY(w->mle_texto->width() >= 0 && w->mle_texto->height() >= 0);
    w->resize(500, 400);
    // The text box is a margin of 50/1440 of an inch narrower than the window. At 96 dpi that is
    // qRound(50 * 96 / 1440.0) = qRound(3.33) = 3 pixels.
    QCOMPARE(w->mle_texto->width(), w->width() - qRound(50 * w->logicalDpiX() / 1440.0));
    QTest::keyClick(w->mle_texto, Qt::Key_Escape);
    // Escape closes the window and it is deleted, which nulls the pointer; QTRY waits for the
    // deletion.
    QTRY_VERIFY(opened.isNull());
}

void tst_dialogs::instructionsReopenAndComeToFront()
{
    QPointer<w_instruc> opened;
    w_instruc *w = w_instruc::open(m_st, *m_settings, opened);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->setGeometry(120, 90, 420, 310);
    w->mle_texto->setPlainText(QStringLiteral("typed"));
    // A second open returns the same window with its text untouched.
    QCOMPARE(w_instruc::open(m_st, *m_settings, opened), w);
    QCOMPARE(w->mle_texto->toPlainText(), QStringLiteral("typed"));
    const QRect before(w->pos(), w->size());
    QTest::keyClick(w->mle_texto, Qt::Key_F9);
    QTRY_VERIFY(opened.isNull());
    w = w_instruc::open(m_st, *m_settings, opened);
    // F9 closed it. Opened again, it comes back at the same place and size, with fresh text.
    QCOMPARE(QRect(w->pos(), w->size()), before);
    QVERIFY(w->mle_texto->toPlainText().startsWith(QStringLiteral("The last refresh")));
    w->cb_salir->click();
    QTRY_VERIFY(opened.isNull());
}

void tst_dialogs::dirselect()
{
    RecordingMessenger msg;
    const QString baseName = m_tmp->path();
    QVERIFY(QDir(baseName).mkpath(QStringLiteral("roms/sub")));
    // An empty file is enough for the file list to show it.
    QFile f(baseName + QStringLiteral("/roms/pacman.zip"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString absent = baseName + QStringLiteral("/no-medium");
    // The second drive does not exist, to test the refusal below.
    const QStringList drives{QStringLiteral("/"), absent};
    m_st.iLenguaje = 0;
    {
        // OK without touching anything: the directory open at first.
        w_dirselect d(m_st, *m_settings, msg, nullptr, baseName + QStringLiteral("/roms"), drives);
        QCOMPARE(d.windowTitle(), QStringLiteral("Directory selection"));
        QCOMPARE(d.Drive1->itemText(0), QStringLiteral("/"));
        QCOMPARE(d.File1->count(), 1);
        QCOMPARE(d.File1->item(0)->text(), QStringLiteral("pacman.zip"));
        d.show();
        QCOMPARE(d.sle_ruta->text(), baseName + QStringLiteral("/roms"));
        d.cb_ok->click();
        QCOMPARE(m_st.sDirElegido, baseName + QStringLiteral("/roms"));
    }
    {
        w_dirselect d(m_st, *m_settings, msg, nullptr, baseName, drives);
        d.show();
        // An unreadable drive keeps the directory open and says so.
        d.chooseDrive(1);
        QCOMPARE(d.openDirectory(), baseName);
        QCOMPARE(d.Drive1->currentIndex(), 0);
        QCOMPARE(msg.messages.size(), 1);
        QVERIFY(msg.messages[0].text.contains(absent));
        // Right opens the highlighted directory; Enter is OK.
        const int row = d.lines() - 1;
        QCOMPARE(d.line(row)->text(0), QStringLiteral("roms"));
        d.markRow(row);
        QTest::keyClick(d.Dir1, Qt::Key_Right);
        QCOMPARE(d.openDirectory(), baseName + QStringLiteral("/roms"));
        QVERIFY(d.isVisible());
        // Row 0 is the root, the top of the open path.
        d.openRow(0);
        QCOMPARE(d.openDirectory(), QStringLiteral("/"));
        // Return is OK: the open directory is chosen.
        QTest::keyClick(d.Dir1, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(m_st.sDirElegido, QStringLiteral("/"));
    }
    {
        m_st.iLenguaje = 2;
        w_dirselect d(m_st, *m_settings, msg, nullptr, baseName, drives);
        QCOMPARE(d.windowTitle(), QStringLiteral("Esbilla de direutoriu"));
        QCOMPARE(d.cb_cancel->text(), QStringLiteral("Encaboxar"));
        d.show();
        d.openRow(d.lines() - 1);
        // Set so that Escape can be seen to empty it.
        m_st.sDirElegido = QStringLiteral("x");
        QTest::keyClick(d.Dir1, Qt::Key_Escape);
        QVERIFY(m_st.sDirElegido.isEmpty());
        QCOMPARE(d.openDirectory(), baseName); // back where it opened
    }
    QString x;
    // The selector stored its position by the time it closed.
    QCOMPARE(m_settings->LeeDato(QStringLiteral("Windows"), QStringLiteral("w_dirselect_x"), x), 1);
}

void tst_dialogs::info_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("freeware");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << 0 << "This program is freeware." << "For MAME 36b6" << "The Tarvel Info";
    QTest::newRow("es") << 1 << "Este programa es freeware." << "Para MAME 36b6" << QString::fromUtf8("Información de The Tarvel");
    QTest::newRow("ast") << 2 << "Esti programa ye freeware" << "Pa MAME 36b6" << QString::fromUtf8("Información de The Tarvel");
}

void tst_dialogs::info()
{
    QFETCH(int, lang);
    QFETCH(QString, freeware);
    QFETCH(QString, version);
    QFETCH(QString, title);
    m_st.iLenguaje = lang;
    w_info d(m_st);
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.st_1->text(), QStringLiteral("The Tarvel 1.12"));
    QCOMPARE(d.st_freeware->text(), freeware);
    QCOMPARE(d.st_mameversion->text(), version);
    // The link field shows w_info::kCreditUrl, and the mail field is read-only without a frame.
    QCOMPARE(d.sle_url4->text(), w_info::kCreditUrl);
    QVERIFY(d.sle_mail->isReadOnly() && !d.sle_mail->hasFrame());
    QVERIFY(!d.Picture1->pixmap().isNull() && !d.Image1->pixmap().isNull());
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
}

// The properties dialog and the group picker read in the language chosen:
// the Spanish texts as they were (a typo mended), English and Asturian
// their own.
void tst_dialogs::dialogsInTheLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QStringList>("manage"); // language frame, ROMS path, temporary path, Delete, Cancel
    QTest::addColumn<QStringList>("groups"); // title, OK, Cancel
    QTest::newRow("en") << 0 << QStringList{"Language", "ROMS path", "Temporary path to unpack ZIPS", "Delete", "Cancel"}
                        << QStringList{"Groups", "OK", "Cancel"};
    QTest::newRow("es") << 1
                        << QStringList{"Idioma", QString::fromUtf8("Ruta donde están las ROMS"),
                                       "Ruta temporal para descomprimir ZIPS", "Borrar", "Cancelar"}
                        << QStringList{"Grupos", "Aceptar", "Cancelar"};
    QTest::newRow("ast") << 2
                         << QStringList{"Llingua", QString::fromUtf8("Ruta onde tán les ROMS"),
                                        "Ruta temporal pa descomprimir ZIPS", "Desaniciar", "Encaboxar"}
                         << QStringList{"Grupos", "Aceutar", "Encaboxar"};
}

void tst_dialogs::dialogsInTheLanguage()
{
    QFETCH(int, lang);
    QFETCH(QStringList, manage);
    QFETCH(QStringList, groups);
    m_st.iLenguaje = lang;
    RecordingMessenger msg;
    {
        // The properties dialog is destroyed at the end of this block, before the group picker is
        // built.
        w_manejo d(m_st, *m_settings, msg);
        QCOMPARE((QStringList{d.fr_idioma->title(), d.st_roms->text(), d.st_rutatemp->text(), d.cb_borrar->text(),
                              d.cb_cancel->text()}),
                 manage);
    }
    w_grupos g(m_st, *m_settings);
    QCOMPARE((QStringList{g.windowTitle(), g.cb_ok->text(), g.cb_cancel->text()}), groups);
}

void tst_dialogs::introProgressOnPaint()
{
    m_st.iLenguaje = 1;
    w_intro w(m_st);
    QCOMPARE(w.st_info->text(), QStringLiteral("Cargando ROMS..."));
    QCOMPARE(w.st_mameversion->text(), QStringLiteral("Para MAME 36b6"));
    QCOMPARE(w.st_version->text(), QStringLiteral("The Tarvel 1.12"));
    QVERIFY(w.st_n1->text().isEmpty() && w.st_n2->text().isEmpty());
    // The background is the stored picture at the window's size, pixel for
    // pixel where no label stands.
    const QImage saved(QStringLiteral(":/splash.ppm"));
    QCOMPARE(saved.size(), QSize(480, 300));
    const QRect withoutLabels(0, 0, 480, 190);
    QCOMPARE(w.grab(withoutLabels).toImage().convertToFormat(QImage::Format_RGB32),
             saved.copy(withoutLabels).convertToFormat(QImage::Format_RGB32));
    w.show();
    // Texts reach the labels when the splash is let to repaint; the last one wins.
    w.setN2(QStringLiteral("C 1"));
    w.setN2(QStringLiteral("C 2"));
    w.setInfo(QStringLiteral("Buscando ROMS en directorios"));
    // Texts are only held until the splash is let to repaint.
    QVERIFY(w.st_n2->text().isEmpty());
    w.pumpNow();
    QCOMPARE(w.st_n2->text(), QStringLiteral("C 2"));
    QCOMPARE(w.st_info->text(), QStringLiteral("Buscando ROMS en directorios"));
    w.setN1(QStringLiteral(" 7"));
    w.pumpNow();
    // An empty text clears its label at the next pump, while the other labels keep theirs.
    w.setN1(QString()); // emptied at the end of a load
    w.pumpNow();
    QVERIFY(w.st_n1->text().isEmpty());
    QCOMPARE(w.st_n2->text(), QStringLiteral("C 2"));
}

QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
