/*
 * Runs a real ROM refresh over a one-game list in Spanish and lets DesktopLogViewer hand the
 * search log to whatever xdg-open comes first on PATH. Each case writes its own script, which
 * stores its first argument in a file named dado beside itself and then exits with a code or kills
 * itself. The test waits until the viewer reports no opener running. It then checks that a
 * non-waiting notice came exactly in the failing cases, and that the script received the log's
 * absolute path whenever it could start.
 */
#include "AppState.h"
#include "DesktopLogViewer.h"
#include "MainView.h"
#include "Refresh.h"
#include "TestSupport.h"

#include <QtTest>

// The search log handed to the desktop's opener after a refresh, with a
// stand-in xdg-open first on PATH that notes the path it was given and ends
// as each case says.
class tst_desktoplogviewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // PATH is saved once and put back after every case, because each case puts its own directory
    // in front of it.
    void initTestCase() { m_path = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", m_path); }
    void openerEndIsReported_data();
    void openerEndIsReported();

private:
    QByteArray m_path;
};

void tst_desktoplogviewer::openerEndIsReported_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("notice");
    // printf '%s' writes the argument with no newline added, so the file's contents can be
    // compared with the log path exactly.
    const QByteArray sh = "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/dado\"\n";
    QTest::newRow("opened") << sh + "exit 0\n" << true << false;
    QTest::newRow("no terminal for the viewer (4)") << sh + "exit 4\n" << true << true;
    QTest::newRow("no application (3)") << sh + "exit 3\n" << true << true;
    QTest::newRow("killed") << sh + "kill -KILL $$\n" << true << true;
    // The interpreter named does not exist, so the script never runs: no dado file is written, and
    // a notice is expected.
    QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter\n") << false << true;
}

void tst_desktoplogviewer::openerEndIsReported()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, start);
    QFETCH(bool, notice);
    QTemporaryDir bin;
    const QString xdgOpen = bin.filePath(QStringLiteral("xdg-open"));
    TestSupport::writeFile(xdgOpen, script);
    QVERIFY(QFile::setPermissions(xdgOpen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Put first, so this script is the xdg-open that is found.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + m_path);

    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath("listfull.txt"), "Name:     Description:\r\npuckman   \"Puck Man\"\r\n");
    TestSupport::writeFile(dir.filePath("listclones.txt"), "Name:    Clone of:\r\n");
    AppState st;
    st.sRutaInicial = dir.path();
    // Spanish, which the notice's opening words are checked against.
    st.iLenguaje = 1;
    RecordingMessenger msg;
    DesktopLogViewer viewer;
    MainView viewMode; // the window's steps do nothing here
    Refresh(st, msg, viewer, viewMode).refrescar_roms();
    const QString log = QDir(dir.path()).absoluteFilePath(QStringLiteral("_MAMERomSearch.log"));

    if (notice) {
        QTRY_COMPARE(msg.messages.size(), 1);
        const RecordingMessenger::Message &m = msg.messages.first();
        QVERIFY(m.noWait);
        QVERIFY2(m.text.startsWith(QStringLiteral("No se ha podido abrir el log")), qPrintable(m.text));
        QVERIFY2(m.text.endsWith(log), qPrintable(m.text));
    }
    // Once the opener has ended, nothing more comes.
    QTRY_COMPARE(viewer.running(), 0);
    QCOMPARE(msg.messages.size(), notice ? 1 : 0);
    if (start)
        QCOMPARE(QString::fromLocal8Bit(TestSupport::readFile(bin.filePath(QStringLiteral("dado")))), log);
}

QTEST_MAIN(tst_desktoplogviewer)
#include "tst_desktoplogviewer.moc"
