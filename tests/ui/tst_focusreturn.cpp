#include "DialogAnswers.h"
#include "FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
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

    DialogAnswers respuestas;
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Tarvel"), QStringLiteral("Key"), QMessageBox::Ok,
                     &principal);
    respuestas.setNextKeys({Qt::Key_Return});
    QCOMPARE(caja.exec(), int(QMessageBox::Ok));
    QCOMPARE(respuestas.shown, QStringList{"QMessageBox"});
    QTRY_COMPARE(QGuiApplication::focusWindow(), principal.windowHandle());
    tecla(Qt::Key_Down);
    QCOMPARE(lista->currentRow(), 1);

    QDialog dialogo(&principal);
    QDialog interior(&dialogo);
    QWindow *focoTrasInterior = nullptr;
    respuestas.setNextAnswer([&](QWidget *) {
        respuestas.setNextKeys({Qt::Key_Escape});
        interior.exec();
        // Back in the outer dialog: it has the keyboard again once it is
        // the focus window, and the next key closes it.
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialogo.windowHandle());
        focoTrasInterior = QGuiApplication::focusWindow();
        tecla(Qt::Key_Escape);
    });
    dialogo.exec();
    QCOMPARE(respuestas.shown, (QStringList{"QMessageBox", "QDialog", "QDialog"}));
    QCOMPARE(respuestas.pending(), 0);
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
