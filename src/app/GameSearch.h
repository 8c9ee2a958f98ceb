#pragma once

#include "GameListLines.h"
#include "SearchQuery.h"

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
// Beside a current MAME the words may also be filters (SearchQuery) on what
// MAME says of the machines and on their genres, and the game found first
// is the best match: a game whose short name is a typed word, then a parent,
// then a clone, each in list order.
//
// The folded texts of the list's games are made once per list, at its first
// search, so that each typed letter only looks through them.
class GameSearch
{
public:
    // Case and accents ignored: compatibility decomposition, marks dropped,
    // case folded ("Pokémon" and "POKEMON" give "pokemon").
    static QString fold(QStringView s);
    // The folded words of a typed text, split at blanks; none for blanks only.
    static QStringList words(QStringView text);

    // The whole list of the group and view mode; forgets the folded texts.
    void setRows(std::vector<GameListLines::Row> rows);
    const std::vector<GameListLines::Row> &lines() const { return m_rows; }
    void clearAll() { setRows({}); }

    // The lines that the words let through (all of them for no words), in
    // list order. first: the position of the first line whose game was
    // found itself (not a parent kept as context), -1 when none.
    std::vector<GameListLines::Row> filter(const AppState &st, const QStringList &words, int *first = nullptr);
    // The same for a query; a query whose filters need data that is missing
    // (no details, no genres) gets that problem and finds nothing.
    // found, when given, gets the games of the lines found themselves (not
    // the parents kept as context), in list order.
    std::vector<GameListLines::Row> filter(const AppState &st, SearchQuery &query, int *first = nullptr,
                                           std::vector<qint32> *found = nullptr);
    // The words as a query: filters only beside a current MAME.
    static SearchQuery query(const AppState &st, const QStringList &words);

    // Makes the folded texts of the current list, when they are not made.
    void prepare(const AppState &st);
    bool prepared() const { return m_prepared; }

private:
    // Sorts the lines found for a play-history view; first and found as in filter.
    static void order(const AppState &st, SearchQuery::Order by, std::vector<GameListLines::Row> &rows,
                      int *first, std::vector<qint32> *found);

    std::vector<GameListLines::Row> m_rows;
    // The folded texts of every line's game, one after another, fields
    // separated by line feeds (which no typed word holds); line k is
    // [m_from[k], m_from[k + 1]).
    std::u16string m_texts;
    std::vector<size_t> m_from;
    // Beside a current MAME, what the filters look at of each line's game:
    // folded makers and genres in m_facts' text.
    struct Facts {
        const MachineDetails::Machine *machine = nullptr;
        const MachineTraits::Traits *traits = nullptr;
        qint16 yearFrom = -1, yearTo = -1;
        quint32 makerAt = 0, genreAt = 0, end = 0;
    };
    std::vector<Facts> m_facts;
    std::u16string m_factTexts;
    std::vector<QString> m_idents; // folded short names, for the best match
    bool m_prepared = false;
};
