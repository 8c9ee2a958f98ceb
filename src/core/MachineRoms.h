#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

// The files each machine of a current MAME needs, as its -listxml says: its
// ROM and disk entries (name, size, CRC-32, SHA-1, merge name, dump status,
// optional), its parent (romof, cloneof), its BIOS sets and the devices it is
// built from, in MAME's order. The ROM audit works from it. It is kept in
// "listroms.txt" beside the machine details (docs/file-formats.md): written
// whole or not at all, read as bytes and parsed when first asked for.
//
// Names are kept as MAME's bytes (UTF-8): there are half a million entries.
class MachineRoms
{
public:
    static constexpr const char *kFileName = "listroms.txt";

    enum class Dump : quint8 { Good, BadDump, NoDump };

    struct File {
        QByteArray name;
        QByteArray merge; // the name in the parent set, when it is shared
        QByteArray bios;  // the BIOS set this file belongs to, when one
        quint64 size = 0;  // 0 for a disk
        quint32 crc = 0;
        bool hasCrc = false;
        bool hasSha1 = false;
        bool optional = false;
        bool disk = false;
        Dump dump = Dump::Good;
        std::array<quint8, 20> sha1{};
    };

    struct Machine {
        QByteArray name;
        QByteArray romof;   // the set whose files this one may take (parent or BIOS)
        QByteArray cloneof; // the parent, a BIOS excluded
        bool isBios = false;
        bool isDevice = false;
        std::vector<File> files;
        std::vector<QByteArray> biosSets; // the default one first
        std::vector<QByteArray> devices;  // every device of the machine, in MAME's order, repeats kept
    };

    bool isEmpty() const { settle(); return m_machines.empty(); }
    qsizetype size() const { settle(); return qsizetype(m_machines.size()); }
    const Machine &at(qsizetype i) const { settle(); return m_machines[size_t(i)]; }
    int indexOf(QByteArrayView name) const;
    const Machine *find(QByteArrayView name) const;
    void clear();
    // A machine's files, to be put in MAME's order (RomOrder).
    std::vector<File> &filesOf(qsizetype i) { settle(); return m_machines[size_t(i)].files; }
    // A machine given twice keeps its first entry; a name that could not be
    // written back as itself (tab, CR, LF, blank) is left out.
    void add(Machine m);

    QByteArray toText() const;
    // False (and an empty table) for a text that is not such a file.
    bool parse(const QByteArray &text);
    // Checks the heading and keeps the text for a later parse.
    bool read(const QString &path, QString *error = nullptr);
    // Whole or not at all: through a temporary file and a rename.
    bool write(const QString &path, QString *error = nullptr) const;

    static QByteArray heading();
    // "CRC(xxxxxxxx) SHA1(...)" and the dump flags, as MAME writes a file's hashes.
    static QByteArray hashText(const File &f);

private:
    void settle() const;

    QByteArray m_unparsed;
    std::vector<Machine> m_machines;
    QHash<QByteArray, int> m_index;
};
