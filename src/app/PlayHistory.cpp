/*
 * Records each emulator play as a row of a SQLite table through Qt SQL, using a connection name
 * unique to the instance. open picks the mode: a file or folder that cannot be written is only
 * read. Otherwise tryOpen checks integrity, takes a write lock, makes the table and switches to
 * WAL, and a damaged or locked file is renamed aside and recreated by setAsideAndRenew. started
 * and ended write through writeWithRenewal, which retries once after a renewal; totals and plays
 * only read. Failures are kept in m_problem and m_reason rather than stopping the program.
 */
#include "PlayHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <atomic>

namespace {

// SQLite's primary result codes, as Qt gives them in nativeErrorCode().
constexpr int kBusy = 5, kLocked = 6, kReadOnly = 8, kCorrupt = 11, kCantOpen = 14, kNotADatabase = 26;

// Fixed-width fields for four-digit years, so text order is time order and MAX(started) in totals
// picks the latest start.
const QString kStartFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ");

QString startText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(kStartFormat);
}

// The parsed fields are reinterpreted as UTC to match startText; text that does not parse gives 0.
qint64 startMs(const QString &text)
{
    QDateTime t = QDateTime::fromString(text, kStartFormat);
    t.setTimeSpec(Qt::UTC);
    return t.isValid() ? t.toMSecsSinceEpoch() : 0;
}

QString errorText(const QSqlError &e)
{
    // SQLite's own message is preferred; Qt's text is used only when it is empty.
    const QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return t.trimmed();
}

} // namespace

PlayHistory::PlayHistory()
{
    // The counter gives each instance its own connection name, so a temporary reader such as
    // readTotals' can sit beside the main history.
    static std::atomic<int> next{0};
    m_connection = QStringLiteral("tarvel-plays-%1").arg(next++);
}

PlayHistory::~PlayHistory()
{
    close();
}

QString PlayHistory::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QString::fromLatin1(kFileName));
}

QSqlDatabase PlayHistory::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

void PlayHistory::close()
{
    // The inner scope drops the handle before removeDatabase, since Qt warns when a connection is
    // removed while a handle to it still exists.
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase d = db();
            d.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = m_writable = false;
}

HistoryTexts::Problem PlayHistory::classify(const QSqlError &e)
{
    using P = HistoryTexts::Problem;
    // Extended result codes keep the primary code in the low byte. For example, 261 & 0xff is 5,
    // which gives Locked. Text that is not a number gives 0 and falls to Unusable.
    switch (e.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return P::Locked;
    case kCorrupt:
    case kNotADatabase:
        return P::Damaged;
    case kReadOnly:
        return P::ReadOnly;
    case kCantOpen:
    default:
        return P::Unusable;
    }
}

HistoryTexts::Problem PlayHistory::tryOpen(QString &reason)
{
    using P = HistoryTexts::Problem;
    close();
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        reason = QStringLiteral("cannot make %1").arg(QFileInfo(m_path).absolutePath());
        return P::Unusable;
    }
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        d.setDatabaseName(m_path);
        // Another program's write lock is waited for up to kBusyTimeoutMs before an error is
        // returned.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!d.open()) {
            reason = errorText(d.lastError());
            return classify(d.lastError());
        }
    }
    // m_open is set before the checks, so a failure below returns with the connection still open;
    // every branch in open() then closes it or reopens.
    m_open = true;
    QSqlDatabase d = db();
    QSqlQuery q(d);
    // Reading it all once finds a damaged file at the start, not at the first play.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()
        || q.value(0).toString() != QLatin1String("ok")) {
        const QSqlError e = q.lastError();
        // A check that runs but reports anything other than "ok" has its first row used as the
        // reason, and the file counts as Damaged.
        reason = e.isValid() ? errorText(e) : q.value(0).toString();
        return e.isValid() ? classify(e) : P::Damaged;
    }
    // The check's statement is released before the transaction begins.
    q.finish();
    // A write lock taken at once: another program holding it past the wait
    // is told now; a file that cannot be written, too.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        reason = errorText(q.lastError());
        const P p = classify(q.lastError());
        return p;
    }
    const bool made = q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS plays ("
                                            " id INTEGER PRIMARY KEY,"
                                            " game TEXT NOT NULL,"
                                            " started TEXT NOT NULL,"
                                            " played_ms INTEGER,"
                                            " exit_code INTEGER,"
                                            " end_signal INTEGER,"
                                            " failed INTEGER NOT NULL DEFAULT 0)"))
                      && q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS plays_game ON plays (game)"))
                      && q.exec(QStringLiteral("COMMIT"));
    if (!made) {
        // The error is taken before ROLLBACK, which would replace lastError.
        reason = errorText(q.lastError());
        const P p = classify(q.lastError());
        q.exec(QStringLiteral("ROLLBACK"));
        return p;
    }
    // WAL once the file is known to be writable: readers never wait for a play's record.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        reason = errorText(q.lastError());
        return classify(q.lastError());
    }
    m_writable = true;
    return P::None;
}

bool PlayHistory::openReadOnly(bool immutable)
{
    close();
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        // The URI form carries mode and immutable as query parameters; QSQLITE_OPEN_URI makes
        // SQLite read them.
        QUrl url = QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath());
        url.setQuery(immutable ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
        d.setDatabaseName(url.toString(QUrl::FullyEncoded));
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!d.open())
            return false;
    }
    m_open = true;
    QSqlQuery q(db());
    // Counting rows proves the table exists and can be read. The query is reset before close() so
    // no statement still uses the connection.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM plays")) || !q.next()) {
        q = QSqlQuery();
        close();
        return false;
    }
    return true;
}

void PlayHistory::open(const QString &path)
{
    using P = HistoryTexts::Problem;
    // The aside path and reason from an earlier open are cleared; every branch below sets
    // m_problem.
    m_path = path;
    m_aside.clear();
    m_reason.clear();
    QString reason;
    const QFileInfo file(path);
    // A file that cannot be written is only read: the user's file stays untouched.
    if (file.exists() && (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable())) {
        m_problem = P::ReadOnly;
        m_reason = QStringLiteral("attempt to write a readonly database"); // SQLite's own words
        // A normal read-only open is tried first, then the immutable one.
        if (!openReadOnly(false) && !openReadOnly(true))
            m_problem = P::Unusable;
        return;
    }
    m_problem = tryOpen(reason);
    m_reason = reason;
    // Damaged or Locked is renamed and remade. ReadOnly, or Unusable with an existing file, is
    // read only. Unusable with no file leaves the history closed.
    if (m_problem == P::Damaged || m_problem == P::Locked) {
        setAsideAndRenew(m_problem, reason);
    } else if (m_problem == P::ReadOnly || (m_problem == P::Unusable && file.exists())) {
        m_problem = openReadOnly(false) || openReadOnly(true) ? P::ReadOnly : P::Unusable;
    } else if (m_problem == P::Unusable) {
        close();
    }
}

void PlayHistory::setAsideAndRenew(HistoryTexts::Problem why, const QString &reason)
{
    close();
    m_problem = why;
    m_reason = reason;
    // The name uses local time to the second; an earlier file with the same name is removed first.
    const QString aside = m_path + QStringLiteral(".broken-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The write-ahead log and its index go with their database.
    QFile::remove(aside);
    // If the rename fails, the file stays where it was, no fresh database is made and the history
    // is Unusable.
    if (!QFile::rename(m_path, aside)) {
        QFile f(m_path);
        m_reason = reason + QStringLiteral("; ") + f.errorString();
        m_problem = HistoryTexts::Problem::Unusable;
        return;
    }
    // The sidecar renames are not checked.
    for (const char *suffix : {"-wal", "-shm"})
        if (QFile::exists(m_path + QLatin1String(suffix)))
            QFile::rename(m_path + QLatin1String(suffix), aside + QLatin1String(suffix));
    m_aside = aside;
    QString again;
    // If the fresh file cannot be opened either, the history is closed, but m_aside still tells
    // where the old file went.
    if (tryOpen(again) != HistoryTexts::Problem::None) {
        close();
        m_problem = HistoryTexts::Problem::Unusable;
        m_reason = again;
    }
}

template <class Write>
bool PlayHistory::writeWithRenewal(Write redo)
{
    // A history that is not writable returns false and leaves problem() as it was.
    if (!writable())
        return false;
    QSqlError e;
    if (redo(e))
        return true;
    const HistoryTexts::Problem p = classify(e);
    // A read-only file stops further writes, but the connection stays open for reading.
    if (p == HistoryTexts::Problem::ReadOnly) {
        m_writable = false;
        m_problem = p;
        m_reason = errorText(e);
        return false;
    }
    // For other errors the connection stays open and writable() stays true, so a later write is
    // attempted again.
    if (p != HistoryTexts::Problem::Damaged && p != HistoryTexts::Problem::Locked) {
        m_problem = HistoryTexts::Problem::Unusable;
        m_reason = errorText(e);
        return false;
    }
    // After a renewal the write is tried exactly once more; a second failure is not renewed again.
    setAsideAndRenew(p, errorText(e));
    return writable() && redo(e);
}

qint64 PlayHistory::started(const QString &game, qint64 startMs)
{
    // Stays -1 when the history is not writable or the insert fails.
    qint64 id = -1;
    writeWithRenewal([&](QSqlError &e) {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("INSERT INTO plays (game, started) VALUES (?, ?)"));
        q.addBindValue(game);
        q.addBindValue(startText(startMs));
        if (!q.exec()) {
            e = q.lastError();
            return false;
        }
        // id is an INTEGER PRIMARY KEY, so the rowid reported by lastInsertId is the record's id.
        id = q.lastInsertId().toLongLong();
        return true;
    });
    return id;
}

bool PlayHistory::ended(qint64 id, const QString &game, qint64 startMs, qint64 playedMs, int exitCode,
                        int signal, bool failed)
{
    return writeWithRenewal([&](QSqlError &e) {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("UPDATE plays SET played_ms = ?, exit_code = ?, end_signal = ?, failed = ?"
                                 " WHERE id = ? AND game = ?"));
        q.addBindValue(playedMs);
        q.addBindValue(exitCode);
        q.addBindValue(signal);
        q.addBindValue(failed ? 1 : 0);
        q.addBindValue(id);
        q.addBindValue(game);
        if (!q.exec()) {
            e = q.lastError();
            return false;
        }
        // No row changes when id is -1 or the start was recorded in a file since set aside.
        if (q.numRowsAffected() > 0)
            return true;
        // Started in a database set aside since: the whole play goes into this one.
        q.prepare(QStringLiteral("INSERT INTO plays (game, started, played_ms, exit_code, end_signal, failed)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
        q.addBindValue(game);
        q.addBindValue(startText(startMs));
        q.addBindValue(playedMs);
        q.addBindValue(exitCode);
        q.addBindValue(signal);
        q.addBindValue(failed ? 1 : 0);
        if (!q.exec()) {
            e = q.lastError();
            return false;
        }
        return true;
    });
}

PlayTotals PlayHistory::totals() const
{
    PlayTotals out;
    // Both a closed history and a failed query give empty totals.
    if (!m_open)
        return out;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // SUM over only NULL played_ms is NULL, so COALESCE turns it to 0. For example, a game started
    // twice and never ended counts 2 plays with 0 ms.
    if (!q.exec(QStringLiteral("SELECT game, COUNT(*), MAX(started), COALESCE(SUM(played_ms), 0)"
                               " FROM plays WHERE failed = 0 GROUP BY game")))
        return out;
    while (q.next())
        out.set(q.value(0).toString(), {q.value(1).toInt(), startMs(q.value(2).toString()), q.value(3).toLongLong()});
    return out;
}

PlayTotals PlayHistory::readTotals(const QString &path)
{
    PlayHistory h;
    h.m_path = path;
    // h is destroyed on every return, and its destructor closes any connection it opened.
    if (!QFileInfo::exists(path))
        return {};
    // Without a write-ahead log the file holds every play, and is read as a
    // file nobody changes: a reader of a WAL database would leave its log and
    // index behind. With one, a copy that writes it runs and keeps them.
    const bool live = QFileInfo::exists(path + QStringLiteral("-wal"));
    // Without a log, only the immutable open is tried. With a log, a normal read-only open comes
    // first and the immutable open is the fallback.
    if (!h.openReadOnly(!live) && !(live && h.openReadOnly(true)))
        return {};
    return h.totals();
}

QList<PlayHistory::Play> PlayHistory::plays() const
{
    QList<Play> out;
    if (!m_open)
        return out;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // Ordering by id gives the plays in the order they were inserted.
    if (!q.exec(QStringLiteral("SELECT game, started, played_ms, exit_code, end_signal, failed FROM plays ORDER BY id")))
        return out;
    while (q.next()) {
        Play p;
        p.game = q.value(0).toString();
        p.startMs = startMs(q.value(1).toString());
        // A NULL played_ms (a play whose end was not recorded) becomes -1.
        p.playedMs = q.value(2).isNull() ? -1 : q.value(2).toLongLong();
        p.exitCode = q.value(3).toInt();
        p.signal = q.value(4).toInt();
        p.failed = q.value(5).toInt() != 0;
        out.append(p);
    }
    return out;
}
