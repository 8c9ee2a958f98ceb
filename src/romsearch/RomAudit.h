#pragma once

#include "AuditSummary.h"
#include "MachineRoms.h"
#include "RomFolders.h"

#include <QByteArray>
#include <vector>

// MAME's check of a machine's files (-verifyroms), on the data of its
// -listxml (MachineRoms) and the ROM folders (RomFolders): every file of the
// machine and of its devices is looked for in its own set, its parent's and
// its BIOS's (a device's files in the device's set first), and judged by
// length and CRC-32 (a disk by the SHA-1 of its header), as MAME judges
// them; the machine's verdict follows MAME's rules, a set that holds
// nothing of its own counting as not found.
class RomAudit
{
public:
    // A file's verdict, MAME's order of words.
    enum class FileVerdict {
        Good,
        NeedsRedump,      // found, a known bad dump
        FoundNoDump,      // found, no good dump known
        BadChecksum,
        WrongLength,
        NotFound,
        NotFoundNoDump,   // absent, no good dump known
        NotFoundOptional, // absent, optional
    };
    // A machine's verdict, MAME's order: the worst file decides.
    enum class Verdict { Good, NoneNeeded, BestAvailable, Bad, NotFound };

    struct Record {
        const MachineRoms::File *file = nullptr;
        QByteArray owner;  // the device whose file it is; empty for the machine's own
        QByteArray shared; // the set that shares it (parent, BIOS or device); empty when none
        FileVerdict verdict = FileVerdict::NotFound;
        quint64 length = 0; // found
        bool hasCrc = false;
        quint32 crc = 0;
        bool hasSha1 = false;
        std::array<quint8, 20> sha1{};
        QString where; // the loose file, archive or disk image found
        QByteArray member;
        bool found() const { return verdict <= FileVerdict::WrongLength; }
    };

    struct Result {
        Verdict verdict = Verdict::NoneNeeded;
        std::vector<Record> records; // empty for a set not found
        // For the reasons shown to the user, also when not found:
        int required = 0;
        int foundOwn = 0;
    };

    RomAudit(const MachineRoms &roms, RomFolders &folders);

    // A machine (a game or a BIOS set) with its devices.
    Result machine(int index);
    // A device on its own (MAME checks these after the machines).
    Result device(int index);

    // The result in the numbers the user is told (AuditTexts).
    AuditSummary summarize(const Result &r) const;

    // MAME's words for a file's hashes: "CRC(...) SHA1(...)" and its flags.
    static QByteArray expectedText(const MachineRoms::File &f);
    static QByteArray foundText(const Record &r);

private:
    struct ParentFile {
        int machine;
        const MachineRoms::File *file;
    };
    std::vector<QByteArray> searchPath(const MachineRoms::Machine &m) const;
    void checkFile(const std::vector<QByteArray> &path, const MachineRoms::File &f, Record &r);
    void checkDisk(const MachineRoms::Machine &root, const std::vector<QByteArray> &path, const MachineRoms::File &f,
                   Record &r);
    static void judge(Record &r, bool found);
    static Verdict summary(const std::vector<Record> &records);

    const MachineRoms &m_roms;
    RomFolders &m_folders;
};
