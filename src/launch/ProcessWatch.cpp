#include "ProcessWatch.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kCadaVigilado = 100; // ms between looks while a program is watched
// ms between looks for programs past their watch time: their end gives the
// keyboard back, which the user waits for.
constexpr int kCadaSuelto = 250;

// The end of the error output file: its last bytes, from a line start.
QByteArray cola(int fd)
{
    // The program shares this file's offset: it is only read with pread.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0)
        return {};
    const off_t tam = st.st_size;
    const off_t desde = tam > ProcessWatch::kBytesCola ? tam - ProcessWatch::kBytesCola : 0;
    QByteArray b(qsizetype(tam - desde), Qt::Uninitialized);
    const ssize_t n = ::pread(fd, b.data(), size_t(b.size()), desde);
    b.truncate(n > 0 ? qsizetype(n) : 0);
    if (desde > 0) {
        const qsizetype nl = b.indexOf('\n');
        b.remove(0, nl < 0 ? b.size() : nl + 1);
    }
    return b;
}

// Frees what posix_spawn was given, however start() leaves.
struct Preparado {
    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    Preparado()
    {
        posix_spawn_file_actions_init(&acciones);
        posix_spawnattr_init(&atributos);
    }
    ~Preparado()
    {
        posix_spawn_file_actions_destroy(&acciones);
        posix_spawnattr_destroy(&atributos);
    }
};

} // namespace

ProcessWatch::ProcessWatch()
{
    QObject::connect(&m_reloj, &QTimer::timeout, [this] { mira(); });
}

ProcessWatch::~ProcessWatch()
{
    // The programs go on; only our side of their error output is let go.
    for (const Vigilado &v : m_vigilados)
        ::close(v.errores);
}

QString ProcessWatch::lastLines(const QByteArray &text)
{
    const QStringList todas = TextFiles::separaLineas(TextFiles::decodifica(text));
    QStringList ultimas;
    for (qsizetype i = todas.size() - 1; i >= 0 && ultimas.size() < kLineas; --i)
        if (!todas.at(i).trimmed().isEmpty())
            ultimas.prepend(todas.at(i));
    return ultimas.join(QLatin1Char('\n'));
}

bool ProcessWatch::start(const QString &programa, const QStringList &argumentos,
                         const QString &directorio, int watchMs,
                         std::function<void(const ProcessStarter::Ending &)> ended, QString *error)
{
    const auto falla = [error](int codigo) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(codigo));
        return false;
    };
    if (programa.isEmpty())
        return falla(ENOENT);

    // An unnamed file: nothing is left behind, whatever the program writes.
    QByteArray plantilla = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tarvel-XXXXXX"));
    const int errores = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (errores < 0)
        return falla(errno);
    ::unlink(plantilla.constData());

    Preparado p;
    posix_spawn_file_actions_addopen(&p.acciones, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&p.acciones, errores, STDERR_FILENO);
    const QByteArray dir = QFile::encodeName(directorio);
    if (!dir.isEmpty())
        posix_spawn_file_actions_addchdir_np(&p.acciones, dir.constData());
    // A session of its own, as a detached start gives: the game outlives a
    // closed terminal. Signal state as fresh as after a login.
    sigset_t ninguna, todas;
    sigemptyset(&ninguna);
    sigfillset(&todas);
    posix_spawnattr_setsigmask(&p.atributos, &ninguna);
    posix_spawnattr_setsigdefault(&p.atributos, &todas);
    posix_spawnattr_setflags(&p.atributos,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<QByteArray> palabras;
    palabras.push_back(QFile::encodeName(programa));
    for (const QString &a : argumentos)
        palabras.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : palabras)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // A bare name is looked for on the search path, as a detached start does.
    const int rc = programa.contains(QLatin1Char('/'))
                       ? ::posix_spawn(&pid, argv[0], &p.acciones, &p.atributos, argv.data(), environ)
                       : ::posix_spawnp(&pid, argv[0], &p.acciones, &p.atributos, argv.data(), environ);
    if (rc != 0) {
        ::close(errores);
        return falla(rc);
    }
    m_vigilados.push_back({pid, errores, QDeadlineTimer(watchMs), std::move(ended)});
    ajustaReloj();
    return true;
}

void ProcessWatch::mira()
{
    std::vector<std::pair<std::function<void(const ProcessStarter::Ending &)>, ProcessStarter::Ending>>
        avisos;
    for (auto it = m_vigilados.begin(); it != m_vigilados.end();) {
        int estado = 0;
        const pid_t r = ::waitpid(it->pid, &estado, WNOHANG);
        if (r == it->pid) {
            ProcessStarter::Ending e;
            if (WIFEXITED(estado))
                e.exitCode = WEXITSTATUS(estado);
            else if (WIFSIGNALED(estado))
                e.signal = WTERMSIG(estado);
            e.errorTail = lastLines(cola(it->errores));
            avisos.emplace_back(std::move(it->alTerminar), e);
        } else if (r == 0 && it->plazo.hasExpired()) {
            m_sueltos.push_back(it->pid);
        } else if (r == 0) {
            ++it;
            continue;
        }
        // Ended, past its time, or no longer ours to wait for.
        ::close(it->errores);
        it = m_vigilados.erase(it);
    }
    int terminados = int(avisos.size());
    for (auto it = m_sueltos.begin(); it != m_sueltos.end();) {
        int estado = 0;
        const pid_t r = ::waitpid(*it, &estado, WNOHANG);
        if (r == 0) {
            ++it;
            continue;
        }
        if (r == *it)
            ++terminados;
        it = m_sueltos.erase(it);
    }
    ajustaReloj();
    // Last: a report may open a window, and this object must be in order then.
    for (auto &[alTerminar, e] : avisos)
        if (alTerminar)
            alTerminar(e);
    if (terminados > 0 && m_trasCadaFin)
        m_trasCadaFin();
}

void ProcessWatch::ajustaReloj()
{
    if (!m_vigilados.empty())
        m_reloj.start(kCadaVigilado);
    else if (!m_sueltos.empty())
        m_reloj.start(kCadaSuelto);
    else
        m_reloj.stop();
}
