#include "FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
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

// Once d is up, a real key closes it; it closes whatever else happens, so that
// a failure cannot hold the test up.
void cierraCon(QDialog *d, Qt::Key k, bool *activo)
{
    QTimer::singleShot(0, d, [d, k, activo] {
        *activo = QTest::qWaitForWindowActive(d);
        tecla(k);
        if (d->isVisible())
            d->reject();
    });
}
} // namespace

// A message box, then a dialog that opens a dialog of its own, each closed
// with a real key: every time the window that opened it takes the keyboard
// back, so that the next key reaches it.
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
    caja.exec();
    QVERIFY(activo);
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 1);

    QDialog dialogo(&principal);
    auto *campo = new QLineEdit(&dialogo);
    (new QVBoxLayout(&dialogo))->addWidget(campo);
    QDialog interior(&dialogo);
    bool activoInterior = false;
    QWindow *focoTrasInterior = nullptr;
    QTimer::singleShot(0, &dialogo, [&] {
        activo = QTest::qWaitForWindowActive(&dialogo);
        cierraCon(&interior, Qt::Key_Escape, &activoInterior);
        interior.exec();
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialogo.windowHandle(); }, 2000);
        focoTrasInterior = QGuiApplication::focusWindow();
        tecla(Qt::Key_Escape);
        if (dialogo.isVisible())
            dialogo.reject();
    });
    dialogo.exec();
    QVERIFY(activo);
    QVERIFY(activoInterior);
    QCOMPARE(focoTrasInterior, dialogo.windowHandle());
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 2);
}

QTEST_MAIN(tst_focusreturn)
#include "tst_focusreturn.moc"
