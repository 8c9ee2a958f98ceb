#pragma once

#include "RomAudit.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

// MAME's -verifyroms, word for word: the machines named (patterns with * and
// ?, as MAME takes them; all when none is named) are checked in MAME's order,
// the machines first, then the devices; each set found gets its lines about
// the files that are not good and its "romset ... is ..." line; a set not
// found is only counted. The closing count, MAME's messages and its exit
// code follow.
class AuditReport
{
public:
    using Sink = std::function<void(const QByteArray &)>;
    // MAME's exit codes.
    static constexpr int kMissingFiles = 2;
    static constexpr int kNoSuchSystem = 5;

    // What is printed goes to out (MAME's standard output) and err (its
    // standard error); progress, when set, is told each machine's number and
    // may stop the run by returning false.
    static int run(const MachineRoms &roms, RomFolders &folders, const QStringList &patterns, const Sink &out,
                   const Sink &err, const std::function<bool(qsizetype, qsizetype)> &progress = {});

    // The lines of one set's files, as MAME prints them.
    static QByteArray fileLines(const QByteArray &name, const RomAudit::Result &r);
    // MAME's match of a name against a pattern (* and ?, any case, 16 characters).
    static bool matches(QByteArrayView pattern, QByteArrayView name);
};
