#pragma once

#include <QString>
#include <vector>

// What a ROM audit found for one machine, in numbers the user can be told
// (AuditTexts words them): its verdict, how many of the files it needs are
// missing or wrong, and which other sets (parent, BIOS, device) the missing
// ones belong to, and whether those sets are there.
struct AuditSummary {
    enum class Verdict { Good, BestAvailable, Bad, NotFound, NoneNeeded };
    enum class Kind { Parent, Bios, Device };

    struct Shared {
        QString set;
        Kind kind = Kind::Parent;
        int missing = 0;      // files of the machine, missing, that this set holds
        bool present = false; // the set is in the ROM folders
    };

    Verdict verdict = Verdict::NoneNeeded;
    int files = 0;   // the files it needs (with a known dump, not optional)
    int missing = 0; // of those, not found
    int wrong = 0;   // found, with a wrong length or checksum
    std::vector<Shared> shared;
};
