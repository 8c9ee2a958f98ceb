#pragma once

#include <QtGlobal>

class Messenger;
class StartLock;

// Takes the start directory's lock and tells the user its outcome.
class StartLockNotice
{
public:
    // When another running copy holds the lock, says so on the terminal and
    // in a message in the user's language and returns false. A lock that
    // cannot be made at all (no runtime directory) is told on the terminal
    // only and does not keep the program from starting.
    static bool toma(StartLock &bloqueo, Messenger &msg, qint32 iLenguaje);
};
