/*
 * Checks that the main window and its properties dialog, at a scale factor of 1.5, open inside the
 * available area of the screen they are placed on. main writes a two-screen layout for the
 * offscreen platform and sets both environment variables before the QApplication exists, because
 * the platform and the scale factor are picked when it starts. initTestCase confirms that this
 * setup took effect. Each data row picks a screen by name and a kind of list, builds an AppState
 * with one game, and compares each window's frame with that screen's available geometry.
 */
#include "AppState.h"
#include "SettingsStore.h"
#include "w_mame.h"
#include "w_manejo.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// The main window and the properties dialog at a scale factor of 1.5 open
// inside the screen they are on: a laptop's 1366 x 768 and a 1920 x 1080
// one side by side (the offscreen platform, with a frame around each window).
class tst_screenfit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void onScreen_data();
    void onScreen();

private:
    QTemporaryDir m_dir;
};

void tst_screenfit::initTestCase()
{
    TestSupport::isolateSettings();
    // Fails early if the environment set in main did not take effect, so every row below really
    // runs on two screens at 1.5.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(qApp->devicePixelRatio(), 1.5);
}

void tst_screenfit::onScreen_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("current");
    // The int column is not an index into QGuiApplication::screens(): 0 means the screen named
    // wide and 1 the one named laptop, matched by name in onScreen.
    QTest::newRow("1920x1080, current lists") << 0 << true;
    QTest::newRow("1920x1080, classic lists") << 0 << false;
    QTest::newRow("1366x768, current lists") << 1 << true;
    QTest::newRow("1366x768, classic lists") << 1 << false;
}

void tst_screenfit::onScreen()
{
    QFETCH(int, screen);
    QFETCH(bool, current);
    // The screens by their names (Qt may list them in another order).
    QScreen *s = nullptr;
    for (QScreen *c : QGuiApplication::screens())
        if (c->name() == QLatin1String(screen == 0 ? "wide" : "laptop"))
            s = c;
    QVERIFY(s);
    // At 1.5 the 1920 x 1080 screen is 1280 x 720 in device-independent pixels and the 1366 x 768
    // one about 911 x 512, so the windows must fit in far less than the raw size.
    const QRect area = s->availableGeometry();
    AppState st;
    st.setDefaults();
    st.sRutaInicial = m_dir.path();
    // With MostrarImagen at 0 no snapshot is read or shown, leaving only the two windows measured
    // here.
    st.MostrarImagen = 0;
    st.mameIsCurrent = current;
    TestSupport::putGame(st, 1, "pacman", "Pac-Man", 1);
    st.emu().lCantidad = 1;
    // One settings file per data row, named after its tag, so a position saved by one row cannot
    // place the windows of the next.
    SettingsStore settings(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini"));
    RecordingMessenger msg;
    w_mame w(st, settings, msg);
    // The screen is set and the window moved to the area's corner before placeWindow, so the
    // placement starts from the chosen screen.
    w.setScreen(s);
    w.move(area.topLeft());
    w.placeWindow();
    w.LlenaListaJuegos();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), s);
    QVERIFY2(area.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("main window %1 outside %2").arg(QVariant(w.frameGeometry()).toString(), QVariant(area).toString())));

    // The dialog has the main window as parent and must end up on the same screen, checked next.
    w_manejo d(st, settings, msg, &w);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.screen(), s);
    const QRect g = d.frameGeometry();
    QVERIFY2(area.contains(g), qPrintable(QStringLiteral("properties %1,%2 %3x%4 outside %5x%6 at %7,%8 main %9")
                                              .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                              .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()).arg(QVariant(w.frameGeometry()).toString())));
    d.close();
}

int main(int argc, char *argv[])
{
    // Two screens, in device pixels, and the scale factor on top.
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("screens.json"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    // Sizes are in device pixels with dpr 1, and the laptop screen starts at x 1920, right of the
    // wide one; windowFrameMargins adds a frame to each window, so frameGeometry is larger than
    // the client area and it is that rectangle that must fit.
    f.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "laptop", "x": 1920, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(file));
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    tst_screenfit t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_screenfit.moc"
