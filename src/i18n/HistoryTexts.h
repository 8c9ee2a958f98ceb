#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// Texts of the saved searches and of the play history, shown only beside a
// current MAME, in the three languages (0 English, 1 Spanish, 2 Asturian;
// any other language reads as English).
namespace HistoryTexts {

// The drop-down beside the search field: its hint and its entries.
QString savedSearchesHint(qint32 lang);
// The built-in searches, in the drop-down's order: their captions and the
// words each one puts into the search field.
constexpr int kBuiltIns = 4;
QString builtInCaption(qint32 lang, int k);
QString builtInWords(int k);
QString saveEntry(qint32 lang);
// The dialog that asks the name a search is saved under.
QString saveTitle(qint32 lang);
QString saveLabel(qint32 lang);
// The saved searches could not be written: the file and the system's reason.
QString searchesNotSaved(qint32 lang, const QString &path, const QString &reason);

// What went wrong with the play history's database.
enum class Problem : quint8 {
    None,
    Damaged,   // not a database, or a damaged one: set aside, a fresh one made
    Locked,    // held by another program past the wait: set aside, a fresh one made
    ReadOnly,  // cannot be written: plays are not recorded in this run
    Unusable,  // cannot be opened or made at all: no play history in this run
};
// The message for a problem: the database, where it was set aside (Damaged,
// Locked) and the database's own reason.
QString problem(qint32 lang, Problem p, const QString &path, const QString &asidePath, const QString &reason);

// "5 plays, 1 h 02 min, last 2026-12-14 10:40" (local time).
QString playLine(qint32 lang, qint64 lastStartMs, qint64 playedMs, qint32 plays);
// "1 h 02 min", "12 min", "40 s".
QString duration(qint64 ms);

} // namespace HistoryTexts
