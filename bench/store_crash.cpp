// Writes to one of the program's own stores without end, for
// scripts/kill-stores.sh to kill with SIGKILL at random moments, and checks a
// store after such a kill: it opens without being set aside, SQLite's
// integrity check says ok, and everything the writer saw written is there.
//
//   tarvel_store_crash prepare DIR          the two history.xml files the index alternates between
//   tarvel_store_crash write STORE DIR      STORE: plays, texts or searches; runs until killed
//   tarvel_store_crash check STORE DIR      exit status 0 when the store is whole
//
// The writer notes each write in DIR/STORE.log with write(2) once it
// returned (a SIGKILL loses nothing the kernel already has): "S id game ms"
// and "E id game ms played" for a play's start and end, "T file" for an index
// built from file, "B n" before and "W n" after searches.txt is saved with
// round n.

#include "MachineTextIndex.h"
#include "PlayHistory.h"
#include "SavedSearches.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEntriesA = 3000, kEntriesB = 3500; // two builds told apart by their size
constexpr int kSearches = 500;

// For example, dir "/tmp/x" and edition 'b' give "/tmp/x/history-b.xml". writeTexts tells the two
// editions apart by the ending "a.xml".
QString historyFile(const QString &dir, char edition)
{
    return QDir(dir).filePath(QStringLiteral("history-%1.xml").arg(QLatin1Char(edition)));
}

// It returns 1 so that callers can hand its result straight back as the exit status.
int failed(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

// A line in the log, in the kernel before the next write starts.
class Log
{
public:
    // With O_APPEND every note lands at the end of the file, even when a writer started after a
    // kill reopens the same log. If the open fails, m_fd stays negative, and note then returns
    // false without writing.
    explicit Log(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644))
    {
    }
    ~Log() { ::close(m_fd); }
    // The line and its newline go to the kernel in a single write(2) call. note reports true only
    // when every byte was taken.
    bool note(const QByteArray &line)
    {
        const QByteArray l = line + '\n';
        return m_fd >= 0 && ::write(m_fd, l.constData(), size_t(l.size())) == l.size();
    }

private:
    int m_fd;
};

// Empty lines are dropped, and each remaining line is split on spaces. A missing or empty log
// gives an empty list, which the checks read as "nothing was written".
QList<QByteArrayList> logLines(const QString &path)
{
    QList<QByteArrayList> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (!l.isEmpty())
            out.append(l.split(' '));
    return out;
}

// PRAGMA integrity_check on its own connection: "ok" when whole.
QString integrity(const QString &path)
{
    QString result;
    {
        // The connection is named "check". The inner scope ends the QSqlDatabase and QSqlQuery
        // handles before removeDatabase runs, because Qt warns when a connection is removed while
        // still in use.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        d.setDatabaseName(path);
        if (!d.open())
            return d.lastError().text();
        QSqlQuery q(d);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
            return q.lastError().text();
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString();
        // The rows are joined with "; ", so only a single row reading "ok" compares equal to "ok".
        result = rows.join(u"; ");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

// Any file in dir matching "*.broken-*" counts, whichever store set it aside.
bool setAsideFiles(const QString &dir)
{
    return !QDir(dir).entryList({QStringLiteral("*.broken-*")}, QDir::Files).isEmpty();
}

int prepare(const QString &dir)
{
    // Each edition is built whole in memory and then saved with TextFiles::writeBytes. Its first
    // text line, for example "edition a of m7.", is what checkTexts counts to tell the editions
    // apart.
    for (const char edition : {'a', 'b'}) {
        const int entries = edition == 'a' ? kEntriesA : kEntriesB;
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<history version=\"0.251\">\n";
        for (int i = 0; i < entries; ++i) {
            const QByteArray n = QByteArray::number(i);
            xml += "\t<entry>\n\t\t<systems>\n\t\t\t<system name=\"m" + n + "\" />\n\t\t</systems>\n\t\t<text>\nedition "
                   + edition + " of m" + n + ".\n";
            for (int line = 0; line < 8; ++line)
                xml += "A line of a history text, with &amp; and words to fill it up.\n";
            xml += "\t\t</text>\n\t</entry>\n";
        }
        xml += "</history>\n";
        QString error;
        if (!TextFiles::writeBytes(historyFile(dir, edition), xml, &error))
            return failed(error);
    }
    return 0;
}

int writePlays(const QString &dir, Log &log)
{
    PlayHistory h;
    h.open(QDir(dir).filePath(QString::fromLatin1(PlayHistory::kFileName)));
    // A store that opens with a problem, or read-only, stops the writer with status 1 before any
    // note is written.
    if (h.problem() != HistoryTexts::Problem::None || !h.writable())
        return failed(QStringLiteral("plays: open: %1").arg(h.reason()));
    // Game names carry the writer's pid, so a run started after a kill adds new games instead of
    // reusing names, as long as the pid differs. For example, pid 4242 and k 7 give "g4242_7".
    const QByteArray prefix = "g" + QByteArray::number(::getpid()) + "_";
    for (int k = 0;; ++k) {
        const QByteArray game = prefix + QByteArray::number(k);
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        const qint64 id = h.started(QString::fromLatin1(game), start);
        if (id < 0)
            return failed(QStringLiteral("plays: start: %1").arg(h.reason()));
        // The S line is written only after started returned an id, so every S line names a play
        // the store already accepted.
        log.note("S " + QByteArray::number(id) + ' ' + game + ' ' + QByteArray::number(start));
        // Played time differs for each play, for example 1005 ms when k is 5, so checkPlays can
        // tell which end was saved.
        const qint64 played = 1000 + k;
        if (!h.ended(id, QString::fromLatin1(game), start, played, 0, 0, false))
            return failed(QStringLiteral("plays: end: %1").arg(h.reason()));
        log.note("E " + QByteArray::number(id) + ' ' + game + ' ' + QByteArray::number(start) + ' '
                 + QByteArray::number(played));
    }
}

int checkPlays(const QString &dir)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(PlayHistory::kFileName));
    const QList<QByteArrayList> noted = logLines(QDir(dir).filePath(QStringLiteral("plays.log")));
    // If the database does not exist, that is acceptable only when the log noted nothing.
    if (!QFile::exists(path))
        return noted.isEmpty() ? 0 : failed(QStringLiteral("plays: the database is gone"));
    const QString check = integrity(path);
    if (check != u"ok")
        return failed(QStringLiteral("plays: integrity_check: %1").arg(check));
    PlayHistory h;
    h.open(path);
    // A set-aside file also fails the check: opening the store after the kill must not have moved
    // it aside.
    if (h.problem() != HistoryTexts::Problem::None || setAsideFiles(dir))
        return failed(QStringLiteral("plays: open: problem %1, %2").arg(int(h.problem())).arg(h.reason()));
    QHash<QString, PlayHistory::Play> byGame;
    // Plays are keyed by game, and a repeated game keeps the last play listed.
    for (const PlayHistory::Play &p : h.plays())
        byGame.insert(p.game, p);
    for (const QByteArrayList &l : noted) {
        // Field 2 is the game and field 3 the start. value() gives an empty array for a short
        // line, which reads as 0.
        const auto it = byGame.constFind(QString::fromLatin1(l.value(2)));
        if (it == byGame.cend() || it->startMs != l.value(3).toLongLong())
            return failed(QStringLiteral("plays: a recorded start is missing: %1").arg(QString::fromLatin1(l.join(' '))));
        // Only E lines carry a played time. An S line alone means the writer was killed before it
        // could note the end, so only the start is checked.
        if (l.value(0) == "E" && it->playedMs != l.value(4).toLongLong())
            return failed(QStringLiteral("plays: a recorded end is missing: %1").arg(QString::fromLatin1(l.join(' '))));
    }
    std::printf("%lld plays\n", qlonglong(byGame.size()));
    return 0;
}

int writeTexts(const QString &dir, Log &log)
{
    MachineTextIndex index(QDir(dir).filePath(QStringLiteral("machine-texts.sqlite")));
    if (!index.isOpen())
        return failed(QStringLiteral("texts: open: %1").arg(index.error()));
    for (;;) {
        // If the last build came from history-a.xml, the next one uses history-b.xml; otherwise,
        // including the first build when no file is named yet, it uses history-a.xml. Each update
        // therefore has a different file to build from.
        const QString next = historyFile(dir, index.file(MachineTextIndex::Source::History).endsWith(u"a.xml") ? 'b' : 'a');
        if (!index.update(MachineTextIndex::Source::History, next))
            return failed(QStringLiteral("texts: build: %1").arg(index.error()));
        // The T line follows only an update that returned true.
        log.note("T " + QFile::encodeName(next));
    }
}

qint64 count(const QString &path, const QString &sql)
{
    // The result stays -1 when opening, the query or its first row fails. Because -1 never equals
    // an entry count, checkTexts then fails.
    qint64 n = -1;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        d.setDatabaseName(path);
        QSqlQuery q(d);
        if (d.open() && q.exec(sql) && q.next())
            n = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return n;
}

int checkTexts(const QString &dir)
{
    const QString path = QDir(dir).filePath(QStringLiteral("machine-texts.sqlite"));
    const QList<QByteArrayList> noted = logLines(QDir(dir).filePath(QStringLiteral("texts.log")));
    // Integrity is checked only on an existing file; the index is then opened on the path whether
    // or not the file exists.
    if (QFile::exists(path)) {
        const QString check = integrity(path);
        if (check != u"ok")
            return failed(QStringLiteral("texts: integrity_check: %1").arg(check));
    }
    QString built;
    {
        MachineTextIndex index(path);
        if (!index.isOpen())
            return failed(QStringLiteral("texts: open: %1").arg(index.error()));
        built = index.file(MachineTextIndex::Source::History);
    }
    // An index with no finished build is acceptable only when no T line was noted.
    if (built.isEmpty())
        return noted.isEmpty() ? 0 : failed(QStringLiteral("texts: a finished build is missing"));
    const bool a = built == historyFile(dir, 'a');
    if (!a && built != historyFile(dir, 'b'))
        return failed(QStringLiteral("texts: built from an unknown file %1").arg(built));
    const int entries = a ? kEntriesA : kEntriesB;
    const QString edition = QStringLiteral("edition %1 ").arg(QLatin1Char(a ? 'a' : 'b'));
    const qint64 names = count(path, QStringLiteral("SELECT COUNT(*) FROM names WHERE kind = 0"));
    const qint64 texts = count(path, QStringLiteral("SELECT COUNT(*) FROM texts WHERE source = 0"));
    const qint64 own = count(path,
                             QStringLiteral("SELECT COUNT(*) FROM texts WHERE source = 0 AND instr(body, '%1') > 0")
                                 .arg(edition));
    const qint64 recorded = count(path, QStringLiteral("SELECT entries FROM sources WHERE source = 0"));
    // All four counts must equal the size of the edition the index names. After a build from
    // history-b.xml that means 3500 names, 3500 texts, 3500 texts containing "edition b ", and
    // 3500 recorded. A build that stopped partway or mixed the two editions fails here.
    if (names != entries || texts != entries || own != entries || recorded != entries)
        return failed(QStringLiteral("texts: not whole: %1 names, %2 texts, %3 of %4, %5 recorded, of %6")
                          .arg(names).arg(texts).arg(own).arg(edition).arg(recorded).arg(entries));
    std::printf("index of %s, %d entries\n", qPrintable(QFileInfo(built).fileName()), entries);
    return 0;
}

QByteArray searchesTag(qint64 round)
{
    return "round" + QByteArray::number(round);
}

int writeSearches(const QString &dir, Log &log)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(SavedSearches::kFileName));
    const QList<QByteArrayList> noted = logLines(QDir(dir).filePath(QStringLiteral("searches.log")));
    // The writer resumes one past the number on the log's last line, so it never reuses a round
    // that was begun or saved. A log ending "B 41" starts at round 42.
    qint64 round = noted.isEmpty() ? 0 : noted.last().value(1).toLongLong() + 1;
    for (;; ++round) {
        SavedSearches s;
        const QString tag = QString::fromLatin1(searchesTag(round));
        // Every search in a round starts with "roundN ", so the check can tell which round the
        // file holds and whether two rounds were mixed.
        for (int i = 0; i < kSearches; ++i)
            s.put(QStringLiteral("s%1").arg(i), QStringLiteral("%1 year:1980-1989 players:2 pac -junior %2").arg(tag).arg(i));
        // B is noted before the save and W after it, so a kill during the save leaves a B line
        // without its W.
        log.note("B " + QByteArray::number(round));
        QString error;
        if (!s.write(path, &error))
            return failed(QStringLiteral("searches: %1").arg(error));
        log.note("W " + QByteArray::number(round));
    }
}

int checkSearches(const QString &dir)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(SavedSearches::kFileName));
    const QList<QByteArrayList> noted = logLines(QDir(dir).filePath(QStringLiteral("searches.log")));
    // A writer killed after its save but before its note leaves that round
    // unnoted; the next one begins the round after it.
    qint64 written = -1;
    QSet<qint64> begun;
    // written ends as the number of the last W line, and every B round goes into begun.
    for (const QByteArrayList &l : noted)
        if (l.value(0) == "W")
            written = l.value(1).toLongLong();
        else
            begun.insert(l.value(1).toLongLong());
    // A missing file is acceptable only if no save was ever noted.
    if (!QFile::exists(path))
        return written < 0 ? 0 : failed(QStringLiteral("searches: the file is gone"));
    SavedSearches s;
    if (!s.read(path))
        return failed(QStringLiteral("searches: cannot read"));
    if (s.searches().size() != kSearches)
        return failed(QStringLiteral("searches: %1 searches of %2").arg(s.searches().size()).arg(kSearches));
    const QString first = s.searches().first().text.section(QLatin1Char(' '), 0, 0);
    // For "round42", mid(5) skips "round" and gives 42.
    const qint64 round = QStringView(first).mid(5).toLongLong();
    // The file may hold the last round noted as saved, or a later round that was begun. With
    // written 41 and 42 in begun, "round42" passes and "round40" fails.
    if (!first.startsWith(u"round") || !(round == written || (round > written && begun.contains(round))))
        return failed(QStringLiteral("searches: %1, neither the last saved nor one begun since").arg(first));
    for (const SavedSearches::Search &one : s.searches())
        if (!one.text.startsWith(first + QLatin1Char(' ')))
            return failed(QStringLiteral("searches: two rounds mixed: %1 and %2").arg(first, one.text));
    // Temporary files a killed save left behind: named, since they use the disk.
    const QStringList left = QDir(dir).entryList({QStringLiteral("searches.txt?*")}, QDir::Files | QDir::Hidden);
    std::printf("%s, %lld temporary files left\n", qPrintable(first), qlonglong(left.size()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name.
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == u"prepare")
        return prepare(args[1]);
    if (args.size() != 3 || (args[0] != u"write" && args[0] != u"check"))
        return failed(QStringLiteral("usage: tarvel_store_crash prepare DIR | write|check plays|texts|searches DIR"));
    const QString &store = args[1], &dir = args[2];
    if (args[0] == u"check") {
        if (store == u"plays")
            return checkPlays(dir);
        if (store == u"texts")
            return checkTexts(dir);
        if (store == u"searches")
            return checkSearches(dir);
    } else {
        // The log is opened only for write, as DIR/plays.log, texts.log or searches.log, the same
        // names the checks read.
        Log log(QDir(dir).filePath(store + QStringLiteral(".log")));
        if (store == u"plays")
            return writePlays(dir, log);
        if (store == u"texts")
            return writeTexts(dir, log);
        if (store == u"searches")
            return writeSearches(dir, log);
    }
    // Write functions loop without end and return only on failure, so reaching this line means the
    // store name matched none of the three.
    return failed(QStringLiteral("unknown store %1").arg(store));
}
