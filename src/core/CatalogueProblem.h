#pragma once

#include <QString>

// What went wrong with a catalogue file, as values: the layer that talks to
// the user words it in the user's language.
struct CatalogueProblem {
    enum class Reason {
        Unreadable,       // the file could not be read (path, error)
        UnreadableKept,   // ... and it stays on disk untouched (path, error)
        SaveFailed,       // neither the place nor the fallback took the file (all four)
        SettingsNotSaved, // the settings file (path, error)
        NotBesideProgram, // the file is looked for in the start directory instead (path: its name)
        SavedInFallback,  // path could not be written (error): saved as fallbackPath for this run
        ReadFromFallback, // path cannot be used here (error): fallbackPath, an earlier fallback, is read
        InUse,            // another running copy writes path: this copy does not
    };
    Reason reason = Reason::Unreadable;
    QString path;  // the file
    QString error; // the system's reason
    QString fallbackPath, fallbackError; // the fallback place and its reason (SaveFailed)
};
