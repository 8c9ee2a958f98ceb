#pragma once

#include "GameListLines.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class AppState;

// The search of the game list: a game is found when every typed word is
// part of its full name, its short name or, with the machine details of a
// current MAME, its manufacturer or year; case and accents ignored. A clone
// found is listed under its parent, which stays in the list as context even
// when it is not found itself.
//
// The folded texts of the list's games are made once per list, at its first
// search, so that each typed letter only looks through them.
class GameSearch
{
public:
    // Case and accents ignored: compatibility decomposition, marks dropped,
    // case folded ("Pokémon" and "POKEMON" give "pokemon").
    static QString pliega(QStringView s);
    // The folded words of a typed text, split at blanks; none for blanks only.
    static QStringList palabras(QStringView texto);

    // The whole list of the group and view mode; forgets the folded texts.
    void ponLineas(std::vector<GameListLines::Linea> filas);
    const std::vector<GameListLines::Linea> &lineas() const { return m_filas; }
    void vacia() { ponLineas({}); }

    // The lines that the words let through (all of them for no words), in
    // list order. primera: the position of the first line whose game was
    // found itself (not a parent kept as context), -1 when none.
    std::vector<GameListLines::Linea> filtra(const AppState &st, const QStringList &palabras, int *primera = nullptr);

    // Makes the folded texts of the current list, when they are not made.
    void prepara(const AppState &st);
    bool preparada() const { return m_preparada; }

private:
    std::vector<GameListLines::Linea> m_filas;
    // The folded texts of every line's game, one after another, fields
    // separated by line feeds (which no typed word holds); line k is
    // [m_desde[k], m_desde[k + 1]).
    std::u16string m_textos;
    std::vector<size_t> m_desde;
    bool m_preparada = false;
};
