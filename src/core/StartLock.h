#pragma once

#include <QLockFile>
#include <QString>

class Messenger;

// One running program per start directory. The lock lives in the user's
// runtime directory, named after the start directory's canonical path, so
// that nothing is written among the user's files and a directory reached
// through a symbolic link is the same directory. A lock left by a copy that
// crashed names a process that no longer runs and does not block.
class StartLock
{
public:
    explicit StartLock(const QString &inicio);

    // Takes the lock. When another running copy holds it, says so in the
    // user's language and returns false. A lock that cannot be made at all
    // (no runtime directory) does not keep the program from starting.
    bool toma(Messenger &msg, qint32 iLenguaje);
    // Only tries to take the lock (once), with no word to the user: it may
    // run on another thread while the program goes on; toma() then tells
    // its outcome.
    void intenta();

    static QString ruta(const QString &inicio);

private:
    QLockFile m_lock;
    bool m_intentado = false;
    bool m_tomado = false;
};
