#pragma once

#include <QString>
#include <QStringList>

namespace PathHelpers {

// The part of a path after its last "/" or "\"; the whole path when it has
// neither; empty when it ends in one.
QString NombreDeRuta(const QString &ruta);
// The path with "/" appended unless it already ends in "/" or "\".
QString AgregaBarra(const QString &ruta);
// True when nombre equals one of the listed file names, case ignored.
bool ExisteEnLista(const QStringList &listado, const QString &nombre);

// The ordinary, non-hidden files of a directory, by name, sorted without
// regard to case. False when the directory cannot be listed.
bool listaArchivos(const QString &dir, QStringList &nombres);
// Absolute paths of the immediate subdirectories, sorted without regard to case.
bool listaSubdirectorios(const QString &dir, QStringList &rutas);
// The absolute, cleaned path of a directory without a trailing "/".
QString rutaCompleta(const QString &dir);

} // namespace PathHelpers
