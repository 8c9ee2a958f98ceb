#pragma once

#include "HistoryTexts.h"
#include "PlayTotals.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QSqlDatabase;
class QSqlError;

// The play history: every play of a game (short name, start time in UTC,
// time played, exit code, whether the launch failed), kept in a SQLite
// database through Qt SQL, in the user's data directory. It is opened with
// a busy timeout and in WAL mode. A database that is damaged, or locked by
// another program past the wait, is set aside (renamed
// "<name>.broken-<date>-<time>") and a fresh one made; one that cannot be
// written is read but not written. Nothing here ever stops the program: a
// problem is a value (problem()), worded by the caller.
class PlayHistory
{
public:
    static constexpr const char *kFileName = "plays.sqlite";
    static constexpr int kBusyTimeoutMs = 2000;

    PlayHistory();
    ~PlayHistory();
    PlayHistory(const PlayHistory &) = delete;
    PlayHistory &operator=(const PlayHistory &) = delete;

    // plays.sqlite in the user's data directory (QStandardPaths::AppDataLocation).
    static QString defaultPath();

    // Opens (or makes) the database at path. What went wrong, if anything,
    // stays in problem(), asidePath() and reason() until the next open.
    void open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    bool writable() const { return m_open && m_writable; }
    const QString &path() const { return m_path; }

    HistoryTexts::Problem problem() const { return m_problem; }
    const QString &asidePath() const { return m_aside; }
    const QString &reason() const { return m_reason; }
    // Forgets the problem once it was told.
    void problemTold() { m_problem = HistoryTexts::Problem::None; }

    // A play started at startMs (UTC, ms since the epoch): its record's id,
    // or -1 when it could not be recorded (problem() says why).
    qint64 started(const QString &game, qint64 startMs);
    // The end of play id (game, startMs as started() had them; a database
    // renewed since gets the whole record): the time played (0 for a failed
    // launch) and how it ended.
    bool ended(qint64 id, const QString &game, qint64 startMs, qint64 playedMs, int exitCode, int signal,
               bool failed);
    // The totals of every game played (failed launches left out).
    PlayTotals totals() const;
    // The totals of the database at path, read without writing anything
    // (none when it cannot be read).
    static PlayTotals readTotals(const QString &path);

    // One play as stored, for the tests and the views.
    struct Play {
        QString game;
        qint64 startMs = 0;
        qint64 playedMs = -1; // -1: its end was not seen
        int exitCode = 0;
        int signal = 0;
        bool failed = false;
    };
    QList<Play> plays() const;

private:
    QSqlDatabase db() const;
    // Opens the file and makes sure of the table; the problem when it fails.
    HistoryTexts::Problem tryOpen(QString &reason);
    // Opens the file for reading only; immutable: as a file nobody changes
    // (a read-only disk cannot hold the WAL's index). False when it cannot be read.
    bool openReadOnly(bool immutable);
    // The problem a SQLite error stands for.
    static HistoryTexts::Problem classify(const QSqlError &e);
    // Sets the database aside and opens a fresh one in its place.
    void setAsideAndRenew(HistoryTexts::Problem why, const QString &reason);
    // A write that failed: a damaged or locked database is renewed and the
    // write tried once more (redo); the problem stays for the caller to tell.
    template <class Write>
    bool writeWithRenewal(Write redo);

    QString m_connection;
    QString m_path;
    bool m_open = false;
    bool m_writable = false;
    HistoryTexts::Problem m_problem = HistoryTexts::Problem::None;
    QString m_aside;
    QString m_reason;
};
