#include "GameListLines.h"

#include "AppState.h"
#include "Blanks.h"
#include "NumberText.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr int kRest = GameListLines::kOrderBlanks + 1; // blanks after a name in its sorting entry

// A parent's sorting entry, "full name + 100 blanks + the index with a
// leading blank", compared without regard to case as the text it would be:
// only the folded name is made (into one buffer for all), the blanks and the
// index text are read from the index when a comparison gets that far.
struct Key {
    quint64 prefix; // the entry's first four code units, the first highest
    qint32 from;    // of the folded name in the buffer
    qint32 longName;
    qint32 gameIndex;
    GameListLines::Kind kind;
};

int figures(qint32 i, char16_t *d)
{
    char16_t al[11];
    int k = 0;
    for (quint32 v = quint32(i); v > 0 || k == 0; v /= 10)
        al[k++] = char16_t(u'0' + v % 10);
    for (int n = 0; n < k; ++n)
        d[n] = al[k - 1 - n];
    return k;
}

// From position from on, where the names no longer decide.
bool restBefore(const char16_t *baseName, const Key &a, const Key &b, qsizetype from)
{
    char16_t da[11], db[11];
    const qsizetype ta = a.longName + kRest + figures(a.gameIndex, da);
    const qsizetype tb = b.longName + kRest + figures(b.gameIndex, db);
    const auto charAt = [baseName](const Key &c, const char16_t *d, qsizetype p) {
        return p < c.longName ? baseName[c.from + p] : p < c.longName + kRest ? u' ' : d[p - c.longName - kRest];
    };
    for (qsizetype p = from;; ++p) {
        if (p >= ta || p >= tb)
            return ta < tb;
        const char16_t ca = charAt(a, da, p), cb = charAt(b, db, p);
        if (ca != cb)
            return ca < cb;
    }
}

// Appends the name folded as QString::toCaseFolded does; plain ASCII (nearly
// every name) without a temporary.
void appendLowercase(QString &out, const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80) {
            out.append(s.toCaseFolded());
            return;
        }
    const qsizetype from = out.size();
    out.resize(from + s.size());
    QChar *d = out.data() + from;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        *d++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
}

std::optional<GameListLines::Kind> parentKind(qint16 iExiste, qint32 modo)
{
    using T = GameListLines::Kind;
    switch (modo) {
    case 0:
        return iExiste == 1 ? std::optional(T::Parent) : iExiste == 2 ? std::optional(T::ParentAltDir) : std::nullopt;
    case 1:
        return iExiste == 1 ? std::optional(T::Parent) : std::nullopt;
    case 2:
        return iExiste == 2 ? std::optional(T::ParentAltDir) : std::nullopt;
    case 3:
        return iExiste == 0 ? std::optional(T::ParentMissing) : std::nullopt;
    case 4:
        if (iExiste == 0)
            return T::ParentMissing;
        return iExiste == 1 ? std::optional(T::Parent) : iExiste == 2 ? std::optional(T::ParentAltDir) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

QString GameListLines::cloneMark()
{
    return QStringLiteral("  \\___");
}

QString GameListLines::indexText(qint32 i)
{
    if (i < 0)
        return QString::number(i);
    return QString::number(i).rightJustified(3, QLatin1Char('0'));
}

QString GameListLines::lineParent(const QString &sNombre, const QString &suffix, qint32 i)
{
    return sNombre + suffix + QString(kLineBlanks, QLatin1Char(' ')) + indexText(i);
}

QString GameListLines::lineClone(const QString &sNombre, qint32 i)
{
    return cloneMark() + sNombre + QString(kLineBlanks, QLatin1Char(' ')) + indexText(i);
}

qint32 GameListLines::rowIndex(const QString &line)
{
    return NumberText::read32(trimBlanks(line.right(6)));
}

const QString &GameListLines::suffix(Kind t)
{
    static const QString kNoSuffix;
    static const QString kAlt = QStringLiteral(" (ALT.DIR)");
    static const QString kNo = QStringLiteral(" (NO EXISTE)");
    return t == Kind::ParentAltDir ? kAlt : t == Kind::ParentMissing ? kNo : kNoSuffix;
}

const QString &GameListLines::suffix(Kind t, qint32 lang)
{
    // The Spanish one is the list's own; the other languages name it theirs.
    static const QString kMissingEnglish = QStringLiteral(" (MISSING)");
    static const QString kMissingAsturian = QStringLiteral(" (NUN ESISTE)");
    if (t == Kind::ParentMissing && lang == 0)
        return kMissingEnglish;
    if (t == Kind::ParentMissing && lang == 2)
        return kMissingAsturian;
    return suffix(t);
}

bool GameListLines::isListed(qint16 iExiste, qint32 modo, QString *suffixOut)
{
    const std::optional<Kind> t = parentKind(iExiste, modo);
    if (t && suffixOut)
        *suffixOut = suffix(*t);
    return t.has_value();
}

std::vector<GameListLines::Row> GameListLines::rows(const AppState &st, qint32 group, qint32 modo)
{
    const int to = qMax(0, st.count());

    // The parents of the group that the view mode lists, with their names
    // folded (pages of the buffer that a short list leaves unwritten are
    // never taken).
    QString foldedTexts;
    foldedTexts.reserve(qsizetype(to) * 24);
    std::vector<Key> order;
    order.reserve(size_t(to));
    for (int i = 1; i <= to; ++i) {
        const tJuego &j = st.games[i];
        if (!j.sClonDe.isEmpty() || j.iExiste < 0 || (group != 0 && j.idGrupo != group))
            continue;
        if (const std::optional<Kind> t = parentKind(j.iExiste, modo)) {
            const qint32 from = qint32(foldedTexts.size());
            appendLowercase(foldedTexts, j.sNombre);
            const qint32 longName = qint32(foldedTexts.size()) - from;
            quint64 prefix = 0;
            for (qint32 k = 0; k < 4; ++k)
                prefix = prefix << 16 | (k < longName ? foldedTexts.at(from + k).unicode() : u' ');
            order.push_back({prefix, from, longName, i, *t});
        }
    }
    const char16_t *baseName = reinterpret_cast<const char16_t *>(foldedTexts.constData());
    std::sort(order.begin(), order.end(), [baseName](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const qint32 common = qMin(a.longName, b.longName);
        // Code unit by code unit, as QString orders texts.
        const int c = QStringView(baseName + a.from, common).compare(QStringView(baseName + b.from, common));
        if (c != 0)
            return c < 0;
        // Equal names: the blanks match, the index texts decide.
        return restBefore(baseName, a, b, a.longName == b.longName ? a.longName + kRest : common);
    });

    // A slot for each short name of a listed parent (a nameless record has
    // no clones: every parent carries the empty parent name), and the clones
    // of those names in catalogue order; other clones are not listed.
    QHash<QStringView, int> slotTable;
    slotTable.reserve(qsizetype(order.size()));
    for (const Key &c : order)
        if (const QString &ident = st.games[c.gameIndex].sIdent; !ident.isEmpty() && !slotTable.contains(ident))
            slotTable.insert(QStringView(ident), int(slotTable.size()));
    std::vector<std::pair<int, qint32>> clones; // (slot, clone), catalogue order
    if (!slotTable.isEmpty()) {
        for (int i = 1; i <= to; ++i) {
            const QString &parent = st.games[i].sClonDe;
            if (parent.isEmpty())
                continue;
            const auto it = slotTable.constFind(QStringView(parent));
            if (it != slotTable.cend())
                clones.emplace_back(it.value(), i);
        }
    }

    // Each slot's clones together, in catalogue order.
    std::vector<int> firstOne(size_t(slotTable.size()) + 1, 0);
    for (const auto &c : clones)
        ++firstOne[size_t(c.first) + 1];
    for (size_t k = 1; k < firstOne.size(); ++k)
        firstOne[k] += firstOne[k - 1];
    std::vector<qint32> bySlot(clones.size());
    {
        std::vector<int> full(firstOne.begin(), firstOne.end() - 1);
        for (const auto &c : clones)
            bySlot[size_t(full[size_t(c.first)]++)] = c.second;
    }

    std::vector<Row> out;
    out.reserve(order.size() + clones.size());
    for (const Key &c : order) {
        out.push_back({c.gameIndex, c.kind});
        const QString &ident = st.games[c.gameIndex].sIdent;
        if (ident.isEmpty())
            continue;
        const int r = slotTable.value(QStringView(ident));
        for (int k = firstOne[size_t(r)]; k < firstOne[size_t(r) + 1]; ++k)
            out.push_back({bySlot[size_t(k)], Kind::Clone});
    }
    return out;
}

QString GameListLines::text(const AppState &st, Row l)
{
    const QString &name = st.games[l.gameIndex].sNombre;
    return l.kind == Kind::Clone ? lineClone(name, l.gameIndex) : lineParent(name, suffix(l.kind, st.iLenguaje), l.gameIndex);
}

QStringList GameListLines::lines(const AppState &st, qint32 group, qint32 modo)
{
    const std::vector<Row> f = rows(st, group, modo);
    QStringList out;
    out.reserve(qsizetype(f.size()));
    for (const Row &l : f)
        out.append(text(st, l));
    return out;
}

QString GameListLines::countText(qint64 n)
{
    return NumberText::withBlank(n);
}
