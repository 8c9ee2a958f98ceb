/*
 * Tests SnapshotFiles::candidates, the ordered list of picture files found for a game, and the
 * w_imagen window that shows the first readable one, on its own or opened through w_mame. init
 * builds a new temporary directory per test, with a pantallas folder, ten games in AppState
 * covering parents, clones, names differing in case and per-game folders, and pictures of known
 * sizes. Since the window takes the size of the picture it shows, a test can tell which file was
 * chosen from that size. A SettingsStore in the same directory keeps where the window was placed,
 * and the placement tests read it back with LeeDato.
 */
#include "AppState.h"
#include "Controls.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "SnapshotFiles.h"
#include "TestSupport.h"
#include "w_imagen.h"
#include "w_mame.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::control;

namespace {
// A 1 x 1 GIF: Qt reads GIF but does not write it.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Puts a present game (iExiste 1) at index i of the state's table; an empty parent makes it a
// parent, not a clone, and its name reads Game followed by the ident, which is the window title
// later.
void game(AppState &st, int i, const QString &ident, const QString &parent = QString())
{
    tJuego j;
    j.sIdent = ident;
    j.sClonDe = parent;
    j.sNombre = "Game " + ident;
    j.iExiste = 1;
    st.games.assign(i, j);
}
} // namespace

class tst_snapshot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void candidates_data();
    void candidates();
    void directoryWithAndWithoutSlash_data();
    void directoryWithAndWithoutSlash();
    void windowTheSizeOfThePicture();
    void unreadableFileMovesOnToTheNext();
    void noPictureHidesAndDoesNotComeBack();
    void showingPictureZeroReadsNothing();
    void placementOnlyInsideTheScreen();
    void closeAndShowAgain();
    void keyGivesTheFocusBack();
    void buttonsDoNotShowTheHiddenWindow_data();
    void buttonsDoNotShowTheHiddenWindow();
    void listToFrontWithoutStayingOnTop();
    void mainWindowDisabled();
    void titlePerLanguage();

private:
    void writePicture(const QString &name, int an, int al, const char *format);
    // Rebuilt in init, so each test starts with an empty directory and its own settings file.
    std::unique_ptr<QTemporaryDir> m_dir;
    AppState m_st;
    std::unique_ptr<SettingsStore> m_settings;
};

// Writes a dark cyan picture of an x al pixels under pantallas in the given format.
void tst_snapshot::writePicture(const QString &name, int an, int al, const char *format)
{
    QImage img(an, al, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    // A failed QVERIFY here ends only this helper, but the test is still marked as failed.
    QVERIFY(img.save(m_dir->filePath("pantallas/" + name), format));
}

void tst_snapshot::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkdir("pantallas");
    // A new AppState each time, so games and flags changed by the previous test do not carry over.
    m_st = AppState();
    m_st.setDefaults();
    // The default picture path resolves inside this directory, so the candidates lie under
    // pantallas.
    m_st.sRutaInicial = m_dir->path();
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath("Tarvel.ini"));
    game(m_st, 1, "abc");
    game(m_st, 2, "abc1", "abc");   // clone without a picture
    game(m_st, 3, "abc2", "abc");   // clone with its own .bmp
    game(m_st, 4, "xyz");           // only XYZ.JPG on disk
    game(m_st, 5, "dup");           // dup.gif and DUP.gif
    game(m_st, 6, "none");
    game(m_st, 7, "../abc");        // a name with a directory part
    game(m_st, 8, "pac");           // every kind, and a current MAME's folder
    game(m_st, 9, "pacc", "pac");   // a clone with a folder of its own
    game(m_st, 10, "snap");         // only a folder named SNAP
    m_st.emu().lCantidad = 10;
    // abc has both a JPG and a BMP; candidates put the JPG first.
    writePicture("abc.jpg", 320, 240, "JPG");
    writePicture("abc.bmp", 16, 16, "BMP");
    writePicture("abc2.bmp", 20, 10, "BMP");
    writePicture("XYZ.JPG", 30, 20, "JPG");
    // Two GIFs whose names differ only in case, both present on a case-sensitive file system.
    TestSupport::writeFile(m_dir->filePath("pantallas/dup.gif"), kGif);
    TestSupport::writeFile(m_dir->filePath("pantallas/DUP.gif"), kGif);
    QDir(m_dir->path()).mkpath("pantallas/pac");
    QDir(m_dir->path()).mkpath("pantallas/pacc");
    QDir(m_dir->path()).mkpath("pantallas/SNAP");
    writePicture("pac.bmp", 8, 8, "BMP");
    writePicture("pac.png", 8, 8, "PNG");
    // 0001 is written before 0000, yet the folder is listed by name, 0000 first; 0000 alone is 40
    // x 30, so windowTheSizeOfThePicture can tell it apart.
    writePicture("pac/0001.png", 8, 8, "PNG");
    writePicture("pac/0000.png", 40, 30, "PNG");
    // A file that is not a picture, absent from every candidate list.
    TestSupport::writeFile(m_dir->filePath("pantallas/pac/notes.txt"), "not a picture");
    writePicture("pacc/0000.png", 8, 8, "PNG");
    writePicture("SNAP/0000.png", 8, 8, "PNG");
}

void tst_snapshot::candidates_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("expected");
    // Each row gives the files relative to pantallas, in the order candidates returns them.
    QTest::newRow("parent: jpg before bmp") << 1 << QStringList{"abc.jpg", "abc.bmp"};
    QTest::newRow("clone falls back to parent") << 2 << QStringList{"abc.jpg", "abc.bmp"};
    // A clone's own picture comes before its parent's.
    QTest::newRow("clone's own first") << 3 << QStringList{"abc2.bmp", "abc.jpg", "abc.bmp"};
    QTest::newRow("name differing in case") << 4 << QStringList{"XYZ.JPG"};
    QTest::newRow("exact name before case variant") << 5 << QStringList{"dup.gif", "DUP.gif"};
    QTest::newRow("no picture") << 6 << QStringList{};
    QTest::newRow("name with a directory part") << 7 << QStringList{};
    QTest::newRow("png after bmp, then the folder by name")
        << 8 << QStringList{"pac.bmp", "pac.png", "pac/0000.png", "pac/0001.png"};
    QTest::newRow("clone's folder, then the parent's pictures")
        << 9 << QStringList{"pacc/0000.png", "pac.bmp", "pac.png", "pac/0000.png", "pac/0001.png"};
    QTest::newRow("folder differing in case") << 10 << QStringList{"SNAP/0000.png"};
    // Index 0 and 5001 lie outside the games in use and give an empty list.
    QTest::newRow("index 0") << 0 << QStringList{};
    QTest::newRow("index beyond the table") << 5001 << QStringList{};
}

void tst_snapshot::candidates()
{
    QFETCH(int, n);
    QFETCH(QStringList, expected);
    QStringList names;
    const QDir pictures(m_dir->filePath("pantallas"));
    for (const QString &f : SnapshotFiles::candidates(m_st, n))
        names << pictures.relativeFilePath(f);
    QCOMPARE(names, expected);
}

void tst_snapshot::directoryWithAndWithoutSlash_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("without final slash") << "pantallas";
    QTest::newRow("with final slash") << "pantallas/";
    QTest::newRow("with final backslash") << "pantallas\\";
    QTest::newRow("absolute") << "ABS";
}

void tst_snapshot::directoryWithAndWithoutSlash()
{
    QFETCH(QString, path);
    // ABS marks the absolute path of pantallas; the other rows are relative, with and without a
    // trailing separator, and every one must give abc.jpg first.
    m_st.emu().sRutaPICS = path == "ABS" ? m_dir->filePath("pantallas") : path;
    const QStringList c = SnapshotFiles::candidates(m_st, 1);
    QCOMPARE(c.value(0), m_dir->filePath("pantallas/abc.jpg"));
}

void tst_snapshot::windowTheSizeOfThePicture()
{
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(2); // a clone shows its parent's abc.jpg, 320 x 240
    QVERIFY(w.isVisible());
    QVERIFY(w.file().endsWith("/abc.jpg"));
    // The window takes the picture's size, 320 x 240, and the pixmap is shown unscaled.
    QCOMPARE(w.size(), QSize(320, 240));
    QCOMPARE(w.img_snap->pixmap().size(), QSize(320, 240));
    QCOMPARE(w.windowTitle(), QStringLiteral("Game abc1"));
    w.MuestraImagen(3);
    QVERIFY(w.file().endsWith("/abc2.bmp"));
    QCOMPARE(w.size(), QSize(20, 10));
    // A current MAME's snapshot folder, as it saves them.
    QFile::remove(m_dir->filePath("pantallas/pac.bmp"));
    QFile::remove(m_dir->filePath("pantallas/pac.png"));
    w.MuestraImagen(8);
    QVERIFY(w.file().endsWith("/pac/0000.png"));
    // With pac.bmp and pac.png gone, the folder's 0000.png is first, at 40 x 30.
    QCOMPARE(w.size(), QSize(40, 30));
}

void tst_snapshot::unreadableFileMovesOnToTheNext()
{
    // A file named like a picture but unreadable; the window must still end on a readable file.
    TestSupport::writeFile(m_dir->filePath("pantallas/abc.gif"), "not a picture");
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(1);
    QVERIFY(w.file().endsWith("/abc.jpg"));
    w.MuestraImagen(5);
    QVERIFY(w.file().endsWith("/dup.gif"));
    // The 1 x 1 GIF gives a window of 1 x 1.
    QCOMPARE(w.size(), QSize(1, 1));
}

void tst_snapshot::noPictureHidesAndDoesNotComeBack()
{
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(1);
    QVERIFY(w.isVisible());
    w.MuestraImagen(6);
    // Game 6 has no picture, so the window hides.
    QVERIFY(w.isHidden());
    // Changing the stacking order does not bring back another game's picture.
    w.PonVisibleImageSegun(1);
    w.PonVisibleImageSegun(0);
    w.PonVisibleImage();
    QVERIFY(w.isHidden());
    w.MuestraImagen(4);
    QVERIFY(w.isVisible());
    QCOMPARE(w.size(), QSize(30, 20));
}

void tst_snapshot::showingPictureZeroReadsNothing()
{
    // With MostrarImagen at 0 no file is read, so file stays empty.
    m_st.MostrarImagen = 0;
    w_imagen w(m_st, *m_settings);
    w.MuestraImagen(1);
    QVERIFY(w.isHidden());
    QVERIFY(w.file().isEmpty());
}

void tst_snapshot::placementOnlyInsideTheScreen()
{
    QString v;
    {
        // Made with new because the window deletes itself on close; the stored position is read
        // after each close.
        auto *w = new w_imagen(m_st, *m_settings);
        w->MuestraImagen(1);
        w->move(0, 50);
        w->close(); // deleted on close
    }
    // After a move to 0, 50 no position is stored: LeeDato returns -1 for a missing key and 1 for
    // a found one, filling v.
    QCOMPARE(m_settings->LeeDato("Windows", "w_imagen_y", v), -1);
    {
        auto *w = new w_imagen(m_st, *m_settings);
        w->MuestraImagen(1);
        w->move(40, 50);
        w->close();
    }
    // At 40, 50 the position is stored, with w_imagen_y holding 40 and w_imagen_x holding 50.
    QCOMPARE(m_settings->LeeDato("Windows", "w_imagen_y", v), 1);
    QCOMPARE(v.toInt(), 40);
    QCOMPARE(m_settings->LeeDato("Windows", "w_imagen_x", v), 1);
    QCOMPARE(v.toInt(), 50);
    {
        auto *w = new w_imagen(m_st, *m_settings);
        w->MuestraImagen(1);
        w->move(70, -5);
        w->close();
    }
    // A move to 70, -5 stores nothing, so the earlier 40 is still there.
    QCOMPARE(m_settings->LeeDato("Windows", "w_imagen_y", v), 1);
    QCOMPARE(v.toInt(), 40);
}

void tst_snapshot::closeAndShowAgain()
{
    RecordingMessenger msg;
    w_mame mainWindow(m_st, *m_settings, msg);
    // SiempreVisible is set after the main window is built and before any picture opens.
    m_st.SiempreVisible = 1;
    mainWindow.MuestraImagen(1);
    // The QPointer turns null once the window is deleted after its close.
    QPointer<w_imagen> first = mainWindow.picture();
    QVERIFY(first && first->isVisible());
    first->PonVisibleImageSegun(0);
    QVERIFY(!first->onTop());
    first->move(120, 130);
    first->close();
    // Delivers the pending deferred deletion, so the closed window is gone at this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    // Closing leaves iRecolocarImagen at 1, after which the next window opens where the closed one
    // was; opening it sets the flag back to 0.
    QCOMPARE(m_st.iRecolocarImagen, qint16(1));
    QVERIFY(mainWindow.picture() == nullptr);

    mainWindow.MuestraImagen(3);
    w_imagen *second = mainWindow.picture();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->pos(), QPoint(120, 130));
    QVERIFY(second->onTop()); // stacking set again from SiempreVisible
    QCOMPARE(m_st.iRecolocarImagen, qint16(0));
}

void tst_snapshot::keyGivesTheFocusBack()
{
    QWidget mainWindow;
    auto *list = new QListWidget(&mainWindow);
    mainWindow.show();
    w_imagen w(m_st, *m_settings, &mainWindow);
    // A key pressed in the picture window hands the focus to this list in the parent window.
    w.setFocusTarget(list);
    w.MuestraImagen(1);
    QTest::keyClick(&w, Qt::Key_A);
    QCOMPARE(mainWindow.focusWidget(), list);
}

void tst_snapshot::buttonsDoNotShowTheHiddenWindow_data()
{
    QTest::addColumn<int>("showPicture");
    QTest::addColumn<int>("game");
    QTest::newRow("snapshots off") << 0 << 1;
    QTest::newRow("game without a picture") << 1 << 6;
}

void tst_snapshot::buttonsDoNotShowTheHiddenWindow()
{
    QFETCH(int, showPicture);
    QFETCH(int, game);
    RecordingMessenger msg;
    w_mame mainWindow(m_st, *m_settings, msg);
    m_st.SiempreVisible = 1;
    // loadPicture creates the window and it shows game 1, so there is a visible window to hide.
    mainWindow.loadPicture()->MuestraImagen(1);
    m_st.MostrarImagen = showPicture;
    if (showPicture == 0)
        mainWindow.picture()->hide();
    mainWindow.MuestraImagen(game);
    QVERIFY(mainWindow.picture()->isHidden());
    // Both info buttons, the group button and a click on the name label must leave the hidden
    // window hidden.
    control<QPushButton>(&mainWindow, "cb_info")->click();
    control<QPushButton>(&mainWindow, "cb_info2")->click();
    control<QPushButton>(&mainWindow, "cb_grupo")->click();
    QTest::mouseClick(control<QLabel>(&mainWindow, "st_sNombre"), Qt::LeftButton);
    QVERIFY(mainWindow.picture()->isHidden());
}

void tst_snapshot::listToFrontWithoutStayingOnTop()
{
    RecordingMessenger msg;
    w_mame mainWindow(m_st, *m_settings, msg);
    m_st.SiempreVisible = 1;
    mainWindow.loadPicture();
    mainWindow.PonVisibleImage();
    QVERIFY(mainWindow.picture()->onTop());
    mainWindow.MuestraImagen(1);
    // A click on a line brings the window to the front once, not on top.
    m_st.games[1].sNombre = "Pac";
    m_st.emu().lCantidad = 7;
    mainWindow.LlenaListaJuegos();
    const QAbstractItemModel *lines = control<QListView>(&mainWindow, "lb_juegos")->model();
    control<QListView>(&mainWindow, "lb_juegos")->setCurrentIndex(
        lines->match(lines->index(0, 0), Qt::DisplayRole, "Pac", 1, Qt::MatchStartsWith).value(0));
    QCOMPARE(m_st.lJuegoActual, 1);
    QVERIFY(mainWindow.picture()->isVisible());
    // The window came to the front and is visible, but lost the on-top state.
    QVERIFY(!mainWindow.picture()->onTop());
    // With SiempreVisible off, the list leaves the stacking order alone.
    mainWindow.PonVisibleImageSegun(1);
    m_st.SiempreVisible = 0;
    control<QListView>(&mainWindow, "lb_juegos")->setCurrentIndex(
        lines->match(lines->index(0, 0), Qt::DisplayRole, "Game abc2", 1, Qt::MatchContains).value(0));
    QCOMPARE(m_st.lJuegoActual, 3);
    QVERIFY(mainWindow.picture()->onTop());
}

void tst_snapshot::mainWindowDisabled()
{
    RecordingMessenger msg;
    w_mame mainWindow(m_st, *m_settings, msg);
    QWidget other;
    m_st.SiempreVisible = 1;
    mainWindow.MuestraImagen(1);
    mainWindow.PonVisibleImage();
    // SiempreVisible and PonVisibleImage put the window on top before the main window is shown and
    // activated.
    QVERIFY(mainWindow.picture()->onTop());
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QVERIFY(mainWindow.picture()->onTop());
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // The main window lost the activation: the snapshot window leaves the top.
    QVERIFY(!mainWindow.picture()->onTop());
    QVERIFY(mainWindow.picture()->isVisible());
}

void tst_snapshot::titlePerLanguage()
{
    w_imagen w(m_st, *m_settings);
    // Language 0 is the default title; 1 and 2 each have their own, and 3 shows the same title as
    // 2.
    QCOMPARE(w.windowTitle(), QStringLiteral("Screenshot"));
    w.idioma(1);
    QCOMPARE(w.windowTitle(), QStringLiteral("Pantalla"));
    w.idioma(2);
    QCOMPARE(w.windowTitle(), QStringLiteral("Asemeyu"));
    w.idioma(3);
    QCOMPARE(w.windowTitle(), QStringLiteral("Asemeyu"));
}

QTEST_MAIN(tst_snapshot)
#include "tst_snapshot.moc"

