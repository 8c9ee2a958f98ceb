#pragma once

#include <QString>
#include <QStringList>

// The names in one directory, read in a single pass: its ordinary files and
// its immediate subdirectories (links followed), hidden ones left out, in the
// order the file system gives them. Only names are kept.
class DirListing
{
public:
    // False (and both lists empty) when the directory cannot be read.
    bool read(const QString &dir);

    QStringList files;
    QStringList subdirectories;

    // Names in a directory listing's order: case ignored, names that differ
    // only in case by their exact text.
    static void sort(QStringList &names);
};
