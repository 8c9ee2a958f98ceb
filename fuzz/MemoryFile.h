#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// A file that lives in memory only, for code that reads files by name: the
// harnesses write no file per run. Each new content gets a modification
// time of its own, so that a reader that caches by time and size (the
// settings store) reads it again.
class MemoryFile
{
public:
    explicit MemoryFile(const char *name) : m_fd(memfd_create(name, 0)) {}
    ~MemoryFile() { ::close(m_fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    bool valid() const { return m_fd >= 0; }
    QString path() const { return QStringLiteral("/proc/self/fd/") + QString::number(m_fd); }

    void setContents(const void *data, size_t n)
    {
        if (ftruncate(m_fd, 0) != 0)
            return;
        const char *p = static_cast<const char *>(data);
        for (size_t done = 0; done < n;) {
            const ssize_t k = pwrite(m_fd, p + done, n - done, off_t(done));
            if (k <= 0)
                return;
            done += size_t(k);
        }
        ++s_clock;
        const timespec t[2] = {{0, UTIME_OMIT}, {s_clock, 0}};
        futimens(m_fd, t);
    }

private:
    int m_fd;
    static inline time_t s_clock = 1000000000;
};
