#include "GameListModel.h"

#include "AppState.h"

GameListModel::GameListModel(const AppState &st, QObject *parent) : QAbstractListModel(parent), m_st(st) {}

void GameListModel::setRows(std::vector<GameListLines::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    qint32 largest = 0;
    for (const GameListLines::Row &l : m_rows)
        largest = qMax(largest, l.gameIndex);
    m_rowOf.assign(size_t(largest) + 1, -1);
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
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return QVariant();
    return line(index.row());
}

bool GameListModel::startsWith(int row, QStringView text, Qt::CaseSensitivity cs) const
{
    static const QString mark = GameListLines::cloneMark();
    static const QString blanks(GameListLines::kLineBlanks, QLatin1Char(' '));
    const GameListLines::Row l = m_rows[size_t(row)];
    // Takes the next piece of the line: false on a difference; done once
    // the whole text was matched.
    bool done = text.isEmpty();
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
    if (!piece(clone ? QStringView(mark) : QStringView()) || !piece(m_st.games[l.gameIndex].sNombre) ||
        !piece(clone ? QStringView() : QStringView(GameListLines::suffix(l.kind, m_st.iLenguaje))) || !piece(blanks))
        return false;
    if (done)
        return true;
    return piece(GameListLines::indexText(l.gameIndex)) && done;
}

QModelIndexList GameListModel::match(const QModelIndex &start, int role, const QVariant &value, int hits,
                                     Qt::MatchFlags flags) const
{
    const Qt::MatchFlags otherOnes = flags & ~Qt::MatchFlags(Qt::MatchTypeMask | Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith || otherOnes ||
        value.userType() != QMetaType::QString || start.parent().isValid() || start.column() != 0)
        return QAbstractListModel::match(start, role, value, hits, flags);
    // Rows from start to the end and then, wrapping, from the first to start.
    const QString text = value.toString();
    const Qt::CaseSensitivity cs = flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QModelIndexList out;
    int from = start.row(), to = count();
    for (int roundTrip = 0; roundTrip < (flags.testFlag(Qt::MatchWrap) ? 2 : 1); ++roundTrip) {
        for (int f = qMax(from, 0); f < to && (hits == -1 || out.size() < hits); ++f)
            if (startsWith(f, text, cs))
                out.append(index(f));
        from = 0;
        to = start.row();
    }
    return out;
}
