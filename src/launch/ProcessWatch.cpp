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

constexpr int kWatchedEveryMs = 100; // ms between looks while a program is watched
// ms between looks for programs past their watch time: their end gives the
// keyboard back, which the user waits for.
constexpr int kDetachedEveryMs = 250;

// The end of the error output file: its last bytes, from a line start.
QByteArray tail(int fd)
{
    // The program shares this file's offset: it is only read with pread.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0)
        return {};
    const off_t size = st.st_size;
    const off_t from = size > ProcessWatch::kTailBytes ? size - ProcessWatch::kTailBytes : 0;
    QByteArray b(qsizetype(size - from), Qt::Uninitialized);
    const ssize_t n = ::pread(fd, b.data(), size_t(b.size()), from);
    b.truncate(n > 0 ? qsizetype(n) : 0);
    if (from > 0) {
        const qsizetype nl = b.indexOf('\n');
        b.remove(0, nl < 0 ? b.size() : nl + 1);
    }
    return b;
}

// Frees what posix_spawn was given, however start() leaves.
struct Prepared {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    Prepared()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Prepared()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

} // namespace

ProcessWatch::ProcessWatch()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

ProcessWatch::~ProcessWatch()
{
    // The programs go on; only our side of their error output is let go.
    for (const Watched &v : m_watched)
        ::close(v.errors);
}

QString ProcessWatch::lastLines(const QByteArray &text)
{
    const QStringList all = TextFiles::splitLines(TextFiles::decode(text));
    QStringList tailLines;
    for (qsizetype i = all.size() - 1; i >= 0 && tailLines.size() < kLines; --i)
        if (!all.at(i).trimmed().isEmpty())
            tailLines.prepend(all.at(i));
    return tailLines.join(QLatin1Char('\n'));
}

bool ProcessWatch::start(const QString &program, const QStringList &args,
                         const QString &directory, int watchMs,
                         std::function<void(const ProcessStarter::Ending &)> ended, QString *error,
                         std::function<void(const ProcessStarter::Ending &)> finished)
{
    const auto fail = [error](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    if (program.isEmpty())
        return fail(ENOENT);

    // An unnamed file: nothing is left behind, whatever the program writes.
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/tarvel-XXXXXX"));
    const int errors = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (errors < 0)
        return fail(errno);
    ::unlink(pattern.constData());

    Prepared p;
    posix_spawn_file_actions_addopen(&p.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&p.actions, errors, STDERR_FILENO);
    const QByteArray dir = QFile::encodeName(directory);
    if (!dir.isEmpty())
        posix_spawn_file_actions_addchdir_np(&p.actions, dir.constData());
    // A session of its own, as a detached start gives: the game outlives a
    // closed terminal. Signal state as fresh as after a login.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&p.attributes, &none);
    posix_spawnattr_setsigdefault(&p.attributes, &all);
    posix_spawnattr_setflags(&p.attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString &a : args)
        words.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    QElapsedTimer clock;
    clock.start();
    // A bare name is looked for on the search path, as a detached start does.
    const int rc = program.contains(QLatin1Char('/'))
                       ? ::posix_spawn(&pid, argv[0], &p.actions, &p.attributes, argv.data(), environ)
                       : ::posix_spawnp(&pid, argv[0], &p.actions, &p.attributes, argv.data(), environ);
    if (rc != 0) {
        ::close(errors);
        return fail(rc);
    }
    m_watched.push_back({pid, errors, QDeadlineTimer(watchMs), std::move(ended), clock, std::move(finished)});
    adjustTimer();
    return true;
}

void ProcessWatch::poll()
{
    struct Ended {
        Report onFinish, whenEnded;
        ProcessStarter::Ending e;
    };
    std::vector<Ended> warnings;
    const auto ending = [](int state, const QElapsedTimer &clock) {
        ProcessStarter::Ending e;
        if (WIFEXITED(state))
            e.exitCode = WEXITSTATUS(state);
        else if (WIFSIGNALED(state))
            e.signal = WTERMSIG(state);
        e.ranMs = clock.elapsed();
        return e;
    };
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        int state = 0;
        const pid_t r = ::waitpid(it->pid, &state, WNOHANG);
        if (r == it->pid) {
            ProcessStarter::Ending e = ending(state, it->clock);
            e.errorTail = lastLines(tail(it->errors));
            warnings.push_back({std::move(it->onFinish), std::move(it->whenEnded), e});
        } else if (r == 0 && it->deadline.hasExpired()) {
            m_detached.push_back({it->pid, it->clock, std::move(it->whenEnded)});
        } else if (r == 0) {
            ++it;
            continue;
        }
        // Ended, past its time, or no longer ours to wait for.
        ::close(it->errors);
        it = m_watched.erase(it);
    }
    int endedCount = int(warnings.size());
    for (auto it = m_detached.begin(); it != m_detached.end();) {
        int state = 0;
        const pid_t r = ::waitpid(it->pid, &state, WNOHANG);
        if (r == 0) {
            ++it;
            continue;
        }
        if (r == it->pid) {
            ++endedCount;
            ProcessStarter::Ending e = ending(state, it->clock);
            e.inTime = false;
            warnings.push_back({{}, std::move(it->whenEnded), e});
        }
        it = m_detached.erase(it);
    }
    adjustTimer();
    // Last: a report may open a window, and this object must be in order then.
    for (Ended &w : warnings) {
        if (w.onFinish)
            w.onFinish(w.e);
        if (w.whenEnded)
            w.whenEnded(w.e);
    }
    if (endedCount > 0 && m_afterEachEnd)
        m_afterEachEnd();
}

void ProcessWatch::adjustTimer()
{
    if (!m_watched.empty())
        m_timer.start(kWatchedEveryMs);
    else if (!m_detached.empty())
        m_timer.start(kDetachedEveryMs);
    else
        m_timer.stop();
}
