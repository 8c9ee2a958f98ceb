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
    struct Ranura {
        quint32 at = 0;
        quint16 size = 0;
        quint8 flags = 0;
        bool usada = false;
    };
    struct Raro {
        qint64 orden; // where the name was in the text: the first one wins
        quint8 flags;
    };
    static std::vector<Ranura> tabla(qsizetype entradas);
    qsizetype busca(const std::vector<Ranura> &t, const char *base, QByteArrayView name) const;
    void pon(QByteArrayView name, quint32 at, quint8 flags);

    const char *m_base = nullptr; // start()'s bytes, then m_nombres
    std::vector<Ranura> m_tabla;  // open addressing, a power of two long
    qsizetype m_usadas = 0;
    QByteArray m_nombres;         // the names kept
    QHash<QString, Raro> m_raros; // names that are no plain ASCII (or too long), as text
};
