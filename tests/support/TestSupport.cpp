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
const char *nombreDe(Messenger::Respuesta r)
{
    switch (r) {
    case Messenger::Respuesta::Ok: return "OK";
    case Messenger::Respuesta::Cancel: return "Cancel";
    case Messenger::Respuesta::Yes: return "Yes";
    case Messenger::Respuesta::No: return "No";
    }
    return "?";
}

bool esBoton(Messenger::Respuesta r, Messenger::Botones b)
{
    using R = Messenger::Respuesta;
    switch (b) {
    case Messenger::Botones::Ok: return r == R::Ok;
    case Messenger::Botones::OkCancel: return r == R::Ok || r == R::Cancel;
    case Messenger::Botones::YesNo: return r == R::Yes || r == R::No;
    }
    return false;
}

} // namespace

RecordingMessenger::~RecordingMessenger()
{
    if (!m_respuestas.isEmpty())
        TestSupport::failRunningTest(QStringLiteral("%1 answer(s) queued for questions that never came, the first %2")
                        .arg(m_respuestas.size())
                        .arg(QLatin1String(nombreDe(m_respuestas.first()))));
}

Messenger::Respuesta RecordingMessenger::muestra(const QString &texto, const QString &titulo,
                                                 Botones botones, bool pregunta, Respuesta defecto)
{
    mensajes.append({texto, titulo, botones, pregunta, defecto});
    if (botones == Botones::Ok)
        return Respuesta::Ok;
    if (m_respuestas.isEmpty()) {
        TestSupport::failRunningTest(QStringLiteral("a question came with no answer queued for it: \"%1\"").arg(texto));
        return defecto;
    }
    const Respuesta r = m_respuestas.takeFirst();
    if (!esBoton(r, botones)) {
        TestSupport::failRunningTest(QStringLiteral("the answer queued, %1, is not a button of the question \"%2\"")
                        .arg(QLatin1String(nombreDe(r)), texto));
        return defecto;
    }
    return r;
}

namespace TestSupport {

void ponJuego(AppState &st, int i, const QString &ident, const QString &nombre, qint16 existe,
              qint16 grupo, const QString &padre)
{
    tJuego j;
    j.sIdent = ident;
    j.sNombre = nombre;
    j.iExiste = existe;
    j.idGrupo = grupo;
    j.sClonDe = padre;
    st.juegos.assign(i, j);
}

void aislaSettings()
{
    static QTemporaryDir dir, runtime;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // The locks of the catalogue files a save writes: the test program's own.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

QByteArray leeArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

namespace {
// Counts the events delivered to the objects of the main thread.
class CuentaEventos : public QObject
{
public:
    int cuenta = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++cuenta;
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
        contador.cuenta = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Outside any event loop nothing else deletes what deleteLater() left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quieto = contador.cuenta == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&contador);
    return quieto;
}

void escribeArchivo(const QString &ruta, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}

QString montaDisco(const QString &dir, int kib)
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

void desmontaDisco(const QString &dir)
{
    umount2(QFile::encodeName(dir).constData(), MNT_DETACH);
}

void llenaDisco(const QString &dir, qint64 libres)
{
    QFile f(dir + QStringLiteral("/filler"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray bloque(1024, 'f');
    for (;;) {
        const qint64 quedan = QStorageInfo(dir).bytesAvailable();
        if (quedan <= libres)
            return;
        const qint64 n = qMin<qint64>(bloque.size(), quedan - libres);
        if (f.write(bloque.constData(), n) <= 0)
            return;
    }
}

LimiteDeArchivo::LimiteDeArchivo(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    m_antes[0] = r.rlim_cur;
    m_antes[1] = r.rlim_max;
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

LimiteDeArchivo::~LimiteDeArchivo()
{
    rlimit r{};
    r.rlim_cur = m_antes[0];
    r.rlim_max = m_antes[1];
    setrlimit(RLIMIT_FSIZE, &r);
}

namespace {

bool capacidades(bool pon, __user_cap_data_struct (&datos)[2])
{
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    if (!pon)
        return syscall(SYS_capget, &cabecera, datos) == 0;
    return syscall(SYS_capset, &cabecera, datos) == 0;
}

} // namespace

namespace {

// Puts aside the capabilities that pass over file permissions; false when
// there were none to put aside (not root) or they could not be changed.
bool quitaPaso(quint32 (&efectivas)[2])
{
    __user_cap_data_struct datos[2]{};
    if (geteuid() != 0 || !capacidades(false, datos))
        return false;
    efectivas[0] = datos[0].effective;
    efectivas[1] = datos[1].effective;
    datos[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    return capacidades(true, datos);
}

void devuelvePaso(const quint32 (&efectivas)[2])
{
    __user_cap_data_struct datos[2]{};
    capacidades(false, datos);
    datos[0].effective = efectivas[0];
    datos[1].effective = efectivas[1];
    capacidades(true, datos);
}

} // namespace

SinLectura::SinLectura(const QString &ruta) : m_ruta(ruta)
{
    QFile::setPermissions(ruta, QFile::WriteOwner);
    m_capacidades = quitaPaso(m_efectivas);
}

SinLectura::~SinLectura()
{
    if (m_capacidades)
        devuelvePaso(m_efectivas);
    QFile::setPermissions(m_ruta, QFile::ReadOwner | QFile::WriteOwner);
}

SinEscritura::SinEscritura(const QString &dir) : m_dir(dir)
{
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    m_capacidades = quitaPaso(m_efectivas);
}

SinEscritura::~SinEscritura()
{
    if (m_capacidades)
        devuelvePaso(m_efectivas);
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TestSupport
