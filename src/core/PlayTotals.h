#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

// What the play history says of each game, by short name: how many plays,
// when the last one started and the time played. Failed launches are no
// plays; a play whose end was never seen (the program ended first) counts,
// without time. Kept in memory for the list's views and the details line.
class PlayTotals
{
public:
    struct Game {
        qint32 plays = 0;
        qint64 lastStartMs = 0; // UTC, ms since the epoch; 0: never
        qint64 playedMs = 0;
    };

    const Game *find(const QString &name) const
    {
        const auto it = m_games.constFind(name);
        return it == m_games.cend() ? nullptr : &*it;
    }
    bool isEmpty() const { return m_games.isEmpty(); }
    void clear() { m_games.clear(); }
    void set(const QString &name, const Game &g) { m_games.insert(name, g); }
    // One more play that started at startMs (its time comes with addTime).
    void addPlay(const QString &name, qint64 startMs)
    {
        Game &g = m_games[name];
        ++g.plays;
        g.lastStartMs = qMax(g.lastStartMs, startMs);
    }
    void addTime(const QString &name, qint64 ms) { m_games[name].playedMs += ms; }

private:
    QHash<QString, Game> m_games;
};
