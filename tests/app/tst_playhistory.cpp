#include "AppState.h"
#include "GameSearch.h"
#include "MainView.h"
#include "PlayCommand.h"
#include "PlayHistory.h"
#include "QtProcessStarter.h"
#include "RecordingStarter.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>

namespace {

// A start directory with three games of a current MAME, a stub emulator
// and a play history of its own.
struct Bench {
    QTemporaryDir dir;
    AppState st;
    RecordingMessenger msg;
    MainView view;
    std::shared_ptr<PlayHistory> history = std::make_shared<PlayHistory>();
    int recorded = 0;

    Bench()
    {
        st.sRutaInicial = dir.path();
        st.mameIsCurrent = true;
        TestSupport::putGame(st, 1, "dkong", "Donkey Kong", 1);
        TestSupport::putGame(st, 2, "pacman", "Pac-Man", 1);
        TestSupport::putGame(st, 3, "galaga", "Galaga", 1);
        st.emu().lCantidad = 3;
        st.lJuegoActual = 1;
        history->open(dir.filePath("data/plays.sqlite"));
    }
    // The emulator: a shell script with this body.
    void emulator(const QByteArray &body)
    {
        const QString path = dir.filePath("mame");
        TestSupport::writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        st.emu().sRutaEXE = path;
    }
    bool play(ProcessStarter &starter, qint32 game)
    {
        st.lJuegoActual = game;
        PlayCommand c(st, msg, starter, view);
        c.recordIn(history, [this] { ++recorded; });
        return c.do_jugar();
    }
};

// A database file with one finished play of each game named, so many times.
void addPlays(PlayHistory &h, const QString &game, int times, qint64 startMs, qint64 playedMs)
{
    for (int k = 0; k < times; ++k) {
        const qint64 id = h.started(game, startMs + k);
        QVERIFY(id >= 0);
        QVERIFY(h.ended(id, game, startMs + k, playedMs, 0, 0, false));
    }
}

} // namespace

class tst_playhistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }

    // A stub emulator that runs 3 s: its play is recorded at once with its
    // start in UTC, and its end with the time it ran.
    void playTimeIsRecorded()
    {
        Bench b;
        b.emulator("sleep 3\n");
        QtProcessStarter starter;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(b.play(starter, 2));
        QCOMPARE(b.recorded, 1); // the start
        QCOMPARE(b.history->plays().size(), 1);
        QCOMPARE(b.history->plays().first().playedMs, -1);
        QTRY_COMPARE_WITH_TIMEOUT(b.recorded, 2, 10000);
        const PlayHistory::Play p = b.history->plays().first();
        QCOMPARE(p.game, QStringLiteral("pacman"));
        QVERIFY(p.startMs >= before && p.startMs <= before + 1000);
        QVERIFY2(p.playedMs >= 2500 && p.playedMs <= 3500, qPrintable(QString::number(p.playedMs)));
        QCOMPARE(p.exitCode, 0);
        QVERIFY(!p.failed);
        const PlayTotals totals = b.history->totals();
        QVERIFY(totals.find("pacman"));
        QCOMPARE(totals.find("pacman")->plays, 1);
        QCOMPARE(totals.find("pacman")->playedMs, p.playedMs);
        // Read by another program (tarvel --find) while this one has it open.
        QCOMPARE(PlayHistory::readTotals(b.history->path()).find("pacman")->playedMs, p.playedMs);
        // The catalogue's play counter counts as it always did.
        QCOMPARE(b.st.games[2].lVecesJugadas, 1);
        // The start is stored as UTC text.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        {
            raw.setDatabaseName(b.history->path());
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.exec("SELECT started FROM plays") && q.next());
            QCOMPARE(q.value(0).toString(),
                     QDateTime::fromMSecsSinceEpoch(p.startMs, Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss.zzzZ"));
            raw.close();
        }
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
    }

    // An emulator that fails at once is a failed launch: no time, no play
    // in the totals, its exit code kept. One the user ended is a play.
    void failedLaunch_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("signal");
        QTest::newRow("exit 1") << QByteArray("exit 1\n") << true << 1 << 0;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << true << 0 << 11;
        QTest::newRow("ended by the user") << QByteArray("kill -TERM $$\n") << false << 0 << 15;
        QTest::newRow("exit 0") << QByteArray("exit 0\n") << false << 0 << 0;
    }
    void failedLaunch()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        QFETCH(int, exitCode);
        QFETCH(int, signal);
        Bench b;
        b.emulator(body);
        QtProcessStarter starter;
        QVERIFY(b.play(starter, 1));
        QTRY_COMPARE_WITH_TIMEOUT(b.recorded, 2, 10000);
        const PlayHistory::Play p = b.history->plays().first();
        QCOMPARE(p.failed, failed);
        QCOMPARE(p.exitCode, exitCode);
        QCOMPARE(p.signal, signal);
        QVERIFY(p.playedMs >= 0 && p.playedMs < 1000);
        if (failed)
            QCOMPARE(p.playedMs, 0);
        QCOMPARE(b.history->totals().find("dkong") != nullptr, !failed);
    }

    // Past the watch time an end is no failed launch, whatever its code;
    // with classic lists nothing is recorded.
    void lateEndsAndClassicLists()
    {
        Bench b;
        RecordingStarter starter;
        QVERIFY(b.play(starter, 3));
        QCOMPARE(starter.finishes.size(), 1);
        ProcessStarter::Ending late;
        late.exitCode = 1;
        late.inTime = false;
        late.ranMs = 3600000;
        starter.finishes.first()(late);
        PlayHistory::Play p = b.history->plays().first();
        QVERIFY(!p.failed);
        QCOMPARE(p.playedMs, 3600000);

        b.st.mameIsCurrent = false;
        QVERIFY(b.play(starter, 3));
        QVERIFY(!starter.finishes.last());
        QCOMPARE(b.history->plays().size(), 1);
    }

    // A file that is no database, or a damaged one, is set aside whole
    // and a fresh database records the plays.
    void damagedDatabase_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("these are not the plays you are looking for\n");
        QTest::newRow("zeros") << QByteArray(8192, '\0');
        // A real header with its pages cut away.
        QTest::newRow("truncated") << QByteArray("SQLite format 3\0", 16) + QByteArray::fromHex("1000010100402020") + QByteArray(4096, 'x');
    }
    void damagedDatabase()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("plays.sqlite");
        TestSupport::writeFile(path, bytes);
        PlayHistory h;
        h.open(path);
        QCOMPARE(h.problem(), HistoryTexts::Problem::Damaged);
        QVERIFY(h.writable());
        QVERIFY(h.asidePath().startsWith(path + ".broken-"));
        QCOMPARE(TestSupport::readFile(h.asidePath()), bytes);
        QVERIFY(!h.reason().isEmpty());
        addPlays(h, "dkong", 1, 1000, 5000);
        QCOMPARE(h.totals().find("dkong")->playedMs, 5000);
        QVERIFY(!HistoryTexts::problem(1, h.problem(), path, h.asidePath(), h.reason()).isEmpty());
    }

    // Another program holds the write lock past the wait: the database is
    // set aside and a fresh one made; the other program's data stays.
    void lockedDatabase()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plays.sqlite");
        {
            PlayHistory first;
            first.open(path);
            addPlays(first, "galaga", 2, 1000, 60000);
        }
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery hold(other);
        QVERIFY2(hold.exec("BEGIN EXCLUSIVE"), qPrintable(hold.lastError().text()));
        {
            PlayHistory h;
            QElapsedTimer clock;
            clock.start();
            h.open(path);
            QCOMPARE(h.problem(), HistoryTexts::Problem::Locked);
            QVERIFY(clock.elapsed() >= PlayHistory::kBusyTimeoutMs - 100);
            QVERIFY(h.writable());
            QVERIFY(QFile::exists(h.asidePath()));
            QVERIFY(h.totals().isEmpty());
            addPlays(h, "dkong", 1, 1000, 5000);
        }
        QVERIFY(hold.exec("COMMIT"));
        hold = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }

    // Locked while a game runs: its end goes, whole, into the fresh
    // database that replaces the locked one, and the problem is kept to be told.
    void lockedWhilePlaying()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("plays.sqlite");
        PlayHistory h;
        h.open(path);
        const qint64 id = h.started("dkong", 5000);
        QVERIFY(id >= 0);
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            {
                QSqlQuery hold(other);
                QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
                QVERIFY(h.ended(id, "dkong", 5000, 42000, 0, 0, false));
                QVERIFY(hold.exec("ROLLBACK"));
            }
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        QCOMPARE(h.problem(), HistoryTexts::Problem::Locked);
        QVERIFY(QFile::exists(h.asidePath()));
        const QList<PlayHistory::Play> plays = h.plays();
        QCOMPARE(plays.size(), 1);
        QCOMPARE(plays.first().game, QStringLiteral("dkong"));
        QCOMPARE(plays.first().startMs, 5000);
        QCOMPARE(plays.first().playedMs, 42000);
    }

    // A database on a disk that cannot be written is read, never written:
    // its plays still show, new plays are not recorded, and it is not moved.
    void readOnlyDatabase()
    {
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QDir().mkpath(disk);
        if (const QString why = TestSupport::mountDisk(disk, 1024); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString path = disk + "/plays.sqlite";
        {
            PlayHistory first;
            first.open(path);
            addPlays(first, "galaga", 2, 1000, 60000);
        }
        const QByteArray before = TestSupport::readFile(path);
        struct Unmount {
            QString disk;
            ~Unmount() { TestSupport::unmountDisk(disk); }
        } unmount{disk};
        QVERIFY(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                        "size=1024k") == 0);
        {
            PlayHistory h;
            h.open(path);
            QVERIFY2(h.problem() == HistoryTexts::Problem::ReadOnly, qPrintable(h.reason()));
            QVERIFY(!h.writable());
            QVERIFY(h.asidePath().isEmpty());
            QCOMPARE(h.totals().find("galaga")->plays, 2);
            QCOMPARE(h.started("dkong", 5000), -1);
        }
        QCOMPARE(TestSupport::readFile(path), before);
    }

    // The play-history views: the games played, each on a line of its own
    // (a clone too, without its parent), in the view's order; equal keys by
    // the last play, then in list order. Failed launches are no plays.
    void views_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("last played") << "played:last" << QStringList{"pacman", "galaga", "puckman"};
        QTest::newRow("most played") << "played:most" << QStringList{"puckman", "galaga", "pacman"};
        QTest::newRow("most time") << "played:time" << QStringList{"galaga", "pacman", "puckman"};
        // Without an order the list keeps its parents over their clones.
        QTest::newRow("played, in list order") << "played" << QStringList{"galaga", "puckman", "pacman"};
        QTest::newRow("with a filter") << "played:most -galaga" << QStringList{"puckman", "pacman"};
        QTest::newRow("not played") << "-played" << QStringList{"dkong"};
        QTest::newRow("bad order") << "played:often" << QStringList{};
    }
    void views()
    {
        QFETCH(QString, words);
        QFETCH(QStringList, expected);
        AppState st;
        st.mameIsCurrent = true;
        TestSupport::putGame(st, 1, "puckman", "Puck Man", 1);
        TestSupport::putGame(st, 2, "pacman", "Pac-Man", 1, 1, "puckman");
        TestSupport::putGame(st, 3, "galaga", "Galaga", 1);
        TestSupport::putGame(st, 4, "dkong", "Donkey Kong", 1);
        st.emu().lCantidad = 4;
        QTemporaryDir dir;
        PlayHistory h;
        h.open(dir.filePath("plays.sqlite"));
        addPlays(h, "puckman", 3, 1000, 1000);
        addPlays(h, "galaga", 2, 2000, 100000);
        addPlays(h, "pacman", 1, 3000, 5000);
        // A failed launch of dkong, the latest start of all.
        const qint64 id = h.started("dkong", 9000);
        QVERIFY(h.ended(id, "dkong", 9000, 0, 1, 0, true));
        st.playTotals = h.totals();

        GameSearch search;
        search.setRows(GameListLines::rows(st, 0, 0));
        SearchQuery q = GameSearch::query(st, GameSearch::words(words));
        int first = -2;
        std::vector<qint32> found;
        const std::vector<GameListLines::Row> rows = search.filter(st, q, &first, &found);
        QStringList names;
        for (const GameListLines::Row &r : rows) {
            names.append(st.games[r.gameIndex].sIdent);
            if (q.order() != SearchQuery::Order::List)
                QVERIFY(r.kind != GameListLines::Kind::Clone);
        }
        QCOMPARE(names, expected);
        QCOMPARE(first, expected.isEmpty() ? -1 : 0);
        QCOMPARE(qsizetype(found.size()), expected.size());
    }
};

QTEST_GUILESS_MAIN(tst_playhistory)
#include "tst_playhistory.moc"
