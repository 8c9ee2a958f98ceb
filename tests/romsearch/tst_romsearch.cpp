/*
 * Tests the ROM search that RomSearch::mame_BuscaROMS runs. Each test builds its own AppState,
 * either by importing the list fixtures through ListImport or by filling games directly with
 * catalogue(). It then lays out empty files and folders under a temporary start directory and runs
 * the search with a RecordingMessenger and a progress object. Afterwards it checks each game's
 * iExiste and iTieneFoto, the lEncontrados and lArchivos counters on emu(), the progress texts and
 * the log read back from disk. initTestCase points the settings at temporary directories before
 * any test runs.
 */
#include "AppState.h"
#include "CatalogueFallback.h"
#include "ListImport.h"
#include "PathHelpers.h"
#include "RomSearch.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The ROM search over the start, ROM and alternative zip directories, the
// snapshot analysis and the search log.
class tst_romsearch : public QObject
{
    Q_OBJECT

private:
    // The file is empty; writeFile makes the missing parent folders first, so a path under a
    // folder not yet made still works.
    static void touch(const QString &path) { TestSupport::writeFile(path, QByteArray()); }
    static void folder(const QString &path) { QDir().mkpath(path); }

    // The prepared start directory of the log fixtures.
    static void prepareStart(const QString &d)
    {
        // Only the two list fixtures carry content; every other entry laid out below is an empty
        // file or a folder, so the search sees names alone.
        const QString data = QStringLiteral(TARVEL_TEST_DATA "/romsearch/");
        QFile::copy(data + "listfull.txt", d + "/listfull.txt");
        QFile::copy(data + "listclones.txt", d + "/listclones.txt");
        touch(d + "/dkong.zip");
        touch(d + "/readme.txt");
        folder(d + "/Joust");
        for (const char *s : {"galagao", "unknown", "GNG"})
            folder(d + "/roms/" + s);
        // Files with another extension (notes.txt) or none (xzip) sit beside the zips, next to
        // folders whose names differ in case from catalogue idents (GNG).
        for (const char *f : {"dkong.zip", "foo.zip", "notes.txt", "pacman.zip", "puckman.zip", "xzip"})
            touch(d + "/roms/" + f);
        folder(d + "/zips/mslug"); // subdirectories of the zip directory are not looked at
        // The extension of galaga.ZIP is upper case, and pacman.zip also lies in roms/, so the
        // same ROM can turn up in two places.
        for (const char *f : {"galaga.ZIP", "pacman.zip", "zz.zip"})
            touch(d + "/zips/" + f);
        // Per the cases table in logByteForByte, galaga, gng and puckman end with iTieneFoto -1
        // from these files.
        for (const char *f : {"galaga.gif", "galaga.jpeg", "gng.png", "misc.bmp", "puckman.png"})
            touch(d + "/pantallas/" + f);
    }

    // Imports the lists that prepareStart copied into the start directory; the import must report
    // 1.
    static void importLists(AppState &st)
    {
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
    }

    // A catalogue of parents and clones set up directly: "p1:c1,c2 p2".
    static void catalogue(AppState &st, const QString &desc)
    {
        // Entries are numbered from 1 in the order of the description, each parent before its
        // clones. For "galaga:galagao,gallag pacman:puckman", galaga is 1, galagao 2, gallag 3,
        // pacman 4 and puckman 5.
        int i = 0;
        for (const QString &group : desc.split(' ', Qt::SkipEmptyParts)) {
            // A group without ':' gives a parent with no clones.
            const QStringList parts = group.split(':');
            tJuego p;
            p.sIdent = parts[0];
            // The name is the ident upper-cased, which is what the snapshot section of the log
            // quotes, e.g. 'ABC'.
            p.sNombre = parts[0].toUpper();
            st.games.assign(++i, p);
            if (parts.size() > 1)
                for (const QString &c : parts[1].split(',')) {
                    tJuego j;
                    j.sIdent = c;
                    j.sNombre = c.toUpper();
                    // A clone points at its parent by ident.
                    j.sClonDe = parts[0];
                    st.games.assign(++i, j);
                }
        }
        // The count is the last index assigned, so it covers parents and clones alike.
        st.emu().lCantidad = i;
    }

    static int exists(const AppState &st, const char *ident)
    {
        // Finds the entry by ident through GetPosOfROM and returns its presence flag.
        return st.games[st.GetPosOfROM(QString::fromLatin1(ident))].iExiste;
    }

private Q_SLOTS:
    // Settings and runtime files go to temporary directories for the whole program.
    void initTestCase() { TestSupport::isolateSettings(); }

    void logByteForByte_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << 0 << "expected_en.log";
        QTest::newRow("Spanish") << 1 << "expected_es.log";
        // Language 2 writes the same log as Spanish, so it reuses that fixture, while its progress
        // text differs below.
        QTest::newRow("Asturian shares the Spanish report") << 2 << "expected_es.log";
    }
    void logByteForByte()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString d = dir.path();
        prepareStart(d);
        AppState st;
        st.sRutaInicial = d;
        st.iLenguaje = language;
        // The path is relative to the start directory; the progress text quotes it exactly as
        // written here.
        st.emu().sRutaZIPS = QStringLiteral("zips/");
        importLists(st);
        RecordingMessenger msg;
        RecordingProgress prog;
        RomSearch search(st, msg, prog);
        search.mame_BuscaROMS();
        // With the log written under its default name, nothing is said to the user.
        QVERIFY(msg.messages.isEmpty());

        const QString log = d + QStringLiteral("/_MAMERomSearch.log");
        QCOMPARE(search.logPath(), log);
        QByteArray waiting =
            TestSupport::readFile(QStringLiteral(TARVEL_TEST_DATA "/romsearch/") + expected);
        // The fixture holds a placeholder where the start directory's full path is printed.
        waiting.replace("@START@", PathHelpers::fullPath(d).toUtf8());
        const QByteArray actualValue = TestSupport::readFile(log);
        // A line-by-line compare runs first so that a failure names the first differing line. If
        // all shared lines agree and only the lengths differ, the whole-file compare below fails.
        if (actualValue != waiting) {
            const QList<QByteArray> a = actualValue.split('\n'), b = waiting.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                QCOMPARE(a[i], b[i]);
        }
        QCOMPARE(actualValue, waiting);

        QCOMPARE(st.emu().lEncontrados, 10);
        QCOMPARE(st.emu().lArchivos, 3);
        const struct {
            const char *ident;
            int exists, snap;
        } cases[] = {{"galaga", 2, -1}, {"galagao", 2, 0}, {"pacman", 1, 0}, {"puckman", 1, -1},
                     {"pacmanf", 1, 0}, {"dkong", 1, 0},   {"joust", 1, 0},  {"joustr", 1, 0},
                     {"mslug", 0, 0},   {"gng", 1, -1},    {"gnga", 1, 0},   {"robby", 0, 0}};
        // In this table, mslug stays 0 although zips/mslug exists, because folders inside the zip
        // directory are skipped. galaga and galagao, found through zips/galaga.ZIP, get 2.
        for (const auto &c : cases) {
            const tJuego &j = st.games[st.GetPosOfROM(QString::fromLatin1(c.ident))];
            QCOMPARE(j.iExiste, qint16(c.exists));
            QCOMPARE(j.iTieneFoto, qint16(c.snap));
        }
        // Language 1 and any other value not tested here fall to the Spanish text.
        const QString zips = language == 0   ? QStringLiteral("Searching ROMS ZIPped stored in 'zips/'")
                             : language == 2 ? QStringLiteral("Guetando ROMS en ficheros ZIP nel direutoriu 'zips/'")
                                             : QStringLiteral("Buscando ROMS en ficheros ZIP en el directorio 'zips/'");
        // The directory text comes first, then the zip text, one info each.
        QCOMPARE(prog.infos, QStringList({RomSearch::directoriesText(language), zips}));
        QCOMPARE(prog.n1s, QStringList{QString()});
        QCOMPARE(prog.n2s, QStringList{QStringLiteral("0")});
    }

    void progressTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << "Searching ROMS stored in directories";
        QTest::newRow("Spanish") << 1 << "Buscando ROMS en directorios";
        QTest::newRow("Asturian") << 2 << "Guetando ROMS en direutorios";
        // An unknown language gives empty texts.
        QTest::newRow("other") << 5 << "";
    }
    void progressTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(RomSearch::directoriesText(language), text);
        // The zip text is checked only for the unknown language.
        if (language == 5)
            QCOMPARE(RomSearch::zipsText(language, QStringLiteral("z/")), QString());
    }

    // Presence rules that the log fixture does not show.
    void presence()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogue(st, "galaga:galagao,gallag pacman:puckman dkong joust");
        st.emu().sRutaZIPS = d + "/roms"; // the same directory, written differently
        // Flags set before the run must be reset by it: galaga ends with 1 and gallag with 0.
        st.games[1].iExiste = 2;          // nothing of an earlier search survives
        st.games[3].iTieneFoto = -1;
        // On a case-sensitive file system these are two folders, yet galaga's family is counted
        // once in lEncontrados.
        folder(d + "/Galaga");            // names differing in case: counted once
        folder(d + "/galaga");
        folder(d + "/roms/PACMAN");       // a parent as a subdirectory
        folder(d + "/roms/puckman");      // a clone's subdirectory marks nothing
        touch(d + "/roms/dkong.zip");
        touch(d + "/roms/galaga.zip");
        folder(d + "/pantallas");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(exists(st, "galaga"), 1);
        QCOMPARE(exists(st, "gallag"), 1);
        QCOMPARE(exists(st, "pacman"), 1);
        QCOMPARE(exists(st, "puckman"), 1);
        QCOMPARE(exists(st, "dkong"), 1);
        QCOMPARE(exists(st, "joust"), 0);
        // Index 3 is gallag in this catalogue; the empty pantallas folder leaves it without a
        // snapshot.
        QCOMPARE(st.games[3].iTieneFoto, qint16(0));
        // A found parent counts its whole family: galaga with two clones, pacman with puckman, and
        // dkong alone. joust has nothing.
        QCOMPARE(st.emu().lEncontrados, 3 + 2 + 1);
        // Only dkong.zip is added as an archive; galaga.zip is reported but not added, because
        // galaga was already found.
        QCOMPARE(st.emu().lArchivos, 1);
        const QByteArray log = TestSupport::readFile(d + "/_MAMERomSearch.log");
        QCOMPARE(log.count("1.- Searching for ROMS in '"), 2);
        QVERIFY(log.contains("galaga.zip\t--> OK, but not added because it was detected before\r\n"));
        // joust is the only ROM left missing.
        QVERIFY(log.contains("TOTAL MISSING:  1 ROMS\r\n"));
    }

    void foundCountsParentAndClones()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        QStringList desc;
        // This builds 100 parents with three clones each, so entries run from 1 up.
        for (int p = 1; p <= 100; ++p)
            desc << QStringLiteral("p%1:c%1a,c%1b,c%1c").arg(p);
        // Index 41 is the 42nd group, which gets a fourth clone.
        desc[41] = QStringLiteral("p42:c42a,c42b,c42c,c42d");
        catalogue(st, desc.join(' '));
        touch(d + "/roms/p42.zip");
        folder(d + "/pantallas");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        // The count follows the family's own size: p42 plus its four clones gives 1 + 4 = 5.
        QCOMPARE(st.emu().lEncontrados, 5);
        QCOMPARE(st.emu().lArchivos, 1);
        QCOMPARE(exists(st, "c42d"), 1);
        QCOMPARE(exists(st, "c43a"), 0);
    }

    // A directory that cannot be listed is skipped; a snapshot directory that
    // cannot be listed ends the search after the section's heading.
    void unlistableDirectories()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogue(st, "galaga:galagao pacman");
        st.emu().sRutaROMS = QStringLiteral("missing/");
        // The snapshot directory keeps its trailing backslash in the log heading below.
        st.emu().sRutaPICS = QStringLiteral("nopics\\");
        touch(d + "/zips/galaga.zip");
        touch(d + "/zips/pacman.zip");
        // No trailing slash, unlike the fixture run; the zips are still found.
        st.emu().sRutaZIPS = QStringLiteral("zips");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QVERIFY(msg.messages.isEmpty());
        // A family found only in the zip directory is marked 2, as galaga is in logByteForByte.
        QCOMPARE(exists(st, "galagao"), 2);
        // galaga, galagao and pacman are counted.
        QCOMPARE(st.emu().lEncontrados, 3);
        const QByteArray log = TestSupport::readFile(d + "/_MAMERomSearch.log");
        QCOMPARE(log.count("1.- Searching for ROMS in '"), 2);
        // The missing ROM directory gets no heading at all.
        QVERIFY(!log.contains("/missing'"));
        // The log stops right after the third section's heading, since the snapshot directory
        // cannot be listed.
        QVERIFY(log.endsWith("-------\r\n-------\r\n\r\n\r\nSNAPSHOT FILES ANALISYS IN 'nopics\\'\r\n"
                             "-------\r\n3.- Picture files that aren't SNAPSHOTS of ROMS:\r\n"));
    }

    // A log that cannot be created under its own name goes to the start
    // directory's fallback place for the run, said once; the home
    // directory's root is left alone.
    void logFallsBackToTheStartDirectorysPlace()
    {
        QTemporaryDir dir, ownHome;
        const QString d = dir.path();
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at an empty temporary directory, so the fallback place is made there and can
        // be checked.
        qputenv("HOME", ownHome.path().toLocal8Bit());
        AppState st;
        st.sRutaInicial = d;
        // Language 2 makes the message and the log lines below Asturian.
        st.iLenguaje = 2;
        catalogue(st, "galaga");
        folder(d + "/pantallas");
        touch(d + "/galaga.zip");
        RecordingMessenger msg;
        NullProgress prog;

        // Cannot be created under its own name: the fallback place takes it.
        const QString chosenPath = d + "/no/such/dir/search.log";
        // The folders of this path do not exist, so the log cannot be created there.
        st.emu().sArchivoLog = chosenPath;
        RomSearch first(st, msg, prog);
        first.mame_BuscaROMS();
        // Computes the place the search is expected to choose for this start directory and chosen
        // name.
        const QString fallback = CatalogueFallback::file(d, chosenPath);
        QVERIFY(fallback.startsWith(ownHome.path() + "/"));
        // The chosen log setting is replaced by the fallback for the rest of the run.
        QCOMPARE(st.emu().sArchivoLog, fallback);
        QCOMPARE(first.logPath(), fallback);
        // The file is not written under its own name in the root of HOME.
        QVERIFY(!QFile::exists(ownHome.path() + "/search.log"));
        QVERIFY(TestSupport::readFile(fallback).contains("galaga.zip\t--> CORRECTA, se añade.\r\n"));
        QCOMPARE(msg.messages.size(), 1);
        QVERIFY2(msg.messages[0].text.startsWith(
                     QStringLiteral("Nun se pudo escribir el log de la busca de ROMS como '%1' (").arg(chosenPath)),
                 qPrintable(msg.messages[0].text));
        QVERIFY(msg.messages[0].text.contains(QStringLiteral("Nesta sesión escríbese como '%1'").arg(fallback)));
        // The run's next search writes there again, unsaid.
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(msg.messages.size(), 1);

        // Nowhere to write: told once, the search still runs.
        msg.messages.clear();
        // afile is a plain file, so no folder can be made under it.
        touch(d + "/afile");
        qputenv("HOME", (d + "/afile/home").toLocal8Bit()); // no fallback folder can be made
        st.emu().sArchivoLog = QStringLiteral("no/such/dir/search.log");
        RomSearch second(st, msg, prog);
        second.mame_BuscaROMS();
        // HOME is put back before the checks, so a failing check cannot leave it changed.
        qputenv("HOME", oldHome);
        QCOMPARE(msg.messages.size(), 1);
        QVERIFY(msg.messages[0].text.contains("no/such/dir/search.log"));
        // With no log written, logPath is empty and the setting keeps the name asked for.
        QCOMPARE(second.logPath(), QString());
        QCOMPARE(st.emu().sArchivoLog, QStringLiteral("no/such/dir/search.log"));
        // The search still marks the ROM and counts its zip.
        QCOMPARE(exists(st, "galaga"), 1);
        QCOMPARE(st.emu().lArchivos, 1);
    }

    void snapshotAnalysis()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogue(st, "abc:abcd");
        for (const char *f : {"abc", "abc.zip.png", "ABCD.PNG", ".hidden.png", "x"})
            touch(d + "/pantallas/" + f);
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        // Index 1 is abc and index 2 its clone abcd.
        QCOMPARE(st.games[1].iTieneFoto, qint16(-1)); // abc.zip.png: ".zip" dropped by the look-up
        QCOMPARE(st.games[2].iTieneFoto, qint16(-1)); // lower-cased
        const QByteArray log = TestSupport::readFile(d + "/_MAMERomSearch.log");
        // The picture files abc and x, both without an extension, are listed as not being
        // snapshots of ROMs.
        QVERIFY(log.contains("ROMS:\r\n abc\r\n x\r\n\r\n\r\n-------\r\n4.-"));
        // A clone is listed under its parent, prefixed with '_' and naming the parent's ident and
        // name.
        QVERIFY(log.contains("[abc]\t'ABC'\r\n _[abcd]\t'ABCD'  /clone of [abc] 'ABC'\r\n\r\n\r\n-------\r\n5.-"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order.
QTEST_MAIN(tst_romsearch)
#include "tst_romsearch.moc"
