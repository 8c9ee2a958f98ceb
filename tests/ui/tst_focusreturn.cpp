#include "FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class tst_focusreturn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tecladoVuelveTrasElDialogo();
};

namespace {
// A key as the window system gives it: to the window that has the keyboard.
void tecla(Qt::Key k)
{
    QWindow *foco = QGuiApplication::focusWindow();
    QVERIFY(foco);
    QTest::keyClick(foco, k);
}

// d takes the keyboard; once it has it, a real key closes it. It closes
// whatever else happens, so that a failure cannot hold the test up.
void cierraCon(QWidget *d, Qt::Key k, bool *activo)
{
    QTimer::singleShot(0, d, [d, k, activo] {
        d->activateWindow();
        *activo = QTest::qWaitFor([d] { return QGuiApplication::focusWindow() == d->windowHandle(); }, 2000);
        if (*activo)
            tecla(k);
        if (d->isVisible())
            d->close();
    });
}
} // namespace

// A message box, a dialog that opens a dialog of its own, and a window beside
// the main one, each closed with a real key: every time the window that
// opened it takes the keyboard back, so that the next key reaches it.
void tst_focusreturn::tecladoVuelveTrasElDialogo()
{
    FocusReturn vuelta;
    QWidget principal;
    auto *lista = new QListWidget(&principal);
    lista->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    (new QVBoxLayout(&principal))->addWidget(lista);
    principal.show();
    principal.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    lista->setFocus();
    lista->setCurrentRow(0);

    bool activo = false;
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Tarvel"), QStringLiteral("Key"), QMessageBox::Ok,
                     &principal);
    cierraCon(&caja, Qt::Key_Return, &activo);
    QCOMPARE(caja.exec(), int(QMessageBox::Ok));
    QVERIFY(activo);
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 1);

    QDialog dialogo(&principal);
    QDialog interior(&dialogo);
    bool activoInterior = false;
    QWindow *focoTrasInterior = nullptr;
    QTimer::singleShot(0, &dialogo, [&] {
        dialogo.activateWindow();
        activo = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialogo.windowHandle(); }, 2000);
        cierraCon(&interior, Qt::Key_Escape, &activoInterior);
        interior.exec();
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialogo.windowHandle(); }, 2000);
        focoTrasInterior = QGuiApplication::focusWindow();
        if (focoTrasInterior == dialogo.windowHandle())
            tecla(Qt::Key_Escape);
        if (dialogo.isVisible())
            dialogo.close();
    });
    dialogo.exec();
    QVERIFY(activo);
    QVERIFY(activoInterior);
    QCOMPARE(focoTrasInterior, dialogo.windowHandle());
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 2);

    // A window beside the main one that leaves it usable (the key help).
    QDialog ayuda(&principal);
    ayuda.show();
    ayuda.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), ayuda.windowHandle());
    tecla(Qt::Key_Escape);
    QVERIFY(!ayuda.isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Up);
    QCOMPARE(lista->currentRow(), 1);
}

QTEST_MAIN(tst_focusreturn)
#include "tst_focusreturn.moc"
