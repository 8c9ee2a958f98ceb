/*
 * Tests MameVersion. parse takes the version token from the start of the emulator's output. ask
 * starts the configured executable with -version through a ProcessStarter and hands the answer to
 * a callback later. label builds the emulator name shown to the user. ask must return no process,
 * and start nothing, when there is no runnable executable.
 */
#include "AppState.h"
#include "MameVersion.h"
#include "QtProcessStarter.h"
#include "RecordingStarter.h"
#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The version that MAME tells of itself, asked without waiting for it.
class tst_mameversion : public QObject
{
    Q_OBJECT

    // A stand-in MAME that answers -version as MAME 0.251 does, and notes
    // what it was asked.
    static QString standIn(const QTemporaryDir &dir)
    {
        // The script writes its arguments to a file named asked beside itself, and prints a
        // version only when its first argument is -version.
        const QString path = dir.filePath(QStringLiteral("mame"));
        TestSupport::writeFile(path, "#!/bin/sh\n"
                                          "echo \"$@\" > \"$(dirname \"$0\")/asked\"\n"
                                          "[ \"$1\" = -version ] && echo '0.251 (mame0251)'\n");
        // Adds ExeOwner to the permissions writeFile left, rather than replacing them.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("version");
        QTest::newRow("debian") << QByteArray("0.251 (mame0251)\n") << "0.251";
        QTest::newRow("own build") << QByteArray("0.251 (unknown)\n") << "0.251";
        QTest::newRow("no newline") << QByteArray("0.261") << "0.261";
        // The token may hold letters, as in 36b6.
        QTest::newRow("old beta") << QByteArray("0.36b6 (Dec 1999)\n") << "0.36b6";
        QTest::newRow("error") << QByteArray("Unknown option: -version\n") << "";
        // A version that does not open the output yields an empty string.
        QTest::newRow("number later") << QByteArray("MAME v0.251\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
        // Executable bytes instead of text also yield an empty string.
        QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01", 6) << "";
    }
    void parse()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, version);
        QCOMPARE(MameVersion::parse(output), version);
    }

    void askedOnceAndAnswered()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        st.emu().sRutaEXE = standIn(dir);
        QtProcessStarter starter;
        QStringList answers;
        // Holding the returned unique_ptr keeps the QProcess alive while the answer is awaited.
        std::unique_ptr<QProcess> p =
            MameVersion::ask(starter, st, [&answers](const QString &v) { answers << v; });
        QVERIFY(p);
        // QTRY_COMPARE runs the event loop until the callback fires, and exactly one entry shows a
        // single answer.
        QTRY_COMPARE(answers, QStringList{"0.251"});
        QCOMPARE(TestSupport::readFile(dir.filePath("asked")), QByteArray("-version\n"));
    }

    // Without a MAME to ask, nothing is started.
    void absentMameStartsNothing_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::newRow("none set") << "";
        QTest::newRow("missing path") << "/nonexistent/mame";
        QTest::newRow("name not on the path") << "no-such-mame-anywhere";
        // A file named listfull.txt exists in the start directory but is not executable.
        QTest::newRow("not executable") << "listfull.txt";
    }
    void absentMameStartsNothing()
    {
        QFETCH(QString, exe);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listfull.txt"), "Name:\r\n");
        AppState st;
        st.sRutaInicial = dir.path();
        st.emu().sRutaEXE = exe;
        RecordingStarter starter;
        bool called = false;
        // A null process, no recorded reads and no callback together show that nothing was
        // started.
        QVERIFY(!MameVersion::ask(starter, st, [&called](const QString &) { called = true; }));
        QVERIFY(starter.reads.isEmpty());
        QVERIFY(!called);
    }

    void label_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("foundVersion");
        QTest::addColumn<QString>("text");
        // With the classic lists the label is MAME 36b6, whatever version was found.
        QTest::newRow("classic lists") << false << "0.251" << "MAME 36b6";
        QTest::newRow("today's, not answered yet") << true << "" << "MAME";
        QTest::newRow("today's, answered") << true << "0.251" << "MAME 0.251";
    }
    void label()
    {
        QFETCH(bool, current);
        QFETCH(QString, foundVersion);
        QFETCH(QString, text);
        AppState st;
        st.mameIsCurrent = current;
        st.mameVersionFound = foundVersion;
        QCOMPARE(MameVersion::label(st), text);
    }
};

QTEST_GUILESS_MAIN(tst_mameversion)
#include "tst_mameversion.moc"
