#include "StartLock.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// What a start does with a lock file already in place for its directory.
class tst_startlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Tarvel")); }

    void leftBehind_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("deOtroProceso"); // the process id is that of a live process that is no Tarvel
        QTest::addColumn<bool>("sujeto");        // a running copy holds the file
        QTest::addColumn<int>("state");
        const int tomado = int(StartLock::State::Tomado), otra = int(StartLock::State::OtraCopia);
        QTest::newRow("empty") << QByteArray() << false << false << tomado;
        QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n") << false << false << tomado;
        QTest::newRow("no process id") << QByteArray("tarvel\n") << false << false << tomado;
        QTest::newRow("negative process id") << QByteArray("-5\nTarvel\n") << false << false << tomado;
        QTest::newRow("foreign live process") << QByteArray() << true << false << tomado;
        QTest::newRow("empty, held by a running copy") << QByteArray() << false << true << otra;
        QTest::newRow("garbage, held by a running copy") << QByteArray("zz\n") << false << true << otra;
    }
    void leftBehind()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, deOtroProceso);
        QFETCH(bool, sujeto);
        QFETCH(int, state);
        QTemporaryDir dir;
        const QString path = StartLock::path(dir.path());
        QProcess other;
        if (deOtroProceso) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted());
            content = QByteArray::number(other.processId()) + "\nTarvel\n" +
                        QSysInfo::machineHostName().toUtf8() + '\n';
        }
        TestSupport::writeFile(path, content);
        int fd = -1;
        if (sujeto) {
            // What a running copy does with its lock file: keeps it open and locked.
            fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }

        StartLock lock(dir.path());
        QCOMPARE(int(lock.take()), state);
        if (state == int(StartLock::State::Tomado)) {
            // The lock is this copy's now: a second start is refused.
            QLockFile second(path);
            QVERIFY(!second.tryLock(0));
            QCOMPARE(second.error(), QLockFile::LockFailedError);
        } else {
            QCOMPARE(TestSupport::readFile(path), content);
        }
        if (fd >= 0)
            ::close(fd);
        if (deOtroProceso) {
            other.kill();
            other.waitForFinished();
        }
    }

    // The lock of a running copy is never taken over.
    void heldByARunningCopy()
    {
        QTemporaryDir dir;
        QLockFile otraCopia(StartLock::path(dir.path()));
        QVERIFY(otraCopia.tryLock(0));
        StartLock lock(dir.path());
        QCOMPARE(lock.take(), StartLock::State::OtraCopia);
        otraCopia.unlock();
        QCOMPARE(StartLock(dir.path()).take(), StartLock::State::Tomado);
    }
};

QTEST_GUILESS_MAIN(tst_startlock)
#include "tst_startlock.moc"
