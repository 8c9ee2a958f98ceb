/*
 * Turns the start lock's outcome into a go or no-go answer: only another running copy stops the
 * start, and that copy's user is told on stderr and also by a message unless bringForward reports
 * success.
 */
#include "StartLockNotice.h"

#include "Messenger.h"
#include "StartLock.h"
#include "StartMessages.h"

#include <cstdio>

bool StartLockNotice::take(StartLock &lock, Messenger &msg, qint32 iLenguaje,
                           const std::function<bool()> &bringForward)
{
    switch (lock.take()) {
    case StartLock::State::Taken:
        return true;
    case StartLock::State::NoLock: {
        const QString notice = StartMessages::noLock(iLenguaje, lock.file());
        std::fprintf(stderr, "tarvel: %s\n", notice.toLocal8Bit().constData());
        return true;
    }
    case StartLock::State::OtherCopy:
        break;
    }
    const QString text = StartMessages::alreadyRunning(iLenguaje);
    std::fprintf(stderr, "tarvel: %s\n", text.toLocal8Bit().constData());
    // An empty callback counts as not brought forward.
    if (!bringForward || !bringForward())
        msg.display(text);
    return false;
}
