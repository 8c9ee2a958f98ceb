#pragma once

#include "TestSupport.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the modal windows a test's action opens, as the user at the
// keyboard would: each answer is queued before the action and runs from the
// window's own modal loop once the window is on screen and is the active
// window (keys reach the active window only). Nothing polls: the window's
// showing and its activation are caught as they happen.
//
// A modal window with no answer queued fails the test, as does an answer
// that leaves its window open or one queued for a window that never came;
// such a window is rejected, so that a failing test cannot hang. Windows that
// are not modal (the key help, a notice that holds nothing up) are left to
// the test.
class DialogAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget *dialog)>;

    DialogAnswers();
    ~DialogAnswers() override;

    // The answer to the next modal window, in the order the windows open
    // (a window opened from an answer takes the answer queued after it).
    void setNextAnswer(Answer answer);
    // The same, for a window of class T; another window in its place fails the test.
    template <class T>
    void setNextAnswerFor(std::function<void(T &)> answer)
    {
        setNextAnswer([answer = std::move(answer)](QWidget *w) {
            if (T *d = qobject_cast<T *>(w))
                answer(*d);
            else
                wrongWindow(w, T::staticMetaObject.className());
        });
    }
    // Keys typed into the next modal window, to whatever has its keyboard
    // focus, one after the other while the window stays open.
    void setNextKeys(const QList<Qt::Key> &keys);

    // Answers queued that no window has taken yet.
    int pending() const { return int(m_answers.size()); }
    // The class names of the modal windows shown, in order, answered or not.
    QStringList shown;

    // Only an upper bound: the answer runs as soon as its window is active.
    static constexpr int kActivationTimeoutMs = 20000;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    // Fails the test and closes the window.
    static void wrongWindow(QWidget *shown, const char *expected);
    void shownNow(QWidget *dialog);
    void activeNow();
    void giveUp();

    QList<Answer> m_answers;
    // The window shown and waiting to become active, with its answer.
    QPointer<QWidget> m_waiting;
    Answer m_answer;
    QTimer m_timeout;
};
