#pragma once

#include "tJuego.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The game table: records 1 to kMaxGames, addressed by a 1-based index.
// Records above the catalogue count keep whatever they last held. Lists in
// the classic layout fill at most kMaxClassic of them; a current MAME lists
// some 45,000 machines.
//
// Memory is taken in blocks as records are written, never given back: a
// record that was never written reads as a fresh one. Blocks never move, so
// a reference to a record stays valid while the table grows. A load that
// knows its count takes the room for all of it at once (reserve).
//
// Short names are looked up through an index that gives the lowest record
// holding a name, so a look-up is the first match of a scan: a table of
// record numbers in open addressing (the names are read from the records),
// and the further holders of the few names held more than once apart.
// The empty name, held by every fresh record, is not indexed and is scanned. The
// index follows every change made through setIdent(), assign() and clear();
// code that writes sIdent directly through operator[] must call reindex(),
// which leaves the index to be built again at the next look-up.
class GameCatalogue
{
public:
    static constexpr int kMaxGames = 100000;
    static constexpr int kMaxClassic = 5000;

    GameCatalogue();
    GameCatalogue(const GameCatalogue &other);
    GameCatalogue &operator=(const GameCatalogue &other);
    GameCatalogue(GameCatalogue &&) noexcept = default;
    GameCatalogue &operator=(GameCatalogue &&) noexcept = default;

    tJuego &operator[](int i)
    {
        if (i >= m_size)
            grow(i);
        return m_blocks[size_t(i / kBlockSize)][i % kBlockSize];
    }
    const tJuego &operator[](int i) const
    {
        return i < m_size ? m_blocks[size_t(i / kBlockSize)][i % kBlockSize] : blankGame();
    }

    // Room for records 0 to n - 1, taken in one piece, and for n names in
    // the index.
    void reserve(int n);

    void setIdent(int i, const QString &ident);
    void assign(int i, const tJuego &game);
    void clear(); // every record fresh

    // Lowest record (1..kMaxGames) whose short name equals ident exactly, or 0.
    int firstWith(const QString &ident) const;
    void reindex();

    // Records held in memory (0 up to this, exclusive); the rest are fresh.
    int inMemory() const { return m_size; }

private:
    static constexpr int kBlockSize = 256;
    static const tJuego &blankGame();
    void grow(int i);
    void append(int blocks);
    void forget(int i);
    void remember(int i) const;
    void buildIndex() const;
    // The slot of ident in the table: where it is, or the free one where it would go.
    size_t slot(QStringView ident) const;
    void clearAll(size_t k);
    void resize(size_t slotTable) const;
    int lastRecord() const; // highest record held, within kMaxGames

    // Records made in memory of their own, destroyed with it.
    struct Release {
        size_t n = 0;
        void operator()(tJuego *p) const;
    };
    std::vector<tJuego *> m_blocks;                        // kBlockSize records each
    std::vector<std::unique_ptr<tJuego[], Release>> m_memory; // one or more blocks each
    int m_size = 0;
    // The index, built on demand by a const look-up.
    mutable std::vector<qint32> m_slots;              // 0: free
    mutable qsizetype m_used = 0;
    mutable QHash<QString, std::vector<qint32>> m_others; // ascending, past the one in the table
    // reindex() was asked for: the index is built at the next look-up, and
    // changes made before then need not follow it.
    mutable bool m_pending = false;
    mutable bool m_scanned = false; // a look-up scanned the records meanwhile
};
