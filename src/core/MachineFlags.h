#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// The flags of a details file's machines by short name, for the questions an
// import and a ROM search ask of every machine (is it a game, does it need
// ROM files), without a text of its own per machine: the names stay bytes.
//
// Filled while the file's bytes are at hand (the table points into them),
// then keep() copies the names of the machines that carry one of the flags
// asked for and lets the bytes go: a machine missing from the table has
// none. A name given twice keeps its first flags; a name is the UTF-8 text
// of its bytes, so one that is no plain ASCII is kept as that text.
class MachineFlags
{
public:
    // Empties the table; the bytes must stay valid until keep(). False (and
    // nothing kept) for a text too long for the table's offsets.
    bool start(QByteArrayView bytes);
    // The machine whose name is bytes [at, at + size) of start()'s text.
    void add(qsizetype at, qsizetype size, quint8 flags);
    // Only the machines with one of `flags` remain; start()'s bytes may go.
    void keep(quint8 flags);
    quint8 flags(QStringView name) const;

private:
    struct Slot {
        quint32 at = 0;
        quint16 size = 0;
        quint8 flags = 0;
        bool used = false;
    };
    struct Unusual {
        qint64 order; // where the name was in the text: the first one wins
        quint8 flags;
    };
    static std::vector<Slot> table(qsizetype entries);
    qsizetype find(const std::vector<Slot> &t, const char *baseName, QByteArrayView name) const;
    void storeFlags(QByteArrayView name, quint32 at, quint8 flags);

    const char *m_base = nullptr; // start()'s bytes, then m_nameBytes
    std::vector<Slot> m_table;  // open addressing, a power of two long
    qsizetype m_used = 0;
    QByteArray m_nameBytes;         // the names kept
    QHash<QString, Unusual> m_unusual; // names that are no plain ASCII (or too long), as text
};
