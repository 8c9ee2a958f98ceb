/*
 * Filters the list's rows by typed words and query filters, matching against folded texts that are
 * built once per list. setRows stores the rows and drops every buffer. filter calls prepare
 * lazily; prepare joins each row's name, short name and, when details are loaded, manufacturer and
 * year into one buffer, indexed by offsets, and with a current MAME also builds per-row facts for
 * the filters. filter then keeps the matching rows, puts a parent before its first clone that was
 * found, and picks the line to make current. query turns the words into a SearchQuery and flags
 * data the filters lack. order re-sorts a play-history view.
 */
#include "GameSearch.h"

#include "AppState.h"

#include <algorithm>

namespace {

// words() splits at spaces, and a line feed counts as one, so no word holds it and none can match
// across two fields.
constexpr char16_t kSeparator = u'\n';

// Appends the folded form of s. Names are nearly always plain ASCII: those
// are lowered as they are copied, the rest go the whole way.
void appendFolded(std::u16string &out, QStringView s)
{
    // The buffer is grown for a plain ASCII copy made in place; at the first code unit of 0x80 or
    // more, the partial copy is cut back off and the whole text goes the slow way.
    const size_t from = out.size();
    out.resize(from + size_t(s.size()));
    char16_t *d = out.data() + from;
    const char16_t *o = s.utf16();
    for (qsizetype k = 0; k < s.size(); ++k) {
        const char16_t u = o[k];
        if (u >= 0x80) {
            out.resize(from);
            // Compatibility decomposition splits "é" into "e" plus a combining mark, which the
            // loop below drops before folding.
            const QString decomposed = s.toString().normalized(QString::NormalizationForm_KD);
            QString withoutMarks;
            withoutMarks.reserve(decomposed.size());
            for (QChar c : decomposed) {
                const QChar::Category cat = c.category();
                if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing)
                    withoutMarks.append(c);
            }
            const QString folded = withoutMarks.toCaseFolded();
            // The folded text can differ in length from the source, so it is appended rather than
            // written into the space reserved above.
            out.append(reinterpret_cast<const char16_t *>(folded.utf16()), size_t(folded.size()));
            return;
        }
        // ASCII only: 'P' (0x50) plus 32 gives 'p' (0x70); other code units are copied as they
        // are.
        d[k] = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    }
}

} // namespace

QString GameSearch::fold(QStringView s)
{
    std::u16string out;
    appendFolded(out, s);
    return QString::fromUtf16(out.data(), qsizetype(out.size()));
}

// Folds first, then takes the runs between whitespace: "  Pac  Man " gives "pac" and "man".
QStringList GameSearch::words(QStringView text)
{
    QStringList out;
    const QString folded = fold(text);
    qsizetype i = 0;
    const qsizetype n = folded.size();
    while (i < n) {
        while (i < n && folded.at(i).isSpace())
            ++i;
        qsizetype j = i;
        while (j < n && !folded.at(j).isSpace())
            ++j;
        if (j > i)
            out.append(folded.sliced(i, j - i));
        i = j;
    }
    return out;
}

// Every buffer is released, not only emptied, and the next filter with words rebuilds them for the
// new rows.
void GameSearch::setRows(std::vector<GameListLines::Row> rows)
{
    m_rows = std::move(rows);
    m_texts.clear();
    m_texts.shrink_to_fit();
    m_from.clear();
    m_from.shrink_to_fit();
    m_facts.clear();
    m_facts.shrink_to_fit();
    m_factTexts.clear();
    m_factTexts.shrink_to_fit();
    m_idents.clear();
    m_idents.shrink_to_fit();
    m_prepared = false;
}

void GameSearch::prepare(const AppState &st)
{
    if (m_prepared)
        return;
    const bool details = !st.details.isEmpty();
    m_texts.clear();
    // A guess of code units per row, larger when manufacturer and year are added.
    m_texts.reserve(m_rows.size() * (details ? 64 : 40));
    m_from.clear();
    m_from.reserve(m_rows.size() + 1);
    for (const GameListLines::Row &l : m_rows) {
        m_from.push_back(m_texts.size());
        const tJuego &j = st.games[l.gameIndex];
        appendFolded(m_texts, j.sNombre);
        m_texts.push_back(kSeparator);
        appendFolded(m_texts, j.sIdent);
        if (!details)
            continue;
        if (const MachineDetails::Machine *m = st.details.find(j.sIdent)) {
            m_texts.push_back(kSeparator);
            appendFolded(m_texts, m->manufacturer);
            m_texts.push_back(kSeparator);
            appendFolded(m_texts, m->year);
        }
    }
    // The closing offset lets the last row be read as [m_from[k], m_from[k + 1]) like every other
    // row.
    m_from.push_back(m_texts.size());
    m_facts.clear();
    m_factTexts.clear();
    m_idents.clear();
    // Without a current MAME, m_facts stays empty, and filter reads that as no facts to give the
    // filters.
    if (st.mameIsCurrent) {
        m_facts.reserve(m_rows.size());
        m_idents.reserve(m_rows.size());
        for (const GameListLines::Row &l : m_rows) {
            const tJuego &j = st.games[l.gameIndex];
            m_idents.push_back(fold(j.sIdent));
            Facts f;
            f.machine = details ? st.details.find(j.sIdent) : nullptr;
            f.traits = st.traits.find(j.sIdent);
            int from = 0, to = 0;
            // The year bounds stay -1 when there is no machine or its year text gives no range.
            if (f.machine && MachineTraits::yearRange(f.machine->year, from, to))
                f.yearFrom = qint16(from), f.yearTo = qint16(to);
            // The maker and genre are stored as offsets into one shared text; either slice is
            // empty when the machine or the category is not known.
            f.makerAt = quint32(m_factTexts.size());
            if (f.machine)
                appendFolded(m_factTexts, f.machine->manufacturer);
            f.genreAt = quint32(m_factTexts.size());
            const auto genre = st.categories.constFind(j.sIdent);
            if (genre != st.categories.cend())
                appendFolded(m_factTexts, *genre);
            f.end = quint32(m_factTexts.size());
            m_facts.push_back(f);
        }
    }
    m_prepared = true;
}

SearchQuery GameSearch::query(const AppState &st, const QStringList &words)
{
    SearchQuery q = SearchQuery::read(words, st.mameIsCurrent);
    // Favourites, genres and plays need no word of MAME's; every other filter does.
    // Asked only when a filter needs them: an empty traits table is known only
    // once it is parsed, which a plain search or the start should not pay for.
    for (const SearchQuery::Filter &f : q.filters())
        if (f.key != SearchQuery::Key::Favourite && f.key != SearchQuery::Key::Genre
            && f.key != SearchQuery::Key::Played) {
            // Only the first filter needing MAME's data is checked, and the loop ends there either
            // way, so the problem names that filter's word.
            if (st.traits.isEmpty())
                q.setProblem(SearchTexts::Problem::NoDetails, f.word);
            break;
        }
    if (q.needsGenres() && st.categories.isEmpty())
        for (const SearchQuery::Filter &f : q.filters())
            if (f.key == SearchQuery::Key::Genre) {
                q.setProblem(SearchTexts::Problem::NoGenres, f.word);
                break;
            }
    return q;
}

std::vector<GameListLines::Row> GameSearch::filter(const AppState &st, const QStringList &words, int *first)
{
    // Read with the MAME flag off, so these words give no filters.
    SearchQuery q = SearchQuery::read(words, false);
    return filter(st, q, first);
}

std::vector<GameListLines::Row> GameSearch::filter(const AppState &st, SearchQuery &query, int *first,
                                                   std::vector<qint32> *found)
{
    if (first)
        *first = -1;
    // A query carrying a problem finds nothing, not the whole list.
    if (query.problem() != SearchTexts::Problem::None)
        return {};
    const QStringList &words = query.words();
    if (query.isEmpty()) {
        if (first && !m_rows.empty())
            *first = 0;
        if (found)
            for (const GameListLines::Row &l : m_rows)
                found->push_back(l.gameIndex);
        return m_rows;
    }
    prepare(st);
    std::vector<GameListLines::Row> out;
    const QStringView texts(m_texts.data(), qsizetype(m_texts.size()));
    const QStringView factTexts(m_factTexts.data(), qsizetype(m_factTexts.size()));
    const bool facts = !m_facts.empty();
    // Ranking needs the facts' short names and a caller asking for first; otherwise first is
    // simply the first line found.
    const bool ranked = facts && first;
    const bool favourites = query.needsFavourites();
    const bool plays = query.needsPlays();
    // A play-history view lists the games found themselves, each on a line
    // of its own, in the view's order (ordered() below).
    const bool ordered = query.order() != SearchQuery::Order::List;
    // Above every rank (0 to 3), so the first line found always sets first.
    int bestRank = 5;
    int parent = -1;             // the line of the last parent passed
    bool parentListed = false;  // already in out
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const GameListLines::Row &l = m_rows[k];
        const bool clone = l.kind == GameListLines::Kind::Clone;
        // rows() puts clones right after their parent, so the last parent passed is the parent of
        // any clone that follows it.
        if (!clone) {
            parent = int(k);
            parentListed = false;
        }
        const QStringView own = texts.sliced(qsizetype(m_from[k]), qsizetype(m_from[k + 1] - m_from[k]));
        bool foundOne = true;
        // Each word only has to appear somewhere in the joined fields: "pac 1980" finds a game
        // named Pac-Man from 1980.
        for (const QString &p : words)
            if (!own.contains(p)) {
                foundOne = false;
                break;
            }
        for (qsizetype e = 0; foundOne && e < query.excluded().size(); ++e)
            foundOne = !own.contains(query.excluded()[e]);
        if (foundOne && !query.filters().empty()) {
            SearchQuery::Subject s;
            if (facts) {
                const Facts &f = m_facts[k];
                s.machine = f.machine;
                s.traits = f.traits;
                s.yearFrom = f.yearFrom;
                s.yearTo = f.yearTo;
                s.maker = factTexts.sliced(f.makerAt, f.genreAt - f.makerAt);
                s.genre = factTexts.sliced(f.genreAt, f.end - f.genreAt);
            }
            s.favourite = favourites && st.favourites.contains(st.games[l.gameIndex].sIdent);
            if (plays) {
                const PlayTotals::Game *g = st.playTotals.find(st.games[l.gameIndex].sIdent);
                s.played = g && g->plays > 0;
            }
            foundOne = query.matches(s);
        }
        if (!foundOne)
            continue;
        if (ordered) {
            // A play-history view lists each found game on its own line as a parent, with no
            // context parent; order() sorts them afterwards.
            out.push_back({l.gameIndex, clone ? GameListLines::Kind::Parent : l.kind});
            continue;
        }
        // The context parent is added once, before the first found clone, and is neither put in
        // found nor eligible as first; parent < 0 covers a clone that comes before any parent.
        if (clone && !parentListed && parent >= 0) {
            out.push_back(m_rows[size_t(parent)]);
            parentListed = true;
        }
        if (ranked) {
            // Hacks and bootlegs come last: "pac man" makes Pac-Man current, not a hack of it.
            const bool hack = own.contains(u"hack") || own.contains(u"bootleg");
            // For "pac man": a game whose short name is "pac" ranks 0, a hack or bootleg 3,
            // another clone 2, another parent 1. The strict comparison keeps the earliest line of
            // the best rank, and first is that line's position once any context parent has been
            // placed.
            const int rank = words.contains(m_idents[k]) ? 0 : hack ? 3 : clone ? 2 : 1;
            if (rank < bestRank) {
                bestRank = rank;
                *first = int(out.size());
            }
        } else if (first && *first < 0) {
            *first = int(out.size());
        }
        out.push_back(l);
        if (found)
            found->push_back(l.gameIndex);
        // A found parent counts as already listed, so its found clones do not add it a second
        // time.
        if (!clone)
            parentListed = true;
    }
    // In an ordered view the loop skipped found and first; order() fills them after sorting.
    if (ordered)
        order(st, query.order(), out, first, found);
    return out;
}

void GameSearch::order(const AppState &st, SearchQuery::Order by, std::vector<GameListLines::Row> &rows,
                       int *first, std::vector<qint32> *found)
{
    struct Keyed {
        qint64 key;
        qint64 then; // the last start, for equal keys
        GameListLines::Row row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (const GameListLines::Row &r : rows) {
        const PlayTotals::Game *g = st.playTotals.find(st.games[r.gameIndex].sIdent);
        // A game with no play totals gets 0 for every key and sorts after the played ones.
        const qint64 last = g ? g->lastStartMs : 0;
        qint64 key = last;
        if (by == SearchQuery::Order::MostPlayed)
            key = g ? g->plays : 0;
        else if (by == SearchQuery::Order::MostTime)
            key = g ? g->playedMs : 0;
        keyed.push_back({key, last, r});
    }
    // Equal keys: the one played last first, then in list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        // Descending by key, ties broken by the later last start; stable_sort leaves full ties in
        // list order.
        return a.key != b.key ? a.key > b.key : a.then > b.then;
    });
    for (size_t k = 0; k < keyed.size(); ++k)
        rows[k] = keyed[k].row;
    if (first)
        *first = rows.empty() ? -1 : 0;
    if (found)
        for (const GameListLines::Row &r : rows)
            found->push_back(r.gameIndex);
}
