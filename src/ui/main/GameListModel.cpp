/*
 * Presents a vector of rows (catalogue index and kind) as a flat list model, keeping a reverse
 * table from catalogue index to row that setRows rebuilds on each reset. Display text comes from
 * GameListLines on demand; presence marks, tooltips and grey text are given only while the state
 * reports the current MAME. Typed-letter searches are answered by matching the line's pieces in
 * place instead of building each row's text.
 */
#include "GameListModel.h"

#include "AppState.h"
#include "ListPresenceTexts.h"

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {
using ListPresenceTexts::Presence;

// The mark of a presence: a full dot for a game found, a dot in a ring for
// one found only in the alternative zip directory, an empty ring for a
// missing one (told apart by shape, not only by colour).
QIcon mark(Presence p)
{
    // Drawn at 32 by 32 pixels and scaled down by the view to its icon size.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(7, 7, 18, 18);
    switch (p) {
    case Presence::Present:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x2e, 0x9d, 0x3a));
        g.drawEllipse(ring);
        break;
    case Presence::AltDir:
        g.setPen(QPen(QColor(0x2a, 0x6f, 0xc9), 3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(ring);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x2a, 0x6f, 0xc9));
        g.drawEllipse(QRectF(12, 12, 8, 8));
        break;
    case Presence::Missing:
        g.setPen(QPen(QColor(0x90, 0x90, 0x90), 3));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(ring);
        break;
    }
    g.end();
    return QIcon(pm);
}
} // namespace

GameListModel::GameListModel(const AppState &st, QObject *parent) : QAbstractListModel(parent), m_st(st) {}

void GameListModel::setRows(std::vector<GameListLines::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The reverse table gets largest index + 1 slots, all -1 at first; an empty list leaves one
    // slot.
    qint32 largest = 0;
    for (const GameListLines::Row &l : m_rows)
        largest = qMax(largest, l.gameIndex);
    m_rowOf.assign(size_t(largest) + 1, -1);
    // Negative indexes get no slot; a game listed twice keeps its last row, as later rows
    // overwrite.
    for (int f = 0; f < int(m_rows.size()); ++f)
        if (m_rows[size_t(f)].gameIndex >= 0)
            m_rowOf[size_t(m_rows[size_t(f)].gameIndex)] = f;
    endResetModel();
}

void GameListModel::clearAll()
{
    setRows({});
}

qint32 GameListModel::gameIndex(int row) const
{
    // Out-of-range rows give 0, an index the catalogue's lines never use.
    return row >= 0 && row < count() ? m_rows[size_t(row)].gameIndex : 0;
}

int GameListModel::row(qint32 gameIndex) const
{
    return gameIndex >= 0 && size_t(gameIndex) < m_rowOf.size() ? m_rowOf[size_t(gameIndex)] : -1;
}

QString GameListModel::line(int row) const
{
    return row >= 0 && row < count() ? GameListLines::text(m_st, m_rows[size_t(row)]) : QString();
}

int GameListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant GameListModel::data(const QModelIndex &index, int role) const
{
    // A valid index has a non-negative row, so only the upper bound needs checking.
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    const GameListLines::Row &l = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return line(index.row());
    case SuffixRole:
        // The suffix follows the interface language held in the state.
        return l.kind == GameListLines::Kind::Clone ? QString() : GameListLines::suffix(l.kind, m_st.iLenguaje);
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::ForegroundRole:
        // Without a current MAME the view shows no mark, no tooltip and the usual text colour.
        return m_st.mameIsCurrent ? presence(l, role) : QVariant();
    default:
        return QVariant();
    }
}

QVariant GameListModel::presence(const GameListLines::Row &l, int role) const
{
    using T = GameListLines::Kind;
    // A parent line is listed for its presence; a clone line shows its own.
    const Presence p = l.kind == T::Parent         ? Presence::Present
                       : l.kind == T::ParentAltDir  ? Presence::AltDir
                       : l.kind == T::ParentMissing ? Presence::Missing
                                                    : ListPresenceTexts::of(m_st.games[l.gameIndex].iExiste);
    if (role == Qt::ToolTipRole)
        return ListPresenceTexts::tooltip(m_st.iLenguaje, p);
    if (role == Qt::ForegroundRole)
        return p == Presence::Missing ? QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text)) : QVariant();
    // Built once on the first call; int(p) indexes the array, so its order must follow the values
    // of Presence.
    static const QIcon marks[] = {mark(Presence::Missing), mark(Presence::Present), mark(Presence::AltDir)};
    return marks[int(p)];
}

bool GameListModel::startsWith(int row, QStringView text, Qt::CaseSensitivity cs) const
{
    static const QString mark = GameListLines::cloneMark();
    static const QString blanks(GameListLines::kLineBlanks, QLatin1Char(' '));
    // Taken by value; the row must be in range, as match passes only rows below count().
    const GameListLines::Row l = m_rows[size_t(row)];
    // Takes the next piece of the line: false on a difference; done once
    // the whole text was matched.
    bool done = text.isEmpty();
    // Compares only the overlap: text shorter than the piece matches its start and ends the
    // matching.
    auto piece = [&](QStringView p) {
        if (done)
            return true;
        const qsizetype n = qMin(text.size(), p.size());
        if (text.first(n).compare(p.first(n), cs) != 0)
            return false;
        text = text.sliced(n);
        done = text.isEmpty();
        return true;
    };
    const bool clone = l.kind == GameListLines::Kind::Clone;
    // Pieces follow the line's own order: clone mark, full name, suffix, blanks, index. Typing
    // "PAC" against "Pac-Man" without case matters ends within the name, so the rest is not read.
    if (!piece(clone ? QStringView(mark) : QStringView()) || !piece(m_st.games[l.gameIndex].sNombre) ||
        !piece(clone ? QStringView() : QStringView(GameListLines::suffix(l.kind, m_st.iLenguaje))) || !piece(blanks))
        return false;
    if (done)
        return true;
    // Matching reaches the index only after all blanks, and text longer than the whole line fails.
    return piece(GameListLines::indexText(l.gameIndex)) && done;
}

QModelIndexList GameListModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                     Qt::MatchFlags flags) const
{
    // Any flag besides the match type, wrap and case sensitivity sends the search to the base
    // class, as does any other role, value type or a start index off column 0 or with a parent.
    const Qt::MatchFlags otherOnes = flags & ~Qt::MatchFlags(Qt::MatchTypeMask | Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith || otherOnes ||
        value.userType() != QMetaType::QString || start.parent().isValid() || start.column() != 0)
        return QAbstractListModel::match(start, role, value, hits, flags);
    // Rows from start to the end and then, wrapping, from the first to start.
    const QString text = value.toString();
    const Qt::CaseSensitivity cs = flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QModelIndexList out;
    int from = start.row(), to = count();
    // Unlimited hits when hits is -1; with wrap, the second pass covers rows 0 up to start's row,
    // so no row is tested twice.
    for (int roundTrip = 0; roundTrip < (flags.testFlag(Qt::MatchWrap) ? 2 : 1); ++roundTrip) {
        for (int f = qMax(from, 0); f < to && (hits == -1 || out.size() < hits); ++f)
            if (startsWith(f, text, cs))
                out.append(index(f));
        from = 0;
        to = start.row();
    }
    return out;
}
