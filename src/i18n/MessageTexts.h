#pragma once

#include <QString>
#include <QtGlobal>

// Messages and status texts of the program's work (play, list import and
// generation, splash screen, snapshot window, search log, saves and the
// settings file) in the three
// interface languages (0 English, 1 Spanish, 2 Asturian). Placeholders are
// QString::arg's %1, %2.
namespace MessageTexts {

enum class Id {
    NoGame,           // play with no current game
    NotMarked,          // play of a game the catalogue does not mark as existing
    NoExecutable,      // no emulator executable in the profile
    DoesNotStart,          // the emulator did not start (the program and reason follow)
    BrowsingList,    // import status line; %1 the list file
    GeneratingTitle,    // list generation: title of the wait message
    GeneratingWait,    // list generation: wait for the script, then OK
    GeneratingHint,     // list generation: how to make the lists by hand
    Loading,           // splash status line at opening
    PictureTitle,       // snapshot window caption with no picture shown
    LogCannotOpen,          // the search log viewer did not start; %1 the log's full path
    SaveFailed,    // a file not saved: %1 file, %2 reason, %3 fallback place, %4 its reason
    SettingsNotSaved, // %1 settings file, %2 reason
    SettingsSetAside,   // %1 settings file, %2 the copy it was set aside as
    SettingsUnreadable,   // %1 settings file, %2 why it could not be set aside
    ListRefused,     // %1 a list file that is no list MAME wrote
    NotRead,            // a catalogue file not read: %1 file, %2 reason
    NotReadKept,    // the same, for a file on disk that is kept as it is
    MissingBesideProgram, // %1 a catalogue file not found where the settings say
    ListNotFound,  // %1 a list file that is not there
    ScriptNotFound, // %1 the list script; its hint (GeneratingHint) follows
    SavedToFallback, // %1 chosen file, %2 reason, %3 fallback file written for this run
    ReadFromFallbackFile,    // %1 chosen file, %2 reason, %3 fallback file read and written this run
    InUseByAnotherCopy,  // %1 a catalogue file another running copy writes
    LogToFallback,      // %1 the search log's file, %2 reason, %3 the fallback file written instead
    kHowMany            // how many there are
};

// The text in language lang; empty for a language outside 0 to 2.
QString text(Id id, qint32 lang);
// The same, with the English text for a language outside 0 to 2.
QString textOrEnglish(Id id, qint32 lang);

} // namespace MessageTexts
