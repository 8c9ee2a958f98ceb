#pragma once

#include "GameListLines.h"

#include <QAbstractListModel>
#include <vector>

class AppState;

// The lines of the game list as a model for the list view. A row holds only
// its game's catalogue index and the kind of line; its text is made when the
// view asks for it (the rows on screen), from the game's record. With the
// lists of a current MAME a line also carries its game's presence: a mark,
// a grey text for a missing game and the mark's meaning as its tooltip.
class GameListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit GameListModel(const AppState &st, QObject *parent = nullptr);

    // The suffix that a parent line shows after the full name (empty for a
    // clone line): the part of the line that must stay in sight.
    static constexpr int SuffixRole = Qt::UserRole + 1;

    // The list now holds these lines (the model is reset).
    void setRows(std::vector<GameListLines::Row> rows);
    void clearAll();

    int count() const { return int(m_rows.size()); }
    // The catalogue index of a row's game; 0 outside the list.
    qint32 gameIndex(int row) const;
    // The row of a game (the last, should it be listed twice), or -1.
    int row(qint32 gameIndex) const;
    QString line(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The view's search by typed letters (lines starting with them) reads
    // the pieces of each line in place instead of making its text; any
    // other search is the baseName class's.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    bool startsWith(int row, QStringView text, Qt::CaseSensitivity cs) const;
    QVariant presence(const GameListLines::Row &l, int role) const;

    const AppState &m_st;
    std::vector<GameListLines::Row> m_rows;
    std::vector<int> m_rowOf; // catalogue index -> row, -1 when not listed
};
