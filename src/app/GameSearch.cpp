#include "GameSearch.h"

#include "AppState.h"

namespace {

constexpr char16_t kSeparator = u'\n';

// Appends the folded form of s. Names are nearly always plain ASCII: those
// are lowered as they are copied, the rest go the whole way.
void appendFolded(std::u16string &out, QStringView s)
{
    const size_t from = out.size();
    out.resize(from + size_t(s.size()));
    char16_t *d = out.data() + from;
    const char16_t *o = s.utf16();
    for (qsizetype k = 0; k < s.size(); ++k) {
        const char16_t u = o[k];
        if (u >= 0x80) {
            out.resize(from);
            const QString decomposed = s.toString().normalized(QString::NormalizationForm_KD);
            QString withoutMarks;
            withoutMarks.reserve(decomposed.size());
            for (QChar c : decomposed) {
                const QChar::Category cat = c.category();
                if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing)
                    withoutMarks.append(c);
            }
            const QString folded = withoutMarks.toCaseFolded();
            out.append(reinterpret_cast<const char16_t *>(folded.utf16()), size_t(folded.size()));
            return;
        }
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

void GameSearch::setRows(std::vector<GameListLines::Row> rows)
{
    m_rows = std::move(rows);
    m_texts.clear();
    m_texts.shrink_to_fit();
    m_from.clear();
    m_from.shrink_to_fit();
    m_prepared = false;
}

void GameSearch::prepare(const AppState &st)
{
    if (m_prepared)
        return;
    const bool details = !st.details.isEmpty();
    m_texts.clear();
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
    m_from.push_back(m_texts.size());
    m_prepared = true;
}

std::vector<GameListLines::Row> GameSearch::filter(const AppState &st, const QStringList &words, int *first)
{
    if (first)
        *first = -1;
    if (words.isEmpty()) {
        if (first && !m_rows.empty())
            *first = 0;
        return m_rows;
    }
    prepare(st);
    std::vector<GameListLines::Row> out;
    const QStringView texts(m_texts.data(), qsizetype(m_texts.size()));
    int parent = -1;             // the line of the last parent passed
    bool parentListed = false;  // already in out
    for (size_t k = 0; k < m_rows.size(); ++k) {
        const GameListLines::Row &l = m_rows[k];
        const bool clone = l.kind == GameListLines::Kind::Clone;
        if (!clone) {
            parent = int(k);
            parentListed = false;
        }
        const QStringView own = texts.sliced(qsizetype(m_from[k]), qsizetype(m_from[k + 1] - m_from[k]));
        bool foundOne = true;
        for (const QString &p : words)
            if (!own.contains(p)) {
                foundOne = false;
                break;
            }
        if (!foundOne)
            continue;
        if (clone && !parentListed && parent >= 0) {
            out.push_back(m_rows[size_t(parent)]);
            parentListed = true;
        }
        if (first && *first < 0)
            *first = int(out.size());
        out.push_back(l);
        if (!clone)
            parentListed = true;
    }
    return out;
}
