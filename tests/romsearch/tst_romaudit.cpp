// The ROM audit over small generated sets: one table of layouts (good,
// missing, wrong length or checksum, clone without parent, BIOS, device,
// merged/split/non-merged, nodump, optional, disks, damaged archives), each
// judged against the verdict and lines expected, and the same table checked
// line by line against the real MAME's -verifyroms when it is installed.
#include "AuditReport.h"
#include "AuditTexts.h"
#include "ChdHeader.h"
#include "ListXmlReader.h"
#include "MachineDetails.h"
#include "RomAudit.h"
#include "RomFolders.h"
#include "RomOrder.h"
#include "ZipCentralDirectory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zip.h>
#include <zlib.h>

#include <map>

namespace {

// Every test that compares against the real MAME is skipped when no file exists at this path.
const QString kMame = QStringLiteral("/usr/games/mame");

// Bytes of the given length whose CRC-32 is crc: a pattern, then four bytes
// that bring the CRC where it must be (CRC-32 is linear).
QByteArray withCrc(quint64 size, quint32 crc)
{
    // The pattern byte at index i is (i*7+3)&0xff, so byte 0 is 3 and byte 1 is 10; sizes under 4
    // keep only the pattern and cannot match crc.
    QByteArray body(qsizetype(size), '\0');
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char((i * 7 + 3) & 0xff);
    if (size < 4)
        return body;
    // This is the reflected CRC-32 table for polynomial 0xEDB88320, the same one zlib's crc32
    // uses, built here so each step can be run backwards.
    quint32 table[256];
    for (quint32 i = 0; i < 256; ++i) {
        quint32 r = i;
        for (int k = 0; k < 8; ++k)
            r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
        table[i] = r;
    }
    const qsizetype head = body.size() - 4;
    // zlib's crc32 returns the register after its final xor with 0xFFFFFFFF, so the xor here
    // recovers the raw register after all bytes except the last four.
    const quint32 state = quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(head))) ^ 0xFFFFFFFFu;
    // The target is also turned into a raw register value, the one the four added bytes must lead
    // to.
    quint32 wanted = crc ^ 0xFFFFFFFFu;
    int index[4];
    // The loop works backwards from the last byte. The 256 table entries have distinct top bytes,
    // so exactly one entry matches the target's top byte, and it is the one the last step xored
    // in. index[k] keeps that entry's index for byte k.
    for (int k = 3; k >= 0; --k) {
        for (int j = 0; j < 256; ++j)
            if ((table[j] >> 24) == (wanted >> 24)) {
                index[k] = j;
                break;
            }
        // Xoring out the chosen entry and shifting left undoes that step's shift. This leaves the
        // register value the step before must produce.
        wanted = (wanted ^ table[index[k]]) << 8;
    }
    quint32 r = state;
    // Going forward again, each byte b is picked so that (r ^ b) & 0xff is the index found for its
    // step. After four steps the register is crc ^ 0xFFFFFFFF, so zlib's crc32 over the whole body
    // returns crc.
    for (int k = 0; k < 4; ++k) {
        const quint8 b = quint8((r ^ quint32(index[k])) & 0xff);
        body[head + k] = char(b);
        r = (r >> 8) ^ table[(r ^ b) & 0xff];
    }
    return body;
}

using Files = std::vector<std::pair<QByteArray, QByteArray>>;

// Writes the given members as a zip and returns false when libzip fails to open, add or close.
bool writeZip(const QString &path, const Files &files)
{
    if (files.empty()) { // libzip writes no archive without members: an empty one by hand
        QFile f(path);
        // The 4-byte end-of-central-directory signature plus 18 zero bytes is a 22-byte record
        // that declares no entries and no comment.
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')) == 22;
    }
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return false;
    for (const auto &[name, data] : files) {
        // With freep set to 0, libzip does not take the buffer; the caller's Files must stay alive
        // until zip_close, which is where the data is read.
        zip_source_t *s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        // With ZIP_FL_OVERWRITE, a name given twice replaces the earlier member instead of
        // failing.
        if (!s || zip_file_add(z, name.constData(), s, ZIP_FL_OVERWRITE) < 0)
            return false;
    }
    return zip_close(z) == 0;
}

// A v5 CHD header holding the given SHA-1: one uncompressed hunk of 4 KiB,
// the header's map behind it (withMap), no data.
QByteArray chdHeader(const QByteArray &sha1, bool withMap = true)
{
    // 124 bytes is the v5 header length; every field not set below stays zero.
    QByteArray h(124, '\0');
    h.replace(0, 8, "MComprHD");
    // The header's length field, then the version field, both big-endian as the format requires.
    qToBigEndian<quint32>(124, h.data() + 8);
    qToBigEndian<quint32>(5, h.data() + 12);
    qToBigEndian<quint64>(4096, h.data() + 32); // logical bytes
    qToBigEndian<quint64>(124, h.data() + 40);  // the map's offset
    qToBigEndian<quint32>(4096, h.data() + 56); // hunk bytes
    qToBigEndian<quint32>(512, h.data() + 60);  // unit bytes
    // The SHA-1 is given as 40 hex digits and fills the 20 bytes at offset 84.
    h.replace(84, 20, QByteArray::fromHex(sha1));
    // The 4 zero bytes stand at offset 124, where the header says the map begins; without them the
    // map's offset points past the end of the file.
    return withMap ? h + QByteArray(4, '\0') : h;
}

// Holds the machines and files read from the test data's -listxml, with each machine's files put
// in -listroms order. It turns machine names into generated sets and folder layouts.
class Fixture
{
public:
    MachineRoms roms;

    // If either data file does not open, its step is skipped; with no XML the machine list stays
    // empty, and fixtureRead fails.
    Fixture()
    {
        QFile xml(QStringLiteral(TARVEL_TEST_DATA "/romsearch/audit/listxml.xml"));
        QFile order(QStringLiteral(TARVEL_TEST_DATA "/romsearch/audit/listroms-order.txt"));
        MachineDetails details;
        ListXmlReader reader(details, nullptr, &roms);
        if (xml.open(QIODevice::ReadOnly))
            reader.feed(xml.readAll());
        reader.finish();
        if (order.open(QIODevice::ReadOnly))
            RomOrder::apply(roms, order.readAll());
    }

    // A set's files: "all" (non-merged: its parents' too), "own" (split: those
    // it does not share), "merged" (its own and its clones' own).
    Files files(const QByteArray &set, const QByteArray &mode) const
    {
        Files out;
        const MachineRoms::Machine *m = roms.find(set);
        if (!m)
            return out;
        const auto add = [&out](const MachineRoms::File &f) {
            // Disks and files with no dump get no bytes here; disks are laid by the "chd" words
            // instead.
            if (f.disk || f.dump == MachineRoms::Dump::NoDump)
                return;
            // A name already added is skipped, so the first file with that name wins; merged sets
            // otherwise repeat names their clones share.
            for (const auto &have : out)
                if (have.first == f.name)
                    return;
            out.emplace_back(f.name, withCrc(f.size, f.crc));
        };
        // In "own" mode only files with an empty merge are kept, that is, the ones not taken from
        // the parent.
        for (const MachineRoms::File &f : m->files)
            if (mode != "own" || f.merge.isEmpty())
                add(f);
        // Merged mode adds the unshared files of every machine whose cloneof is this set; an
        // unknown set yields no files in any mode.
        if (mode == "merged")
            for (qsizetype i = 0; i < roms.size(); ++i)
                if (roms.at(i).cloneof == set)
                    for (const MachineRoms::File &f : roms.at(i).files)
                        if (f.merge.isEmpty())
                            add(f);
        return out;
    }

    // Lays out a folder from words such as "zip:pacman:all", "dir:namco51:all",
    // "drop:pacman:pacman.6e", "short:pacman:pacman.6e", "bad:pacman:pacman.6e",
    // "raw:pacman.zip:text", "emptyzip:galaga", "chd:bhead2k:NAME:SHA1".
    bool lay(const QString &dir, const QStringList &layout) const
    {
        // Zips and folders are collected by set name and written after all the words are read, in
        // name order. A later "zip" or "dir" word for the same set replaces the earlier one, and
        // "drop", "short" and "bad" words must follow it to have files to change.
        std::map<QByteArray, std::pair<bool, Files>> sets; // set: (zip, files)
        for (const QString &word : layout) {
            // value() gives an empty array for a missing field, so a short word reads as empty
            // fields rather than failing.
            const QList<QByteArray> w = word.toUtf8().split(':');
            const QByteArray kind = w.value(0), set = w.value(1);
            if (kind == "zip" || kind == "dir") {
                sets[set] = {kind == "zip", files(set, w.value(2))};
            } else if (kind == "drop" || kind == "short" || kind == "bad") {
                // operator[] creates an entry for a set not yet named; that entry is a folder with
                // no files.
                Files &f = sets[set].second;
                for (auto it = f.begin(); it != f.end(); ++it) {
                    if (it->first != w.value(2))
                        continue;
                    if (kind == "drop")
                        f.erase(it);
                    else if (kind == "short")
                        it->second.truncate(100);
                    else
                        it->second[0] = char(it->second[0] ^ 0x55);
                    // Only the first file with that name is changed, and the loop stops before
                    // using an iterator that erase has invalidated.
                    break;
                }
            } else if (kind == "raw") {
                // Here the second field is a whole file name, such as pacman.zip, and the file is
                // written at once with the third field as its text.
                QFile f(dir + QLatin1Char('/') + QString::fromUtf8(set));
                if (!f.open(QIODevice::WriteOnly) || f.write(w.value(2)) != w.value(2).size())
                    return false;
            } else if (kind == "emptyzip") {
                // A zip with no members is written through writeZip's hand-built empty archive.
                sets[set] = {true, {}};
            } else if (kind == "chd") {
                QDir(dir).mkpath(QString::fromUtf8(set));
                QFile f(dir + QLatin1Char('/') + QString::fromUtf8(set) + QLatin1Char('/') + QString::fromUtf8(w.value(2))
                        + QStringLiteral(".chd"));
                // "junk" writes plain text, "nomap" writes a header with a fixed SHA-1 but no map,
                // and any other value is used as the SHA-1 in hex.
                const QByteArray bytes = w.value(3) == "junk"   ? QByteArray("not a disk image")
                                         : w.value(3) == "nomap" ? chdHeader("d4473a7fb9820f2e517a1e0609ec9e12f326fc06", false)
                                                                 : chdHeader(w.value(3));
                if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                    return false;
            }
        }
        for (const auto &[set, content] : sets) {
            const QString name = dir + QLatin1Char('/') + QString::fromUtf8(set);
            // Zip sets become set.zip; the others become a folder named after the set, holding
            // loose files.
            if (content.first) {
                if (!writeZip(name + QStringLiteral(".zip"), content.second))
                    return false;
                continue;
            }
            QDir(dir).mkpath(QString::fromUtf8(set));
            for (const auto &[file, data] : content.second) {
                QFile f(name + QLatin1Char('/') + QString::fromUtf8(file));
                if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
                    return false;
            }
        }
        return true;
    }
};

struct Printed {
    QByteArray out, err;
    int exit = 0;
};

// Runs the text report over one folder, collecting standard output and standard error through the
// two callbacks, and keeps the exit code it returns.
Printed report(const MachineRoms &roms, const QString &dir, const QStringList &names)
{
    Printed p;
    RomFolders folders({dir});
    p.exit = AuditReport::run(roms, folders, names, [&p](const QByteArray &t) { p.out += t; },
                              [&p](const QByteArray &t) { p.err += t; });
    return p;
}

} // namespace

// Needed so Verdict can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(RomAudit::Verdict)

class TestRomAudit : public QObject
{
    Q_OBJECT

private:
    // Built once per test object; files() and lay() are const, so every test shares the same
    // machine list.
    Fixture m_fixture;

private Q_SLOTS:
    void fixtureRead()
    {
        QVERIFY(m_fixture.roms.size() > 40);
        const MachineRoms::Machine *pacman = m_fixture.roms.find("pacman");
        QVERIFY(pacman);
        QCOMPARE(pacman->cloneof, QByteArray("puckman"));
        QCOMPARE(pacman->romof, QByteArray("puckman"));
        const MachineRoms::Machine *galaga = m_fixture.roms.find("galaga");
        QVERIFY(std::find(galaga->devices.begin(), galaga->devices.end(), "namco51") != galaga->devices.end());
        const MachineRoms::Machine *ctsttape = m_fixture.roms.find("ctsttape");
        // More than one BIOS set is listed for this machine.
        QCOMPARE(ctsttape->biosSets.size() > 1, true);
        // MAME's order (its -listroms), not -listxml's, where BIOS files come first.
        QCOMPARE(ctsttape->files.back().name, QByteArray("testtape.cas"));
        // The file reads back as itself.
        MachineRoms again;
        // Writing the machine list as text, parsing it and writing it again must give the same
        // text.
        QVERIFY(again.parse(m_fixture.roms.toText()));
        QCOMPARE(again.toText(), m_fixture.roms.toText());
    }

    void audit_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<RomAudit::Verdict>("verdict");
        QTest::addColumn<QByteArray>("line");   // a line the report must hold
        QTest::addColumn<bool>("likeMame");     // compared with the real MAME too
        using V = RomAudit::Verdict;
        // likeMame defaults to true; rows that pass false are skipped in the MAME comparison only.
        const auto row = [](const char *tag, const char *machine, const QStringList &layout, V v, const char *line,
                            bool likeMame = true) {
            QTest::newRow(tag) << QString::fromLatin1(machine) << layout << v << QByteArray(line) << likeMame;
        };
        row("good split", "pacman", {"zip:puckman:all", "zip:pacman:own"}, V::Good, "romset pacman [puckman] is good\n");
        row("good non-merged", "pacman", {"zip:pacman:all"}, V::Good, "romset pacman [puckman] is good\n");
        row("good merged", "pacman", {"zip:puckman:merged"}, V::Good, "romset pacman [puckman] is good\n");
        row("good directory", "pacman", {"dir:pacman:all"}, V::Good, "romset pacman [puckman] is good\n");
        row("missing file", "pacman", {"zip:pacman:all", "drop:pacman:pacman.6e"}, V::Bad,
            "pacman      : pacman.6e (4096 bytes) - NOT FOUND\n");
        row("wrong length", "pacman", {"zip:pacman:all", "short:pacman:pacman.6e"}, V::Bad,
            "pacman      : pacman.6e (4096 bytes) - INCORRECT LENGTH: 100 bytes\n");
        row("wrong checksum", "pacman", {"dir:pacman:all", "bad:pacman:pacman.6f"}, V::Bad,
            "pacman      : pacman.6f (4096 bytes) - INCORRECT CHECKSUM:\nEXPECTED: CRC(");
        // Only the clone's unshared files are present, so the files that come from the parent are
        // reported with the parent's name in brackets.
        row("clone without parent", "pacman", {"zip:pacman:own"}, V::Bad,
            "pacman      : 82s123.7f (32 bytes) - NOT FOUND (puckman)\n");
        // The parent's set alone does not make the clone found.
        row("parent only", "pacman", {"zip:puckman:all"}, V::NotFound, "romset \"pacman\" not found!\n");
        row("missing BIOS", "ctsttape", {"zip:ctsttape:own"}, V::Bad, "- NOT FOUND (decocass)\n");
        row("BIOS beside", "ctsttape", {"zip:ctsttape:own", "zip:decocass:all"}, V::Good,
            "romset ctsttape [decocass] is good\n");
        row("BIOS file wrong", "ctsttape", {"zip:ctsttape:all", "short:ctsttape:v1-.5a"}, V::Bad,
            "INCORRECT LENGTH: 100 bytes\n");
        row("missing device", "galaga", {"zip:galaga:all", "zip:namco54:all"}, V::Bad,
            "galaga      : 51xx.bin (1024 bytes) - NOT FOUND (namco51)\n");
        row("devices present", "galaga", {"zip:galaga:all", "dir:namco51:all", "zip:namco54:all"}, V::Good,
            "romset galaga is good\n");
        row("device alone", "galaga", {"zip:namco51:all"}, V::NotFound, "romset \"galaga\" not found!\n");
        row("nodump", "tmc1800", {"zip:tmc1800:all"}, V::BestAvailable, "NOT FOUND - NO GOOD DUMP KNOWN\n");
        row("bad dump", "mmd1", {"zip:mmd1:all"}, V::BestAvailable, "- NEEDS REDUMP\n");
        row("optional absent", "dauphin", {"zip:dauphin:all", "drop:dauphin:reflexes.bin"}, V::BestAvailable,
            "NOT FOUND BUT OPTIONAL\n");
        // The empty layout gives an empty folder, and a machine that needs no files still gets a
        // verdict of its own.
        row("no files needed", "pong", {}, V::NoneNeeded, "romset pong is best available\n");
        // The folder holds every file except the disk, which files() never writes, and the set is
        // still not found.
        row("missing CHD", "bhead2k", {"dir:bhead2k:all"}, V::NotFound, "romset \"bhead2k\" not found!\n");
        row("CHD no image", "bhead2k", {"chd:bhead2k:beachhead2000_5-27-2003:junk"}, V::NotFound,
            "romset \"bhead2k\" not found!\n");
        row("CHD without its map", "bhead2k", {"chd:bhead2k:beachhead2000_5-27-2003:nomap"}, V::NotFound,
            "romset \"bhead2k\" not found!\n");
        // MAME also reads the hunks' data, which these images do not have.
        row("CHD good", "bhead2k", {"chd:bhead2k:beachhead2000_5-27-2003:d4473a7fb9820f2e517a1e0609ec9e12f326fc06"},
            V::Good, "romset bhead2k is good\n", false);
        row("CHD wrong", "bhead2k", {"chd:bhead2k:beachhead2000_5-27-2003:0000000000000000000000000000000000000001"},
            V::Bad, "   FOUND: SHA1(0000000000000000000000000000000000000001)\n", false);
        // The text file named pacman.zip is not taken as the clone's set, even though its parent
        // is complete.
        row("not a zip", "pacman", {"raw:pacman.zip:this is no archive", "zip:puckman:all"}, V::NotFound,
            "romset \"pacman\" not found!\n");
        row("empty zip", "galaga", {"emptyzip:galaga"}, V::NotFound, "romset \"galaga\" not found!\n");
    }

    void audit()
    {
        QFETCH(QString, machine);
        QFETCH(QStringList, layout);
        QFETCH(RomAudit::Verdict, verdict);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        QVERIFY(m_fixture.lay(dir.path(), layout));
        RomFolders folders({dir.path()});
        RomAudit audit(m_fixture.roms, folders);
        const int index = m_fixture.roms.indexOf(machine.toUtf8());
        QVERIFY(index >= 0);
        QCOMPARE(audit.machine(index).verdict, verdict);
        const Printed p = report(m_fixture.roms, dir.path(), {machine});
        QVERIFY2((p.out + p.err).contains(line), (p.out + p.err).constData());
        // Bad and NotFound must end with exit code 2; every other verdict ends with 0.
        QCOMPARE(p.exit, verdict == RomAudit::Verdict::Bad || verdict == RomAudit::Verdict::NotFound ? 2 : 0);
    }

    // Every line, the standard error's too, and the exit code, as MAME's own.
    void likeMame_data() { audit_data(); }
    void likeMame()
    {
        QFETCH(QString, machine);
        QFETCH(QStringList, layout);
        QFETCH(bool, likeMame);
        if (!QFile::exists(kMame))
            QSKIP("MAME is not installed");
        if (!likeMame)
            QSKIP("MAME cannot open this image");
        QTemporaryDir dir;
        QVERIFY(m_fixture.lay(dir.path(), layout));
        QProcess mame;
        mame.setWorkingDirectory(dir.path());
        // The same folder is given as the ROM path and as the working directory; the wait fails
        // the test after 60 seconds.
        mame.start(kMame, {QStringLiteral("-verifyroms"), QStringLiteral("-rompath"), dir.path(), machine});
        QVERIFY(mame.waitForFinished(60000));
        const Printed p = report(m_fixture.roms, dir.path(), {machine});
        // Standard output, standard error and the exit code must each match MAME's byte for byte.
        QCOMPARE(p.out, mame.readAllStandardOutput());
        QCOMPARE(p.err, mame.readAllStandardError());
        QCOMPARE(p.exit, mame.exitCode());
    }

    // Several machines and patterns in one run over one folder of many sets.
    void manyLikeMame()
    {
        if (!QFile::exists(kMame))
            QSKIP("MAME is not installed");
        QTemporaryDir dir;
        // One folder mixes cases: a clone with no parent, galaga with a damaged namco51 and no
        // namco54 set, a BIOS set with a file dropped, and sets with bad, missing or optional
        // files.
        QVERIFY(m_fixture.lay(dir.path(), {"zip:pacman:own", "zip:galaga:all", "dir:namco51:all", "bad:namco51:51xx.bin",
                                           "zip:ctsttape:all", "zip:decocass:own", "drop:decocass:v0b-.7e",
                                           "zip:mmd1:all", "zip:tmc1800:all", "zip:dauphin:all"}));
        // "ctst*" checks that a pattern is expanded in the same order and with the same lines as
        // MAME's.
        const QStringList names{QStringLiteral("pacman"), QStringLiteral("puckman"), QStringLiteral("galaga"),
                                QStringLiteral("namco51"), QStringLiteral("ctst*"), QStringLiteral("decocass"),
                                QStringLiteral("mmd1"), QStringLiteral("tmc1800"), QStringLiteral("dauphin"),
                                QStringLiteral("pong")};
        QProcess mame;
        mame.setWorkingDirectory(dir.path());
        mame.start(kMame, QStringList{QStringLiteral("-verifyroms"), QStringLiteral("-rompath"), dir.path()} + names);
        QVERIFY(mame.waitForFinished(60000));
        const Printed p = report(m_fixture.roms, dir.path(), names);
        QCOMPARE(p.out, mame.readAllStandardOutput());
        QCOMPARE(p.err, mame.readAllStandardError());
        QCOMPARE(p.exit, mame.exitCode());
    }

    // A damaged archive is named with its reason, and never read as a set.
    void damagedArchive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The problem is stored as an int, so the enum needs no metatype of its own.
        QTest::addColumn<int>("problem");
        QTest::newRow("text") << QByteArray("this is no archive") << int(ZipCentralDirectory::Problem::NotAZip);
        QTest::newRow("empty file") << QByteArray() << int(ZipCentralDirectory::Problem::NotAZip);
        QByteArray cut;
        {
            QTemporaryDir d;
            const QString p = d.path() + QStringLiteral("/a.zip");
            writeZip(p, {{"a.bin", withCrc(4096, 0x12345678)}});
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            cut = f.readAll();
        }
        // Cutting 30 bytes removes all of the 22-byte end record and part of the central directory
        // before it.
        QTest::newRow("cut short") << cut.left(cut.size() - 30) << int(ZipCentralDirectory::Problem::NotAZip);
        QByteArray wrongCount = cut;
        // With no archive comment, size minus 12 is offset 10 of the end record, the total entry
        // count; it now says 9 while the directory holds one entry.
        wrongCount[wrongCount.size() - 12] = char(9); // the directory's entry count
        QTest::newRow("wrong count") << wrongCount << int(ZipCentralDirectory::Problem::NotAZip);
    }
    void damagedArchive()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        QTemporaryDir dir;
        QFile f(dir.path() + QStringLiteral("/pacman.zip"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        RomFolders folders({dir.path()});
        RomAudit audit(m_fixture.roms, folders);
        QCOMPARE(audit.machine(m_fixture.roms.indexOf("pacman")).verdict, RomAudit::Verdict::NotFound);
        // Exactly one archive is listed as damaged, and its reason is compared with the row's.
        QCOMPARE(folders.badArchives().size(), 1);
        QCOMPARE(int(folders.badArchives().begin()->problem), problem);
    }

    // A second audit reads only what changed: a replaced archive is read again.
    void changedArchiveReadAgain()
    {
        QTemporaryDir dir;
        QVERIFY(m_fixture.lay(dir.path(), {"zip:pacman:all", "short:pacman:pacman.6e"}));
        RomFolders folders({dir.path()});
        const int pacman = m_fixture.roms.indexOf("pacman");
        QCOMPARE(RomAudit(m_fixture.roms, folders).machine(pacman).verdict, RomAudit::Verdict::Bad);
        QFile::remove(dir.path() + QStringLiteral("/pacman.zip"));
        QVERIFY(m_fixture.lay(dir.path(), {"zip:pacman:all"}));
        QFile zip(dir.path() + QStringLiteral("/pacman.zip"));
        QVERIFY(zip.open(QIODevice::ReadWrite));
        // Moving the modification time 5 seconds ahead makes the replaced archive's time differ
        // from the first one's, even when both writes fall in the same second.
        QVERIFY(zip.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        zip.close();
        // Setting the same folder again makes the next audit look at the folder again before it
        // decides.
        folders.setFolders({dir.path()});
        QCOMPARE(RomAudit(m_fixture.roms, folders).machine(pacman).verdict, RomAudit::Verdict::Good);
    }

    void chdHeaders_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("version");
        QTest::newRow("v5") << chdHeader("d4473a7fb9820f2e517a1e0609ec9e12f326fc06") << int(ChdHeader::Problem::None) << 5;
        // A 108-byte v4 header with only the tag, length, version and the hunk size at offset 44
        // filled in.
        QByteArray v4(108, '\0');
        v4.replace(0, 8, "MComprHD");
        qToBigEndian<quint32>(108, v4.data() + 8);
        qToBigEndian<quint32>(4, v4.data() + 12);
        qToBigEndian<quint32>(4096, v4.data() + 44);
        QTest::newRow("v4") << v4 << int(ChdHeader::Problem::None) << 4;
        // Sixty bytes end before the header is complete, and the version is reported as 0.
        QTest::newRow("short") << chdHeader("d4473a7fb9820f2e517a1e0609ec9e12f326fc06").left(60)
                               << int(ChdHeader::Problem::Truncated) << 0;
        // Version 9 is not known, so parsing stops with version still 0.
        QByteArray v9 = chdHeader("00");
        qToBigEndian<quint32>(9, v9.data() + 12);
        QTest::newRow("unknown version") << v9 << int(ChdHeader::Problem::UnknownVersion) << 0;
        QTest::newRow("no tag") << QByteArray("hello") << int(ChdHeader::Problem::NotAChd) << 0;
        // A zero hunk size is damage found after the version has been read, so the version stays
        // 5.
        QByteArray noHunks = chdHeader("d4473a7fb9820f2e517a1e0609ec9e12f326fc06");
        qToBigEndian<quint32>(0, noHunks.data() + 56);
        QTest::newRow("no hunk size") << noHunks << int(ChdHeader::Problem::Damaged) << 5;
    }
    void chdHeaders()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, problem);
        QFETCH(int, version);
        ChdHeader h;
        QCOMPARE(int(ChdHeader::parse(head, h)), problem);
        // A header that fails before its version is read leaves version at 0.
        QCOMPARE(h.version, version);
    }

    // Why a set is bad, in the user's words.
    void reasons_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("text");
        // Language 0 is English, 1 is Spanish and 2 is Asturian, matching the texts in these rows.
        QTest::newRow("parent absent") << QStringList{"zip:pacman:own"} << "pacman" << 0
                                       << "4 of 10 files missing; 4 of them belong to the parent set puckman, which is not present";
        QTest::newRow("parent absent es") << QStringList{"zip:pacman:own"} << "pacman" << 1
                                          << "faltan 4 de 10 archivos; 4 de ellos pertenecen al juego padre puckman, que no está presente";
        QTest::newRow("BIOS absent ast") << QStringList{"zip:ctsttape:own"} << "ctsttape" << 2
                                         << "falten 45 de 47 archivos; precisa la BIOS decocass";
        // The two files missing from galaga are one from each device, and each device is named as
        // not present.
        QTest::newRow("device") << QStringList{"zip:galaga:all"} << "galaga" << 0
                                << "2 of 16 files missing; 1 of them belong to the device namco51, which is not present; "
                                   "1 of them belong to the device namco54, which is not present";
        QTest::newRow("good") << QStringList{"zip:pacman:all"} << "pacman" << 0 << "all 10 files good";
    }
    void reasons()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, machine);
        QFETCH(int, lang);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(m_fixture.lay(dir.path(), layout));
        RomFolders folders({dir.path()});
        RomAudit audit(m_fixture.roms, folders);
        const RomAudit::Result r = audit.machine(m_fixture.roms.indexOf(machine.toUtf8()));
        // The verdict's details are first reduced by summarize, then turned into the sentence for
        // that language.
        QCOMPARE(AuditTexts::reasons(lang, audit.summarize(r)), text);
    }

    void patterns_data()
    {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("match");
        QTest::newRow("same") << QByteArray("pacman") << QByteArray("pacman") << true;
        // A pattern matches names case-insensitively, and must cover the whole name, as the
        // "other" and "longer" rows show.
        QTest::newRow("case") << QByteArray("PacMan") << QByteArray("pacman") << true;
        QTest::newRow("star") << QByteArray("pac*") << QByteArray("pacman") << true;
        QTest::newRow("question") << QByteArray("namco5?") << QByteArray("namco51") << true;
        QTest::newRow("star middle") << QByteArray("p*n") << QByteArray("pacman") << true;
        QTest::newRow("other") << QByteArray("pac") << QByteArray("pacman") << false;
        QTest::newRow("star first") << QByteArray("*tape") << QByteArray("pacman") << true;
        // "?" stands for exactly one character, so one extra character fails to match.
        QTest::newRow("question short") << QByteArray("namco5?") << QByteArray("namco512") << false;
        QTest::newRow("longer") << QByteArray("pacmans") << QByteArray("pacman") << false;
    }
    void patterns()
    {
        QFETCH(QByteArray, pattern);
        QFETCH(QByteArray, name);
        QFETCH(bool, match);
        QCOMPARE(AuditReport::matches(pattern, name), match);
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestRomAudit)
#include "tst_romaudit.moc"
