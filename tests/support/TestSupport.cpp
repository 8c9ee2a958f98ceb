/*
 * Provides shared helpers for the tests. They include a messenger that records every message and
 * answers questions from a queue, file reading and writing, an event loop run until quiet, and
 * Linux tools for disk and permission limits. Those tools mount a small tmpfs in a private mount
 * namespace, fill it, cap file size and remove read or write access even for root. FileSizeLimit,
 * NoRead and NoWrite change process state in their constructor and restore it in their destructor,
 * so they must live only as long as the checks that need them. Failures go through
 * failRunningTest.
 */
#include "TestSupport.h"

#include "AppState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
const char *nameOf(Messenger::Answer r)
{
    switch (r) {
    case Messenger::Answer::Ok: return "OK";
    case Messenger::Answer::Cancel: return "Cancel";
    case Messenger::Answer::Yes: return "Yes";
    case Messenger::Answer::No: return "No";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// True when the queued answer is one of the buttons the question shows; e.g. Yes fits YesNo but
// not OkCancel.
bool isButton(Messenger::Answer r, Messenger::Buttons b)
{
    using R = Messenger::Answer;
    switch (b) {
    case Messenger::Buttons::Ok: return r == R::Ok;
    case Messenger::Buttons::OkCancel: return r == R::Ok || r == R::Cancel;
    case Messenger::Buttons::YesNo: return r == R::Yes || r == R::No;
    }
    return false;
}

} // namespace

RecordingMessenger::~RecordingMessenger()
{
    if (!m_answers.isEmpty())
        TestSupport::failRunningTest(QStringLiteral("%1 answer(s) queued for questions that never came, the first %2")
                        .arg(m_answers.size())
                        .arg(QLatin1String(nameOf(m_answers.first()))));
}

Messenger::Answer RecordingMessenger::display(const QString &text, const QString &title,
                                                 Buttons buttons, bool question, Answer defaultButton)
{
    // Every message is recorded before it is answered, plain notices included.
    messages.append({text, title, buttons, question, defaultButton});
    // A notice with only OK needs no queued answer.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.isEmpty()) {
        TestSupport::failRunningTest(QStringLiteral("a question came with no answer queued for it: \"%1\"").arg(text));
        // The default button lets the code under test go on after the failure.
        return defaultButton;
    }
    const Answer r = m_answers.takeFirst();
    if (!isButton(r, buttons)) {
        TestSupport::failRunningTest(QStringLiteral("the answer queued, %1, is not a button of the question \"%2\"")
                        .arg(QLatin1String(nameOf(r)), text));
        return defaultButton;
    }
    return r;
}

namespace TestSupport {

void putGame(AppState &st, int i, const QString &ident, const QString &name, qint16 exists,
              qint16 group, const QString &parent)
{
    tJuego j;
    j.sIdent = ident;
    j.sNombre = name;
    j.iExiste = exists;
    j.idGrupo = group;
    j.sClonDe = parent;
    // The game is stored at index i.
    st.games.assign(i, j);
}

void isolateSettings()
{
    // Static, so the directories live until the program ends and the variables keep pointing at
    // existing folders.
    static QTemporaryDir dir, runtime;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // The locks of the catalogue files a save writes: the test program's own.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

namespace {
// Counts the events delivered to the objects of the main thread.
class EventCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++count;
        return false;
    }
};
} // namespace

void failRunningTest(const QString &what)
{
    // Outside a test function, e.g. in a destructor after the run, the text is logged instead.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    else
        qCritical("%s", qPrintable(what));
}

bool processEventsUntilIdle()
{
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool idle = false;
    // A round is quick: a timer that keeps firing leaves rounds without an
    // event in between; only something that posts without end uses them up.
    for (int round = 0; round < 100000 && !idle; ++round) {
        // Reset each round: idle means a whole round delivered no event.
        counter.count = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Outside any event loop nothing else deletes what deleteLater() left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        idle = counter.count == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return idle;
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Parent folders are made first; a file that cannot be opened is left unwritten.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QString mountDisk(const QString &dir, int kib)
{
    // The namespace is set up once per process; later calls only mount.
    static bool own = false;
    if (!own) {
        // A mount namespace of this thread's own: nothing leaks out of the test.
        if (unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("cannot unshare the mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
        // Mounts are made private recursively so the tmpfs does not propagate outside the
        // namespace.
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("cannot make mounts private: ") + QString::fromLocal8Bit(std::strerror(errno));
        own = true;
    }
    // For example, kib 64 gives the option "size=64k".
    const QByteArray options = "size=" + QByteArray::number(kib) + "k";
    if (mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) != 0)
        return QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

void unmountDisk(const QString &dir)
{
    // A lazy detach succeeds even while files on the mount are still open.
    umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
}

void fillDisk(const QString &dir, qint64 freeSlots)
{
    QFile f(dir + QStringLiteral("/filler"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'f');
    for (;;) {
        // Writes until at most freeSlots bytes remain. If 3000 bytes show as free and freeSlots is
        // 1000, the writes are 1024 and then 976 bytes. Unbuffered writes keep bytesAvailable
        // current.
        const qint64 left = QStorageInfo(dir).bytesAvailable();
        if (left <= freeSlots)
            return;
        const qint64 n = qMin<qint64>(block.size(), left - freeSlots);
        // A write that fails or writes nothing ends the filling.
        if (f.write(block.constData(), n) <= 0)
            return;
    }
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Without this, exceeding the limit raises SIGXFSZ, which would end the test program.
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    m_before[0] = r.rlim_cur;
    m_before[1] = r.rlim_max;
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it again.
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit r{};
    r.rlim_cur = m_before[0];
    r.rlim_max = m_before[1];
    setrlimit(RLIMIT_FSIZE, &r);
}

namespace {

// Reads the capabilities when grant is false and sets them when true; version 3 uses two data
// words.
bool capabilities(bool grant, __user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (!grant)
        return syscall(SYS_capget, &header, data) == 0;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

namespace {

// Puts aside the capabilities that pass over file permissions; false when
// there were none to put aside (not root) or they could not be changed.
bool removeTraversal(quint32 (&savedEffective)[2])
{
    __user_cap_data_struct data[2]{};
    // A process that is not root has no override capabilities to remove.
    if (geteuid() != 0 || !capabilities(false, data))
        return false;
    savedEffective[0] = data[0].effective;
    savedEffective[1] = data[1].effective;
    // Both capabilities are numbered below 32, so they live in the first word.
    data[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    return capabilities(true, data);
}

void restoreTraversal(const quint32 (&savedEffective)[2])
{
    __user_cap_data_struct data[2]{};
    capabilities(false, data);
    data[0].effective = savedEffective[0];
    data[1].effective = savedEffective[1];
    capabilities(true, data);
}

} // namespace

NoRead::NoRead(const QString &path) : m_path(path)
{
    // Only the owner's write bit remains, so opening the file for reading fails.
    QFile::setPermissions(path, QFile::WriteOwner);
    m_capabilities = removeTraversal(m_effective);
}

NoRead::~NoRead()
{
    // The capabilities come back before the permissions are reset.
    if (m_capabilities)
        restoreTraversal(m_effective);
    // The file ends readable and writable by its owner.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

NoWrite::NoWrite(const QString &dir) : m_dir(dir)
{
    // The owner keeps read and search access but loses write, so nothing can be created in the
    // directory.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    m_capabilities = removeTraversal(m_effective);
}

NoWrite::~NoWrite()
{
    if (m_capabilities)
        restoreTraversal(m_effective);
    // The directory ends with full owner access.
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TestSupport
