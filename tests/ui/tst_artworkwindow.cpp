// Beside a current MAME: the snapshot window cycles the artwork kinds with
// Left and Right (a caption names the kind in the user's language), and the
// texts window shows the history, machine info and commands, reached with
// F8 and left with Escape. All through real key events.
#include "AppState.h"
#include "Controls.h"
#include "MachineText.h"
#include "MachineTextTexts.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "TestSupport.h"
#include "w_imagen.h"
#include "w_mame.h"
#include "w_textos.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ZipMaker.h"

namespace {

QByteArray png(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

} // namespace

class tst_artworkwindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void kindsCycledWithKeys();
    void captionsInThreeLanguages_data();
    void captionsInThreeLanguages();
    void pictureThatCannotBeShown();
    void classicListsKeepTheWindowAsItIs();
    void textsWindowByKeyboard();
    void snapshotWindowByKeyboard();
    void hugeAndDamagedTexts();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_st;
    std::unique_ptr<SettingsStore> m_settings;
};

void tst_artworkwindow::initTestCase()
{
    // The index of the texts is written in a cache of the test's own.
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
}

void tst_artworkwindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString s = m_dir->path();
    m_st = AppState();
    m_st.setDefaults();
    m_st.sRutaInicial = s;
    m_st.mameIsCurrent = true;
    m_st.mameIniPath = {s + "/ini"};
    m_st.MostrarImagen = 1;
    TestSupport::putGame(m_st, 1, "puckman", "PuckMan", 1);
    TestSupport::putGame(m_st, 2, "pacman", "Pac-Man", 1, 1, "puckman");
    TestSupport::putGame(m_st, 3, "galaga", "Galaga", 1);
    TestSupport::putGame(m_st, 4, "bosconian", "Bosconian", 1);
    m_st.emu().lCantidad = 4;
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath("Tarvel.ini"));
    QDir d(s);
    d.mkpath("ini");
    d.mkpath("pantallas");
    d.mkpath("art/flyers");
    d.mkpath("titles");
    // The flyers where ui.ini says (with $HOME-free absolute paths), the
    // titles in the start directory's zip.
    TestSupport::writeFile(s + "/ini/ui.ini", QStringLiteral("flyers_directory %1/art/flyers\n").arg(s).toUtf8());
    TestSupport::writeFile(s + "/pantallas/pacman.png", png(40, 30));
    TestSupport::writeFile(s + "/art/flyers/puckman.png", png(60, 80));  // the parent's
    TestSupport::writeFile(s + "/art/flyers/galaga.png", png(61, 81));
    QVERIFY(ZipMaker::make(s + "/titles.zip", {{"pacman.png", png(50, 40)}}));
}

void tst_artworkwindow::kindsCycledWithKeys()
{
    QWidget mainWindow;
    auto *list = new QListWidget(&mainWindow);
    mainWindow.show();
    w_imagen w(m_st, *m_settings, &mainWindow);
    w.setFocusTarget(list);
    w.MuestraImagen(2);
    QVERIFY(w.isVisible());
    QCOMPARE(w.kind(), ArtworkKind::Snapshot);
    QCOMPARE(w.img_snap->pixmap().size(), QSize(40, 30));
    QCOMPARE(w.caption(), QStringLiteral("Snapshot (1 of 3, Left/Right)"));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.kind(), ArtworkKind::Title); // from the zip
    QCOMPARE(w.img_snap->pixmap().size(), QSize(50, 40));
    QCOMPARE(w.caption(), QStringLiteral("Title screen (2 of 3, Left/Right)"));
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.kind(), ArtworkKind::Flyer); // the parent's
    QCOMPARE(w.img_snap->pixmap().size(), QSize(60, 80));
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(w.kind(), ArtworkKind::Snapshot); // round again
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(w.kind(), ArtworkKind::Flyer);
    QVERIFY(w.isActiveWindow()); // the arrows stay in the window

    // The next game shows the kind chosen, where it has one.
    w.MuestraImagen(3);
    QCOMPARE(w.kind(), ArtworkKind::Flyer);
    QCOMPARE(w.img_snap->pixmap().size(), QSize(61, 81));
    QCOMPARE(w.caption(), QStringLiteral("Flyer (1 of 1, Left/Right)"));
    // A game with nothing: the window goes, as it always did.
    w.MuestraImagen(4);
    QVERIFY(w.isHidden());
    // Any other key gives the keyboard back to the list.
    w.MuestraImagen(2);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_A);
    QCOMPARE(mainWindow.focusWidget(), list);
    // Lists of the classic layout come in: the caption goes, the snapshot stays.
    m_st.mameIsCurrent = false;
    w.MuestraImagen(2);
    QCOMPARE(w.caption(), QString());
    QCOMPARE(w.file(), m_dir->filePath("pantallas/pacman.png"));
}

void tst_artworkwindow::captionsInThreeLanguages_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << 0 << "Flyer (3 of 3, Left/Right)";
    QTest::newRow("Spanish") << 1 << "Folleto (3 de 3, Izquierda/Derecha)";
    QTest::newRow("Asturian") << 2 << "Folletu (3 de 3, Izquierda/Derecha)";
}

void tst_artworkwindow::captionsInThreeLanguages()
{
    QFETCH(int, lang);
    QFETCH(QString, caption);
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(2);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Left);
    m_st.iLenguaje = qint16(lang);
    w.idioma(lang);
    QCOMPARE(w.caption(), caption);
    QCOMPARE(w.kind(), ArtworkKind::Flyer);
    for (int k = 0; k < kArtworkKinds; ++k)
        QVERIFY(!MachineTextTexts::kindName(lang, ArtworkKind(k)).isEmpty());
}

void tst_artworkwindow::pictureThatCannotBeShown()
{
    const QString s = m_dir->path();
    QDir(s).mkpath("cabinets");
    TestSupport::writeFile(s + "/cabinets/galaga.png", "no picture at all");
    TestSupport::writeFile(s + "/marquees.zip", "no zip at all");
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(3);
    QCOMPARE(w.kind(), ArtworkKind::Flyer);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Left); // the kinds: flyer, cabinet, marquee
    QCOMPARE(w.kind(), ArtworkKind::Marquee);
    QVERIFY2(w.caption().contains(s + "/marquees.zip cannot be read: "), qPrintable(w.caption()));
    QVERIFY(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(w.kind(), ArtworkKind::Cabinet);
    QVERIFY2(w.caption().endsWith("The picture " + s + "/cabinets/galaga.png cannot be shown."),
             qPrintable(w.caption()));
    QVERIFY(w.file().isEmpty());
}

void tst_artworkwindow::classicListsKeepTheWindowAsItIs()
{
    m_st.mameIsCurrent = false;
    QWidget mainWindow;
    auto *list = new QListWidget(&mainWindow);
    mainWindow.show();
    w_imagen w(m_st, *m_settings, &mainWindow);
    w.setFocusTarget(list);
    w.MuestraImagen(2);
    QCOMPARE(w.caption(), QString());
    QVERIFY(!w.findChild<QLabel *>("artworkCaption"));
    QCOMPARE(w.file(), m_dir->filePath("pantallas/pacman.png"));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Right);
    QCOMPARE(mainWindow.focusWidget(), list); // as any key
    QCOMPARE(w.file(), m_dir->filePath("pantallas/pacman.png"));
    // Nor is there a texts window.
    TestSupport::writeFile(m_dir->filePath("history.xml"), "<history/>");
    RecordingMessenger msg;
    w_mame main(m_st, *m_settings, msg);
    main.MuestraTextos(2);
    QVERIFY(!main.textWindow());
}

void tst_artworkwindow::textsWindowByKeyboard()
{
    const QString s = m_dir->path();
    QFile::copy(QStringLiteral(TARVEL_TEST_DATA "/texts/history.xml"), s + "/history.xml");
    QFile::copy(QStringLiteral(TARVEL_TEST_DATA "/texts/mameinfo.dat"), s + "/mameinfo.dat");
    m_st.MostrarImagen = 0;
    m_st.lJuegoActual = 2;
    TestSupport::putGame(m_st, 2, "pacmanf", "Pac-Man (France)", 1, 1, "puckman"); // no texts of its own
    RecordingMessenger msg;
    w_mame main(m_st, *m_settings, msg);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto *list = TestSupport::control<QListView>(&main, "lb_juegos");
    list->setFocus();
    main.MuestraTextos(2);
    QVERIFY(main.textWindow());
    w_textos *t = main.textWindow();
    // The index is built in a thread; the window fills when it is done (the
    // texts may show a moment before the build says it is done: the note follows).
    QTRY_COMPARE_WITH_TIMEOUT(t->tabs->count(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!t->note->text().startsWith("Reading"), 20000);
    QCOMPARE(t->tabs->tabText(0), QStringLiteral("History"));
    QCOMPARE(t->tabs->tabText(1), QStringLiteral("Machine info"));
    // The clone's texts are its parent's, and the note says so.
    QCOMPARE(t->note->text(), QStringLiteral("history.xml: entries naming no machine, passed over: 1.\n"
                                             "Texts of the parent machine, puckman."));
    QVERIFY(t->pages[1]->toPlainText().startsWith("Pac-Man machine info."));
    // Plain text: the file's "<b>" is shown as written.
    QVERIFY(t->pages[0]->toPlainText().contains("<b>Not markup</b>"));

    QTest::keyClick(list, Qt::Key_F8);
    QVERIFY(QTest::qWaitForWindowActive(t));
    QCOMPARE(QApplication::focusWidget(), t->pages[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(t->tabs->currentIndex(), 1);
    QSignalSpy exits(&main, &w_mame::exitRequested);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(exits.size(), 0); // Escape here is not the main window's exit
    // (The main window counts as active while its tool window is: wait for the focus.)
    QTRY_COMPARE(QApplication::focusWidget(), list);

    // Another language: the tabs and the note follow.
    m_st.iLenguaje = 1;
    main.applySnapshotLanguage(1);
    QCOMPARE(t->tabs->tabText(0), QStringLiteral("Historia"));
    QCOMPARE(t->windowTitle(), QStringLiteral("Textos de la máquina"));
    QVERIFY(t->note->text().endsWith(QStringLiteral("\nTextos de la máquina madre, puckman.")));
    // A game with no text at all: the window goes.
    main.MuestraTextos(4);
    QVERIFY(t->isHidden());
}

void tst_artworkwindow::snapshotWindowByKeyboard()
{
    m_st.lJuegoActual = 2;
    RecordingMessenger msg;
    w_mame main(m_st, *m_settings, msg);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto *list = TestSupport::control<QListView>(&main, "lb_juegos");
    list->setFocus();
    main.MuestraImagen(2);
    w_imagen *w = main.picture();
    QVERIFY(w && w->isVisible());
    QTest::keyClick(list, Qt::Key_F7);
    QTRY_VERIFY(w->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(w->kind(), ArtworkKind::Title);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QCOMPARE(w->kind(), ArtworkKind::Title);
}

void tst_artworkwindow::hugeAndDamagedTexts()
{
    // A 50 MB history text (one line), and a damaged mameinfo.dat.
    const QString s = m_dir->path();
    {
        QFile f(s + "/history.xml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<history version=\"1\"><entry><systems><system name=\"galaga\"/></systems><text>");
        const QByteArray chunk(1024 * 1024, 'x');
        for (int i = 0; i < 50; ++i)
            f.write(chunk);
        f.write("</text></entry><entry><systems><system name=\"puckman\"/></systems><text>ok</text></entry>");
        // no end: the file is cut short
    }
    TestSupport::writeFile(s + "/mameinfo.dat", "$info=galaga\n$mame\nGalaga, and no end");
    m_st.MostrarImagen = 0;
    RecordingMessenger msg;
    w_mame main(m_st, *m_settings, msg);
    main.show();
    QElapsedTimer t;
    t.start();
    main.MuestraTextos(3);
    w_textos *w = main.textWindow();
    QVERIFY(w);
    QTRY_COMPARE_WITH_TIMEOUT(w->tabs->count(), 2, 30000);
    // Shown with its line broken, every character kept.
    QCOMPARE(w->pages[0]->toPlainText().remove('\n').size(), MachineText::kMaxText);
    const QStringList notes = w->note->text().split('\n');
    QVERIFY2(notes.contains("history.xml is damaged at line 1; the entries before it are shown."),
             qPrintable(w->note->text()));
    QVERIFY(notes.contains("mameinfo.dat is damaged at line 3; the entries before it are shown."));
    QVERIFY(notes.contains("This text is longer than 262144 characters; only its start is shown."));
    QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    main.MuestraTextos(1);
    QCOMPARE(w->pages[0]->toPlainText(), QStringLiteral("ok"));
}

QTEST_MAIN(tst_artworkwindow)
#include "tst_artworkwindow.moc"
