#include "AppState.h"
#include "AuditVerdicts.h"
#include "RomSearch.h"
#include "TestSupport.h"
#include "WindowAudit.h"
#include "ZipMaker.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

// Presence a player can trust, with lists of today's MAME: a clone's own set
// makes it present; once the window's audit ran, its verdicts decide what is
// present (an empty zip is not), also after the next search.
class tst_windowaudit : public QObject
{
    Q_OBJECT

    static QByteArray crcOf(const QByteArray &b)
    {
        return QByteArray::number(uint(crc32(0, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size()))), 16)
            .rightJustified(8, '0');
    }
    static void catalogue(AppState &st)
    {
        TestSupport::putGame(st, 1, "dkong", "Donkey Kong", 0);
        TestSupport::putGame(st, 2, "galaga", "Galaga", 0);
        TestSupport::putGame(st, 3, "puckman", "Puck Man", 0);
        TestSupport::putGame(st, 4, "pacman", "Pac-Man", 0, 1, "puckman");
        st.emu().lCantidad = 4;
    }
    static int exists(const AppState &st, const char *ident)
    {
        return st.games[st.GetPosOfROM(QString::fromLatin1(ident))].iExiste;
    }
    static void search(AppState &st)
    {
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); } // the verdicts go to the tests' cache

    // pacman is a clone of puckman: kept as its own zip or directory, with
    // or without its parent.
    void cloneSetPresence_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<int>("pacman");
        QTest::addColumn<int>("puckman");
        QTest::addColumn<int>("found");
        QTest::addColumn<QByteArray>("logLine");
        const QStringList alone{"pacman.zip"}, both{"pacman.zip", "puckman.zip"}, folder{"pacman/"};
        QTest::newRow("today: clone zip alone") << true << alone << 1 << 0 << 1 << QByteArray("pacman.zip\t--> OK, added.");
        QTest::newRow("today: beside its parent") << true << both << 1 << 1 << 2 << QByteArray("puckman.zip\t--> OK, added.");
        QTest::newRow("today: clone directory") << true << folder << 1 << 0 << 1 << QByteArray();
        QTest::newRow("classic: clone zip refused") << false << alone << 0 << 0 << 0 << QByteArray("not needed");
    }
    void cloneSetPresence()
    {
        QFETCH(bool, current);
        QFETCH(QStringList, sets);
        QFETCH(int, pacman);
        QFETCH(int, puckman);
        QFETCH(int, found);
        QFETCH(QByteArray, logLine);
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        st.mameIsCurrent = current;
        catalogue(st);
        for (const QString &s : sets) {
            if (s.endsWith('/'))
                QDir().mkpath(dir.filePath("roms/" + s));
            else
                TestSupport::writeFile(dir.filePath("roms/" + s), QByteArray());
        }
        QDir().mkpath(dir.filePath("pantallas"));
        search(st);
        QCOMPARE(exists(st, "pacman"), pacman);
        QCOMPARE(exists(st, "puckman"), puckman);
        QCOMPARE(st.emu().lEncontrados, found);
        const QByteArray log = TestSupport::readFile(dir.filePath("_MAMERomSearch.log"));
        QVERIFY2(log.contains(logLine), log.constData());
        QCOMPARE(log.contains("pacman.zip\t--> This ROM is not needed because it's a clon"), !current && sets.contains("pacman.zip"));
    }

    // A search finds an empty galaga.zip; the audit says it holds nothing,
    // dkong's file is too short and pacman's own set is good without its
    // parent's files being needed: the verdicts decide, are kept in their
    // file, outlast the next search, and the log names the bad machine.
    void auditVerdictsDecidePresence()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        st.mameIsCurrent = true;
        catalogue(st);
        const QByteArray a("AAAA"), b("BBBB"), d("DDDDDDDD"), g("GGGG");
        QVERIFY(st.roms.parse("tarvel machine roms 1\r\n"
                              "M\tdkong\t\t\t\t\t\r\nR\td.rom\t8\t" + crcOf(d) + "\t\t\t\t\t\r\n"
                              "M\tgalaga\t\t\t\t\t\r\nR\tg.rom\t4\t" + crcOf(g) + "\t\t\t\t\t\r\n"
                              "M\tpuckman\t\t\t\t\t\r\nR\ta.rom\t4\t" + crcOf(a) + "\t\t\t\t\t\r\n"
                              "M\tpacman\tpuckman\tpuckman\t\t\t\r\nR\ta.rom\t4\t" + crcOf(a) + "\t\ta.rom\t\t\t\r\n"
                              "R\tb.rom\t4\t" + crcOf(b) + "\t\t\t\t\t\r\n"));
        QDir().mkpath(dir.filePath("roms"));
        QDir().mkpath(dir.filePath("pantallas"));
        QVERIFY(ZipMaker::make(dir.filePath("roms/dkong.zip"), {{"d.rom", "DDDD"}}));
        QVERIFY(ZipMaker::make(dir.filePath("roms/puckman.zip"), {{"a.rom", a}}));
        QVERIFY(ZipMaker::make(dir.filePath("roms/pacman.zip"), {{"b.rom", b}}));
        // An empty zip archive: its end record only.
        TestSupport::writeFile(dir.filePath("roms/galaga.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
        search(st);
        QCOMPARE(exists(st, "galaga"), 1); // a name is all the search sees

        WindowAudit audit(st);
        QSignalSpy ended(&audit, &WindowAudit::finished);
        QVERIFY(audit.start());
        QVERIFY(!audit.start()); // one at a time
        QVERIFY(ended.wait(20000));
        QVERIFY(!audit.stopped());
        QCOMPARE(audit.problem(), QString());
        using V = AuditSummary::Verdict;
        const AuditVerdicts &v = audit.verdicts();
        QCOMPARE(v.size(), 4);
        QCOMPARE(v.find(u"galaga")->verdict, V::NotFound);
        QCOMPARE(v.find(u"dkong")->verdict, V::Bad);
        QCOMPARE(v.find(u"dkong")->wrong, 1);
        QCOMPARE(v.find(u"puckman")->verdict, V::Good);
        QCOMPARE(v.find(u"pacman")->verdict, V::Good);

        st.verdicts = v;
        st.verdicts.applyPresence(st);
        QCOMPARE(exists(st, "galaga"), 0);
        QCOMPARE(exists(st, "dkong"), 0);
        QCOMPARE(exists(st, "pacman"), 1);
        QCOMPARE(exists(st, "puckman"), 1);
        QCOMPARE(st.emu().lEncontrados, 2);

        const QByteArray log = TestSupport::readFile(audit.logPath());
        QCOMPARE(audit.logPath(), QDir(dir.path()).filePath("_MAMEAudit.log"));
        QVERIFY2(log.contains("dkong (Donkey Kong): bad. 1 files wrong (length or checksum)\r\n"), log.constData());
        QVERIFY(!log.contains("galaga")); // not found is no set to mend
        QVERIFY(log.endsWith("1 bad, 0 best available, of 4 machines checked\r\n"));

        // The next start reads the kept verdicts; a search keeps them.
        AuditVerdicts kept;
        QVERIFY(kept.read(AuditVerdicts::pathFor(st.sRutaInicial)));
        QCOMPARE(kept.toText(), v.toText());
        search(st);
        QCOMPARE(exists(st, "galaga"), 1);
        kept.applyPresence(st);
        QCOMPARE(exists(st, "galaga"), 0);
        QCOMPARE(exists(st, "pacman"), 1);
    }

    // The verdicts' file: what is written reads back; a damaged one is refused whole.
    void verdictsFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("shared sets") << QByteArray("tarvel audit verdicts 1\r\npacman\tX\t10\t4\t0\tpuckman P 3 0\tneogeo B 1 1\r\n") << true;
        QTest::newRow("no heading") << QByteArray("pacman\tG\t1\t0\t0\r\n") << false;
        QTest::newRow("unknown verdict") << QByteArray("tarvel audit verdicts 1\r\npacman\tQ\t1\t0\t0\r\n") << false;
        QTest::newRow("negative count") << QByteArray("tarvel audit verdicts 1\r\npacman\tG\t-1\t0\t0\r\n") << false;
        QTest::newRow("short shared") << QByteArray("tarvel audit verdicts 1\r\npacman\tX\t1\t1\t0\tpuckman P 1\r\n") << false;
    }
    void verdictsFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        AuditVerdicts v;
        QCOMPARE(v.parse(text), ok);
        if (ok)
            QCOMPARE(v.toText(), text);
    }
};

QTEST_GUILESS_MAIN(tst_windowaudit)
#include "tst_windowaudit.moc"
