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

    static QRect zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static int barra(QWidget *w) { return w->style()->pixelMetric(QStyle::PM_TitleBarHeight); }

private Q_SLOTS:
    void restaura_data()
    {
        // Stored left, top, width, height; what the window should get:
        // "kept", "capped" (kept position, size within the screen) or "centred"
        // (the designed 300 x 200, centred).
        QTest::addColumn<QRect>("guardado");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<bool>("soloPosicion");
        QTest::newRow("ordinary") << QRect(100, 50, 300, 200) << "kept" << false;
        QTest::newRow("far above, as reported") << QRect(0, -99999, 32767, 32767) << "centred" << false;
        QTest::newRow("far left") << QRect(-99999, 40, 300, 200) << "centred" << false;
        QTest::newRow("huge, reachable") << QRect(10, 10, 32767, 32767) << "capped" << false;
        QTest::newRow("left part off, bar reachable") << QRect(-200, 100, 400, 200) << "kept" << false;
        QTest::newRow("bar partly above") << QRect(100, -5, 300, 200) << "centred" << false;
        QTest::newRow("only a sliver on the right") << QRect(zona().right() - 5, 100, 300, 200) << "centred"
                                                    << false;
        QTest::newRow("below the screen") << QRect(100, zona().bottom() + 1, 300, 200) << "centred" << false;
        QTest::newRow("position only, off screen") << QRect(-99999, -99999, 300, 200) << "centred" << true;
        QTest::newRow("position only, on screen") << QRect(30, 60, 300, 200) << "kept" << true;
    }
    void restaura()
    {
        QFETCH(QRect, guardado);
        QFETCH(QString, resultado);
        QFETCH(bool, soloPosicion);
        SettingsStore s(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ini"));
        s.GuardaVentana(QStringLiteral("w_prueba"), guardado);
        QWidget w;
        w.setObjectName(QStringLiteral("w_prueba"));
        w.resize(300, 200);
        WindowPlacement::CentraVentana(&w);
        if (soloPosicion)
            WindowPlacement::RestauraPosicion(s, &w);
        else
            WindowPlacement::RestauraVentana(s, &w);
        const QRect g(w.pos(), w.size());
        if (resultado == QLatin1String("kept")) {
            QCOMPARE(g, guardado);
        } else if (resultado == QLatin1String("capped")) {
            QCOMPARE(g.topLeft(), guardado.topLeft());
            QCOMPARE(g.width(), zona().width());
            QCOMPARE(g.height(), zona().height() - barra(&w));
        } else {
            QRect centrado(QPoint(), QSize(300, 200));
            centrado.moveCenter(zona().center());
            QCOMPARE(g, centrado);
        }
        // Whatever was stored, the title bar can be reached.
        const QRect titulo = QRect(g.topLeft(), QSize(g.width(), barra(&w))) & zona();
        QCOMPARE(titulo.height(), barra(&w));
        QVERIFY(titulo.width() >= qMin(g.width(), 3 * barra(&w)));
    }
};

QTEST_MAIN(tst_windowplacement)
#include "tst_windowplacement.moc"
