#pragma once

#include <QLockFile>
#include <QString>

// One running program per start directory. The lock lives in the user's
// runtime directory, named after the start directory's canonical path, so
// that nothing is written among the user's files and a directory reached
// through a symbolic link is the same directory. A lock left by a copy that
// crashed names a process that no longer runs and does not block; nor does
// one that names no process at all, unless a running copy holds it.
class StartLock
{
public:
    explicit StartLock(const QString &start);

    enum class State {
        Taken,     // this copy holds the start directory
        NoLock, // the lock file cannot be made at all (no runtime directory): start anyway
        OtherCopy,  // another running copy holds it
    };

    // Takes the lock (tried once; later calls give the same outcome);
    // StartLockNotice tells the user the outcome.
    State take();
    // Only tries to take the lock (once): it may run on another thread while
    // the program goes on; take() then gives its outcome.
    void tryLock();
    QString file() const { return m_lock.fileName(); }

    static QString path(const QString &start);

private:
    QLockFile m_lock;
    bool m_tried = false;
    bool m_taken = false;
};
