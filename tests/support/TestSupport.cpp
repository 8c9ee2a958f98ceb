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
    return "?";
}

bool esBoton(Messenger::Answer r, Messenger::Buttons b)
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
    if (!m_respuestas.isEmpty())
        TestSupport::failRunningTest(QStringLiteral("%1 answer(s) queued for questions that never came, the first %2")
                        .arg(m_respuestas.size())
                        .arg(QLatin1String(nameOf(m_respuestas.first()))));
}

Messenger::Answer RecordingMessenger::display(const QString &text, const QString &title,
                                                 Buttons buttons, bool question, Answer defecto)
{
    messages.append({text, title, buttons, question, defecto});
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_respuestas.isEmpty()) {
        TestSupport::failRunningTest(QStringLiteral("a question came with no answer queued for it: \"%1\"").arg(text));
        return defecto;
    }
    const Answer r = m_respuestas.takeFirst();
    if (!esBoton(r, buttons)) {
        TestSupport::failRunningTest(QStringLiteral("the answer queued, %1, is not a button of the question \"%2\"")
                        .arg(QLatin1String(nameOf(r)), text));
        return defecto;
    }
    return r;
}

namespace TestSupport {

void putGame(AppState &st, int i, const QString &ident, const QString &nombre, qint16 exists,
              qint16 grupo, const QString &parent)
{
    tJuego j;
    j.sIdent = ident;
    j.sNombre = nombre;
    j.iExiste = exists;
    j.idGrupo = grupo;
    j.sClonDe = parent;
    st.juegos.assign(i, j);
}

void isolateSettings()
{
    static QTemporaryDir dir, runtime;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // The locks of the catalogue files a save writes: the test program's own.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

namespace {
// Counts the events delivered to the objects of the main thread.
class CuentaEventos : public QObject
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
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    else
        qCritical("%s", qPrintable(what));
}

bool processEventsUntilIdle()
{
    CuentaEventos contador;
    QCoreApplication::instance()->installEventFilter(&contador);
    bool quieto = false;
    // A round is quick: a timer that keeps firing leaves rounds without an
    // event in between; only something that posts without end uses them up.
    for (int ronda = 0; ronda < 100000 && !quieto; ++ronda) {
        contador.count = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Outside any event loop nothing else deletes what deleteLater() left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quieto = contador.count == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&contador);
    return quieto;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QString mountDisk(const QString &dir, int kib)
{
    static bool propio = false;
    if (!propio) {
        // A mount namespace of this thread's own: nothing leaks out of the test.
        if (unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("cannot unshare the mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("cannot make mounts private: ") + QString::fromLocal8Bit(std::strerror(errno));
        propio = true;
    }
    const QByteArray opciones = "size=" + QByteArray::number(kib) + "k";
    if (mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, opciones.constData()) != 0)
        return QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

void unmountDisk(const QString &dir)
{
    umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
}

void fillDisk(const QString &dir, qint64 freeSlots)
{
    QFile f(dir + QStringLiteral("/filler"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'f');
    for (;;) {
        const qint64 quedan = QStorageInfo(dir).bytesAvailable();
        if (quedan <= freeSlots)
            return;
        const qint64 n = qMin<qint64>(block.size(), quedan - freeSlots);
        if (f.write(block.constData(), n) <= 0)
            return;
    }
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    m_before[0] = r.rlim_cur;
    m_before[1] = r.rlim_max;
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
bool quitaPaso(quint32 (&efectivas)[2])
{
    __user_cap_data_struct data[2]{};
    if (geteuid() != 0 || !capabilities(false, data))
        return false;
    efectivas[0] = data[0].effective;
    efectivas[1] = data[1].effective;
    data[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    return capabilities(true, data);
}

void devuelvePaso(const quint32 (&efectivas)[2])
{
    __user_cap_data_struct data[2]{};
    capabilities(false, data);
    data[0].effective = efectivas[0];
    data[1].effective = efectivas[1];
    capabilities(true, data);
}

} // namespace

NoRead::NoRead(const QString &path) : m_path(path)
{
    QFile::setPermissions(path, QFile::WriteOwner);
    m_capabilities = quitaPaso(m_effective);
}

NoRead::~NoRead()
{
    if (m_capabilities)
        devuelvePaso(m_effective);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

SinEscritura::SinEscritura(const QString &dir) : m_dir(dir)
{
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    m_capabilities = quitaPaso(m_effective);
}

SinEscritura::~SinEscritura()
{
    if (m_capabilities)
        devuelvePaso(m_effective);
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TestSupport
