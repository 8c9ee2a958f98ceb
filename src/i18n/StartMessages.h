#pragma once

#include "StartProblem.h"

#include <QString>
#include <QtGlobal>

// What the start tells before the window opens, in the user's words
// (English for a language outside 0 to 2): the help, why it cannot start,
// and the state of the lock on the start directory.
class StartMessages
{
public:
    // --help: usage, description and the options; userDir is what --user-dir stands for.
    static QString helpText(qint32 iLenguaje, const QString &userDir);
    // Empty for no problem. A command line error ends with the hint to --help.
    static QString text(const StartProblem &problem, qint32 iLenguaje);
    // Another running copy holds the start directory.
    static QString alreadyRunning(qint32 iLenguaje);
    // The lock file could not be made; the start goes on without it.
    static QString noLock(qint32 iLenguaje, const QString &file);
};
