#include "StartLockNotice.h"

#include "Messenger.h"
#include "StartLock.h"
#include "StartMessages.h"

#include <cstdio>

bool StartLockNotice::toma(StartLock &bloqueo, Messenger &msg, qint32 iLenguaje,
                           const std::function<bool()> &bringForward)
{
    switch (bloqueo.toma()) {
    case StartLock::Estado::Tomado:
        return true;
    case StartLock::Estado::SinBloqueo: {
        const QString aviso = StartMessages::sinBloqueo(iLenguaje, bloqueo.archivo());
        std::fprintf(stderr, "tarvel: %s\n", aviso.toLocal8Bit().constData());
        return true;
    }
    case StartLock::Estado::OtraCopia:
        break;
    }
    const QString texto = StartMessages::yaEnMarcha(iLenguaje);
    std::fprintf(stderr, "tarvel: %s\n", texto.toLocal8Bit().constData());
    if (!bringForward || !bringForward())
        msg.muestra(texto);
    return false;
}
