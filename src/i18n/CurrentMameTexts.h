#pragma once

#include "MachineDetails.h"

#include <QString>
#include <QtGlobal>

// Texts of what the program does only beside a current MAME: the machine
// details, the machines that need no ROM files, and the emulator's own
// failures. Interface texts in the three languages (0 English, 1 Spanish,
// 2 Asturian); the search log's lines in English for 0 and Spanish for 1
// and 2, empty for any other language, as the rest of the log.
namespace CurrentMameTexts {

// The driver's status word in the user's language; a word MAME may add
// later stays as MAME writes it.
QString status(qint32 lang, const QString &word);
// "1981 · Namco · imperfect": the known parts, joined.
QString details(qint32 lang, const MachineDetails::Machine &m);

// The options panel's box for a game played in a window (-window).
QString windowOption(qint32 lang);

// Splash status line while MAME lists its machines.
QString readingDetails(qint32 lang);

// Why no details could be had from MAME.
enum class Failure {
    None,
    NoEmulator,   // no executable is set
    NotStarted,   // detail: the system's reason
    ExitCode,     // detail: the exit code
    Signal,       // detail: the signal number
    BadList,      // detail: the reader's reason
    NoMachines,
    NotSaved,     // the details were read, the file not written; detail: why
};
// The search log's line about it (empty for None).
QString logNote(qint32 lang, Failure f, const QString &detail);
// Heading of the log block of machines made present without ROM files.
QString logNoRomsHeading(qint32 lang);

// The message shown when the emulator ends with a failure soon after a
// play: the game's name, how it ended and the last lines it wrote. A
// language outside 0 to 2 gets the English text, so the box is never blank.
QString emulatorFailed(qint32 lang, const QString &game, int exitCode, int signal,
                       const QString &errorTail);

} // namespace CurrentMameTexts
