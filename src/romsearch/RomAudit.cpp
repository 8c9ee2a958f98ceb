/*
 * Audits a machine's ROM and disk files against the ROM folders the way MAME's verify does.
 * machine() first builds the chain of parent sets and their files and drops leading parents that
 * add nothing. Its audit step then walks the machine's files and each device's, finding each
 * through checkFile or checkDisk along a path of set names and grading it with judge(). It also
 * counts what was found and what a parent holds, and those counts decide whether the set counts as
 * not found; otherwise summary() takes the worst file. summarize() turns a Result into the user's
 * numbers, grouping missing shared files by the set that holds them.
 */
#include "RomAudit.h"

#include <algorithm>

namespace {

using File = MachineRoms::File;

// MAME's comparison of two sets of hashes: every kind both have agrees,
// and they have at least one in common.
bool sameHashes(bool crcA, quint32 a, bool crcB, quint32 b, bool shaA, const std::array<quint8, 20> &sa, bool shaB,
                const std::array<quint8, 20> &sb)
{
    // Example: both have a CRC and they agree, and neither has a SHA-1, so there is one match and
    // the result is true. If one has only a CRC and the other only a SHA-1, nothing is compared
    // and the result is false, so files with no kind of hash in common never count as the same.
    int matches = 0;
    if (crcA && crcB) {
        if (a != b)
            return false;
        ++matches;
    }
    if (shaA && shaB) {
        if (sa != sb)
            return false;
        ++matches;
    }
    return matches > 0;
}

bool same(const File &x, const File &y)
{
    return sameHashes(x.hasCrc, x.crc, y.hasCrc, y.crc, x.hasSha1, x.sha1, y.hasSha1, y.sha1);
}

bool same(const File &x, const RomAudit::Record &r)
{
    return sameHashes(x.hasCrc, x.crc, r.hasCrc, r.crc, x.hasSha1, x.sha1, r.hasSha1, r.sha1);
}

// A file listed without a good dump is never required, and it is matched to a parent's file by
// name rather than by hashes.
bool dumped(const File &f)
{
    return f.dump != MachineRoms::Dump::NoDump;
}

// MAME's three kinds of a file's state.
bool statusGood(RomAudit::FileVerdict v)
{
    return v == RomAudit::FileVerdict::Good || v == RomAudit::FileVerdict::NeedsRedump
           || v == RomAudit::FileVerdict::FoundNoDump;
}

bool statusInvalid(RomAudit::FileVerdict v)
{
    return v == RomAudit::FileVerdict::BadChecksum || v == RomAudit::FileVerdict::WrongLength;
}

// Bounds every walk up the romof chain (searchPath, the disk fallback and the parent list), so a
// loop of parents cannot run forever.
constexpr int kLongestChain = 16; // a loop of parents in a damaged list ends here

} // namespace

RomAudit::RomAudit(const MachineRoms &roms, RomFolders &folders) : m_roms(roms), m_folders(folders) {}

std::vector<QByteArray> RomAudit::searchPath(const MachineRoms::Machine &m) const
{
    // The machine's own set comes first, then each romof in turn; a name already on the path ends
    // the walk, so a chain a→b→a yields a, b.
    std::vector<QByteArray> path{m.name};
    for (const MachineRoms::Machine *p = m_roms.find(m.romof); p && path.size() < kLongestChain;
         p = m_roms.find(p->romof)) {
        if (std::find(path.begin(), path.end(), p->name) != path.end())
            break;
        path.push_back(p->name);
    }
    return path;
}

void RomAudit::judge(Record &r, bool found)
{
    // Length is tested before anything else, so a file of the wrong size is WrongLength even when
    // no good dump is known; only a file of the right length reaches the hash comparison.
    const File &f = *r.file;
    if (!found)
        r.verdict = !dumped(f) ? FileVerdict::NotFoundNoDump
                    : f.optional ? FileVerdict::NotFoundOptional
                                 : FileVerdict::NotFound;
    else if (f.size != r.length)
        r.verdict = FileVerdict::WrongLength;
    else if (!dumped(f))
        r.verdict = FileVerdict::FoundNoDump;
    else if (!same(f, r))
        r.verdict = FileVerdict::BadChecksum;
    else if (f.dump == MachineRoms::Dump::BadDump)
        r.verdict = FileVerdict::NeedsRedump;
    else
        r.verdict = FileVerdict::Good;
}

void RomAudit::checkFile(const std::vector<QByteArray> &path, const File &f, Record &r)
{
    RomFolders::Found found;
    // The first set on the path that holds an entry of that name decides; later sets are not tried
    // even when this one's file turns out wrong.
    for (const QByteArray &set : path) {
        if (m_folders.findFile(set, f.name, f.hasCrc, f.crc, found)) {
            r.length = found.size;
            r.hasCrc = true;
            r.crc = found.crc;
            r.where = found.path;
            r.member = found.member;
            judge(r, found.size != 0); // MAME takes an empty file for none
            return;
        }
    }
    judge(r, false);
}

void RomAudit::checkDisk(const MachineRoms::Machine &root, const std::vector<QByteArray> &path, const File &f,
                         Record &r)
{
    // Tries each set on the path for the image; the first set that has it ends the search, whether
    // or not the image is usable, and leaves its path in r.where.
    const auto open = [&](QByteArrayView name) {
        for (const QByteArray &set : path) {
            QString where;
            ChdHeader header;
            ChdHeader::Problem problem = ChdHeader::Problem::None;
            if (!m_folders.findDisk(set, name, where, header, problem))
                continue;
            r.where = where;
            // An image MAME cannot open (not a CHD, or one that needs its
            // parent image) counts as none.
            if (problem != ChdHeader::Problem::None || header.hasParent)
                return false;
            r.hasSha1 = std::any_of(header.sha1.begin(), header.sha1.end(), [](quint8 c) { return c != 0; });
            r.sha1 = header.sha1;
            return true;
        }
        return false;
    };
    bool found = open(f.name);
    // Else an image of the same contents under another name, in the
    // machine's own set or a parent's.
    const MachineRoms::Machine *m = &root;
    // Walks the root machine and its romof chain for another disk entry with equal hashes; for a
    // device's file, machine() passes the machine as root, so the machine's chain is searched
    // rather than the device's.
    for (int depth = 0; !found && m && depth < kLongestChain; ++depth, m = m_roms.find(m->romof)) {
        for (const File &other : m->files) {
            if (other.disk && other.name != f.name && same(f, other) && open(other.name)) {
                found = true;
                break;
            }
        }
    }
    judge(r, found);
}

RomAudit::Verdict RomAudit::summary(const std::vector<Record> &records)
{
    // A machine with no files needs none. Otherwise the order of Verdict lets max pick the worst:
    // a found bad dump or an absent undumped or optional file lifts Good to BestAvailable, and any
    // other non-good file gives Bad. NotFound is never produced here, so a missing required file
    // yields Bad.
    if (records.empty())
        return Verdict::NoneNeeded;
    Verdict overall = Verdict::Good;
    for (const Record &r : records) {
        if (r.verdict == FileVerdict::Good)
            continue;
        const bool best = r.verdict == FileVerdict::NeedsRedump || r.verdict == FileVerdict::FoundNoDump
                          || r.verdict == FileVerdict::NotFoundNoDump || r.verdict == FileVerdict::NotFoundOptional;
        overall = std::max(overall, best ? Verdict::BestAvailable : Verdict::Bad);
    }
    return overall;
}

RomAudit::Result RomAudit::machine(int index)
{
    Result result;
    const MachineRoms::Machine &m = m_roms.at(index);

    // The files of the parents and BIOS sets, nearest first; a parent whose
    // every file is also further up does not count as one.
    std::vector<ParentFile> parents;
    {
        // Walks romof by index, nearest parent first, stopping at the machine itself or after
        // kLongestChain steps; each step appends that parent's files together, so one parent's
        // files are contiguous.
        int p = m_roms.indexOf(m.romof);
        for (int depth = 0; p >= 0 && p != index && depth < kLongestChain; ++depth) {
            for (const File &f : m_roms.at(p).files)
                parents.push_back({p, &f});
            p = m_roms.indexOf(m_roms.at(p).romof);
        }
        // Drops the front parent while each of its dumped files also appears, with the same size
        // and hashes, in a parent further up. Example: clone → P → BIOS B, where every dumped file
        // of P is also B's, so P is dropped and B becomes front. A front parent with only undumped
        // files is dropped as well, while the last parent is kept if it has a dumped file, since
        // nothing lies beyond it.
        while (!parents.empty()) {
            // begin() + 1 is valid because the loop runs only on a non-empty list; last marks the
            // end of the front parent's files.
            const auto last = std::find_if(parents.begin() + 1, parents.end(),
                                           [&](const ParentFile &x) { return x.machine != parents.front().machine; });
            bool redundant = true;
            for (auto i = parents.begin(); i != last && redundant; ++i) {
                if (!dumped(*i->file))
                    continue;
                redundant = std::any_of(last, parents.end(), [&](const ParentFile &x) {
                    return x.file->size == i->file->size && same(*x.file, *i->file);
                });
            }
            if (!redundant)
                break;
            parents.erase(parents.begin(), last);
        }
    }
    // front is the index of the nearest parent kept, or -1; a found file whose data is that
    // parent's counts as immediate.
    const int front = parents.empty() ? -1 : parents.front().machine;

    int required = 0, sharedRequired = 0, found = 0, sharedFound = 0, parentFound = 0;
    const std::vector<QByteArray> rootPath = searchPath(m);

    // Most machines of the list have no set in the folders at all: then
    // nothing of theirs can be found, and there is nothing to look for.
    bool anySet = std::any_of(rootPath.begin(), rootPath.end(), [this](const QByteArray &s) { return m_folders.hasSet(s); });
    for (const QByteArray &d : m.devices) {
        if (anySet)
            break;
        const MachineRoms::Machine *dev = m_roms.find(d);
        anySet = dev && !dev->files.empty() && (m_folders.hasSet(d) || (!dev->romof.isEmpty() && m_folders.hasSet(dev->romof)));
    }
    if (!anySet) {
        const auto absent = [&](const MachineRoms::Machine &dev, bool root) {
            for (const File &f : dev.files) {
                if (dumped(f) && !f.optional)
                    ++required;
                Record r;
                r.file = &f;
                r.owner = root ? QByteArray() : dev.name;
                judge(r, false);
                result.records.push_back(std::move(r));
            }
        };
        absent(m, true);
        for (const QByteArray &d : m.devices)
            if (const MachineRoms::Machine *dev = m_roms.find(d))
                absent(*dev, false);
        result.required = required;
        // Example: two required files give NotFound; only an optional file gives summary's
        // BestAvailable; no files at all give NoneNeeded.
        result.verdict = required ? Verdict::NotFound : summary(result.records);
        if (result.verdict != Verdict::NotFound)
            for (Record &r : result.records) // only files nobody shares can be left: MAME names no set
                r.shared.clear();
        return result;
    }

    const auto audit = [&](const MachineRoms::Machine &dev, bool root) {
        if (dev.files.empty())
            return;
        // A device's files are looked for in the device's set, then its romof's, then along the
        // machine's own path.
        std::vector<QByteArray> path;
        if (root) {
            path = rootPath;
        } else {
            path.push_back(dev.name);
            if (!dev.romof.isEmpty() && dev.romof != dev.name)
                path.push_back(dev.romof);
            path.insert(path.end(), rootPath.begin(), rootPath.end());
        }
        for (const File &f : dev.files) {
            // Which set shares this file: for a device its own, else the
            // furthest parent that holds it.
            QByteArray shared;
            if (!root) {
                shared = dev.name;
            } else {
                // Scans from the furthest parent up. A dumped file takes the furthest parent with
                // equal size and hashes. An undumped one takes the furthest undumped namesake of
                // equal size, or failing that the furthest dumped namesake.
                int best = -1;
                for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
                    if (it->file->size != f.size)
                        continue;
                    if (dumped(f)) {
                        if (same(*it->file, f)) {
                            best = it->machine;
                            break;
                        }
                    } else if (it->file->name == f.name) {
                        if (!dumped(*it->file)) {
                            best = it->machine;
                            break;
                        }
                        if (best < 0)
                            best = it->machine;
                    }
                }
                if (best >= 0)
                    shared = m_roms.at(best).name;
            }
            // Only dumped, non-optional files are required; sharedRequired counts those another
            // set also holds.
            if (dumped(f) && !f.optional) {
                ++required;
                if (!shared.isEmpty())
                    ++sharedRequired;
            }

            Record r;
            r.file = &f;
            r.owner = root ? QByteArray() : dev.name;
            if (f.disk)
                checkDisk(m, path, f, r);
            else
                checkFile(path, f, r);

            // Whether what was found is a parent's (or the device's) file.
            int matchSet = -2; // -2 none, -1 the device
            bool immediate = false;
            // Only files that were found, good or of wrong length or checksum, are matched against
            // the known files by their found length and hashes.
            if (statusGood(r.verdict) || statusInvalid(r.verdict)) {
                bool deviceUndumped = false;
                if (!root) {
                    for (const File &own : dev.files) {
                        if (own.size != r.length)
                            continue;
                        if (same(own, r)) {
                            matchSet = -1;
                            immediate = parents.empty();
                            break;
                        }
                        if (!dumped(own) && own.name == f.name)
                            deviceUndumped = true;
                    }
                }
                if (matchSet == -2) {
                    int closestBad = -2;
                    // Parents are scanned from the furthest up: a hash match stops at the furthest
                    // parent with that data. Failing that, closestBad is overwritten on each hit
                    // and ends at the nearest parent with an undumped namesake of that length.
                    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
                        if (it->file->size != r.length)
                            continue;
                        if (same(*it->file, r)) {
                            matchSet = it->machine;
                            immediate = it->machine == front;
                            break;
                        }
                        if (!dumped(*it->file) && it->file->name == f.name)
                            closestBad = it->machine;
                    }
                    if (matchSet == -2 && closestBad != -2) {
                        matchSet = closestBad;
                        immediate = closestBad == front;
                    } else if (matchSet == -2 && deviceUndumped) {
                        matchSet = -1;
                        immediate = parents.empty();
                    }
                }
            }
            // A wrong file counts as found only when its data matches no known file. Example: a
            // BadChecksum file whose bytes equal a parent's file has matchSet set and is not
            // counted, so it cannot make the set look present.
            if (statusGood(r.verdict) || (statusInvalid(r.verdict) && matchSet == -2)) {
                ++found;
                if (!shared.isEmpty())
                    ++sharedFound;
                if (immediate)
                    ++parentFound;
            }
            r.shared = shared;
            result.records.push_back(std::move(r));
        }
    };

    audit(m, true);
    for (const QByteArray &d : m.devices)
        if (const MachineRoms::Machine *dev = m_roms.find(d))
            audit(*dev, false);

    result.required = required;
    result.foundOwn = found - sharedFound;
    // Only files that belong to a parent found, and either nothing of the
    // set's own or no parent: the set is not there at all.
    if (found == sharedFound && required && (required != sharedRequired || !parentFound)) {
        result.verdict = Verdict::NotFound;
        return result; // the records stay, for the reasons; MAME prints none
    }
    result.verdict = summary(result.records);
    return result;
}

RomAudit::Result RomAudit::device(int index)
{
    Result result;
    const MachineRoms::Machine &d = m_roms.at(index);
    // A device is searched only in its own set and its romof's; its records carry no owner and no
    // shared set.
    std::vector<QByteArray> path{d.name};
    if (!d.romof.isEmpty() && d.romof != d.name)
        path.push_back(d.romof);
    int required = 0, found = 0;
    for (const File &f : d.files) {
        if (dumped(f) && !f.optional)
            ++required;
        Record r;
        r.file = &f;
        if (f.disk)
            checkDisk(d, path, f, r);
        else
            checkFile(path, f, r);
        if (statusGood(r.verdict) || statusInvalid(r.verdict))
            ++found;
        result.records.push_back(std::move(r));
    }
    result.required = required;
    result.foundOwn = found;
    // Unlike machine(), any wrong file counts as found here, so a device whose only file has a bad
    // checksum is Bad, not NotFound.
    result.verdict = found == 0 && required > 0 ? Verdict::NotFound : summary(result.records);
    return result;
}

QByteArray RomAudit::expectedText(const File &f)
{
    return MachineRoms::hashText(f);
}

QByteArray RomAudit::foundText(const Record &r)
{
    // Wraps only the found hashes in a File so that hashText formats them like the expected ones;
    // the other fields keep their defaults.
    File actual;
    actual.hasCrc = r.hasCrc;
    actual.crc = r.crc;
    actual.hasSha1 = r.hasSha1;
    actual.sha1 = r.sha1;
    return MachineRoms::hashText(actual);
}

AuditSummary RomAudit::summarize(const Result &r) const
{
    AuditSummary s;
    switch (r.verdict) {
    case Verdict::Good:
        s.verdict = AuditSummary::Verdict::Good;
        break;
    case Verdict::BestAvailable:
        s.verdict = AuditSummary::Verdict::BestAvailable;
        break;
    case Verdict::Bad:
        s.verdict = AuditSummary::Verdict::Bad;
        break;
    case Verdict::NotFound:
        s.verdict = AuditSummary::Verdict::NotFound;
        break;
    case Verdict::NoneNeeded:
        s.verdict = AuditSummary::Verdict::NoneNeeded;
        break;
    }
    s.files = r.required;
    // wrong counts files of wrong length or checksum; missing counts only NotFound, so absent
    // undumped or optional files are left out.
    for (const Record &rec : r.records) {
        if (rec.verdict == FileVerdict::BadChecksum || rec.verdict == FileVerdict::WrongLength)
            ++s.wrong;
        if (rec.verdict != FileVerdict::NotFound)
            continue;
        ++s.missing;
        if (rec.shared.isEmpty())
            continue;
        const QString set = QString::fromUtf8(rec.shared);
        // Missing files are grouped by the set that holds them, in first-seen order. The first
        // record for a set decides its kind: Device when the file is a device's, Bios when that
        // set is a BIOS, else Parent.
        auto it = std::find_if(s.shared.begin(), s.shared.end(), [&](const AuditSummary::Shared &x) { return x.set == set; });
        if (it == s.shared.end()) {
            AuditSummary::Shared sh;
            sh.set = set;
            const MachineRoms::Machine *m = m_roms.find(rec.shared);
            sh.kind = !rec.owner.isEmpty() ? AuditSummary::Kind::Device
                      : m && m->isBios     ? AuditSummary::Kind::Bios
                                           : AuditSummary::Kind::Parent;
            sh.present = m_folders.hasSet(rec.shared);
            s.shared.push_back(sh);
            it = s.shared.end() - 1;
        }
        ++it->missing;
    }
    return s;
}
