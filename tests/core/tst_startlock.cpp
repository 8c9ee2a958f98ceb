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
        QTest::addColumn<bool>("fromAnotherProcess"); // the process id is that of a live process that is no Tarvel
        QTest::addColumn<bool>("held");        // a running copy holds the file
        QTest::addColumn<int>("state");
        const int takenState = int(StartLock::State::Taken), otherCopyState = int(StartLock::State::OtherCopy);
        QTest::newRow("empty") << QByteArray() << false << false << takenState;
        QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n") << false << false << takenState;
        QTest::newRow("no process id") << QByteArray("tarvel\n") << false << false << takenState;
        QTest::newRow("negative process id") << QByteArray("-5\nTarvel\n") << false << false << takenState;
        QTest::newRow("foreign live process") << QByteArray() << true << false << takenState;
        QTest::newRow("empty, held by a running copy") << QByteArray() << false << true << otherCopyState;
        QTest::newRow("garbage, held by a running copy") << QByteArray("zz\n") << false << true << otherCopyState;
    }
    void leftBehind()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, fromAnotherProcess);
        QFETCH(bool, held);
        QFETCH(int, state);
        QTemporaryDir dir;
        const QString path = StartLock::path(dir.path());
        QProcess other;
        if (fromAnotherProcess) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted());
            content = QByteArray::number(other.processId()) + "\nTarvel\n" +
                        QSysInfo::machineHostName().toUtf8() + '\n';
        }
        TestSupport::writeFile(path, content);
        int fd = -1;
        if (held) {
            // What a running copy does with its lock file: keeps it open and locked.
            fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }

        StartLock lock(dir.path());
        QCOMPARE(int(lock.take()), state);
        if (state == int(StartLock::State::Taken)) {
            // The lock is this copy's now: a second start is refused.
            QLockFile second(path);
            QVERIFY(!second.tryLock(0));
            QCOMPARE(second.error(), QLockFile::LockFailedError);
        } else {
            QCOMPARE(TestSupport::readFile(path), content);
        }
        if (fd >= 0)
            ::close(fd);
        if (fromAnotherProcess) {
            other.kill();
            other.waitForFinished();
        }
    }

    // The lock of a running copy is never taken over.
    void heldByARunningCopy()
    {
        QTemporaryDir dir;
        QLockFile otherCopy(StartLock::path(dir.path()));
        QVERIFY(otherCopy.tryLock(0));
        StartLock lock(dir.path());
        QCOMPARE(lock.take(), StartLock::State::OtherCopy);
        otherCopy.unlock();
        QCOMPARE(StartLock(dir.path()).take(), StartLock::State::Taken);
    }
};

QTEST_GUILESS_MAIN(tst_startlock)
#include "tst_startlock.moc"
