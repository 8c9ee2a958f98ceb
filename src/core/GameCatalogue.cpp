#include "GameCatalogue.h"

#include <algorithm>
#include <memory>

GameCatalogue::GameCatalogue() = default;

GameCatalogue::GameCatalogue(const GameCatalogue &other)
    : m_index(other.m_index), m_pending(other.m_pending)
{
    append(int(other.m_blocks.size()));
    for (size_t b = 0; b < m_blocks.size(); ++b)
        std::copy(other.m_blocks[b], other.m_blocks[b] + kBlockSize, m_blocks[b]);
}

GameCatalogue &GameCatalogue::operator=(const GameCatalogue &other)
{
    if (this != &other) {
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
    const size_t n = size_t(blocks) * kBlockSize;
    m_memory.push_back(std::make_unique<tJuego[]>(n));
    for (int b = 0; b < blocks; ++b)
        m_blocks.push_back(m_memory.back().get() + size_t(b) * kBlockSize);
    m_size += blocks * kBlockSize;
}

void GameCatalogue::grow(int i)
{
    append((i - m_size) / kBlockSize + 1);
}

void GameCatalogue::reserve(int n)
{
    if (n > m_size)
        append((n - 1 - m_size) / kBlockSize + 1);
    if (!m_pending)
        m_index.reserve(qMax(n, 0));
}

int GameCatalogue::lastRecord() const
{
    return std::clamp(m_size - 1, 0, kMaxGames);
}

void GameCatalogue::forget(int i)
{
    if (i <= 0)
        return;
    const QString &old = (*this)[i].sIdent;
    if (old.isEmpty())
        return;
    auto it = m_index.find(old);
    if (it == m_index.end())
        return;
    const auto pos = std::lower_bound(it->begin(), it->end(), i);
    if (pos != it->end() && *pos == i)
        it->erase(pos);
    if (it->empty())
        m_index.erase(it);
}

void GameCatalogue::remember(int i) const
{
    if (i <= 0)
        return;
    const QString &name = (*this)[i].sIdent;
    if (name.isEmpty())
        return;
    std::vector<qint32> &v = m_index[name];
    const auto pos = std::lower_bound(v.begin(), v.end(), i);
    if (pos == v.end() || *pos != i)
        v.insert(pos, i);
}

void GameCatalogue::setIdent(int i, const QString &ident)
{
    tJuego &j = (*this)[i];
    if (j.sIdent == ident)
        return;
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
    m_index.clear();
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
    if (m_pending)
        buildIndex();
    const auto it = m_index.constFind(ident);
    return it == m_index.cend() ? 0 : it->front();
}

void GameCatalogue::reindex()
{
    m_index.clear();
    m_pending = true;
}

void GameCatalogue::buildIndex() const
{
    m_pending = false;
    const int to = lastRecord();
    m_index.clear();
    m_index.reserve(to);
    for (int i = 1; i <= to; ++i)
        remember(i);
}
