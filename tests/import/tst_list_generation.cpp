#include "AppState.h"
#include "ListGeneration.h"
#include "RecordingStarter.h"
#include "TestSupport.h"

#include <QtTest>

class tst_list_generation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsScriptThenAsksThenRefreshes_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("english, no terminal") << 0 << false << "Generating game list";
        QTest::newRow("asturian, terminal") << 2 << true << "Xenerando la llista de xuegos";
    }
    void startsScriptThenAsksThenRefreshes()
    {
        QFETCH(int, idioma);
        QFETCH(bool, terminal);
        QFETCH(QString, titulo);
        QTemporaryDir dir;
        TestSupport::escribeArchivo(dir.filePath("tarvelcreatefiles.sh"), "#!/bin/sh\n");
        AppState st;
        st.sRutaInicial = dir.path();
        st.iLenguaje = idioma;
        st.emu().sRutaEXE = "/usr/games/mame";
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Respuesta::Cancel); // Cancel goes on all the same
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        g.hayTerminal = [&] { return terminal; };
        int refrescos = 0;
        g.refresca = [&] { ++refrescos; };
        QCOMPARE(int(g.mame_GeneraLista()), 1);
        QCOMPARE(starter.inicios.size(), 1);
        const auto &i = starter.inicios[0];
        const QStringList esperados{dir.filePath("tarvelcreatefiles.sh"), "/usr/games/mame",
                                    dir.filePath("listfull.txt"), dir.filePath("listclones.txt")};
        if (terminal) {
            QCOMPARE(i.programa, QStringLiteral("x-terminal-emulator"));
            QCOMPARE(i.argumentos, QStringList({"-e", "/bin/sh"}) + esperados);
        } else {
            QCOMPARE(i.programa, QStringLiteral("/bin/sh"));
            QCOMPARE(i.argumentos, esperados);
        }
        QCOMPARE(msg.mensajes.size(), 1);
        QCOMPARE(msg.mensajes[0].titulo, titulo);
        QCOMPARE(msg.mensajes[0].botones, Messenger::Botones::OkCancel);
        QCOMPARE(refrescos, 1);
    }

    void missingScriptSaysSoAndDoesNotRefresh()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        int refrescos = 0;
        g.refresca = [&] { ++refrescos; };
        g.mame_GeneraLista();
        QCOMPARE(refrescos, 0);
        QVERIFY(starter.inicios.isEmpty());
        QCOMPARE(msg.mensajes.size(), 1);
        QCOMPARE(msg.mensajes[0].texto,
                 QStringLiteral("I can't find the file 'tarvelcreatefiles.sh'. You must use MAME to generate its "
                                "game list files 'listfull.txt' and 'listclones.txt'"));
        QCOMPARE(msg.mensajes[0].titulo, QString());
    }

    void installedScriptWhenTheStartDirectoryHasNone_data()
    {
        QTest::addColumn<bool>("propio");
        QTest::newRow("none in the start directory") << false;
        QTest::newRow("the start directory's own comes first") << true;
    }
    void installedScriptWhenTheStartDirectoryHasNone()
    {
        QFETCH(bool, propio);
        QTemporaryDir dir, share;
        const QString instalado = share.filePath("tarvelcreatefiles.sh");
        TestSupport::escribeArchivo(instalado, "#!/bin/sh\n");
        if (propio)
            TestSupport::escribeArchivo(dir.filePath("tarvelcreatefiles.sh"), "#!/bin/sh\n");
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Respuesta::Ok); // the user presses OK once the lists are made
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        g.hayTerminal = [] { return false; };
        g.scriptInstalado = instalado;
        int refrescos = 0;
        g.refresca = [&] { ++refrescos; };
        g.mame_GeneraLista();
        QCOMPARE(starter.inicios.size(), 1);
        QCOMPARE(starter.inicios[0].argumentos.value(0), propio ? dir.filePath("tarvelcreatefiles.sh") : instalado);
        QCOMPARE(starter.inicios[0].directorio, dir.path());
        QCOMPARE(refrescos, 1);
    }

    void shippedScriptWritesBothLists()
    {
        // The shipped script against a stand-in emulator.
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"),
                    dir.filePath("tarvelcreatefiles.sh"));
        const QString emu = dir.filePath("fakemame");
        TestSupport::escribeArchivo(emu, "#!/bin/sh\necho \"Name: $1\"\n");
        QFile(emu).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start("/bin/sh", {"tarvelcreatefiles.sh", emu, "full.txt", "clones.txt"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(TestSupport::leeArchivo(dir.filePath("full.txt")), QByteArray("Name: -listfull\n"));
        QCOMPARE(TestSupport::leeArchivo(dir.filePath("clones.txt")), QByteArray("Name: -listclones\n"));
    }

    void failingEmulatorKeepsTheLists()
    {
        // An emulator that fails on the clone list replaces neither list.
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"),
                    dir.filePath("tarvelcreatefiles.sh"));
        const QString emu = dir.filePath("fakemame");
        TestSupport::escribeArchivo(emu, "#!/bin/sh\necho \"Name: $1\"\n[ \"$1\" = -listfull ]\n");
        QFile(emu).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TestSupport::escribeArchivo(dir.filePath("full.txt"), "old full\r\n");
        TestSupport::escribeArchivo(dir.filePath("clones.txt"), "old clones\r\n");
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start("/bin/sh", {"tarvelcreatefiles.sh", emu, "full.txt", "clones.txt"});
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitCode() != 0);
        QCOMPARE(TestSupport::leeArchivo(dir.filePath("full.txt")), QByteArray("old full\r\n"));
        QCOMPARE(TestSupport::leeArchivo(dir.filePath("clones.txt")), QByteArray("old clones\r\n"));
        QCOMPARE(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
    }
};

QTEST_MAIN(tst_list_generation)
#include "tst_list_generation.moc"
