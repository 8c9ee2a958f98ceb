#include "GameCatalogue.h"

#include "HugePages.h"

#include <algorithm>
#include <memory>

GameCatalogue::GameCatalogue() = default;

GameCatalogue::GameCatalogue(const GameCatalogue &otro) : m_indice(otro.m_indice)
{
    agrega(int(otro.m_bloques.size()));
    for (size_t b = 0; b < m_bloques.size(); ++b)
        std::copy(otro.m_bloques[b], otro.m_bloques[b] + kBloque, m_bloques[b]);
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

void GameCatalogue::agrega(int bloques)
{
    if (bloques <= 0)
        return;
    const size_t n = size_t(bloques) * kBloque;
    tJuego *p = static_cast<tJuego *>(HugePages::toma(n * sizeof(tJuego)));
    std::uninitialized_value_construct_n(p, n);
    std::unique_ptr<tJuego[], Libera> memoria(p, Libera{n});
    m_memoria.push_back(std::move(memoria));
    for (int b = 0; b < bloques; ++b)
        m_bloques.push_back(m_memoria.back().get() + size_t(b) * kBloque);
    m_tam += bloques * kBloque;
}

void GameCatalogue::Libera::operator()(tJuego *p) const
{
    std::destroy_n(p, n);
    HugePages::devuelve(p, n * sizeof(tJuego));
}

void GameCatalogue::crece(int i)
{
    agrega((i - m_tam) / kBloque + 1);
}

void GameCatalogue::reserva(int n)
{
    if (n > m_tam)
        agrega((n - 1 - m_tam) / kBloque + 1);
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

void GameCatalogue::remember(int i)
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
    forget(i);
    j.sIdent = ident;
    remember(i);
}

void GameCatalogue::assign(int i, const tJuego &juego)
{
    forget(i);
    (*this)[i] = juego;
    remember(i);
}

void GameCatalogue::clear()
{
    for (tJuego *b : m_bloques)
        std::fill(b, b + kBloque, tJuego{});
    m_indice.clear();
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
    auto it = m_indice.constFind(ident);
    return it == m_indice.cend() ? 0 : it.value().front();
}

void GameCatalogue::reindex()
{
    m_indice.clear();
    const int hasta = ultimo();
    m_indice.reserve(hasta);
    for (int i = 1; i <= hasta; ++i)
        remember(i);
}
