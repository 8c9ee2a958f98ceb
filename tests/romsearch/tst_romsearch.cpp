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
    static void toca(const QString &ruta) { TestSupport::escribeArchivo(ruta, QByteArray()); }
    static void carpeta(const QString &ruta) { QDir().mkpath(ruta); }

    // The prepared start directory of the log fixtures.
    static void preparaInicio(const QString &d)
    {
        const QString datos = QStringLiteral(TARVEL_TEST_DATA "/romsearch/");
        QFile::copy(datos + "listfull.txt", d + "/listfull.txt");
        QFile::copy(datos + "listclones.txt", d + "/listclones.txt");
        toca(d + "/dkong.zip");
        toca(d + "/readme.txt");
        carpeta(d + "/Joust");
        for (const char *s : {"galagao", "unknown", "GNG"})
            carpeta(d + "/roms/" + s);
        for (const char *f : {"dkong.zip", "foo.zip", "notes.txt", "pacman.zip", "puckman.zip", "xzip"})
            toca(d + "/roms/" + f);
        carpeta(d + "/zips/mslug"); // subdirectories of the zip directory are not looked at
        for (const char *f : {"galaga.ZIP", "pacman.zip", "zz.zip"})
            toca(d + "/zips/" + f);
        for (const char *f : {"galaga.gif", "galaga.jpeg", "gng.png", "misc.bmp", "puckman.png"})
            toca(d + "/pantallas/" + f);
    }

    static void importa(AppState &st)
    {
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
    }

    // A catalogue of parents and clones set up directly: "p1:c1,c2 p2".
    static void catalogo(AppState &st, const QString &desc)
    {
        int i = 0;
        for (const QString &grupo : desc.split(' ', Qt::SkipEmptyParts)) {
            const QStringList partes = grupo.split(':');
            tJuego p;
            p.sIdent = partes[0];
            p.sNombre = partes[0].toUpper();
            st.juegos.assign(++i, p);
            if (partes.size() > 1)
                for (const QString &c : partes[1].split(',')) {
                    tJuego j;
                    j.sIdent = c;
                    j.sNombre = c.toUpper();
                    j.sClonDe = partes[0];
                    st.juegos.assign(++i, j);
                }
        }
        st.emu().lCantidad = i;
    }

    static int existe(const AppState &st, const char *ident)
    {
        return st.juegos[st.GetPosOfROM(QString::fromLatin1(ident))].iExiste;
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::aislaSettings(); }

    void logByteForByte_data()
    {
        QTest::addColumn<int>("lenguaje");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("English") << 0 << "expected_en.log";
        QTest::newRow("Spanish") << 1 << "expected_es.log";
        QTest::newRow("Asturian shares the Spanish report") << 2 << "expected_es.log";
    }
    void logByteForByte()
    {
        QFETCH(int, lenguaje);
        QFETCH(QString, esperado);
        QTemporaryDir dir;
        const QString d = dir.path();
        preparaInicio(d);
        AppState st;
        st.sRutaInicial = d;
        st.iLenguaje = lenguaje;
        st.emu().sRutaZIPS = QStringLiteral("zips/");
        importa(st);
        RecordingMessenger msg;
        RecordingProgress prog;
        RomSearch busqueda(st, msg, prog);
        busqueda.mame_BuscaROMS();
        QVERIFY(msg.mensajes.isEmpty());

        const QString log = d + QStringLiteral("/_MAMERomSearch.log");
        QCOMPARE(busqueda.rutaLog(), log);
        QByteArray espera =
            TestSupport::leeArchivo(QStringLiteral(TARVEL_TEST_DATA "/romsearch/") + esperado);
        espera.replace("@START@", PathHelpers::rutaCompleta(d).toUtf8());
        const QByteArray real = TestSupport::leeArchivo(log);
        if (real != espera) {
            const QList<QByteArray> a = real.split('\n'), b = espera.split('\n');
            for (int i = 0; i < qMin(a.size(), b.size()); ++i)
                QCOMPARE(a[i], b[i]);
        }
        QCOMPARE(real, espera);

        QCOMPARE(st.emu().lEncontrados, 10);
        QCOMPARE(st.emu().lArchivos, 3);
        const struct {
            const char *ident;
            int existe, foto;
        } casos[] = {{"galaga", 2, -1}, {"galagao", 2, 0}, {"pacman", 1, 0}, {"puckman", 1, -1},
                     {"pacmanf", 1, 0}, {"dkong", 1, 0},   {"joust", 1, 0},  {"joustr", 1, 0},
                     {"mslug", 0, 0},   {"gng", 1, -1},    {"gnga", 1, 0},   {"robby", 0, 0}};
        for (const auto &c : casos) {
            const tJuego &j = st.juegos[st.GetPosOfROM(QString::fromLatin1(c.ident))];
            QCOMPARE(j.iExiste, qint16(c.existe));
            QCOMPARE(j.iTieneFoto, qint16(c.foto));
        }
        const QString zips = lenguaje == 0   ? QStringLiteral("Searching ROMS ZIPped stored in 'zips/'")
                             : lenguaje == 2 ? QStringLiteral("Guetando ROMS en ficheros ZIP nel direutoriu 'zips/'")
                                             : QStringLiteral("Buscando ROMS en ficheros ZIP en el directorio 'zips/'");
        QCOMPARE(prog.infos, QStringList({RomSearch::textoDirectorios(lenguaje), zips}));
        QCOMPARE(prog.n1s, QStringList{QString()});
        QCOMPARE(prog.n2s, QStringList{QStringLiteral("0")});
    }

    void progressTexts_data()
    {
        QTest::addColumn<int>("lenguaje");
        QTest::addColumn<QString>("texto");
        QTest::newRow("English") << 0 << "Searching ROMS stored in directories";
        QTest::newRow("Spanish") << 1 << "Buscando ROMS en directorios";
        QTest::newRow("Asturian") << 2 << "Guetando ROMS en direutorios";
        QTest::newRow("other") << 5 << "";
    }
    void progressTexts()
    {
        QFETCH(int, lenguaje);
        QFETCH(QString, texto);
        QCOMPARE(RomSearch::textoDirectorios(lenguaje), texto);
        if (lenguaje == 5)
            QCOMPARE(RomSearch::textoZips(lenguaje, QStringLiteral("z/")), QString());
    }

    // Presence rules that the log fixture does not show.
    void presence()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogo(st, "galaga:galagao,gallag pacman:puckman dkong joust");
        st.emu().sRutaZIPS = d + "/roms"; // the same directory, written differently
        st.juegos[1].iExiste = 2;          // nothing of an earlier search survives
        st.juegos[3].iTieneFoto = -1;
        carpeta(d + "/Galaga");            // names differing in case: counted once
        carpeta(d + "/galaga");
        carpeta(d + "/roms/PACMAN");       // a parent as a subdirectory
        carpeta(d + "/roms/puckman");      // a clone's subdirectory marks nothing
        toca(d + "/roms/dkong.zip");
        toca(d + "/roms/galaga.zip");
        carpeta(d + "/pantallas");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(existe(st, "galaga"), 1);
        QCOMPARE(existe(st, "gallag"), 1);
        QCOMPARE(existe(st, "pacman"), 1);
        QCOMPARE(existe(st, "puckman"), 1);
        QCOMPARE(existe(st, "dkong"), 1);
        QCOMPARE(existe(st, "joust"), 0);
        QCOMPARE(st.juegos[3].iTieneFoto, qint16(0));
        QCOMPARE(st.emu().lEncontrados, 3 + 2 + 1);
        QCOMPARE(st.emu().lArchivos, 1);
        const QByteArray log = TestSupport::leeArchivo(d + "/_MAMERomSearch.log");
        QCOMPARE(log.count("1.- Searching for ROMS in '"), 2);
        QVERIFY(log.contains("galaga.zip\t--> OK, but not added because it was detected before\r\n"));
        QVERIFY(log.contains("TOTAL MISSING:  1 ROMS\r\n"));
    }

    void foundCountsParentAndClones()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        QStringList desc;
        for (int p = 1; p <= 100; ++p)
            desc << QStringLiteral("p%1:c%1a,c%1b,c%1c").arg(p);
        desc[41] = QStringLiteral("p42:c42a,c42b,c42c,c42d");
        catalogo(st, desc.join(' '));
        toca(d + "/roms/p42.zip");
        carpeta(d + "/pantallas");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(st.emu().lEncontrados, 5);
        QCOMPARE(st.emu().lArchivos, 1);
        QCOMPARE(existe(st, "c42d"), 1);
        QCOMPARE(existe(st, "c43a"), 0);
    }

    // A directory that cannot be listed is skipped; a snapshot directory that
    // cannot be listed ends the search after the section's heading.
    void unlistableDirectories()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogo(st, "galaga:galagao pacman");
        st.emu().sRutaROMS = QStringLiteral("missing/");
        st.emu().sRutaPICS = QStringLiteral("nopics\\");
        toca(d + "/zips/galaga.zip");
        toca(d + "/zips/pacman.zip");
        st.emu().sRutaZIPS = QStringLiteral("zips");
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QVERIFY(msg.mensajes.isEmpty());
        QCOMPARE(existe(st, "galagao"), 2);
        QCOMPARE(st.emu().lEncontrados, 3);
        const QByteArray log = TestSupport::leeArchivo(d + "/_MAMERomSearch.log");
        QCOMPARE(log.count("1.- Searching for ROMS in '"), 2);
        QVERIFY(!log.contains("/missing'"));
        QVERIFY(log.endsWith("-------\r\n-------\r\n\r\n\r\nSNAPSHOT FILES ANALISYS IN 'nopics\\'\r\n"
                             "-------\r\n3.- Picture files that aren't SNAPSHOTS of ROMS:\r\n"));
    }

    // A log that cannot be created under its own name goes to the start
    // directory's fallback place for the run, said once; the home
    // directory's root is left alone.
    void logFallsBackToTheStartDirectorysPlace()
    {
        QTemporaryDir dir, casa;
        const QString d = dir.path();
        const QByteArray homeViejo = qgetenv("HOME");
        qputenv("HOME", casa.path().toLocal8Bit());
        AppState st;
        st.sRutaInicial = d;
        st.iLenguaje = 2;
        catalogo(st, "galaga");
        carpeta(d + "/pantallas");
        toca(d + "/galaga.zip");
        RecordingMessenger msg;
        NullProgress prog;

        // Cannot be created under its own name: the fallback place takes it.
        const QString elegido = d + "/no/such/dir/search.log";
        st.emu().sArchivoLog = elegido;
        RomSearch primera(st, msg, prog);
        primera.mame_BuscaROMS();
        const QString respaldo = CatalogueFallback::archivo(d, elegido);
        QVERIFY(respaldo.startsWith(casa.path() + "/"));
        QCOMPARE(st.emu().sArchivoLog, respaldo);
        QCOMPARE(primera.rutaLog(), respaldo);
        QVERIFY(!QFile::exists(casa.path() + "/search.log"));
        QVERIFY(TestSupport::leeArchivo(respaldo).contains("galaga.zip\t--> CORRECTA, se añade.\r\n"));
        QCOMPARE(msg.mensajes.size(), 1);
        QVERIFY2(msg.mensajes[0].texto.startsWith(
                     QStringLiteral("Nun se pudo escribir el log de la busca de ROMS como '%1' (").arg(elegido)),
                 qPrintable(msg.mensajes[0].texto));
        QVERIFY(msg.mensajes[0].texto.contains(QStringLiteral("Nesta sesión escríbese como '%1'").arg(respaldo)));
        // The run's next search writes there again, unsaid.
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(msg.mensajes.size(), 1);

        // Nowhere to write: told once, the search still runs.
        msg.mensajes.clear();
        toca(d + "/afile");
        qputenv("HOME", (d + "/afile/home").toLocal8Bit()); // no fallback folder can be made
        st.emu().sArchivoLog = QStringLiteral("no/such/dir/search.log");
        RomSearch segunda(st, msg, prog);
        segunda.mame_BuscaROMS();
        qputenv("HOME", homeViejo);
        QCOMPARE(msg.mensajes.size(), 1);
        QVERIFY(msg.mensajes[0].texto.contains("no/such/dir/search.log"));
        QCOMPARE(segunda.rutaLog(), QString());
        QCOMPARE(st.emu().sArchivoLog, QStringLiteral("no/such/dir/search.log"));
        QCOMPARE(existe(st, "galaga"), 1);
        QCOMPARE(st.emu().lArchivos, 1);
    }

    void snapshotAnalysis()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        AppState st;
        st.sRutaInicial = d;
        catalogo(st, "abc:abcd");
        for (const char *f : {"abc", "abc.zip.png", "ABCD.PNG", ".hidden.png", "x"})
            toca(d + "/pantallas/" + f);
        RecordingMessenger msg;
        NullProgress prog;
        RomSearch(st, msg, prog).mame_BuscaROMS();
        QCOMPARE(st.juegos[1].iTieneFoto, qint16(-1)); // abc.zip.png: ".zip" dropped by the look-up
        QCOMPARE(st.juegos[2].iTieneFoto, qint16(-1)); // lower-cased
        const QByteArray log = TestSupport::leeArchivo(d + "/_MAMERomSearch.log");
        QVERIFY(log.contains("ROMS:\r\n abc\r\n x\r\n\r\n\r\n-------\r\n4.-"));
        QVERIFY(log.contains("[abc]\t'ABC'\r\n _[abcd]\t'ABCD'  /clone of [abc] 'ABC'\r\n\r\n\r\n-------\r\n5.-"));
    }
};

QTEST_MAIN(tst_romsearch)
#include "tst_romsearch.moc"
