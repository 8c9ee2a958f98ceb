/*
 * Stores tJuego records in blocks of kBlockSize taken from HugePages, and indexes them by sIdent.
 * The index is a power-of-two table of record numbers with linear probing, where 0 marks a free
 * slot. Each name's slot holds its lowest record, and higher records with the same name wait in
 * m_others, sorted. setIdent() and assign() keep the index current through forget() and then
 * remember(). reindex() drops the index, and firstWith() rebuilds it lazily after one plain scan.
 */
#include "GameCatalogue.h"

#include "HugePages.h"

#include <algorithm>
#include <bit>
#include <memory>

GameCatalogue::GameCatalogue() = default;

GameCatalogue::GameCatalogue(const GameCatalogue &other)
    : m_slots(other.m_slots), m_used(other.m_used), m_others(other.m_others), m_pending(other.m_pending),
      m_scanned(other.m_scanned)
{
    // Allocates as many blocks afresh and copies each whole block. The index tables were copied
    // above, since record numbers stay the same.
    append(int(other.m_blocks.size()));
    for (size_t b = 0; b < m_blocks.size(); ++b)
        std::copy(other.m_blocks[b], other.m_blocks[b] + kBlockSize, m_blocks[b]);
}

GameCatalogue &GameCatalogue::operator=(const GameCatalogue &other)
{
    if (this != &other) {
        // The copy is made before *this is touched, so a failing allocation leaves this catalogue
        // as it was.
        GameCatalogue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

const tJuego &GameCatalogue::blankGame()
{
    static const tJuego freshGame;
    return freshGame;
}

void GameCatalogue::append(int blocks)
{
    if (blocks <= 0)
        return;
    // One allocation serves all the new blocks: 3 blocks are 3 * kBlockSize records,
    // value-constructed here and freed together by Release.
    const size_t n = size_t(blocks) * kBlockSize;
    tJuego *p = static_cast<tJuego *>(HugePages::take(n * sizeof(tJuego)));
    std::uninitialized_value_construct_n(p, n);
    std::unique_ptr<tJuego[], Release> memoryUse(p, Release{n});
    m_memory.push_back(std::move(memoryUse));
    for (int b = 0; b < blocks; ++b)
        m_blocks.push_back(m_memory.back().get() + size_t(b) * kBlockSize);
    m_size += blocks * kBlockSize;
}

void GameCatalogue::Release::operator()(tJuego *p) const
{
    std::destroy_n(p, n);
    HugePages::releasePages(p, n * sizeof(tJuego));
}

void GameCatalogue::grow(int i)
{
    // For m_size 0 and i equal to kBlockSize, the result is 0 / kBlockSize + 1... correction:
    // (kBlockSize - 0) / kBlockSize + 1 = 2 blocks, so indexes up to 2 * kBlockSize - 1 exist.
    append((i - m_size) / kBlockSize + 1);
}

void GameCatalogue::reserve(int n)
{
    // Covers indexes up to n - 1: n = m_size + 1 adds exactly one block.
    if (n > m_size)
        append((n - 1 - m_size) / kBlockSize + 1);
    // At least 64 slots and a power of two: n = 100 gives bit_ceil(202) = 256. While the index is
    // pending it is left for buildIndex() to size.
    const size_t slotTable = std::bit_ceil(std::max<size_t>(64, size_t(qMax(n, 0)) * 2 + 2));
    if (!m_pending && m_slots.size() < slotTable)
        resize(slotTable);
}

int GameCatalogue::lastRecord() const
{
    // Clamped so that loops from 1 stop at kMaxGames even when more records are held.
    return std::clamp(m_size - 1, 0, kMaxGames);
}

namespace {

size_t hashOf(QStringView s)
{
    return qHash(s, 0);
}

} // namespace

size_t GameCatalogue::slot(QStringView ident) const
{
    const size_t mask = m_slots.size() - 1;
    // Probes from the name's hash until it reaches that name's slot or a free one. The half-full
    // rule in remember() keeps free slots, so the loop ends.
    for (size_t k = hashOf(ident) & mask;; k = (k + 1) & mask) {
        const qint32 r = m_slots[k];
        if (r == 0 || (*this)[r].sIdent == ident)
            return k;
    }
}

void GameCatalogue::resize(size_t slotTable) const
{
    // Rehashes every held record number into a zeroed table of the new size.
    std::vector<qint32> oldSlots(slotTable, 0);
    oldSlots.swap(m_slots);
    for (const qint32 r : oldSlots)
        if (r != 0)
            m_slots[slot((*this)[r].sIdent)] = r;
}

// Frees slot k; the entries after it that would no longer be reached move
// back, so that no look-up meets a gap before its name.
void GameCatalogue::clearAll(size_t k)
{
    const size_t mask = m_slots.size() - 1;
    for (size_t j = (k + 1) & mask; m_slots[j] != 0; j = (j + 1) & mask) {
        const size_t home = hashOf((*this)[m_slots[j]].sIdent) & mask;
        // Stays when its own slot lies cyclically in (k, j].
        const bool stays = k < j ? (home > k && home <= j) : (home > k || home <= j);
        if (!stays) {
            m_slots[k] = m_slots[j];
            k = j;
        }
    }
    m_slots[k] = 0;
    --m_used;
}

void GameCatalogue::forget(int i)
{
    if (i <= 0 || m_slots.empty())
        return;
    const QString &old = (*this)[i].sIdent;
    if (old.isEmpty())
        return;
    const size_t k = slot(old);
    const qint32 r = m_slots[k];
    // A name that was never remembered leaves nothing to undo.
    if (r == 0)
        return;
    auto it = m_others.find(old);
    if (r == i) {
        if (it == m_others.end()) {
            clearAll(k);
            return;
        }
        // Record i was the name's lowest; the next lowest record from m_others takes over the
        // slot.
        m_slots[k] = it->front();
        it->erase(it->begin());
    } else if (it != m_others.end()) {
        const auto pos = std::lower_bound(it->begin(), it->end(), i);
        if (pos != it->end() && *pos == i)
            it->erase(pos);
    }
    // An empty list is dropped, because forget() treats any list it finds as holding a record to
    // promote.
    if (it != m_others.end() && it->empty())
        m_others.erase(it);
}

void GameCatalogue::remember(int i) const
{
    if (i <= 0)
        return;
    const QString &freshGame = (*this)[i].sIdent;
    if (freshGame.isEmpty())
        return;
    // At most half full: probes stay short.
    if (size_t(m_used + 1) * 2 > m_slots.size())
        resize(std::max<size_t>(64, m_slots.size() * 2));
    const size_t k = slot(freshGame);
    qint32 other = i;
    if (m_slots[k] == 0) {
        m_slots[k] = i;
        ++m_used;
        return;
    }
    // Remembering a record again changes nothing: here when it holds the slot, below when it is
    // already listed.
    if (m_slots[k] == i)
        return;
    // The lowest record keeps the slot: remembering 5 where 9 sits puts 5 in the slot and 9 in
    // m_others.
    if (i < m_slots[k])
        std::swap(other, m_slots[k]);
    std::vector<qint32> &v = m_others[freshGame];
    const auto pos = std::lower_bound(v.begin(), v.end(), other);
    if (pos == v.end() || *pos != other)
        v.insert(pos, other);
}

void GameCatalogue::setIdent(int i, const QString &ident)
{
    tJuego &j = (*this)[i];
    if (j.sIdent == ident)
        return;
    // While pending there is no index to update; buildIndex() will read the new name.
    if (m_pending) {
        j.sIdent = ident;
        return;
    }
    forget(i);
    j.sIdent = ident;
    remember(i);
}

void GameCatalogue::assign(int i, const tJuego &game)
{
    if (m_pending) {
        (*this)[i] = game;
        return;
    }
    forget(i);
    (*this)[i] = game;
    remember(i);
}

void GameCatalogue::clear()
{
    for (tJuego *b : m_blocks)
        std::fill(b, b + kBlockSize, tJuego{});
    m_slots.clear();
    m_used = 0;
    m_others.clear();
    m_pending = false; // fresh records have no name to index
}

int GameCatalogue::firstWith(const QString &ident) const
{
    if (ident.isEmpty()) {
        const int to = lastRecord();
        for (int i = 1; i <= to; ++i)
            if ((*this)[i].sIdent.isEmpty())
                return i;
        // Every record held has a name: the first one not held is fresh.
        return to < kMaxGames ? to + 1 : 0;
    }
    if (m_pending) {
        // The one look-up that a start makes before its window shows (the
        // current game's parent) scans the records; a second one builds the
        // index.
        if (!m_scanned) {
            m_scanned = true;
            const int to = lastRecord();
            for (int i = 1; i <= to; ++i)
                if ((*this)[i].sIdent == ident)
                    return i;
            return 0;
        }
        buildIndex();
    }
    // An empty table finds nothing; otherwise the slot holds the name's lowest record, or 0 when
    // the name is absent.
    return m_slots.empty() ? 0 : m_slots[slot(ident)];
}

void GameCatalogue::reindex()
{
    // Built at the second look-up (firstWith): a start, which looks up at
    // most one name before its window shows, does not wait for it.
    m_slots.clear();
    m_used = 0;
    m_others.clear();
    m_pending = true;
    m_scanned = false;
}

void GameCatalogue::buildIndex() const
{
    m_pending = false;
    const int to = lastRecord();
    // Sized from lastRecord() by the same rule as reserve(), so remember() seldom needs to grow
    // the table.
    m_slots.assign(std::bit_ceil(std::max<size_t>(64, size_t(to) * 2 + 2)), 0);
    m_used = 0;
    m_others.clear();
    // Goes in record order, so each slot ends up holding its name's lowest record and each list
    // fills in ascending order.
    for (int i = 1; i <= to; ++i)
        remember(i);
}
