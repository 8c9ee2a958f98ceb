#pragma once

#include "tJuego.h"

#include <QHash>
#include <QString>
#include <QVarLengthArray>
#include <memory>
#include <vector>

// The game table: records 1 to kMaxJuegos, addressed by a 1-based index.
// Records above the catalogue count keep whatever they last held. Lists in
// the classic layout fill at most kMaxClasico of them; a current MAME lists
// some 45,000 machines.
//
// Memory is taken in blocks as records are written, never given back: a
// record that was never written reads as a fresh one. Blocks never move, so
// a reference to a record stays valid while the table grows.
//
// Short names are looked up through an index that maps a short name to the
// records holding it, lowest first, so a look-up is the first match of a scan.
// The empty name, held by every fresh record, is not indexed and is scanned. The
// index follows every change made through setIdent(), assign() and clear();
// code that writes sIdent directly through operator[] must call reindex(),
// which leaves the index to be built again at the next look-up.
class GameCatalogue
{
public:
    static constexpr int kMaxJuegos = 100000;
    static constexpr int kMaxClasico = 5000;

    GameCatalogue();
    GameCatalogue(const GameCatalogue &otro);
    GameCatalogue &operator=(const GameCatalogue &otro);
    GameCatalogue(GameCatalogue &&) noexcept = default;
    GameCatalogue &operator=(GameCatalogue &&) noexcept = default;

    tJuego &operator[](int i)
    {
        if (i >= m_tam)
            crece(i);
        return m_bloques[size_t(i / kBloque)][size_t(i % kBloque)];
    }
    const tJuego &operator[](int i) const
    {
        return i < m_tam ? m_bloques[size_t(i / kBloque)][size_t(i % kBloque)] : fresco();
    }

    void setIdent(int i, const QString &ident);
    void assign(int i, const tJuego &juego);
    void clear(); // every record fresh

    // Lowest record (1..kMaxJuegos) whose short name equals ident exactly, or 0.
    int primeroCon(const QString &ident) const;
    void reindex();

    // Records held in memory (0 up to this, exclusive); the rest are fresh.
    int enMemoria() const { return m_tam; }

private:
    static constexpr int kBloque = 256;
    static const tJuego &fresco();
    void crece(int i);
    void forget(int i);
    void remember(int i) const;
    void construyeIndice() const;
    int ultimo() const; // highest record held, within kMaxJuegos

    std::vector<std::unique_ptr<tJuego[]>> m_bloques;
    int m_tam = 0;
    // Built on demand by a const look-up.
    mutable QHash<QString, QVarLengthArray<int, 2>> m_indice;
    // reindex() was asked for: the index is built at the next look-up, and
    // changes made before then need not follow it.
    mutable bool m_pendiente = false;
    mutable bool m_escaneado = false; // a look-up scanned the records meanwhile
};
