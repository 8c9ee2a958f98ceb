#include "ListImport.h"

#include "AppState.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "NumberText.h"
#include "ProgressSink.h"

#include <QHash>

namespace {

const QLatin1StringView kName("Name:");
const QLatin1StringView kDescription("Description:");
const QLatin1StringView kCloneOf("Clone of:");

constexpr int kFullNameColumn = 10; // character 11
constexpr int kParentColumn = 9;           // character 10
constexpr int kShortWidth = 8;

// Blanks (spaces only) removed at both ends, without copying.
QStringView trim(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.sliced(a, b - a);
}

// A counter in the progress's second label: a prefix and a number with one
// leading blank, written into the same string each time (no allocation per
// line while nobody else holds the text), and made only when it would be
// shown; the last one is always set before the final pump.
class Counter
{
public:
    Counter(ProgressSink &progress, const QString &prefix)
        : m_progress(progress), m_prefix(prefix.size()), m_text(prefix)
    {
    }
    void display(qint32 n)
    {
        m_n = n;
        m_pending = !m_progress.due();
        if (m_pending)
            return;
        m_progress.setN2(text(n));
        m_progress.pump();
    }
    void finish()
    {
        if (m_pending)
            m_progress.setN2(text(m_n));
        m_pending = false;
        m_progress.pumpNow();
    }

private:
    const QString &text(qint32 n)
    {
        char16_t figures[12];
        int k = 0;
        quint32 v = n < 0 ? 0u - quint32(n) : quint32(n);
        do {
            figures[k++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v != 0);
        m_text.resize(m_prefix + 1 + k);
        QChar *d = m_text.data() + m_prefix;
        *d++ = n < 0 ? QLatin1Char('-') : QLatin1Char(' ');
        while (k > 0)
            *d++ = QChar(figures[--k]);
        return m_text;
    }

    ProgressSink &m_progress;
    qsizetype m_prefix;
    QString m_text;
    qint32 m_n = 0;
    bool m_pending = false;
};

QString notFoundMessage(const QString &file, qint32 iLenguaje)
{
    return MessageTexts::textOrEnglish(MessageTexts::Id::ListNotFound, iLenguaje).arg(file);
}

} // namespace

ListImport::ListImport(AppState &st, Messenger &msg, ProgressSink &progress)
    : m_st(st), m_msg(msg), m_progress(progress)
{
}

int ListImport::columnOf(const QString &header, QLatin1StringView second, int classicColumn,
                          bool &widthPx)
{
    widthPx = false;
    if (!header.startsWith(kName))
        return classicColumn;
    qsizetype c = kName.size();
    while (c < header.size() && header.at(c) == QLatin1Char(' '))
        ++c;
    if (c <= classicColumn || !QStringView(header).mid(c).startsWith(second))
        return classicColumn;
    widthPx = true;
    return int(c);
}

bool ListImport::isCurrentFormat(const QString &firstLine)
{
    bool widthPx = false;
    columnOf(firstLine, kDescription, kFullNameColumn, widthPx);
    return widthPx;
}

void ListImport::parts(QStringView l, int column, bool widthPx, QStringView &shortName, QStringView &rest)
{
    qsizetype shortEnd = kShortWidth, restStart = column;
    // A short name too long for the wide column pushes the rest of the line
    // to the right: the name then runs to the first blank.
    if (widthPx) {
        shortEnd = column;
        if (column > 0 && l.size() > column && l.at(column - 1) != QLatin1Char(' ')) {
            shortEnd = l.indexOf(QLatin1Char(' '), column);
            if (shortEnd < 0)
                shortEnd = l.size();
        }
        restStart = shortEnd;
    }
    shortName = trim(l.left(qMin(shortEnd, l.size())));
    rest = restStart < l.size() ? trim(l.mid(restStart)) : QStringView();
}

QStringView ListImport::nameOf(QStringView piece, bool widthPx)
{
    if (!widthPx)
        return piece.mid(1, piece.size() - 2);
    const QChar quoteChar = QLatin1Char('"');
    if (piece.startsWith(quoteChar))
        piece = piece.sliced(1);
    if (piece.endsWith(quoteChar))
        piece.chop(1);
    return piece;
}

bool ListImport::shortNames(const QString &path, qsizetype maximum, QStringList &names)
{
    ListReader lines;
    if (!lines.open(path))
        return false;
    do {
        names.clear();
        QStringView viewMode;
        const QString first = lines.next(viewMode) ? viewMode.toString() : QString();
        bool widthPx = false;
        const int column = columnOf(first, kDescription, kFullNameColumn, widthPx);
        QStringView line;
        while (names.size() <= maximum && lines.next(line)) {
            QStringView shortName, piece;
            parts(line, column, widthPx, shortName, piece);
            if (accepts(shortName, piece))
                names.append(shortName.toString());
        }
    } while (lines.restart());
    return !lines.hasNul() && names.size() <= maximum;
}

void ListImport::refuse(const QString &file)
{
    m_msg.display(MessageTexts::textOrEnglish(MessageTexts::Id::ListRefused, m_st.iLenguaje).arg(file));
}

bool ListImport::leftOutNames(QStringView shortName) const
{
    return leaveOut && leaveOut(shortName);
}

qint16 ListImport::mame_ImportaLista()
{
    m_applied = m_cut = false;
    tEmulador &emu = m_st.emu();
    QString header = MessageTexts::text(MessageTexts::Id::BrowsingList, m_st.iLenguaje);
    if (!header.isEmpty())
        header = header.arg(emu.sArchivoConROMS);
    emu.lEncontrados = 0;
    m_progress.setInfo(header);
    m_progress.setN1(QString());
    m_progress.setN2(QString());
    m_progress.pump();

    ListReader fullList;
    if (!fullList.open(m_st.resolve(emu.sArchivoConROMS))) {
        m_msg.display(notFoundMessage(emu.sArchivoConROMS, m_st.iLenguaje));
        return 0;
    }
    std::vector<ImportedGame> games;
    bool current = false;
    if (!readFull(fullList, games, current)) {
        refuse(emu.sArchivoConROMS);
        return 0;
    }
    ListReader clones;
    const bool hayClones = clones.open(m_st.resolve(emu.sArchivoConClones));
    std::vector<Clone> pairs;
    if (hayClones && !readClones(clones, pairs)) {
        refuse(emu.sArchivoConClones);
        return 0;
    }

    m_st.mameIsCurrent = current;
    applyFull(fullList, games);
    if (!hayClones) {
        // The full list stays applied; every game is a parent until the next import.
        m_msg.display(notFoundMessage(emu.sArchivoConClones, m_st.iLenguaje));
        return 0;
    }
    applyClones(clones, pairs);
    return 1;
}

bool ListImport::readFull(ListReader &lines, std::vector<ImportedGame> &games, bool &current)
{
    do {
        games.clear();
        QStringView viewMode;
        const QString first = lines.next(viewMode) ? viewMode.toString() : QString();
        current = isCurrentFormat(first);
        bool widthPx = false;
        const int column = columnOf(first, kDescription, kFullNameColumn, widthPx);
        const qint32 maximum = qMax(0, current ? m_st.maxGamesCurrentMame : m_st.lMaxJuegos);
        // Reading stops at the line that gives the last game taken.
        QStringView line;
        Counter counter(m_progress, QStringLiteral("C"));
        while (qint32(games.size()) < maximum && lines.next(line)) {
            QStringView shortName, piece;
            parts(line, column, widthPx, shortName, piece);
            // A piece of one character holds no name between its delimiters.
            if (!accepts(shortName, piece) || leftOutNames(shortName))
                continue;
            counter.display(qint32(games.size()) + 1);
            games.push_back({lines.keep(shortName), lines.keep(nameOf(piece, widthPx))});
        }
        // What follows the last game taken is not read: a list that fills
        // the limit is taken as cut.
        m_cut = qint32(games.size()) >= maximum;
        counter.finish();
    } while (lines.restart());
    return !lines.hasNul() && !games.empty();
}

bool ListImport::readClones(ListReader &lines, std::vector<Clone> &clones)
{
    do {
        clones.clear();
        QStringView viewMode;
        const QString first = lines.next(viewMode) ? viewMode.toString() : QString();
        bool widthPx = false;
        const int column = columnOf(first, kCloneOf, kParentColumn, widthPx);
        QStringView line;
        while (lines.next(line)) {
            QStringView clone, parent;
            parts(line, column, widthPx, clone, parent);
            if (clone.isEmpty() || parent.isEmpty()
                || parent.compare(QLatin1String("neogeo"), Qt::CaseInsensitive) == 0 || leftOutNames(parent))
                continue;
            clones.push_back({lines.keep(clone), lines.keep(parent)});
        }
    } while (lines.restart());
    return !lines.hasNul();
}

void ListImport::applyFull(ListReader &lines, const std::vector<ImportedGame> &games)
{
    tEmulador &emu = m_st.emu();
    const qint32 before = qBound(0, emu.lCantidad, GameCatalogue::kMaxGames);
    const qint32 added = qint32(games.size());
    const std::vector<tJuego> &separate = m_st.parked;
    const int parked = int(separate.size());
    // What the user keeps about a game follows its short name: each new game
    // takes the first old record of its name, in the catalogue or else among
    // the parked ones (0: none, a fresh record; parked record k is -(k + 1)).
    QHash<QString, int> byName;
    byName.reserve(before + parked);
    for (int k = parked - 1; k >= 0; --k) // insert replaces: the first record wins
        byName.insert(separate[size_t(k)].sIdent, -(k + 1));
    for (int i = before; i >= 1; --i)
        byName.insert(m_st.games[i].sIdent, i);
    std::vector<char> firstOne(size_t(before) + 1, 0);
    std::vector<char> firstSeparately(size_t(parked), 0);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value() > 0)
            firstOne[size_t(it.value())] = 1;
        else
            firstSeparately[size_t(-it.value() - 1)] = 1;
    }
    std::vector<int> font(size_t(added) + 1, 0);
    std::vector<char> moved(size_t(before) + 1, 0); // needed at another place
    std::vector<char> used(size_t(before) + 1, 0), usedSeparately(size_t(parked), 0);
    for (qint32 n = 1; n <= added; ++n) {
        const ListReader::Piece &shortName = games[size_t(n - 1)].shortName;
        int &sourceIndex = font[size_t(n)];
        // A list in the same order finds each game where it stands.
        if (n <= before && firstOne[size_t(n)] && lines.equals(shortName, m_st.games[n].sIdent))
            sourceIndex = n;
        else if (!byName.isEmpty())
            sourceIndex = byName.value(lines.text(shortName), 0);
        if (sourceIndex > 0) {
            used[size_t(sourceIndex)] = 1;
            if (sourceIndex != n)
                moved[size_t(sourceIndex)] = 1;
        } else if (sourceIndex < 0) {
            usedSeparately[size_t(-sourceIndex - 1)] = 1;
        }
    }
    // The games that lost their place to the limit keep what the user keeps
    // about them; without a cut the list no longer holds them.
    std::vector<tJuego> addedSeparately;
    // The table and its index take their room at once; records not held in
    // memory before are fresh already.
    const int frescos = m_st.games.inMemory();
    m_st.games.reserve(added + 1);
    if (m_cut) {
        for (int i = 1; i <= before; ++i)
            if (firstOne[size_t(i)] && !used[size_t(i)] && m_st.games[i].holdsUserData())
                addedSeparately.push_back(m_st.games[i]);
        for (int k = 0; k < parked; ++k)
            if (firstSeparately[size_t(k)] && !usedSeparately[size_t(k)] && separate[size_t(k)].holdsUserData())
                addedSeparately.push_back(separate[size_t(k)]);
    }
    // Only the records that change place are copied before being overwritten.
    QHash<int, tJuego> copies;
    for (int i = 1; i <= before; ++i)
        if (moved[size_t(i)])
            copies.insert(i, m_st.games[i]);

    for (qint32 n = 1; n <= added; ++n) {
        const int sourceIndex = font[size_t(n)];
        if (sourceIndex != n && !(sourceIndex == 0 && n >= frescos))
            m_st.games.assign(n, sourceIndex == 0 ? tJuego{} : sourceIndex < 0 ? separate[size_t(-sourceIndex - 1)] : copies.value(sourceIndex));
        const ImportedGame &freshGame = games[size_t(n - 1)];
        if (!lines.equals(freshGame.shortName, m_st.games[n].sIdent))
            m_st.games.setIdent(n, lines.text(freshGame.shortName));
        tJuego &j = m_st.games[n];
        if (!lines.equals(freshGame.name, j.sNombre))
            j.sNombre = lines.text(freshGame.name);
        j.sClonDe.clear();
        j.iExiste = 0;
    }
    emu.lCantidad = added;
    m_st.parked = std::move(addedSeparately);
    m_applied = true;
}

void ListImport::applyClones(ListReader &lines, const std::vector<Clone> &clones)
{
    qint32 m = 0;
    QString last, parent; // clone names are never empty
    Counter counter(m_progress, QString());
    for (const Clone &c : clones) {
        counter.display(m);
        if (!lines.equals(c.clone, last)) {
            lines.copyInto(last, c.clone);
            m = m_st.GetPosOfROM(last);
        }
        if (m > 0) {
            if (!lines.equals(c.parent, parent)) // clones of one parent share its name
                parent = lines.text(c.parent);
            m_st.games[m].sClonDe = parent;
        }
    }
    counter.finish();
}
