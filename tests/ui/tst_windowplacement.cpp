/*
 * Tests that restoring a saved window geometry keeps placements the user can reach and replaces
 * the rest. Each data row stores a rectangle in its own settings file and applies it to a fresh
 * 300 x 200 widget through WindowPlacement. The outcome is compared with the kept, capped or
 * centred expectation, and every row then checks that the title bar lies on the primary screen's
 * available area.
 */
#include "SettingsStore.h"
#include "TestSupport.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Restored placements that the user could not reach on any screen.
class tst_windowplacement : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Expectations are measured against the primary screen's available geometry, which excludes
    // space reserved for panels or taskbars.
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static int titleBar(QWidget *w) { return w->style()->pixelMetric(QStyle::PM_TitleBarHeight); }

private Q_SLOTS:
    void restore_data()
    {
        // Stored left, top, width, height; what the window should get:
        // "kept", "capped" (kept position, size within the screen) or "centred"
        // (the designed 300 x 200, centred).
        QTest::addColumn<QRect>("savedValue");
        QTest::addColumn<QString>("result");
        // When true, the row restores through RestauraPosicion instead of RestauraVentana.
        QTest::addColumn<bool>("positionOnly");
        QTest::newRow("ordinary") << QRect(100, 50, 300, 200) << "kept" << false;
        QTest::newRow("far above, as reported") << QRect(0, -99999, 32767, 32767) << "centred" << false;
        QTest::newRow("far left") << QRect(-99999, 40, 300, 200) << "centred" << false;
        QTest::newRow("huge, reachable") << QRect(10, 10, 32767, 32767) << "capped" << false;
        QTest::newRow("left part off, bar reachable") << QRect(-200, 100, 400, 200) << "kept" << false;
        QTest::newRow("bar partly above") << QRect(100, -5, 300, 200) << "centred" << false;
        // The left edge sits five pixels short of the area's right edge, so only six columns of
        // the title bar are on screen.
        QTest::newRow("only a sliver on the right") << QRect(area().right() - 5, 100, 300, 200) << "centred"
                                                    << false;
        // The top lies one pixel below the area's bottom edge, so nothing of the window is
        // visible.
        QTest::newRow("below the screen") << QRect(100, area().bottom() + 1, 300, 200) << "centred" << false;
        QTest::newRow("position only, off screen") << QRect(-99999, -99999, 300, 200) << "centred" << true;
        QTest::newRow("position only, on screen") << QRect(30, 60, 300, 200) << "kept" << true;
    }
    void restore()
    {
        QFETCH(QRect, savedValue);
        QFETCH(QString, result);
        QFETCH(bool, positionOnly);
        // Each row gets its own ini file named after its data tag, so stored values never carry
        // over between rows.
        SettingsStore s(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini"));
        s.GuardaVentana(QStringLiteral("w_prueba"), savedValue);
        QWidget w;
        w.setObjectName(QStringLiteral("w_prueba"));
        w.resize(300, 200);
        WindowPlacement::CentraVentana(&w);
        if (positionOnly)
            WindowPlacement::RestauraPosicion(s, &w);
        else
            WindowPlacement::RestauraVentana(s, &w);
        const QRect g(w.pos(), w.size());
        if (result == QLatin1String("kept")) {
            QCOMPARE(g, savedValue);
        } else if (result == QLatin1String("capped")) {
            QCOMPARE(g.topLeft(), savedValue.topLeft());
            QCOMPARE(g.width(), area().width());
            // The capped height leaves room for the title bar: on a 1920 x 1040 area with a
            // 30-pixel bar, the window becomes 1920 x 1010.
            QCOMPARE(g.height(), area().height() - titleBar(&w));
        } else {
            QRect centred(QPoint(), QSize(300, 200));
            centred.moveCenter(area().center());
            QCOMPARE(g, centred);
        }
        // Whatever was stored, the title bar can be reached.
        const QRect title = QRect(g.topLeft(), QSize(g.width(), titleBar(&w))) & area();
        QCOMPARE(title.height(), titleBar(&w));
        // The visible part of the bar must be at least three bar heights wide, or the whole bar
        // when the window is narrower than that.
        QVERIFY(title.width() >= qMin(g.width(), 3 * titleBar(&w)));
    }
};

QTEST_MAIN(tst_windowplacement)
#include "tst_windowplacement.moc"
