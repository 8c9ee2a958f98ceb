/*
 * Checks the test helpers that answer dialogs and questions: DialogAnswers answers modal windows
 * with queued keys or callbacks, RecordingMessenger hands queued answers to questions, and
 * TestSupport::processEventsUntilIdle drains the event loop. Each case sets up a helper, opens a
 * dialog or asks a question, and marks the failure the helper must raise with QEXPECT_FAIL, so the
 * case passes only if the helper really fails. Where a helper sits in an inner scope, the closing
 * brace destroys it, and the expected failure can only come from that point.
 */
#include "DialogAnswers.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// The answers the tests give to windows and questions fail a test that does
// not get what it queued, or gets what it did not queue, instead of letting
// it pass by luck; and no such failure can hang a test.
class tst_testanswers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysReachTheActiveDialog();
    void dialogWithoutAnswerFailsAndCloses();
    void answerThatLeavesTheDialogOpenFails();
    void answerForAnotherWindowFails();
    void answerForAWindowThatNeverOpensFails();
    void questionsTakeTheQueuedAnswers();
    void questionWithoutAnswerFails_data();
    void questionWithoutAnswerFails();
    void answerLeftUnusedFails();
    void idleMeansEverythingDueHasRun();
    void endlessEventsAreNoIdle();
};

namespace {
// A dialog with a field that has the focus and OK as the default button.
struct TestDialog : QDialog {
    // Created as a child of the dialog, so the dialog owns and deletes it.
    QLineEdit *field = new QLineEdit(this);
    TestDialog()
    {
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        // As default button, OK is clicked by Return, which is how the key queue accepts the
        // dialog.
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto *l = new QVBoxLayout(this);
        l->addWidget(field);
        l->addWidget(ok);
        // The field holds the focus, so queued letters land in it.
        field->setFocus();
    }
};
} // namespace

void tst_testanswers::keysReachTheActiveDialog()
{
    TestDialog d;
    DialogAnswers answers;
    // Keys are queued before exec, so they must be delivered once the modal loop runs.
    answers.setNextKeys({Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_C}); // C comes after it closed
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    // Lower case because the keys carry no Shift; "ab" without "c" also shows that Return closed
    // the dialog before the last key.
    QCOMPARE(d.field->text(), QStringLiteral("ab"));
    bool active = false;
    // The callback gets the opened window and checks, at the moment it is answered, that it is the
    // active window with the field focused; the Escape it sends rejects the dialog.
    answers.setNextAnswer([&](QWidget *w) {
        active = QApplication::activeWindow() == w && QApplication::focusWidget() == d.field;
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(active);
    // TestDialog has no Q_OBJECT, so its meta-object class name is QDialog, which is what shown
    // records for both exec calls.
    QCOMPARE(answers.shown, (QStringList{"QDialog", "QDialog"}));
    // Both answers were used, so nothing is left for the helper's destruction to report.
    QCOMPARE(answers.pending(), 0);
}

void tst_testanswers::dialogWithoutAnswerFailsAndCloses()
{
    QDialog d;
    DialogAnswers answers;
    // Continue keeps the test running after the expected failure, so the check below shows that
    // exec still returns instead of hanging.
    QEXPECT_FAIL("", "a modal window nobody answers fails the test", Continue);
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QCOMPARE(answers.shown, QStringList{"QDialog"});
}

void tst_testanswers::answerThatLeavesTheDialogOpenFails()
{
    QDialog d;
    DialogAnswers answers;
    // An answer that does nothing leaves the dialog open; the helper has to close it for exec to
    // return Rejected.
    answers.setNextAnswer([](QWidget *) {});
    QEXPECT_FAIL("", "the answer did not close its window", Continue);
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    // The answer is taken from the queue even though it failed.
    QCOMPARE(answers.pending(), 0);
}

void tst_testanswers::answerForAnotherWindowFails()
{
    QDialog d;
    DialogAnswers answers;
    bool answered = false;
    // Typed for QMessageBox, so a plain QDialog must not reach the callback.
    answers.setNextAnswerFor<QMessageBox>([&](QMessageBox &) { answered = true; });
    QEXPECT_FAIL("", "a QDialog opened where a QMessageBox was expected", Continue);
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY(!answered);
}

void tst_testanswers::answerForAWindowThatNeverOpensFails()
{
    {
        DialogAnswers answers;
        answers.setNextKeys({Qt::Key_Return});
        QEXPECT_FAIL("", "an answer queued for a window that never opened", Continue);
    }
    // If the helper failed at the closing brace, the expected failure was used there; otherwise
    // this check would pass unexpectedly and fail the test.
    QVERIFY(true);
}

void tst_testanswers::questionsTakeTheQueuedAnswers()
{
    RecordingMessenger msg;
    msg.setNextAnswer(Messenger::Answer::No);
    msg.setNextAnswer(Messenger::Answer::Cancel);
    Messenger &m = msg; // the default arguments are the interface's
    // A message with only OK takes no answer from the queue.
    QCOMPARE(m.display(QStringLiteral("told")), Messenger::Answer::Ok);
    // YesNo takes the first queued answer, No, not the default Yes passed in.
    QCOMPARE(m.display(QStringLiteral("sure?"), {}, Messenger::Buttons::YesNo, true, Messenger::Answer::Yes),
             Messenger::Answer::No);
    QCOMPARE(msg.answersLeft(), 1);
    QCOMPARE(m.display(QStringLiteral("go?"), {}, Messenger::Buttons::OkCancel), Messenger::Answer::Cancel);
    QCOMPARE(msg.answersLeft(), 0);
    // The message with only OK is recorded too, making three.
    QCOMPARE(msg.messages.size(), 3);
}

void tst_testanswers::questionWithoutAnswerFails_data()
{
    QTest::addColumn<bool>("withAnswer"); // one that is not among the buttons
    QTest::newRow("nothing queued") << false;
    // With an Ok queued, the YesNo question gets an answer that is not among its buttons.
    QTest::newRow("answer of another question") << true;
}

void tst_testanswers::questionWithoutAnswerFails()
{
    QFETCH(bool, withAnswer);
    RecordingMessenger msg;
    if (withAnswer)
        msg.setNextAnswer(Messenger::Answer::Ok);
    QEXPECT_FAIL("", "the question did not get an answer queued for it", Continue);
    const auto r = static_cast<Messenger &>(msg).display(QStringLiteral("sure?"), {}, Messenger::Buttons::YesNo, true, Messenger::Answer::No);
    QCOMPARE(r, Messenger::Answer::No); // its default button, so that the code goes on
    // The mismatched Ok is taken from the queue as well.
    QCOMPARE(msg.answersLeft(), 0);
}

void tst_testanswers::answerLeftUnusedFails()
{
    {
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Answer::Yes);
        QEXPECT_FAIL("", "an answer queued for a question that never came", Continue);
    }
    QVERIFY(true);
}

void tst_testanswers::idleMeansEverythingDueHasRun()
{
    QStringList steps;
    QObject tree;
    auto *leaf = new QObject(&tree);
    // The second timer is only queued when the first one runs, so idle means looping until nothing
    // more comes due, not one pass.
    QTimer::singleShot(0, &tree, [&] {
        steps << "first";
        QTimer::singleShot(0, &tree, [&] {
            steps << "second";
            // The deferred delete must also be processed before idle is reported.
            leaf->deleteLater();
        });
    });
    // A timer not yet due must neither run nor keep the loop from being idle.
    QTimer::singleShot(60000, &tree, [&] { steps << "not yet due"; });
    QVERIFY(TestSupport::processEventsUntilIdle());
    QCOMPARE(steps, (QStringList{"first", "second"}));
    // No children left proves that the deferred delete ran.
    QVERIFY(tree.children().isEmpty());
}

void tst_testanswers::endlessEventsAreNoIdle()
{
    QTimer endless;
    // A zero-interval timer makes an event due on every pass, so the helper returns false instead
    // of looping forever.
    endless.setInterval(0);
    endless.start();
    QVERIFY(!TestSupport::processEventsUntilIdle());
    endless.stop();
    // Once the timer stops, the same call reaches idle.
    QVERIFY(TestSupport::processEventsUntilIdle());
}

QTEST_MAIN(tst_testanswers)
#include "tst_testanswers.moc"
