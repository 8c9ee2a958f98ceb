#pragma once

#include <QString>
#include <QtGlobal>

// What the program says before its window opens: the command line's help
// and errors, and the refusal of a second copy, in the interface languages
// (0 English, 1 Spanish, 2 Asturian). Any other language reads English: a
// message that ends the program must never be empty.
namespace StartTexts {

struct Texts {
    const char16_t *usage;            // the help's first line
    const char16_t *description;
    const char16_t *argDirectory;  // DIR
    const char16_t *optUser;     // --user-dir; %1 is the directory
    const char16_t *optHelp;
    const char16_t *optVersion;
    const char16_t *doesNotExist;       // %1 the directory
    const char16_t *notADirectory; // %1 the path
    const char16_t *cannotEnter;      // %1 the directory, %2 the reason
    const char16_t *cannotCreate;       // %1 the directory, %2 the reason
    const char16_t *cannotWrite;    // %1 the file, %2 the reason
    const char16_t *singleDirectory;
    const char16_t *helpHint;
    const char16_t *alreadyRunning;
    const char16_t *noLock;     // %1 the lock file
    const char16_t *optFind;    // --find WORDS...
    const char16_t *optAll;     // --all with --find
    const char16_t *optAudit;   // --audit [NAMES...]
    const char16_t *optRomPath; // --rompath PATHS with --audit
};

const Texts &texts(qint32 lang);

} // namespace StartTexts
