#include "StartLockNotice.h"

#include "Messenger.h"
#include "StartLock.h"
#include "StartMessages.h"

#include <cstdio>

bool StartLockNotice::take(StartLock &lock, Messenger &msg, qint32 iLenguaje,
                           const std::function<bool()> &bringForward)
{
    switch (lock.take()) {
    case StartLock::State::Tomado:
        return true;
    case StartLock::State::SinBloqueo: {
        const QString aviso = StartMessages::noLock(iLenguaje, lock.archivo());
        std::fprintf(stderr, "tarvel: %s\n", aviso.toLocal8Bit().constData());
        return true;
    }
    case StartLock::State::OtraCopia:
        break;
    }
    const QString text = StartMessages::alreadyRunning(iLenguaje);
    std::fprintf(stderr, "tarvel: %s\n", text.toLocal8Bit().constData());
    if (!bringForward || !bringForward())
        msg.display(text);
    return false;
}
