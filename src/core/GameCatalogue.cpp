#include "GameCatalogue.h"

#include <algorithm>

GameCatalogue::GameCatalogue() = default;

GameCatalogue::GameCatalogue(const GameCatalogue &otro)
    : m_tam(otro.m_tam), m_indice(otro.m_indice), m_pendiente(otro.m_pendiente),
      m_escaneado(otro.m_escaneado)
{
    m_bloques.reserve(otro.m_bloques.size());
    for (const auto &b : otro.m_bloques) {
        m_bloques.push_back(std::make_unique<tJuego[]>(kBloque));
        std::copy(b.get(), b.get() + kBloque, m_bloques.back().get());
    }
}

GameCatalogue &GameCatalogue::operator=(const GameCatalogue &otro)
{
    if (this != &otro) {
        GameCatalogue copia(otro);
        *this = std::move(copia);
    }
    return *this;
}

const tJuego &GameCatalogue::fresco()
{
    static const tJuego nuevo;
    return nuevo;
}

void GameCatalogue::crece(int i)
{
    while (m_tam <= i) {
        m_bloques.push_back(std::make_unique<tJuego[]>(kBloque));
        m_tam += kBloque;
    }
}

int GameCatalogue::ultimo() const
{
    return std::clamp(m_tam - 1, 0, kMaxJuegos);
}

void GameCatalogue::forget(int i)
{
    const QString &viejo = (*this)[i].sIdent;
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

void GameCatalogue::remember(int i) const
{
    const QString &nuevo = (*this)[i].sIdent;
    if (nuevo.isEmpty())
        return;
    auto &v = m_indice[nuevo];
    auto pos = std::lower_bound(v.begin(), v.end(), i);
    if (pos == v.end() || *pos != i)
        v.insert(pos, i);
}

void GameCatalogue::setIdent(int i, const QString &ident)
{
    tJuego &j = (*this)[i];
    if (j.sIdent == ident)
        return;
    if (m_pendiente) {
        j.sIdent = ident;
        return;
    }
    forget(i);
    j.sIdent = ident;
    remember(i);
}

void GameCatalogue::assign(int i, const tJuego &juego)
{
    if (m_pendiente) {
        (*this)[i] = juego;
        return;
    }
    forget(i);
    (*this)[i] = juego;
    remember(i);
}

void GameCatalogue::clear()
{
    for (auto &b : m_bloques)
        std::fill(b.get(), b.get() + kBloque, tJuego{});
    m_indice.clear();
    m_pendiente = false; // fresh records have no name to index
}

int GameCatalogue::primeroCon(const QString &ident) const
{
    if (ident.isEmpty()) {
        const int hasta = ultimo();
        for (int i = 1; i <= hasta; ++i)
            if ((*this)[i].sIdent.isEmpty())
                return i;
        // Every record held has a name: the first one not held is fresh.
        return hasta < kMaxJuegos ? hasta + 1 : 0;
    }
    if (m_pendiente) {
        // The one look-up that a start makes before its window shows (the
        // current game's parent) scans the records; a second one builds the
        // index.
        if (!m_escaneado) {
            m_escaneado = true;
            const int hasta = ultimo();
            for (int i = 1; i <= hasta; ++i)
                if ((*this)[i].sIdent == ident)
                    return i;
            return 0;
        }
        construyeIndice();
    }
    auto it = m_indice.constFind(ident);
    return it == m_indice.cend() ? 0 : it.value().front();
}

void GameCatalogue::reindex()
{
    // Built at the second look-up (primeroCon): a start, which looks up at
    // most one name before its window shows, does not wait for it.
    m_indice.clear();
    m_pendiente = true;
    m_escaneado = false;
}

void GameCatalogue::construyeIndice() const
{
    m_pendiente = false;
    const int hasta = ultimo();
    m_indice.reserve(hasta);
    for (int i = 1; i <= hasta; ++i)
        remember(i);
}
