#pragma once

#include <QString>

class AppState;

// Where a catalogue file goes when it cannot be written where the settings
// name it (a start directory on a read-only disk, a file the load could not
// read): $XDG_DATA_HOME/tarvel/fallback/<start directory's name>-<key of its
// canonical path>/, one place per start directory, so that the copies of
// different start directories stay apart. The settings keep naming the
// user's file; the fallback serves the runs that cannot use it.
class CatalogueFallback
{
public:
    // The fallback folder of a start directory; empty with no data location.
    static QString directory(const QString &start);
    // The fallback file of the catalogue file plain (resolved), by its name.
    static QString file(const QString &start, const QString &plain);
    // 0 when this process can read and write the file plain (or create it,
    // when it is not there); else the system's error number.
    static int unusedNumber(const QString &plain);
    // The file a load reads for the stored name path: the fallback this run
    // already uses, or a fallback an earlier run wrote when the chosen file
    // cannot be used here; otherwise the chosen file itself, resolved.
    static QString toRead(const AppState &st, const QString &path);
};
