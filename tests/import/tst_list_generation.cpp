/*
 * Tests ListGeneration::mame_GeneraLista, which starts tarvelcreatefiles.sh with the emulator path
 * and the full and clone list paths, shows one message, and then calls the refreshRoms hook.
 * RecordingStarter and RecordingMessenger only record the start request and the message, so
 * nothing runs in those cases. The hooks hasTerminal, refreshRoms and installedScript are set
 * before the call to choose the branch under test. The last two cases run the shipped script
 * itself with /bin/sh against a small emulator script, to check what it writes and what it leaves
 * in place when the emulator fails.
 */
#include "AppState.h"
#include "ListGeneration.h"
#include "RecordingStarter.h"
#include "TestSupport.h"

#include <QtTest>

class tst_list_generation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a language index with whether a terminal is present and the message title
    // expected in that language.
    void startsScriptThenAsksThenRefreshes_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("title");
        QTest::newRow("english, no terminal") << 0 << false << "Generating game list";
        QTest::newRow("asturian, terminal") << 2 << true << "Xenerando la llista de xuegos";
    }
    void startsScriptThenAsksThenRefreshes()
    {
        QFETCH(int, idioma);
        QFETCH(bool, terminal);
        QFETCH(QString, title);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("tarvelcreatefiles.sh"), "#!/bin/sh\n");
        AppState st;
        st.sRutaInicial = dir.path();
        st.iLenguaje = idioma;
        st.emu().sRutaEXE = "/usr/games/mame";
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Answer::Cancel); // Cancel goes on all the same
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        // The lambdas capture locals by reference: one decides the terminal branch, the other
        // counts how often the catalogue would be refreshed.
        g.hasTerminal = [&] { return terminal; };
        int refreshes = 0;
        g.refreshRoms = [&] { ++refreshes; };
        // The result is 1 even though the message was answered with Cancel, and the refresh below
        // still happens.
        QCOMPARE(int(g.mame_GeneraLista()), 1);
        QCOMPARE(starter.starts.size(), 1);
        const auto &i = starter.starts[0];
        // Script, emulator, full list and clone list, in that order; with a terminal the same
        // values follow "-e /bin/sh", so the terminal runs the shell.
        const QStringList expectedValues{dir.filePath("tarvelcreatefiles.sh"), "/usr/games/mame",
                                    dir.filePath("listfull.txt"), dir.filePath("listclones.txt")};
        if (terminal) {
            QCOMPARE(i.program, QStringLiteral("x-terminal-emulator"));
            QCOMPARE(i.args, QStringList({"-e", "/bin/sh"}) + expectedValues);
        } else {
            QCOMPARE(i.program, QStringLiteral("/bin/sh"));
            QCOMPARE(i.args, expectedValues);
        }
        // Exactly one message, with OK and Cancel buttons and a title in the chosen language, is
        // shown between the start and the refresh.
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].title, title);
        QCOMPARE(msg.messages[0].buttons, Messenger::Buttons::OkCancel);
        QCOMPARE(refreshes, 1);
    }

    void missingScriptSaysSoAndDoesNotRefresh()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        int refreshes = 0;
        g.refreshRoms = [&] { ++refreshes; };
        // With no script in the start directory and installedScript left unset, nothing is
        // started, refreshRoms is never called, and an untitled message names the script and both
        // list files.
        g.mame_GeneraLista();
        QCOMPARE(refreshes, 0);
        QVERIFY(starter.starts.isEmpty());
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].text,
                 QStringLiteral("I can't find the file 'tarvelcreatefiles.sh'. You must use MAME to generate its "
                                "game list files 'listfull.txt' and 'listclones.txt'"));
        QCOMPARE(msg.messages[0].title, QString());
    }

    void installedScriptWhenTheStartDirectoryHasNone_data()
    {
        QTest::addColumn<bool>("own");
        QTest::newRow("none in the start directory") << false;
        QTest::newRow("the start directory's own comes first") << true;
    }
    void installedScriptWhenTheStartDirectoryHasNone()
    {
        QFETCH(bool, own);
        QTemporaryDir dir, share;
        const QString installedPath = share.filePath("tarvelcreatefiles.sh");
        TestSupport::writeFile(installedPath, "#!/bin/sh\n");
        if (own)
            TestSupport::writeFile(dir.filePath("tarvelcreatefiles.sh"), "#!/bin/sh\n");
        AppState st;
        st.sRutaInicial = dir.path();
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Answer::Ok); // the user presses OK once the lists are made
        RecordingStarter starter;
        ListGeneration g(st, msg, starter);
        g.hasTerminal = [] { return false; };
        // installedScript is the fallback path; a script in sRutaInicial is used first when one
        // exists, and either way the process runs in the start directory.
        g.installedScript = installedPath;
        int refreshes = 0;
        g.refreshRoms = [&] { ++refreshes; };
        g.mame_GeneraLista();
        QCOMPARE(starter.starts.size(), 1);
        QCOMPARE(starter.starts[0].args.value(0), own ? dir.filePath("tarvelcreatefiles.sh") : installedPath);
        QCOMPARE(starter.starts[0].directory, dir.path());
        QCOMPARE(refreshes, 1);
    }

    void shippedScriptWritesBothLists()
    {
        // The shipped script against a stand-in emulator.
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"),
                    dir.filePath("tarvelcreatefiles.sh"));
        const QString emu = dir.filePath("fakemame");
        // The emulator script prints its first argument, so each list file shows which option the
        // shipped script passed to produce it.
        TestSupport::writeFile(emu, "#!/bin/sh\necho \"Name: $1\"\n");
        QFile(emu).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // Arguments are the emulator, the full list output and the clone list output, relative to
        // the working directory.
        p.start("/bin/sh", {"tarvelcreatefiles.sh", emu, "full.txt", "clones.txt"});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(TestSupport::readFile(dir.filePath("full.txt")), QByteArray("Name: -listfull\n"));
        QCOMPARE(TestSupport::readFile(dir.filePath("clones.txt")), QByteArray("Name: -listclones\n"));
    }

    void failingEmulatorKeepsTheLists()
    {
        // An emulator that fails on the clone list replaces neither list.
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"),
                    dir.filePath("tarvelcreatefiles.sh"));
        const QString emu = dir.filePath("fakemame");
        // The final test makes the emulator exit non-zero for every option except -listfull, so
        // only the clone list run fails.
        TestSupport::writeFile(emu, "#!/bin/sh\necho \"Name: $1\"\n[ \"$1\" = -listfull ]\n");
        QFile(emu).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TestSupport::writeFile(dir.filePath("full.txt"), "old full\r\n");
        TestSupport::writeFile(dir.filePath("clones.txt"), "old clones\r\n");
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start("/bin/sh", {"tarvelcreatefiles.sh", emu, "full.txt", "clones.txt"});
        QVERIFY(p.waitForFinished(10000));
        QVERIFY(p.exitCode() != 0);
        QCOMPARE(TestSupport::readFile(dir.filePath("full.txt")), QByteArray("old full\r\n"));
        QCOMPARE(TestSupport::readFile(dir.filePath("clones.txt")), QByteArray("old clones\r\n"));
        // Besides both lists keeping their old contents, no *.tmp file may remain in the directory
        // after the failed run.
        QCOMPARE(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files), QStringList());
    }
};

QTEST_MAIN(tst_list_generation)
#include "tst_list_generation.moc"
