#pragma once

#include "GameListLines.h"

#include <QAbstractListModel>
#include <vector>

class AppState;

// The lines of the game list as a model for the list view. A row holds only
// its game's catalogue index and the kind of line; its text is made when the
// view asks for it (the rows on screen), from the game's record.
class GameListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit GameListModel(const AppState &st, QObject *parent = nullptr);

    // The list now holds these lines (the model is reset).
    void pon(std::vector<GameListLines::Linea> filas);
    void vacia();

    int count() const { return int(m_filas.size()); }
    // The catalogue index of a row's game; 0 outside the list.
    qint32 indice(int fila) const;
    // The row of a game (the last, should it be listed twice), or -1.
    int fila(qint32 indice) const;
    QString linea(int fila) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The view's search by typed letters (lines starting with them) reads
    // the pieces of each line in place instead of making its text; any
    // other search is the base class's.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    bool empiezaPor(int fila, QStringView texto, Qt::CaseSensitivity cs) const;

    const AppState &m_st;
    std::vector<GameListLines::Linea> m_filas;
    std::vector<int> m_filaDe; // catalogue index -> row, -1 when not listed
};
