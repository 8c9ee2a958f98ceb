#pragma once

#include <QString>
#include <QStringList>

namespace PathHelpers {

// The part of a path after its last "/" or "\"; the whole path when it has
// neither; empty when it ends in one.
QString NombreDeRuta(const QString &path);
// The path with "/" appended unless it already ends in "/" or "\".
QString AgregaBarra(const QString &path);
// True when name equals one of the listed file names, case ignored.
bool ExisteEnLista(const QStringList &listing, const QString &name);

// The ordinary, non-hidden files of a directory, by name, sorted without
// regard to case. False when the directory cannot be listed.
bool listFiles(const QString &dir, QStringList &names);
// Absolute paths of the immediate subdirectories, sorted without regard to case.
bool listSubdirectories(const QString &dir, QStringList &paths);
// The absolute, cleaned path of a directory without a trailing "/".
QString fullPath(const QString &dir);

} // namespace PathHelpers
