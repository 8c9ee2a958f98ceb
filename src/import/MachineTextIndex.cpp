/*
 * Keeps the texts of the three sources in an SQLite database, under a connection name of its own
 * for each object. The constructor opens the file, drops the tables when the stored user_version
 * differs from kSchema and creates them; the public methods that read or write the database do
 * nothing, or report failure, until m_open is set. update compares a stamp of the file (path,
 * size, modification time and, for history, version) with its row in sources. When they differ it
 * deletes that source's rows and reads the file anew inside one transaction, so a failed or
 * stopped build rolls back to the old contents. lookup joins names to texts; outcome and file read
 * back the sources row.
 */
#include "MachineTextIndex.h"

#include "DatFileReader.h"
#include "HistoryXmlReader.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {

constexpr int kSchema = 1;

// Shared by every object in any thread and raised atomically, so each object gets a connection
// name of its own; QSqlDatabase keeps connections by name for the whole process.
QAtomicInteger<quint64> s_connections;

// Chooses the kind a text's names are filed under. History and Commands ignore the section; for
// MameInfo only section "drv" gives DriverInfo, and any other section, an empty one included,
// gives MachineInfo.
MachineTextIndex::Kind kindOf(MachineTextIndex::Source source, const QString &section)
{
    using K = MachineTextIndex::Kind;
    switch (source) {
    case MachineTextIndex::Source::History:
        return K::History;
    case MachineTextIndex::Source::Commands:
        return K::Commands;
    case MachineTextIndex::Source::MameInfo:
        break;
    }
    return section == u"drv" ? K::DriverInfo : K::MachineInfo;
}

// A .dat file whole, with progress: reading is half the work.
QByteArray readWithProgress(QFile &f, const MachineTextIndex::Progress &progress)
{
    // Reads in 1 MiB pieces and reports half the bytes read so far, e.g. 15 MiB of 60 after 30
    // MiB; parsing reports nothing, and update reports total once it ends.
    QByteArray all;
    const qint64 total = f.size();
    // The reservation is capped at 1 GiB; a larger file still grows the array past it.
    all.reserve(qMin<qint64>(total, qint64(1) << 30));
    while (!f.atEnd()) {
        const QByteArray piece = f.read(1 << 20);
        if (piece.isEmpty())
            break;
        all += piece;
        if (progress)
            progress(all.size() / 2, total);
    }
    return all;
}

} // namespace

QString MachineTextIndex::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
        .filePath(QStringLiteral("machine-texts.sqlite"));
}

MachineTextIndex::MachineTextIndex(const QString &databaseFile)
{
    // The counter is raised before use, so the first object made in the process gets
    // tarvel-texts-1, the third tarvel-texts-3.
    m_connection = QStringLiteral("tarvel-texts-%1").arg(++s_connections);
    // SQLite makes the database file but not the folders above it, and the cache directory may not
    // exist yet.
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(databaseFile);
    // A connection waits up to 10 seconds for a lock held by another connection on the same file,
    // such as a build in another thread, before its statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.isValid() || !db.open()) {
        fail(QStringLiteral("open"));
        return;
    }
    QSqlQuery q(db);
    // A database of another layout is a cache: it is made anew.
    int schema = 0;
    // A new file reads 0 here, as does a failed query, so both take the drop-and-create path.
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        schema = q.value(0).toInt();
    if (schema != kSchema) {
        for (const char *t : {"names", "texts", "sources"})
            q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(t));
    }
    const char *const setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=NORMAL",
        "CREATE TABLE IF NOT EXISTS sources(source INTEGER PRIMARY KEY, path TEXT, size INTEGER,"
        " modified INTEGER, version TEXT, entries INTEGER, software INTEGER, nameless INTEGER,"
        " cut INTEGER, damaged INTEGER, error_line INTEGER, error TEXT)",
        "CREATE TABLE IF NOT EXISTS texts(id INTEGER PRIMARY KEY, source INTEGER, body TEXT, cut INTEGER)",
        "CREATE TABLE IF NOT EXISTS names(kind INTEGER, name TEXT, text_id INTEGER,"
        " PRIMARY KEY(kind, name)) WITHOUT ROWID",
        "CREATE INDEX IF NOT EXISTS texts_source ON texts(source)",
    };
    // Every setup statement must succeed; at the first failure m_open stays false and error()
    // names "setup".
    for (const char *s : setup)
        if (!q.exec(QLatin1String(s))) {
            fail(QStringLiteral("setup"));
            return;
        }
    // Written only after the tables exist, so the next open finds a matching number and keeps the
    // data; its result is not checked.
    q.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchema));
    m_open = true;
}

MachineTextIndex::~MachineTextIndex()
{
    {
        // The handle lives in an inner scope so that no QSqlDatabase copy still refers to the
        // connection when removeDatabase runs; Qt requires this.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Always returns false, so callers can write return fail(...); the message joins the step's name
// with the driver's last error.
bool MachineTextIndex::fail(const QString &what)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    m_error = what + QStringLiteral(": ") + db.lastError().text();
    return false;
}

MachineTextIndex::Stamp MachineTextIndex::stampOf(Source source, const QString &file)
{
    // An empty, missing or non-regular file gives a stamp with an empty path and size -1; callers
    // read an empty path as the source having no file.
    Stamp s;
    if (file.isEmpty())
        return s;
    const QFileInfo fi(file);
    if (!fi.isFile())
        return s;
    s.path = fi.absoluteFilePath();
    s.size = fi.size();
    s.modified = fi.lastModified().toMSecsSinceEpoch();
    if (source == Source::History) {
        // The version is in the first element: only the file's start is read.
        QFile f(s.path);
        if (f.open(QIODevice::ReadOnly))
            s.version = HistoryXmlReader::version(f);
    }
    return s;
}

// False when the source has no row or the query fails.
bool MachineTextIndex::stored(Source source, Stamp &out) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT path, size, modified, version FROM sources WHERE source = ?"));
    q.addBindValue(int(source));
    if (!q.exec() || !q.next())
        return false;
    out.path = q.value(0).toString();
    out.size = q.value(1).toLongLong();
    out.modified = q.value(2).toLongLong();
    out.version = q.value(3).toString();
    return true;
}

bool MachineTextIndex::isCurrent(Source source, const QString &file) const
{
    if (!m_open)
        return false;
    const Stamp now = stampOf(source, file);
    Stamp was;
    if (!stored(source, was))
        return now.path.isEmpty();
    return !now.path.isEmpty() && was.path == now.path && was.size == now.size && was.modified == now.modified
           && was.version == now.version;
}

bool MachineTextIndex::update(Source source, const QString &file, const Progress &progress, bool *rebuilt)
{
    if (rebuilt)
        *rebuilt = false;
    if (!m_open)
        return false;
    if (isCurrent(source, file))
        return true;
    if (rebuilt)
        *rebuilt = true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // All deletes and inserts run in one transaction, so other connections see either the old or
    // the new contents; WAL lets them keep reading meanwhile.
    if (!db.transaction())
        return fail(QStringLiteral("transaction"));
    QSqlQuery q(db);
    // names has no source column, so its rows are found through the ids in texts, which must still
    // exist; hence names are deleted first.
    q.prepare(QStringLiteral("DELETE FROM names WHERE text_id IN (SELECT id FROM texts WHERE source = ?)"));
    q.addBindValue(int(source));
    bool ok = q.exec();
    q.prepare(QStringLiteral("DELETE FROM texts WHERE source = ?"));
    q.addBindValue(int(source));
    ok = ok && q.exec();
    q.prepare(QStringLiteral("DELETE FROM sources WHERE source = ?"));
    q.addBindValue(int(source));
    ok = ok && q.exec();

    const Stamp stamp = stampOf(source, file);
    QFile f(stamp.path);
    // When the path is empty or the file cannot be opened, only the deletions are committed: the
    // source is left with no texts and no sources row.
    if (ok && !stamp.path.isEmpty() && f.open(QIODevice::ReadOnly)) {
        QSqlQuery addText(db), addName(db);
        addText.prepare(QStringLiteral("INSERT INTO texts(source, body, cut) VALUES(?, ?, ?)"));
        // A name given twice keeps its first text.
        addName.prepare(QStringLiteral("INSERT OR IGNORE INTO names(kind, name, text_id) VALUES(?, ?, ?)"));
        // Called once for each entry a reader yields. It checks the stop flag on every call and
        // returns false once anything has failed, after which it writes nothing more and the
        // transaction is rolled back below.
        const auto each = [&](MachineText &&t) {
            if (m_stop && m_stop->load())
                ok = false;
            if (!ok)
                return false;
            addText.bindValue(0, int(source));
            addText.bindValue(1, t.text);
            addText.bindValue(2, t.cut ? 1 : 0);
            if (!addText.exec()) {
                ok = false;
                return false;
            }
            // The id of the new texts row, shared by every name of the entry.
            const qint64 id = addText.lastInsertId().toLongLong();
            // Worked out per entry, since one mameinfo file holds both drv and other sections.
            const int kind = int(kindOf(source, t.section));
            for (const QString &n : std::as_const(t.names)) {
                addName.bindValue(0, kind);
                addName.bindValue(1, n);
                addName.bindValue(2, id);
                if (!addName.exec()) {
                    ok = false;
                    return false;
                }
            }
            return true;
        };
        const qint64 total = stamp.size;
        MachineTextOutcome outcome;
        if (source == Source::History) {
            // History is parsed from the file while it is read, with its own byte count; the .dat
            // files are read whole first and then parsed from memory.
            outcome = HistoryXmlReader::read(f, each, [&](qint64 done) {
                if (progress)
                    progress(done, total);
            });
        } else {
            const QByteArray bytes = readWithProgress(f, progress);
            outcome = DatFileReader::read(bytes, each);
        }
        // Ends the caller's progress at full on both paths.
        if (progress)
            progress(total, total);
        // One row per source with its stamp and what the reader met, bound in the column order of
        // the CREATE TABLE above; null strings are written as empty ones, so the text columns hold
        // text rather than NULL.
        q.prepare(QStringLiteral("INSERT INTO sources VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant &v :
             {QVariant(int(source)), QVariant(stamp.path), QVariant(stamp.size), QVariant(stamp.modified),
              QVariant(stamp.version.isNull() ? QString(QLatin1String("")) : stamp.version),
              QVariant(outcome.entries), QVariant(outcome.software), QVariant(outcome.nameless),
              QVariant(outcome.cut), QVariant(outcome.damaged ? 1 : 0), QVariant(outcome.errorLine),
              QVariant(outcome.error.isNull() ? QString(QLatin1String("")) : outcome.error)})
            q.addBindValue(v);
        ok = ok && q.exec();
    }
    if (!ok) {
        // The stop flag is read again to tell a stop from a write failure; both roll back and
        // leave the previous index.
        fail(m_stop && m_stop->load() ? QStringLiteral("stopped") : QStringLiteral("write"));
        db.rollback();
        return false;
    }
    if (!db.commit())
        return fail(QStringLiteral("commit"));
    return true;
}

std::optional<MachineTextIndex::Found> MachineTextIndex::lookup(Kind kind, const QString &name) const
{
    if (!m_open || name.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT t.body, t.cut FROM names n JOIN texts t ON t.id = n.text_id"
                             " WHERE n.kind = ? AND n.name = ?"));
    q.addBindValue(int(kind));
    // Lower-cased before matching; SQLite's = compares exactly, so only names stored in lower case
    // are found.
    q.addBindValue(name.toLower());
    if (!q.exec() || !q.next())
        return std::nullopt;
    // cut is stored as 0 or 1.
    return Found{q.value(0).toString(), q.value(1).toInt() != 0};
}

MachineTextOutcome MachineTextIndex::outcome(Source source) const
{
    MachineTextOutcome o;
    // A closed index, an unbuilt source or a failed query gives a default outcome.
    if (!m_open)
        return o;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT version, entries, software, nameless, cut, damaged, error_line, error"
                             " FROM sources WHERE source = ?"));
    q.addBindValue(int(source));
    if (!q.exec() || !q.next())
        return o;
    o.version = q.value(0).toString();
    o.entries = q.value(1).toLongLong();
    o.software = q.value(2).toLongLong();
    o.nameless = q.value(3).toLongLong();
    o.cut = q.value(4).toLongLong();
    o.damaged = q.value(5).toInt() != 0;
    o.errorLine = q.value(6).toLongLong();
    o.error = q.value(7).toString();
    return o;
}

QString MachineTextIndex::file(Source source) const
{
    Stamp s;
    // A null string when the source has no row.
    return stored(source, s) ? s.path : QString();
}
