#include "DialogAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
QString nombreDe(const QWidget *w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
}

// Closed as the window's own Cancel or Escape would.
void rechaza(QWidget *w)
{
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
    connect(&m_timeout, &QTimer::timeout, this, [this] { giveUp(); });
    qApp->installEventFilter(this);
}

DialogAnswers::~DialogAnswers()
{
    qApp->removeEventFilter(this);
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
        const QPointer<QWidget> abierta(d);
        for (Qt::Key k : keys) {
            if (!abierta || !abierta->isVisible())
                break;
            // As the window system gives a key: to the window, which hands
            // it to its focus widget, shortcuts first.
            QTest::keyClick(abierta->windowHandle(), k);
        }
    });
}

void DialogAnswers::wrongWindow(QWidget *shown, const char *expected)
{
    TestSupport::failRunningTest(
        QStringLiteral("%1 opened where a %2 was expected").arg(nombreDe(shown), QLatin1String(expected)));
    rechaza(shown);
}

bool DialogAnswers::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() == QEvent::Show) {
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && w->isWindow() && w->isModal())
            shownNow(w);
    } else if (ev->type() == QEvent::WindowActivate && m_waiting && obj == m_waiting.data()
               && QApplication::activeWindow() == m_waiting) {
        activeNow();
    }
    return false;
}

void DialogAnswers::shownNow(QWidget *dialog)
{
    shown << QString::fromLatin1(dialog->metaObject()->className());
    const QPointer<QWidget> abierta(dialog);
    QString fallo;
    if (m_answers.isEmpty())
        fallo = QStringLiteral("%1 opened with no answer queued for it").arg(nombreDe(dialog));
    else if (m_waiting)
        fallo = QStringLiteral("%1 opened while %2 waited for its answer").arg(nombreDe(dialog), nombreDe(m_waiting));
    if (!fallo.isEmpty()) {
        TestSupport::failRunningTest(fallo);
        // From the window's modal loop: exec() must have started it.
        QMetaObject::invokeMethod(
            this, [abierta] {
                if (abierta && abierta->isVisible())
                    rechaza(abierta);
            },
            Qt::QueuedConnection);
        return;
    }
    m_waiting = dialog;
    m_answer = m_answers.takeFirst();
    m_timeout.start();
    // Once it is on screen the window asks for the keyboard, as a window
    // manager gives it to a new window; its activation is what is awaited.
    QMetaObject::invokeMethod(
        this, [this, abierta] {
            if (!abierta || m_waiting != abierta)
                return;
            if (QApplication::activeWindow() == abierta)
                activeNow();
            else
                abierta->activateWindow();
        },
        Qt::QueuedConnection);
}

void DialogAnswers::activeNow()
{
    m_timeout.stop();
    const QPointer<QWidget> abierta = m_waiting;
    Answer answer = std::move(m_answer);
    m_waiting = nullptr;
    m_answer = nullptr;
    // Queued: the activation is handled in full (the focus widget set)
    // before the user's first key.
    QMetaObject::invokeMethod(
        this, [abierta, answer] {
            if (!abierta || !abierta->isVisible()) {
                TestSupport::failRunningTest(QStringLiteral("a modal window closed before its answer ran"));
                return;
            }
            answer(abierta);
            if (abierta && abierta->isVisible()) {
                TestSupport::failRunningTest(QStringLiteral("the answer left %1 open").arg(nombreDe(abierta)));
                rechaza(abierta);
            }
        },
        Qt::QueuedConnection);
}

void DialogAnswers::giveUp()
{
    m_timeout.stop();
    const QPointer<QWidget> abierta = m_waiting;
    m_waiting = nullptr;
    m_answer = nullptr;
    if (!abierta)
        return;
    TestSupport::failRunningTest(QStringLiteral("%1 was shown but never became the active window").arg(nombreDe(abierta)));
    if (abierta->isVisible())
        rechaza(abierta);
}
