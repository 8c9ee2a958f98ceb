#pragma once

#include <QString>
#include <QStringList>

// A current MAME saves a game's snapshots into a folder named after the
// game in its snapshot directory (snap/pacman/0000.png, 0001.png, ...).
namespace SnapshotFolder {

// Whether a file name is one of the picture kinds the program shows.
bool isPicture(const QString &name);
// The pictures of a folder, full paths, in name order (empty when the
// folder is missing or holds none).
QStringList pictures(const QString &dir);

} // namespace SnapshotFolder
