/*
 * DialogAnswers answers modal windows as a user at the keyboard would. An application-wide event
 * filter sees each modal top-level window's Show event, takes the next queued answer and waits for
 * the window to become active. The answer then runs from a queued call, which executes inside the
 * window's modal loop. m_waiting and m_answer hold the single window in flight, and a single-shot
 * timer bounds the wait. Every failure path rejects or closes the window so exec() returns and the
 * test cannot hang.
 */
#include "DialogAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
QString nameOf(const QWidget *w)
{
    // Gives the class name followed by the title in quotes, for failure texts.
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
}

// Closed as the window's own Cancel or Escape would.
void refuse(QWidget *w)
{
    // A QDialog is rejected, so exec() returns Rejected; any other window is closed.
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}
} // namespace

DialogAnswers::DialogAnswers()
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kActivationTimeoutMs);
    // An activation that never comes ends in giveUp, which fails the test and closes the window.
    connect(&m_timeout, &QTimer::timeout, this, [this] { giveUp(); });
    // Filtering on the application sees the events of every object, not only the windows known in
    // advance.
    qApp->installEventFilter(this);
}

DialogAnswers::~DialogAnswers()
{
    qApp->removeEventFilter(this);
    // A window still waiting when the object dies is failed and closed.
    if (m_waiting)
        giveUp();
    if (!m_answers.isEmpty())
        TestSupport::failRunningTest(
            QStringLiteral("%1 answer(s) queued for modal windows that never opened").arg(m_answers.size()));
}

void DialogAnswers::setNextAnswer(Answer answer)
{
    m_answers.append(std::move(answer));
}

void DialogAnswers::setNextKeys(const QList<Qt::Key> &keys)
{
    setNextAnswer([keys](QWidget *d) {
        // Guarded so that a key that closes or deletes the window stops the loop instead of
        // touching a dead widget.
        const QPointer<QWidget> opened(d);
        for (Qt::Key k : keys) {
            if (!opened || !opened->isVisible())
                break;
            // As the window system gives a key: to the window, which hands
            // it to its focus widget, shortcuts first.
            QTest::keyClick(opened->windowHandle(), k);
        }
    });
}

void DialogAnswers::wrongWindow(QWidget *shown, const char *expected)
{
    TestSupport::failRunningTest(
        QStringLiteral("%1 opened where a %2 was expected").arg(nameOf(shown), QLatin1String(expected)));
    refuse(shown);
}

bool DialogAnswers::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::Show) {
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && w->isWindow() && w->isModal())
            shownNow(w);
    } else if (ev->type() == QEvent::WindowActivate && m_waiting && obj == m_waiting.data()
               && QApplication::activeWindow() == m_waiting) {
        // Only the waiting window's activation counts, and only once QApplication agrees it is the
        // active window.
        activeNow();
    }
    // Events always go on to their targets; the filter only watches.
    return false;
}

void DialogAnswers::shownNow(QWidget *dialog)
{
    // Recorded before any check, so unanswered windows appear in shown too.
    shown << QString::fromLatin1(dialog->metaObject()->className());
    const QPointer<QWidget> opened(dialog);
    QString failure;
    if (m_answers.isEmpty())
        failure = QStringLiteral("%1 opened with no answer queued for it").arg(nameOf(dialog));
    else if (m_waiting)
        failure = QStringLiteral("%1 opened while %2 waited for its answer").arg(nameOf(dialog), nameOf(m_waiting));
    if (!failure.isEmpty()) {
        TestSupport::failRunningTest(failure);
        // From the window's modal loop: exec() must have started it.
        QMetaObject::invokeMethod(
            this, [opened] {
                if (opened && opened->isVisible())
                    refuse(opened);
            },
            Qt::QueuedConnection);
        return;
    }
    m_waiting = dialog;
    // Answers are taken in the order they were queued.
    m_answer = m_answers.takeFirst();
    m_timeout.start();
    // Once it is on screen the window asks for the keyboard, as a window
    // manager gives it to a new window; its activation is what is awaited.
    QMetaObject::invokeMethod(
        this, [this, opened] {
            // The call is stale if the window is gone or another window took its place.
            if (!opened || m_waiting != opened)
                return;
            // An already active window sends no further activation, so the answer starts here.
            if (QApplication::activeWindow() == opened)
                activeNow();
            else
                opened->activateWindow();
        },
        Qt::QueuedConnection);
}

void DialogAnswers::activeNow()
{
    m_timeout.stop();
    // The state is cleared before the answer runs, so a window opened by the answer takes the next
    // answer instead of looking like an overlap.
    const QPointer<QWidget> opened = m_waiting;
    Answer answer = std::move(m_answer);
    m_waiting = nullptr;
    m_answer = nullptr;
    // Queued: the activation is handled in full (the focus widget set)
    // before the user's first key.
    QMetaObject::invokeMethod(
        this, [opened, answer] {
            if (!opened || !opened->isVisible()) {
                TestSupport::failRunningTest(QStringLiteral("a modal window closed before its answer ran"));
                return;
            }
            answer(opened);
            // An answer must close its window; one left open is failed and closed.
            if (opened && opened->isVisible()) {
                TestSupport::failRunningTest(QStringLiteral("the answer left %1 open").arg(nameOf(opened)));
                refuse(opened);
            }
        },
        Qt::QueuedConnection);
}

void DialogAnswers::giveUp()
{
    m_timeout.stop();
    const QPointer<QWidget> opened = m_waiting;
    m_waiting = nullptr;
    m_answer = nullptr;
    // Nothing more is done when the window is already gone.
    if (!opened)
        return;
    TestSupport::failRunningTest(QStringLiteral("%1 was shown but never became the active window").arg(nameOf(opened)));
    if (opened->isVisible())
        refuse(opened);
}
