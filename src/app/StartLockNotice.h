#pragma once

#include <QtGlobal>
#include <functional>

class Messenger;
class StartLock;

// Takes the start directory's lock and tells the user its outcome.
class StartLockNotice
{
public:
    // When another running copy holds the lock, says so on the terminal and
    // in a message in the user's language and returns false. A lock that
    // cannot be made at all (no runtime directory) is told on the terminal
    // only and does not keep the program from starting. bringForward asks
    // the running copy to come forward: when it did, its window has the
    // keyboard and no message is shown over it (the terminal still says it).
    static bool take(StartLock &lock, Messenger &msg, qint32 iLenguaje,
                     const std::function<bool()> &bringForward = {});
};
