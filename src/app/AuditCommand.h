#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

class AppState;
class MachineRoms;

// The ROM audit without a window (tarvel --audit): the lines of
// `mame -verifyroms`, word for word, for the machines named (all when none
// is), over the ROM folders given (MAME's "a;b" form) or else those the
// emulator is given at play. The machines' files come from listroms.txt in
// the start directory, else from the user's cache for this emulator build;
// when neither is there, MAME is asked once (-listxml) and the file is kept
// in the cache (and in a start directory that holds the machine details)
// for the next run. The exit code is MAME's.
class AuditCommand
{
public:
    // MAME's exit code when its list could not be had.
    static constexpr int kNoList = 1;

    static int run(const QString &romPath, bool romPathGiven, const QStringList &names, FILE *out, FILE *err);

    // The machines' files for st: read from the start directory's file, or
    // asked of the emulator and saved; false with the reason.
    static bool load(const AppState &st, MachineRoms &roms, QString &problem);
    // Where load() looks, taken from the state so that the loading itself
    // can run on another thread.
    struct Source {
        QString file, program, startDir, detailsFile;
    };
    static Source source(const AppState &st);
    static bool load(const Source &from, MachineRoms &roms, QString &problem);
    // Where the files of this emulator build are kept for every start directory.
    static QString cachePath(const QString &program);
    // The ROM folders of a "a;b" rompath, or the profile's.
    static QStringList folders(const AppState &st, const QString &romPath, bool given);
};
