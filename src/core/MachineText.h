#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One text of the MAME community's files about machines (a history entry,
// a mameinfo.dat or command.dat block) and the short names it belongs to.
struct MachineText
{
    // The longest text kept of one entry; what runs past it is cut off, so
    // that a damaged or hostile file cannot make the window hang on it.
    static constexpr qsizetype kMaxText = 256 * 1024;

    QStringList names;   // short names, lower-cased, in the file's order
    QString section;     // the block's kind in a .dat file ("mame", "drv", "cmd"); "history" in history.xml
    QString text;        // plain text, never markup
    bool cut = false;    // text was longer than kMaxText
};

// What a reader met in a file, for the notes the window shows.
struct MachineTextOutcome
{
    qint64 entries = 0;   // texts handed on
    qint64 software = 0;  // entries of software lists only: passed over
    qint64 nameless = 0;  // entries naming no machine: passed over
    qint64 cut = 0;       // texts cut at kMaxText
    QString version;      // history.xml's version attribute
    bool damaged = false; // the file ends in a fault; what came before it is kept
    qint64 errorLine = 0; // where (1-based), when damaged
    QString error;        // the reader's own words about the fault (English)
};
