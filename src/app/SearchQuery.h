#pragma once

#include "MachineDetails.h"
#include "MachineTraits.h"
#include "SearchTexts.h"

#include <QString>
#include <QStringList>
#include <vector>

// The folded words of the search field read as a query. Beside a current
// MAME a word may be a filter on what MAME says of the machine
// ("players:>=2", "control:joy8", "vertical", "year:198?", "maker:capcom",
// "genre:shooter", "favourites", "played:most"); a word prefixed '-' excludes what it would find. The
// other words must be part of the game's texts. With classic lists every
// word is such a plain word, as it always was.
class SearchQuery
{
public:
    enum class Key : quint8 { Players, Buttons, Coins, Control, Vertical, Horizontal, Status, Emulation,
                              Savestate, Screen, Year, Maker, Genre, Favourite, Played };
    // The order of a play-history view: the last played first, the most
    // plays first, the most time played first.
    enum class Order : quint8 { List, LastPlayed, MostPlayed, MostTime };
    struct Filter {
        Key key = Key::Players;
        bool exclude = false;
        int from = 0, to = 0; // the numbers or years let through
        QString text;         // the value asked for (folded)
        QString word;         // the whole word as typed (folded), to name it
    };
    // What the filters look at of one game; maker and genre folded.
    struct Subject {
        const MachineDetails::Machine *machine = nullptr;
        const MachineTraits::Traits *traits = nullptr;
        QStringView maker, genre;
        int yearFrom = -1, yearTo = -1; // -1: no year known
        bool favourite = false;
        bool played = false; // the play history holds a play of it
    };

    // words: as GameSearch::words gives them. filters: whether words may be filters.
    static SearchQuery read(const QStringList &words, bool filters);

    const QStringList &words() const { return m_words; }
    const QStringList &excluded() const { return m_excluded; }
    const std::vector<Filter> &filters() const { return m_filters; }
    bool isEmpty() const { return m_words.isEmpty() && m_excluded.isEmpty() && m_filters.empty(); }
    bool filtersOn() const { return m_filtersOn; }
    bool needsGenres() const;
    bool needsFavourites() const;
    bool needsPlays() const;
    // The order that a "played:last", "played:most" or "played:time" word asks for.
    Order order() const { return m_order; }

    // The first word that cannot be read, and why (None when all can).
    SearchTexts::Problem problem() const { return m_problem; }
    const QString &problemWord() const { return m_problemWord; }
    // A problem that only the game data shows: no details, no genres.
    void setProblem(SearchTexts::Problem p, const QString &word);

    // Whether every filter holds for the game.
    bool matches(const Subject &s) const;

private:
    bool readFilter(const QString &word, bool exclude);
    static bool holds(const Filter &f, const Subject &s);

    QStringList m_words, m_excluded;
    std::vector<Filter> m_filters;
    bool m_filtersOn = false;
    Order m_order = Order::List;
    SearchTexts::Problem m_problem = SearchTexts::Problem::None;
    QString m_problemWord;
};
