#include "GameCatalogue.h"

#include <algorithm>

GameCatalogue::GameCatalogue() : m_juegos(kMaxJuegos + 1)
{
    reindex();
}

void GameCatalogue::forget(int i)
{
    const QString &viejo = m_juegos[static_cast<size_t>(i)].sIdent;
    if (viejo.isEmpty())
        return;
    auto it = m_indice.find(viejo);
    if (it == m_indice.end())
        return;
    auto &v = it.value();
    auto pos = std::lower_bound(v.begin(), v.end(), i);
    if (pos != v.end() && *pos == i)
        v.erase(pos);
    if (v.isEmpty())
        m_indice.erase(it);
}

void GameCatalogue::remember(int i)
{
    const QString &nuevo = m_juegos[static_cast<size_t>(i)].sIdent;
    if (nuevo.isEmpty())
        return;
    auto &v = m_indice[nuevo];
    auto pos = std::lower_bound(v.begin(), v.end(), i);
    if (pos == v.end() || *pos != i)
        v.insert(pos, i);
}

void GameCatalogue::setIdent(int i, const QString &ident)
{
    tJuego &j = m_juegos[static_cast<size_t>(i)];
    if (j.sIdent == ident)
        return;
    forget(i);
    j.sIdent = ident;
    remember(i);
}

void GameCatalogue::assign(int i, const tJuego &juego)
{
    forget(i);
    m_juegos[static_cast<size_t>(i)] = juego;
    remember(i);
}

void GameCatalogue::clear()
{
    std::fill(m_juegos.begin(), m_juegos.end(), tJuego{});
    m_indice.clear();
}

int GameCatalogue::primeroCon(const QString &ident) const
{
    if (ident.isEmpty()) {
        for (int i = 1; i <= kMaxJuegos; ++i)
            if (m_juegos[static_cast<size_t>(i)].sIdent.isEmpty())
                return i;
        return 0;
    }
    auto it = m_indice.constFind(ident);
    return it == m_indice.cend() ? 0 : it.value().front();
}

void GameCatalogue::reindex()
{
    m_indice.clear();
    for (int i = 1; i <= kMaxJuegos; ++i)
        remember(i);
}
