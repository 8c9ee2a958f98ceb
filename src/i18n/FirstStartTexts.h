#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Texts of a start beside a current MAME: MAME writing its game lists while
// the splash waits, what went wrong with that, and where the ROM files were
// looked for when none was found. Three languages (0 English, 1 Spanish,
// 2 Asturian); any other language gets the English text, so that a box is
// never blank.
namespace FirstStartTexts {

// Splash status line while MAME writes its game lists.
QString writingLists(qint32 lang);

// Why MAME's game lists could not be had.
enum class ListsFailure {
    None,
    NoScript,   // detail: the script's name
    NotStarted, // detail: the system's reason
    ExitCode,   // detail: the exit code
    Signal,     // detail: the signal number
    TimedOut,   // detail: the seconds waited
    NoLists,    // detail: the list files' names
};
// The message to the user, with what they can do about it.
QString listsFailed(qint32 lang, ListsFailure f, const QString &detail);

// After a search that found no ROM set: the folders looked in, and where
// to change them.
QString noRomsFound(qint32 lang, const QStringList &folders);

} // namespace FirstStartTexts
