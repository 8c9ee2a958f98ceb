#pragma once

#include "tJuego.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The game table: records 1 to kMaxJuegos, addressed by a 1-based index.
// Records above the catalogue count keep whatever they last held. Lists in
// the classic layout fill at most kMaxClasico of them; a current MAME lists
// some 45,000 machines.
//
// Memory is taken in blocks as records are written, never given back: a
// record that was never written reads as a fresh one. Blocks never move, so
// a reference to a record stays valid while the table grows. A load that
// knows its count takes the room for all of it at once (reserva).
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
        return m_bloques[size_t(i / kBloque)][i % kBloque];
    }
    const tJuego &operator[](int i) const
    {
        return i < m_tam ? m_bloques[size_t(i / kBloque)][i % kBloque] : fresco();
    }

    // Room for records 0 to n - 1, taken in one piece, and for n names in
    // the index.
    void reserva(int n);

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
    void agrega(int bloques);
    void forget(int i);
    void remember(int i) const;
    void construyeIndice() const;
    // The slot of ident in the table: where it is, or the free one where it would go.
    size_t ranura(QStringView ident) const;
    void vacia(size_t k);
    void dimensiona(size_t ranuras) const;
    int ultimo() const; // highest record held, within kMaxJuegos

    // Records made in memory of their own, destroyed with it.
    struct Libera {
        size_t n = 0;
        void operator()(tJuego *p) const;
    };
    std::vector<tJuego *> m_bloques;                        // kBloque records each
    std::vector<std::unique_ptr<tJuego[], Libera>> m_memoria; // one or more blocks each
    int m_tam = 0;
    // The index, built on demand by a const look-up.
    mutable std::vector<qint32> m_ranuras;              // 0: free
    mutable qsizetype m_usadas = 0;
    mutable QHash<QString, std::vector<qint32>> m_otros; // ascending, past the one in the table
    // reindex() was asked for: the index is built at the next look-up, and
    // changes made before then need not follow it.
    mutable bool m_pendiente = false;
    mutable bool m_escaneado = false; // a look-up scanned the records meanwhile
};
