#pragma once

#include "tJuego.h"

#include <QHash>
#include <QString>
#include <vector>
#include <QVarLengthArray>

// The game table: records 1 to kMaxJuegos, addressed by a 1-based index.
// Records above the catalogue count keep whatever they last held.
//
// Short names are looked up through an index that maps a short name to the
// records holding it, lowest first, so a look-up is the first match of a scan.
// The empty name, held by every fresh record, is not indexed and is scanned. The
// index follows every change made through setIdent(), assign() and clear();
// code that writes sIdent directly through operator[] must call reindex().
class GameCatalogue
{
public:
    static constexpr int kMaxJuegos = 5000;

    GameCatalogue();

    tJuego &operator[](int i) { return m_juegos[static_cast<size_t>(i)]; }
    const tJuego &operator[](int i) const { return m_juegos[static_cast<size_t>(i)]; }

    void setIdent(int i, const QString &ident);
    void assign(int i, const tJuego &juego);
    void clear(); // every record fresh

    // Lowest record (1..kMaxJuegos) whose short name equals ident exactly, or 0.
    int primeroCon(const QString &ident) const;
    void reindex();

private:
    void forget(int i);
    void remember(int i);
    std::vector<tJuego> m_juegos;
    QHash<QString, QVarLengthArray<int, 2>> m_indice;
};
