#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

// What a current MAME says about each machine it knows beyond its name:
// year, manufacturer, the driver's status, and whether the machine is a
// device, a BIOS set, mechanical, runnable, or needs no ROM files at all.
// Kept in the start directory as "listinfo.txt" (UTF-8, CR LF, one line per
// machine in MAME's order: short name, year, manufacturer, status, flags,
// separated by tabs, under a heading line), so that a start reads it
// instead of asking MAME again.
class MachineDetails
{
public:
    static constexpr const char *kArchivo = "listinfo.txt";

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

    bool isEmpty() const { return m_names.empty(); }
    qsizetype size() const { return qsizetype(m_names.size()); }
    void clear();
    // A name given twice keeps its first entry.
    void add(const QString &name, const Machine &m);

    // The machine of a short name (exact case), or null.
    const Machine *find(const QString &name) const;
    // Machines that are no games: devices, BIOS sets, and what MAME cannot run.
    bool leftOut(const QString &name) const;
    // A machine that runs without any ROM or disk image.
    bool needsNoRoms(const QString &name) const;

    // The file's contents, and back. parse gives false (and an empty table)
    // for a text that is not such a file.
    QByteArray toText() const;
    bool parse(const QByteArray &text);

    // False when the file cannot be read or is not a details file; error says why.
    bool read(const QString &path, QString *error = nullptr);
    // Through a temporary file and a rename; false (old file kept) on any failure.
    bool write(const QString &path, QString *error = nullptr) const;

    static QByteArray heading();

private:
    std::vector<QString> m_names; // MAME's order
    std::vector<Machine> m_machines;
    QHash<QString, int> m_index;
};
