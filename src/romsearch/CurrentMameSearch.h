#pragma once

#include <QString>
#include <QStringList>

class AppState;
class ProgressSink;
class SearchLog;

// What the ROM search adds beside a current MAME (lists in its layout).
namespace CurrentMameSearch {

// Marks present (value 1) the games that need no ROM files, as MAME's own
// selector treats them, when nothing else made them present; each counts
// among the found. Returns the log's block about them: its heading and one
// line per game; empty when there is none or no details.
QStringList markWithoutRoms(AppState &st, const SearchLog &log);

// Gives a picture to the games whose folder in the snapshot directory
// (picturesPath, resolved; folders, the names of its subdirectories as the
// search listed them) holds one.
void snapshotsInFolders(AppState &st, const QString &picturesPath, const QStringList &folders,
                     ProgressSink &progress);

} // namespace CurrentMameSearch
