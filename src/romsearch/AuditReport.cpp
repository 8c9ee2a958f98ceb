/*
 * Reproduces MAME's ROM verification report. run filters the set names through matches, audits
 * each included set with RomAudit and formats it with fileLines inside its print step, first over
 * the machines and then over the devices. Counters kept along the way choose the closing message
 * and the exit code. While run works, the folders' bad-archive callback is replaced so that only
 * files that are not ZIPs are reported, and the previous callback is put back before the closing
 * checks.
 */
#include "AuditReport.h"

#include <QFile>

#include <cstring>

namespace {

QByteArray padded(const QByteArray &name)
{
    // Pads to MAME's 12-character column; longer names stay whole, so "pacman" gets six spaces.
    return name.size() >= 12 ? name : name + QByteArray(12 - name.size(), ' ');
}

bool isWild(QByteArrayView p)
{
    return p.contains('*') || p.contains('?');
}

} // namespace

bool AuditReport::matches(QByteArrayView pattern, QByteArrayView name)
{
    // MAME's own comparison, to the letter: both words are cut to 16
    // characters, everything from a star on is "any character", and a "?"
    // in either word matches what the other holds there (so "*tape" matches
    // every name, and "pac*" every name that begins with "pac").
    char a[17] = {}, b[17] = {};
    const auto fill = [](char *s, QByteArrayView w) {
        if (w.isEmpty())
            s[0] = '*';
        else
            std::memcpy(s, w.data(), size_t(std::min<qsizetype>(w.size(), 16)));
        s[16] = 0;
        if (char *star = std::strchr(s, '*'))
            for (char *c = star; c < s + 16; ++c)
                *c = '?';
        const size_t length = std::strlen(s);
        for (size_t i = length + 1; i < 16; ++i)
            s[i] = ' ';
    };
    fill(a, pattern);
    fill(b, name);
    for (int i = 0; i < 16; ++i) {
        if (a[i] == '?' && b[i] != '?')
            b[i] = a[i];
        if (b[i] == '?' && a[i] != '?')
            a[i] = b[i];
    }
    // qstricmp ignores case and stops at the first zero; a word with a star has none within its 16
    // characters, only the terminator at 16.
    return qstricmp(a, b) == 0;
}

QByteArray AuditReport::fileLines(const QByteArray &name, const RomAudit::Result &r)
{
    using V = RomAudit::FileVerdict;
    QByteArray out;
    for (const RomAudit::Record &rec : r.records) {
        // Good files print nothing, so a set whose files are all good has no file lines.
        if (rec.verdict == V::Good)
            continue;
        const MachineRoms::File &f = *rec.file;
        out += padded(name) + ": " + f.name;
        // The size is shown only when it is known, that is positive.
        if (f.size > 0)
            out += " (" + QByteArray::number(f.size) + " bytes)";
        out += " - ";
        switch (rec.verdict) {
        case V::NeedsRedump:
            out += "NEEDS REDUMP\n";
            break;
        case V::FoundNoDump:
            out += "NO GOOD DUMP KNOWN\n";
            break;
        case V::BadChecksum:
            out += "INCORRECT CHECKSUM:\nEXPECTED: " + RomAudit::expectedText(f) + "\n   FOUND: "
                   + RomAudit::foundText(rec) + "\n";
            break;
        case V::WrongLength:
            out += "INCORRECT LENGTH: " + QByteArray::number(rec.length) + " bytes\n";
            break;
        case V::NotFound:
            out += rec.shared.isEmpty() ? QByteArray("NOT FOUND\n") : "NOT FOUND (" + rec.shared + ")\n";
            break;
        case V::NotFoundNoDump:
            out += "NOT FOUND - NO GOOD DUMP KNOWN\n";
            break;
        case V::NotFoundOptional:
            out += "NOT FOUND BUT OPTIONAL\n";
            break;
        case V::Good:
            break;
        }
    }
    return out;
}

int AuditReport::run(const MachineRoms &roms, RomFolders &folders, const QStringList &patterns, const Sink &out,
                     const Sink &err, const std::function<bool(qsizetype, qsizetype)> &progress)
{
    std::vector<QByteArray> args;
    for (const QString &p : patterns)
        args.push_back(p.toUtf8());
    // One pattern without * or ? names one set: each loop stops at the first set it includes, and
    // the devices are searched only when no machine matched.
    const bool wild = args.size() != 1 || isWild(args.front());
    std::vector<bool> matched(args.size(), false);
    qsizetype matchCount = 0;
    // Every pattern that matches counts, so a name matched by two patterns raises matchCount
    // twice; each matching pattern is marked for the closing check. With no patterns every set is
    // included.
    const auto included = [&](const QByteArray &name) {
        if (args.empty()) {
            ++matchCount;
            return true;
        }
        bool result = false;
        for (size_t i = 0; i < args.size(); ++i) {
            if (matches(args[i], name)) {
                ++matchCount;
                matched[i] = true;
                result = true;
            }
        }
        return result;
    };

    // MAME says at every attempt that an archive is none.
    const auto previous = folders.onBadArchive;
    // Only NotAZip problems are printed, in MAME's unzip wording; any other archive problem is
    // silent during the run.
    folders.onBadArchive = [&err](const RomFolders::BadArchive &bad) {
        if (bad.problem == ZipCentralDirectory::Problem::NotAZip)
            err("unzip: " + QFile::encodeName(bad.path) + " couldn't find ECD\n");
    };

    unsigned correct = 0, incorrect = 0, notFound = 0;
    RomAudit audit(roms, folders);
    // Sets not found are only counted. A device needing no files is skipped, while a machine
    // needing none, like any verdict other than Bad or Good, prints "is best available" and counts
    // as correct.
    const auto print = [&](const QByteArray &name, const QByteArray &parent, const RomAudit::Result &r, bool noneNeeded) {
        using V = RomAudit::Verdict;
        if (r.verdict == V::NotFound) {
            ++notFound;
            return;
        }
        if (!noneNeeded && r.verdict == V::NoneNeeded)
            return;
        QByteArray text = fileLines(name, r) + "romset " + name + ' ';
        if (!parent.isEmpty())
            text += '[' + parent + "] ";
        switch (r.verdict) {
        case V::Bad:
            text += "is bad\n";
            ++incorrect;
            break;
        case V::Good:
            text += "is good\n";
            ++correct;
            break;
        default:
            text += "is best available\n";
            ++correct;
            break;
        }
        out(text);
    };

    const qsizetype total = roms.size();
    bool stopped = false;
    for (qsizetype i = 0; i < total && !stopped; ++i) {
        const MachineRoms::Machine &m = roms.at(i);
        if (m.isDevice || !included(m.name))
            continue;
        // A parent is shown only when romof names a set in the list.
        print(m.name, roms.find(m.romof) ? m.romof : QByteArray(), audit.machine(int(i)), true);
        // Returning false from progress ends both loops; the closing checks still run on what was
        // counted.
        if (progress && !progress(i, total))
            stopped = true;
        if (!wild)
            break;
    }
    if (wild || !matchCount) {
        for (qsizetype i = 0; i < total && !stopped; ++i) {
            const MachineRoms::Machine &m = roms.at(i);
            if (!m.isDevice || !included(m.name))
                continue;
            print(m.name, QByteArray(), audit.device(int(i)), false);
            if (progress && !progress(i, total))
                stopped = true;
            if (!wild)
                break;
        }
    }
    folders.onBadArchive = previous;

    // The first pattern that matched nothing ends the run with kNoSuchSystem and no closing count.
    for (size_t i = 0; i < args.size(); ++i) {
        if (!matched[i]) {
            err("No matching systems found for '" + args[i] + "'\n");
            return kNoSuchSystem;
        }
    }
    // One pattern matched, yet no set was printed: every match was either not found or a device
    // needing no files, and notFound picks the message.
    if (args.size() == 1 && matchCount > 0 && correct == 0 && incorrect == 0) {
        err("romset \"" + args.front() + (notFound > 0 ? "\" not found!\n" : "\" has no roms!\n"));
        return kMissingFiles;
    }
    // Sets not found are left out of the count; with any bad set the count goes to err, e.g. three
    // sets printed, one bad, gives "3 romsets found, 2 were OK." and kMissingFiles.
    const QByteArray count = QByteArray::number(correct + incorrect) + " romsets found, " + QByteArray::number(correct)
                             + " were OK.\n";
    if (incorrect > 0) {
        err(count);
        return kMissingFiles;
    }
    out(count);
    return 0;
}
