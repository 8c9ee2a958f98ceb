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
    void keyboardComesBackAfterTheDialog();
};

namespace {
// A key as the window system gives it: to the window that has the keyboard.
void pressKey(Qt::Key k)
{
    QWindow *focus = QGuiApplication::focusWindow();
    QVERIFY(focus);
    QTest::keyClick(focus, k);
}

} // namespace

// A message box, a dialog that opens a dialog of its own, and a window beside
// the main one, each closed with a actualValue key: every time the window that
// opened it takes the keyboard back, so that the next key reaches it.
void tst_focusreturn::keyboardComesBackAfterTheDialog()
{
    FocusReturn roundTrip;
    QWidget mainWindow;
    auto *list = new QListWidget(&mainWindow);
    list->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    (new QVBoxLayout(&mainWindow))->addWidget(list);
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    list->setFocus();
    list->setCurrentRow(0);

    DialogAnswers answers;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarvel"), QStringLiteral("Key"), QMessageBox::Ok,
                     &mainWindow);
    answers.setNextKeys({Qt::Key_Return});
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    QCOMPARE(answers.shown, QStringList{"QMessageBox"});
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow.windowHandle());
    pressKey(Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);

    QDialog dialog(&mainWindow);
    QDialog inner(&dialog);
    QWindow *focusAfterInner = nullptr;
    answers.setNextAnswer([&](QWidget *) {
        answers.setNextKeys({Qt::Key_Escape});
        inner.exec();
        // Back in the outer dialog: it has the keyboard again once it is
        // the focus window, and the next key closes it.
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog.windowHandle());
        focusAfterInner = QGuiApplication::focusWindow();
        pressKey(Qt::Key_Escape);
    });
    dialog.exec();
    QCOMPARE(answers.shown, (QStringList{"QMessageBox", "QDialog", "QDialog"}));
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(focusAfterInner, dialog.windowHandle());
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow.windowHandle());
    pressKey(Qt::Key_Down);
    QCOMPARE(list->currentRow(), 2);

    // A window beside the main one that leaves it usable (the key help).
    QDialog helpText(&mainWindow);
    helpText.show();
    helpText.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), helpText.windowHandle());
    pressKey(Qt::Key_Escape);
    QVERIFY(!helpText.isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow.windowHandle());
    pressKey(Qt::Key_Up);
    QCOMPARE(list->currentRow(), 1);
}

QTEST_MAIN(tst_focusreturn)
#include "tst_focusreturn.moc"
