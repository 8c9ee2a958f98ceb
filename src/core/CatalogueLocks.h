#pragma once

#include "StartLock.h"

#include <QHash>
#include <QString>
#include <memory>

// The catalogue files this run writes, each held against other running
// copies for the rest of the run: the start directory's lock does not cover
// a catalogue named by an absolute path, nor a fallback file. A file is
// known by its folder's canonical path and its name, so that a file reached
// through a symbolic link, or not made yet, is the same file. The locks live
// beside the start directory's, in the user's runtime directory. Copies of
// the state share the locks they hold.
class CatalogueLocks
{
public:
    // Takes the lock of the file at the absolute path file (once; later
    // calls give the first outcome while it is held).
    StartLock::State take(const QString &file);
    // The key a file is locked by.
    static QString key(const QString &file);

private:
    QHash<QString, std::shared_ptr<StartLock>> m_locks;
};
