#include "GameCatalogue.h"

#include "HugePages.h"

#include <algorithm>
#include <bit>
#include <memory>

GameCatalogue::GameCatalogue() = default;

GameCatalogue::GameCatalogue(const GameCatalogue &otro)
    : m_ranuras(otro.m_ranuras), m_usadas(otro.m_usadas), m_otros(otro.m_otros), m_pendiente(otro.m_pendiente),
      m_escaneado(otro.m_escaneado)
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
    const size_t ranuras = std::bit_ceil(std::max<size_t>(64, size_t(qMax(n, 0)) * 2 + 2));
    if (!m_pendiente && m_ranuras.size() < ranuras)
        dimensiona(ranuras);
}

int GameCatalogue::ultimo() const
{
    return std::clamp(m_tam - 1, 0, kMaxJuegos);
}

namespace {

size_t hashDe(QStringView s)
{
    return qHash(s, 0);
}

} // namespace

size_t GameCatalogue::ranura(QStringView ident) const
{
    const size_t mascara = m_ranuras.size() - 1;
    for (size_t k = hashDe(ident) & mascara;; k = (k + 1) & mascara) {
        const qint32 r = m_ranuras[k];
        if (r == 0 || (*this)[r].sIdent == ident)
            return k;
    }
}

void GameCatalogue::dimensiona(size_t ranuras) const
{
    std::vector<qint32> viejas(ranuras, 0);
    viejas.swap(m_ranuras);
    for (const qint32 r : viejas)
        if (r != 0)
            m_ranuras[ranura((*this)[r].sIdent)] = r;
}

// Frees slot k; the entries after it that would no longer be reached move
// back, so that no look-up meets a gap before its name.
void GameCatalogue::vacia(size_t k)
{
    const size_t mascara = m_ranuras.size() - 1;
    for (size_t j = (k + 1) & mascara; m_ranuras[j] != 0; j = (j + 1) & mascara) {
        const size_t propia = hashDe((*this)[m_ranuras[j]].sIdent) & mascara;
        // Stays when its own slot lies cyclically in (k, j].
        const bool queda = k < j ? (propia > k && propia <= j) : (propia > k || propia <= j);
        if (!queda) {
            m_ranuras[k] = m_ranuras[j];
            k = j;
        }
    }
    m_ranuras[k] = 0;
    --m_usadas;
}

void GameCatalogue::forget(int i)
{
    if (i <= 0 || m_ranuras.empty())
        return;
    const QString &viejo = (*this)[i].sIdent;
    if (viejo.isEmpty())
        return;
    const size_t k = ranura(viejo);
    const qint32 r = m_ranuras[k];
    if (r == 0)
        return;
    auto it = m_otros.find(viejo);
    if (r == i) {
        if (it == m_otros.end()) {
            vacia(k);
            return;
        }
        m_ranuras[k] = it->front();
        it->erase(it->begin());
    } else if (it != m_otros.end()) {
        const auto pos = std::lower_bound(it->begin(), it->end(), i);
        if (pos != it->end() && *pos == i)
            it->erase(pos);
    }
    if (it != m_otros.end() && it->empty())
        m_otros.erase(it);
}

void GameCatalogue::remember(int i) const
{
    if (i <= 0)
        return;
    const QString &nuevo = (*this)[i].sIdent;
    if (nuevo.isEmpty())
        return;
    // At most half full: probes stay short.
    if (size_t(m_usadas + 1) * 2 > m_ranuras.size())
        dimensiona(std::max<size_t>(64, m_ranuras.size() * 2));
    const size_t k = ranura(nuevo);
    qint32 otro = i;
    if (m_ranuras[k] == 0) {
        m_ranuras[k] = i;
        ++m_usadas;
        return;
    }
    if (m_ranuras[k] == i)
        return;
    if (i < m_ranuras[k])
        std::swap(otro, m_ranuras[k]);
    std::vector<qint32> &v = m_otros[nuevo];
    const auto pos = std::lower_bound(v.begin(), v.end(), otro);
    if (pos == v.end() || *pos != otro)
        v.insert(pos, otro);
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
    for (tJuego *b : m_bloques)
        std::fill(b, b + kBloque, tJuego{});
    m_ranuras.clear();
    m_usadas = 0;
    m_otros.clear();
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
    return m_ranuras.empty() ? 0 : m_ranuras[ranura(ident)];
}

void GameCatalogue::reindex()
{
    // Built at the second look-up (primeroCon): a start, which looks up at
    // most one name before its window shows, does not wait for it.
    m_ranuras.clear();
    m_usadas = 0;
    m_otros.clear();
    m_pendiente = true;
    m_escaneado = false;
}

void GameCatalogue::construyeIndice() const
{
    m_pendiente = false;
    const int hasta = ultimo();
    m_ranuras.assign(std::bit_ceil(std::max<size_t>(64, size_t(hasta) * 2 + 2)), 0);
    m_usadas = 0;
    m_otros.clear();
    for (int i = 1; i <= hasta; ++i)
        remember(i);
}
