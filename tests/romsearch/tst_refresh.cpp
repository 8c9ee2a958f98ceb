/*
 * Runs Refresh::refrescar_roms against list files written into a temporary start folder, with each
 * Vista callback appending a step name to one list, so the order of the view calls can be compared
 * as a whole. The recording messenger, viewer and progress sink capture what the refresh reports,
 * the log it opens and where it sends progress. The first test also reloads the games after the
 * list gains an entry above the current one. The other tests run an import that has no list files,
 * and a viewer that cannot start, in each of three languages.
 */
#include "AppState.h"
#include "Refresh.h"
#include "TestSupport.h"

#include <QtTest>

class tst_refresh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsInOrder()
    {
        QTemporaryDir dir;
        // Both list files use CRLF line ends and start with a header row; here one game is a clone
        // of the other.
        TestSupport::escribeArchivo(dir.filePath("listfull.txt"),
                                    "Name:     Description:\r\npacman    \"Pac-Man\"\r\npuckman   \"Puck Man\"\r\n");
        TestSupport::escribeArchivo(dir.filePath("listclones.txt"), "Name:    Clone of:\r\npacman   puckman\r\n");
        QDir(dir.path()).mkpath("roms/puckman");
        QDir(dir.path()).mkpath("pantallas");
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingViewer visor;
        RecordingProgress prog;
        QStringList pasos;
        Refresh::Vista v;
        v.vaciaLista = [&] { pasos << "vacia"; };
        v.ponIdioma = [&](qint32 i) { pasos << QStringLiteral("idioma%1").arg(i); };
        // The step records lEncontrados when the fill runs, so "llena2" shows the count was
        // already 2 before the list was filled.
        v.llenaLista = [&] { pasos << QStringLiteral("llena%1").arg(st.emu().lEncontrados); };
        // The refresh reports its progress into the sink this callback returns.
        v.abreProgreso = [&]() -> ProgressSink * { pasos << "abre"; return &prog; };
        v.cierraProgreso = [&] { pasos << "cierra"; };
        v.ocupado = [&](bool b) { pasos << (b ? "bloquea" : "libera"); };
        Refresh r(st, msg, visor, v);
        r.refrescar_roms();
        // "bloquea" comes first and "libera" comes last, so commands stay blocked for the whole
        // run, and the progress window is closed before they are freed.
        QCOMPARE(pasos, (QStringList{"bloquea", "abre", "vacia", "idioma0", "llena2", "cierra", "libera"}));
        // The log sits in the start folder and is handed to the viewer exactly once.
        QCOMPARE(visor.abiertos, QStringList{dir.filePath("_MAMERomSearch.log")});
        QVERIFY(msg.mensajes.isEmpty());

        // The current game stays the same game when the list gains one above it.
        st.lJuegoActual = 2;
        TestSupport::escribeArchivo(dir.filePath("listfull.txt"), "Name:     Description:\r\nalpha     \"A\"\r\n"
                                                                  "pacman    \"Pac-Man\"\r\npuckman   \"Puck Man\"\r\n");
        // The current index goes from 2 to 3 because "alpha" now sits above the game it pointed
        // at.
        r.RecargaJuegos(1, prog);
        QCOMPARE(st.lJuegoActual, 3);

        pasos.clear();
        // Called with 0, the reload makes no view call except the fill, and the found count is
        // still 2.
        r.RecargaJuegos(0, prog);
        QCOMPARE(pasos, QStringList{"llena2"});
    }

    void failedImportStillEndsAndFreesCommands()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingViewer visor;
        QStringList pasos;
        Refresh::Vista v;
        // Only ocupado is set here; the run is checked for blocking and freeing, and nothing else.
        v.ocupado = [&](bool b) { pasos << (b ? "bloquea" : "libera"); };
        Refresh(st, msg, visor, v).refrescar_roms();
        QCOMPARE(pasos, (QStringList{"bloquea", "libera"}));
        QCOMPARE(msg.mensajes.size(), 1); // the missing list is reported by the import
        // The log is still handed to the viewer after the import has failed.
        QCOMPARE(visor.abiertos.size(), 1);
    }

    // With no viewer to start, the user is told where the log is, in the
    // user's language, once the refresh has ended and without waiting.
    void logThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("English") << 0 << "The ROM search log could not be opened";
        QTest::newRow("Spanish") << 1 << "No se ha podido abrir el log";
        QTest::newRow("Asturian") << 2 << "Nun se pudo abrir el log";
    }
    void logThatCannotBeOpenedIsNamed()
    {
        QFETCH(int, idioma);
        QFETCH(QString, inicio);
        QTemporaryDir dir;
        TestSupport::escribeArchivo(dir.filePath("listfull.txt"), "Name:     Description:\r\npuckman   \"Puck Man\"\r\n");
        TestSupport::escribeArchivo(dir.filePath("listclones.txt"), "Name:    Clone of:\r\n");
        AppState st;
        st.sRutaInicial = dir.path();
        st.iLenguaje = idioma;
        RecordingMessenger msg;
        RecordingViewer visor;
        // The viewer reports that it could not open the log, which is what makes the refresh send
        // a message.
        visor.resultado = false;
        QStringList pasos;
        Refresh::Vista v;
        v.ocupado = [&](bool b) { pasos << (b ? "bloquea" : "libera"); };
        Refresh(st, msg, visor, v).refrescar_roms();
        QCOMPARE(pasos, (QStringList{"bloquea", "libera"}));
        QCOMPARE(msg.mensajes.size(), 1);
        const RecordingMessenger::Mensaje &m = msg.mensajes.first();
        // The message must not wait for the user.
        QVERIFY(m.sinEsperar);
        QVERIFY2(m.texto.startsWith(inicio), qPrintable(m.texto));
        // The text ends with the log's absolute path, so the user can find the log by hand.
        QVERIFY2(m.texto.endsWith(QDir(dir.path()).absoluteFilePath("_MAMERomSearch.log")), qPrintable(m.texto));
    }
};

QTEST_MAIN(tst_refresh)
#include "tst_refresh.moc"
