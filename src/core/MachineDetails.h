#pragma once

#include "MachineFlags.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

// What a current MAME says about each machine it knows beyond its name:
// year, manufacturer, the driver's status, and whether the machine is a
// device, a BIOS set, mechanical, runnable, or needs no ROM files at all.
// Kept in the start directory as "listinfo.txt" (UTF-8, CR LF, one line per
// machine in MAME's order: short name, year, manufacturer, status, flags,
// separated by tabs, under a heading line), so that a start reads it
// instead of asking MAME again.
//
// A file read is parsed when the table is first needed whole (the search):
// the first few machines asked for before that are looked up in the file
// line by line, so that a start that shows one game's details reads no more
// than that; whether machines are games or need ROM files (an import, a ROM
// search) is answered from a scan of the file's flags alone.
class MachineDetails
{
public:
    static constexpr const char *kFileName = "listinfo.txt";

    enum Flag : quint8 {
        Device = 1,      // "d": part of other machines, cannot be played
        Bios = 2,        // "b": a BIOS set
        Mechanical = 4,  // "m"
        NotRunnable = 8, // "x"
        NoRoms = 16,     // "n": neither ROM nor disk images needed
    };

    struct Machine {
        QString year;
        QString manufacturer;
        QString status; // the driver's status word ("good", "imperfect", ...)
        quint8 flags = 0;
        bool is(Flag f) const { return (flags & f) != 0; }
    };

    bool isEmpty() const { return m_names.empty() && m_file.isEmpty(); }
    qsizetype size() const;
    void clear();
    // A name given twice keeps its first entry.
    // A name that a details or traits file writes back as itself: not empty,
    // no tab or line end, no BOM at its start.
    static bool storableName(const QString &name);
    // A name that is not storable is left out.
    void add(const QString &name, const Machine &m);

    // The machine of a short name (exact case), or null. It stays valid
    // until the table is cleared or replaced.
    const Machine *find(const QString &name) const;
    // Machines that are no games: devices, BIOS sets, and what MAME cannot run.
    bool leftOut(QStringView name) const;
    bool leftOut(const QString &name) const { return leftOut(QStringView(name)); }
    // A machine that runs without any ROM or disk image.
    bool needsNoRoms(QStringView name) const;
    bool needsNoRoms(const QString &name) const { return needsNoRoms(QStringView(name)); }

    // The file's contents, and back. parse gives false (and an empty table)
    // for a text that is not such a file.
    QByteArray toText() const;
    bool parse(const QByteArray &text);

    // False when the file cannot be read or is not a details file; error says why.
    // Only the file's first lines are read here.
    bool read(const QString &path, QString *error = nullptr);
    // Through a temporary file and a rename; false (old file kept) on any failure.
    bool write(const QString &path, QString *error = nullptr) const;

    static QByteArray heading();

private:
    // The machines of a file read, looked up one by one before it is parsed.
    static constexpr size_t kOrphans = 8;
    using Orphan = std::pair<QString, std::optional<Machine>>;

    // The table is the file's contents, parsed when first needed: these
    // fill it from const members.
    void insertMachine(const QString &name, const Machine &m) const;
    bool readDocument(const QByteArray &text) const;
    void load() const;
    std::optional<Machine> findInFile(const QString &name) const;
    quint8 flagsOf(QStringView name) const;
    bool mark() const;

    // The file read and not parsed yet, and what was looked up in it.
    mutable QString m_file;
    mutable std::deque<Orphan> m_orphans;
    // The flags of the file read, scanned when first asked for.
    mutable std::optional<MachineFlags> m_marks;
    mutable std::vector<QString> m_names; // MAME's order
    mutable std::vector<Machine> m_machines;
    mutable QHash<QString, int> m_index;
};
