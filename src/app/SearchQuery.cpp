/*
 * Turns the words of a search into plain words, excluded words and key:value filters, and tests
 * machines against those filters. With filters on, read strips a leading dash as an exclusion and
 * hands each word to readFilter. readFilter tries the bare keywords first, then a key:value form
 * whose value is parsed by numberRange, yearValue, controlValue or oneOf into a Filter's from, to
 * and text. A word with an unknown key or a bad value is consumed without a filter, and only the
 * first such problem is kept. matches needs every filter's holds result to differ from its exclude
 * flag, and the needs* queries tell callers which extra data the filters read.
 */
#include "SearchQuery.h"

#include <initializer_list>
#include <limits>

namespace {

using Key = SearchQuery::Key;

// Several typed names share one key: control and controls, maker and manufacturer, genre and
// category.
struct KeyName {
    const char16_t *name;
    Key key;
};
constexpr KeyName kKeys[] = {
    {u"players", Key::Players},     {u"buttons", Key::Buttons},     {u"coins", Key::Coins},
    {u"control", Key::Control},     {u"controls", Key::Control},    {u"status", Key::Status},
    {u"emulation", Key::Emulation}, {u"savestate", Key::Savestate}, {u"screen", Key::Screen},
    {u"year", Key::Year},           {u"maker", Key::Maker},         {u"manufacturer", Key::Maker},
    {u"genre", Key::Genre},         {u"category", Key::Genre},      {u"played", Key::Played},
};

// Control types as MAME's -listxml names them.
constexpr const char16_t *kControls[] = {
    u"joy",     u"doublejoy", u"triplejoy",    u"paddle", u"stick",   u"pedal",    u"lightgun",
    u"positional", u"dial",   u"trackball",    u"mouse",  u"only_buttons", u"keypad", u"keyboard",
    u"mahjong", u"hanafuda",  u"gambling",
};

// The open upper end of ranges such as ">=2".
constexpr int kMax = std::numeric_limits<int>::max();

// "2", "=2", ">=2", ">2", "<=3", "<3", "1-2" as the range of numbers they let through.
bool numberRange(QStringView v, int &from, int &to)
{
    // ok is shared by every call to number, so after two calls it reflects only the second; the
    // dash case checks it between them.
    bool ok = false;
    const auto number = [&ok](QStringView t) {
        // Digits only, since toInt alone would take a sign; an empty text fails in toInt, leaving
        // ok false.
        for (QChar c : t)
            if (c < u'0' || c > u'9')
                return ok = false, 0;
        const int n = t.toInt(&ok);
        return n;
    };
    if (v.startsWith(u">=")) {
        from = number(v.sliced(2)), to = kMax;
    } else if (v.startsWith(u"<=")) {
        from = 0, to = number(v.sliced(2));
    } else if (v.startsWith(u'>')) {
        // ">2" reads 2 and becomes 3..kMax; ">" followed by kMax is refused before the increment
        // could overflow.
        from = number(v.sliced(1)), to = kMax;
        if (ok && from == kMax)
            return false;
        from += 1;
    } else if (v.startsWith(u'<')) {
        // "<3" gives 0..2, and "<0" gives 0..-1, which the final from <= to refuses.
        from = 0, to = number(v.sliced(1)) - 1;
    } else if (v.startsWith(u'=')) {
        from = to = number(v.sliced(1));
    } else if (const qsizetype dash = v.indexOf(u'-'); dash > 0) {
        // The dash must come after a digit, so "-2" is not read as a range; "1-" fails on its
        // empty right side.
        from = number(v.first(dash));
        if (!ok)
            return false;
        to = number(v.sliced(dash + 1));
    } else {
        from = to = number(v);
    }
    // Refuses reversed ranges such as "3-1" along with any failed number.
    return ok && from <= to;
}

// A year: "1981", "198?", "1980-1989", ">=1990", "<1980".
bool yearValue(QStringView v, int &from, int &to)
{
    int a = 0, b = 0, c = 0, d = 0;
    // A value MachineTraits::yearRange reads whole is taken as it gives it.
    if (MachineTraits::yearRange(v, a, b)) {
        from = a, to = b;
        return true;
    }
    if (const qsizetype dash = v.indexOf(u'-'); dash > 0) {
        // Each side of a dash is read as a year of its own; the range runs from the first side's
        // start to the second side's end.
        if (!MachineTraits::yearRange(v.first(dash), a, b) || !MachineTraits::yearRange(v.sliced(dash + 1), c, d))
            return false;
        from = a, to = d;
        return from <= to;
    }
    // Only the comparison forms fall through to numbers: "<1980" gives 0..1979.
    return (v.startsWith(u'<') || v.startsWith(u'>')) && numberRange(v, from, to);
}

// Whether v is a control type with or without its ways; bare: only the type.
bool controlValue(QStringView v, bool &bare)
{
    QStringView rest;
    qsizetype longest = 0;
    // Picks the longest listed type that v begins with, so "joy8" is type "joy" with "8" left
    // over.
    for (const char16_t *c : kControls) {
        const QStringView type(c);
        if (type.size() > longest && v.startsWith(type))
            longest = type.size();
    }
    if (longest == 0)
        return false;
    rest = v.sliced(longest);
    bare = rest.isEmpty();
    // What follows the type must be letters or digits: "joy8" passes, "joy-8" is refused.
    for (QChar c : rest)
        if (!c.isLetterOrNumber())
            return false;
    return true;
}

bool oneOf(QStringView v, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (v == QStringView(w))
            return true;
    return false;
}

// Whether `word` is one of the blank-separated words of `list`; a bare
// control type stands for that type with any ways ("joy": "joy4", "joy8").
bool hasWord(QStringView list, QStringView word, bool bare)
{
    // A bare type matches by prefix, so "joy" finds "joy4" and "joy8"; otherwise the whole word
    // must be equal.
    for (QStringView w : list.tokenize(u' '))
        if (bare ? w.startsWith(word) : w == word)
            return true;
    return false;
}

bool inRange(int n, const SearchQuery::Filter &f)
{
    return n >= f.from && n <= f.to;
}

} // namespace

SearchQuery SearchQuery::read(const QStringList &words, bool filters)
{
    SearchQuery q;
    q.m_filtersOn = filters;
    for (const QString &w : words) {
        if (!filters) {
            q.m_words.append(w);
            continue;
        }
        const bool exclude = w.startsWith(u'-');
        const QString word = exclude ? w.sliced(1) : w;
        // A lone dash is dropped rather than kept as an empty word.
        if (word.isEmpty())
            continue; // a dash alone excludes nothing
        if (q.readFilter(word, exclude))
            continue;
        (exclude ? q.m_excluded : q.m_words).append(word);
    }
    return q;
}

bool SearchQuery::readFilter(const QString &word, bool exclude)
{
    Filter f;
    f.exclude = exclude;
    // The word as typed, dash included, so a problem can quote it.
    f.word = (exclude ? QStringLiteral("-") : QString()) + word;
    if (word == QLatin1StringView("favourites") || word == QLatin1StringView("favorites")) {
        f.key = Key::Favourite;
        m_filters.push_back(f);
        return true;
    }
    if (word == QLatin1StringView("played")) {
        f.key = Key::Played;
        m_filters.push_back(f);
        return true;
    }
    if (word == QLatin1StringView("vertical") || word == QLatin1StringView("horizontal")) {
        f.key = word == QLatin1StringView("vertical") ? Key::Vertical : Key::Horizontal;
        m_filters.push_back(f);
        return true;
    }
    const qsizetype colon = word.indexOf(u':');
    // No colon, or one at the start, means a plain word.
    if (colon <= 0)
        return false;
    const QStringView key = QStringView(word).first(colon);
    for (QChar c : key)
        if (!c.isLetter() && c != u'_')
            return false; // "12:00" and the like are plain words
    const KeyName *k = nullptr;
    for (const KeyName &n : kKeys)
        if (key == QStringView(n.name))
            k = &n;
    // Records the problem and still returns true, so the faulty word becomes neither a filter nor
    // a search word.
    const auto problem = [&](SearchTexts::Problem p) {
        setProblem(p, f.word);
        return true;
    };
    if (!k)
        return problem(SearchTexts::Problem::UnknownKey);
    f.key = k->key;
    const QStringView v = QStringView(word).sliced(colon + 1);
    f.text = v.toString();
    // An empty value fails the checks chained on ok; the oneOf cases fail on it too, and for maker
    // and genre it stays a bad value.
    bool ok = !v.isEmpty();
    switch (f.key) {
    case Key::Players:
    case Key::Buttons:
    case Key::Coins:
        ok = ok && numberRange(v, f.from, f.to);
        break;
    case Key::Year:
        ok = ok && yearValue(v, f.from, f.to);
        break;
    case Key::Control:
        {
            bool bare = false;
            ok = ok && controlValue(v, bare);
            // from carries the bare flag to holds: 1 for a type alone, 0 when ways follow.
            f.from = bare ? 1 : 0;
        }
        break;
    case Key::Status:
    case Key::Emulation:
        ok = oneOf(v, {u"good", u"imperfect", u"preliminary"});
        break;
    case Key::Savestate:
        ok = oneOf(v, {u"supported", u"unsupported", u"yes", u"no"});
        // yes and no are stored as the words the traits' savestate is compared with.
        if (v == u"yes" || v == u"no")
            f.text = v == u"yes" ? QStringLiteral("supported") : QStringLiteral("unsupported");
        break;
    case Key::Screen:
        ok = oneOf(v, {u"raster", u"vector", u"lcd", u"svg"});
        break;
    case Key::Played:
        // An order, not a filter of its own: the games played, in that order.
        ok = !exclude && oneOf(v, {u"last", u"most", u"time"});
        if (ok)
            m_order = v == u"last" ? Order::LastPlayed : v == u"most" ? Order::MostPlayed : Order::MostTime;
        break;
    case Key::Maker:
    case Key::Genre:
    case Key::Vertical:
    case Key::Horizontal:
    case Key::Favourite:
        break;
    }
    if (!ok)
        return problem(SearchTexts::Problem::BadValue);
    m_filters.push_back(f);
    return true;
}

void SearchQuery::setProblem(SearchTexts::Problem p, const QString &word)
{
    // Later problems are ignored, so the first faulty word is the one reported.
    if (m_problem != SearchTexts::Problem::None)
        return; // the first one is told
    m_problem = p;
    m_problemWord = word;
}

bool SearchQuery::needsGenres() const
{
    for (const Filter &f : m_filters)
        if (f.key == Key::Genre)
            return true;
    return false;
}

bool SearchQuery::needsFavourites() const
{
    for (const Filter &f : m_filters)
        if (f.key == Key::Favourite)
            return true;
    return false;
}

bool SearchQuery::needsPlays() const
{
    for (const Filter &f : m_filters)
        if (f.key == Key::Played)
            return true;
    return false;
}

bool SearchQuery::holds(const Filter &f, const Subject &s)
{
    // A machine without traits fails every trait filter, so an excluded trait filter lets it
    // through.
    const MachineTraits::Traits *t = s.traits;
    switch (f.key) {
    case Key::Players:
        return t && inRange(t->players, f);
    case Key::Buttons:
        return t && inRange(t->buttons, f);
    case Key::Coins:
        return t && inRange(t->coins, f);
    case Key::Control:
        return t && hasWord(t->controls, f.text, f.from == 1);
    case Key::Vertical:
        return t && t->vertical();
    case Key::Horizontal:
        // Needs a screen, so machines without one are neither horizontal nor vertical.
        return t && t->rotate != MachineTraits::kNoScreen && !t->vertical();
    case Key::Status:
        return s.machine && s.machine->status == f.text;
    case Key::Emulation:
        return t && t->emulation == f.text;
    case Key::Savestate:
        return t && t->savestate == f.text;
    case Key::Screen:
        return t && t->screen == f.text;
    case Key::Year:
        // Only a year surely within: "198?" is in the eighties, not in 1985.
        return s.yearFrom >= 0 && s.yearFrom >= f.from && s.yearTo <= f.to;
    case Key::Maker:
        return s.maker.contains(f.text);
    case Key::Genre:
        return s.genre.contains(f.text);
    case Key::Favourite:
        return s.favourite;
    case Key::Played:
        return s.played;
    }
    return false;
}

bool SearchQuery::matches(const Subject &s) const
{
    // E.g. "-vertical" on a vertical machine: holds is true, exclude is true, and the machine is
    // rejected.
    for (const Filter &f : m_filters)
        if (holds(f, s) == f.exclude)
            return false;
    return true;
}
