// The properties dialog's frame on the machines' texts and pictures, beside
// a current MAME: a folder set by keyboard through the real folder chooser
// is kept in the settings and its pictures are shown; its captions in the
// three languages; F7 and F8 in the key help. With classic lists the dialog,
// the settings and the key help stay as they are.
#include "AppState.h"
#include "DialogAnswers.h"
#include "DialogTexts.h"
#include "MachineDataBox.h"
#include "MachineTextTexts.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "w_dirselect.h"
#include "w_imagen.h"
#include "w_instruc.h"
#include "w_mame.h"
#include "w_manejo.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Builds a one-colour PNG of the given size in memory. The size is what identifies the picture
// later: the 70 by 20 marquee written in init is recognised by its pixmap's size once it is shown.
QByteArray png(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// To the focus, or to the active window when nothing in it has the focus
// (where a key goes for a user too).
void typeKey(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // A key with no focused widget is sent to the active window, the same place a user's key press
    // would go. The QVERIFY stops the caller when neither exists.
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(to);
    QTest::keyClick(to, k, m);
}

// Returns an empty string when nothing has the focus, so a loop that compares the result with a
// name keeps going instead of failing.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// Each test builds its own main window or dialog on the member state, so no window outlives the
// test that made it.
class tst_machinedatafolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void folderSetByKeyboardShowsItsArtwork();
    void captionsInThreeLanguages_data();
    void captionsInThreeLanguages();
    void classicListsShowNothingNew();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_st;
    std::unique_ptr<SettingsStore> m_settings;
};

void tst_machinedatafolders::initTestCase()
{
    // Static, so the directory lives for the whole run and is removed at exit. Pointing
    // XDG_CACHE_HOME at it keeps anything written under the cache location out of the user's home.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
}

void tst_machinedatafolders::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString s = m_dir->path();
    // m_st is a member rather than a pointer that is rebuilt, so it is reset here; otherwise
    // folders or a language set by one test would carry into the next.
    m_st = AppState();
    m_st.setDefaults();
    m_st.sRutaInicial = s;
    // The frame on texts and pictures only exists beside a current MAME.
    // classicListsShowNothingNew sets this back to false to check that it is absent.
    m_st.mameIsCurrent = true;
    m_st.mameIniPath = {s + "/ini"};
    m_st.MostrarImagen = 1;
    // A parent and its clone. The marquee is stored only under the parent's name, so showing it
    // for the clone proves that the lookup falls back to the parent.
    TestSupport::putGame(m_st, 1, "puckman", "PuckMan", 1);
    TestSupport::putGame(m_st, 2, "pacman", "Pac-Man", 1, 1, "puckman");
    m_st.emu().lCantidad = 2;
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath("Tarvel.ini"));
    QDir(s).mkpath("ini");
    QDir(s).mkpath("mine/marq");
    // A marquee of the parent where neither MAME nor the start directory looks.
    TestSupport::writeFile(s + "/mine/marq/puckman.png", png(70, 20));
}

void tst_machinedatafolders::folderSetByKeyboardShowsItsArtwork()
{
    const QString folder = m_dir->filePath("mine/marq");
    // The kind's row in lv_datos. It gives the number of Down presses from Home and the item whose
    // found folder is read; for example, row 3 takes three Downs.
    const int marquee = MachineDataFolders::entry(ArtworkKind::Marquee);
    m_st.lJuegoActual = 2;
    RecordingMessenger msg;
    w_mame main(m_st, *m_settings, msg);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Game 2 is the clone. At this point no folder holds its pictures, so the picture window is
    // either absent or hidden.
    main.MuestraImagen(2);
    QVERIFY(!main.picture() || !main.picture()->isVisible()); // nothing found yet

    DialogAnswers answers;
    QString field, found, focusAfterChooser;
    int tabs = 0;
    // Answers are registered before showProperties and run when each dialog appears. The chooser's
    // answer runs nested inside this one, after the Space press opens it.
    answers.setNextAnswerFor<w_manejo>([&](w_manejo &d) {
        QVERIFY(d.fr_datos);
        // Tab reaches the list of kinds.
        while (focusName() != QLatin1String("lv_datos") && tabs < 60) {
            typeKey(Qt::Key_Tab);
            ++tabs;
        }
        typeKey(Qt::Key_Home);
        for (int i = 0; i < marquee; ++i)
            typeKey(Qt::Key_Down);
        // Read after the selection moves, so the caption names the selected kind rather than the
        // first row.
        field = d.fr_datos->st_carpeta->text();
        typeKey(Qt::Key_Tab); // the folder's field
        typeKey(Qt::Key_Tab); // its button
        typeKey(Qt::Key_Space); // the chooser, answered below
        // Waits until the chooser has closed and focus is back in the properties dialog before the
        // result is read.
        QTRY_VERIFY(d.isActiveWindow());
        focusAfterChooser = focusName();
        found = d.fr_datos->lv_datos->topLevelItem(marquee)->text(1);
        typeKey(Qt::Key_Return); // OK
    });
    answers.setNextAnswerFor<w_dirselect>([&](w_dirselect &) {
        typeKey(Qt::Key_Tab);
        // Ctrl+A selects the field's current text, so the typed path replaces it instead of being
        // appended to it.
        typeKey(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), folder);
        typeKey(Qt::Key_Return);
    });
    // Blocks until the dialog closes. A pending count of 0 shows that both the dialog and the
    // chooser were actually shown and answered.
    main.showProperties();
    QCOMPARE(answers.pending(), 0);
    QVERIFY2(tabs < 60, "the list of kinds is out of the keyboard's reach");
    QCOMPARE(field, QStringLiteral("F&older for Marquee:"));
    QCOMPARE(focusAfterChooser, QStringLiteral("pb_carpeta"));
    QCOMPARE(found, folder);
    QCOMPARE(m_st.lResultadoDialogo, 1);
    QCOMPARE(m_st.dataFolders.folder(marquee), folder);
    QString stored;
    // LeeDato returns 1 for a key that is present and -1 for one that is absent, as the next check
    // relies on.
    QCOMPARE(m_settings->LeeDato("MachineData", "marquees", stored), 1);
    QCOMPARE(stored, folder);
    // Only the kind the user set is written.
    QCOMPARE(m_settings->LeeDato("MachineData", "flyers", stored), -1);

    // The clone shows its parent's marquee from the user's folder.
    w_imagen *w = main.picture();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->kind(), ArtworkKind::Marquee);
    QCOMPARE(w->img_snap->pixmap().size(), QSize(70, 20));
    QCOMPARE(w->caption(), QStringLiteral("Marquee (1 of 1, Left/Right)"));

    // Read back at the next start.
    MachineDataFolders again;
    again.read(*m_settings);
    QCOMPARE(again, m_st.dataFolders);
}

void tst_machinedatafolders::captionsInThreeLanguages_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("notFound");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("f7");
    QTest::newRow("English") << 0 << "Texts and artwork" << "History (history.xml)" << "(not found)"
                             << "F&older for History (history.xml):" << "F7       Snapshot window";
    QTest::newRow("Spanish") << 1 << QString::fromUtf16(u"Textos e imágenes") << "Historia (history.xml)"
                             << "(no encontrado)" << "C&arpeta para Historia (history.xml):"
                             << "F7       Ventana de la imagen";
    QTest::newRow("Asturian") << 2 << QString::fromUtf16(u"Testos ya imáxenes") << "Historia (history.xml)"
                              << QString::fromUtf16(u"(nun s'atopó)") << "C&arpeta pa Historia (history.xml):"
                              << "F7       Ventana de la imaxe";
}

void tst_machinedatafolders::captionsInThreeLanguages()
{
    QFETCH(int, lang);
    QFETCH(QString, title);
    QFETCH(QString, history);
    QFETCH(QString, notFound);
    QFETCH(QString, field);
    QFETCH(QString, f7);
    m_st.iLenguaje = lang;
    RecordingMessenger msg;
    w_manejo d(m_st, *m_settings, msg);
    QVERIFY(d.fr_datos);
    QCOMPARE(d.fr_datos->title(), title);
    QTreeWidgetItem *first = d.fr_datos->lv_datos->topLevelItem(0);
    QCOMPARE(first->text(0), history);
    QCOMPARE(first->text(1), notFound);
    QCOMPARE(d.fr_datos->st_carpeta->text(), field);
    QCOMPARE(d.fr_datos->lv_datos->topLevelItemCount(), MachineDataFolders::kEntries);
    const QTreeWidgetItem *flyer = d.fr_datos->lv_datos->topLevelItem(MachineDataFolders::entry(ArtworkKind::Flyer));
    QCOMPARE(flyer->text(0), MachineTextTexts::kindName(lang, ArtworkKind::Flyer));
    for (int c = 0; c < 3; ++c)
        QCOMPARE(d.fr_datos->lv_datos->headerItem()->text(c),
                 MachineTextTexts::column(lang, MachineTextTexts::Column(c)));
    // A language chosen in the dialog rewords the frame at once.
    const int other = (lang + 1) % 3;
    // The buttons are ordered by language number, so the index is the language.
    QRadioButton *buttons[] = {d.rb_i1, d.rb_i2, d.rb_i3};
    buttons[other]->click();
    QCOMPARE(d.fr_datos->title(), MachineTextTexts::propertiesFrame(other));
    // Sets the row's language again before the key help is opened, so its F7 line is compared with
    // this row's text.
    m_st.iLenguaje = lang;

    QPointer<w_instruc> opened;
    w_instruc *help = w_instruc::open(m_st, *m_settings, opened);
    const QStringList lines = help->mle_texto->toPlainText().split('\n');
    // The F7 line must exist, and the line straight after it must be F8.
    const auto f7Line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(f7); });
    QVERIFY(f7Line != lines.end());
    QVERIFY((f7Line + 1) != lines.end() && (f7Line + 1)->startsWith("F8       "));
    help->close();
}

void tst_machinedatafolders::classicListsShowNothingNew()
{
    m_st.mameIsCurrent = false;
    RecordingMessenger msg;
    {
        // Scoped so that the dialog is gone, after OK, before the settings text is searched.
        w_manejo d(m_st, *m_settings, msg);
        QVERIFY(!d.fr_datos);
        QVERIFY(!d.findChild<QTreeWidget *>("lv_datos"));
        d.ok();
    }
    // With classic lists, OK writes no MachineData group at all.
    QVERIFY(!m_settings->text().contains("MachineData"));

    QPointer<w_instruc> opened;
    w_instruc *help = w_instruc::open(m_st, *m_settings, opened);
    const QStringList lines = help->mle_texto->toPlainText().split('\n');
    // The key help has exactly as many lines as the language's stock help, so no F7 or F8 lines
    // were added.
    QCOMPARE(lines.size(), DialogTexts::helpLines(m_st.iLenguaje).size());
    QVERIFY(!help->mle_texto->toPlainText().contains("F7       Snapshot window"));
    help->close();
}

QTEST_MAIN(tst_machinedatafolders)
#include "tst_machinedatafolders.moc"
