#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class AppState;

// Which picture files may show a game's snapshot, in the order they are
// tried: the game's own short name with ".gif", ".jpg", ".bmp", ".png", then
// the pictures of the folder of that name (a current MAME's layout, in
// name order); then the same for the parent's short name (a clone) or the
// short name again. On a file system where names are case-sensitive, a
// file or folder whose name differs only in case is also taken, after the
// exact name.
class SnapshotFiles
{
public:
    // The snapshot directory of profile 1, resolved against the start
    // directory, with a final "/".
    static QString directory(const AppState &st);

    // Existing candidate files for game n, in trial order, without repeats.
    // Empty for an index outside the catalogue table.
    static QStringList candidates(const AppState &st, qint32 n);

    // Existing files of dir named name + ext: the exact name first, then
    // the names equal to it without regard to case, in name order.
    static QStringList variants(const QString &dir, const QString &name, const QString &ext,
                                 const QStringList *listing);
    // Existing folders of dir named name: the exact name first, then the
    // subdirectories (full paths) equal to it without regard to case.
    static QStringList foldersOf(const QString &dir, const QString &name,
                                  const QStringList *subdirs);
};
