#pragma once

#include "MachineText.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

// The texts of history.xml, mameinfo.dat and command.dat by short name, kept
// in an SQLite database (Qt SQL) in the user's cache directory, so that the
// files are read once and a look-up is one indexed query. Each file is read
// again only when its size, modification time or version differs from the
// one the index was built from. One object is one database connection and
// belongs to the thread that made it; a build in a thread uses its own
// object on the same file (the database runs in WAL mode, so that look-ups
// go on while it writes).
class MachineTextIndex
{
public:
    enum class Source : int { History = 0, MameInfo = 1, Commands = 2 };
    enum class Kind : int { History = 0, MachineInfo = 1, DriverInfo = 2, Commands = 3 };

    // The database file of the program: machine-texts.sqlite in the cache
    // directory (QStandardPaths::CacheLocation).
    static QString defaultFile();

    explicit MachineTextIndex(const QString &databaseFile = defaultFile());
    ~MachineTextIndex();
    MachineTextIndex(const MachineTextIndex &) = delete;
    MachineTextIndex &operator=(const MachineTextIndex &) = delete;

    // False when the database cannot be opened or made; error() says why.
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

    // Whether the index holds file as it is on disk now (an empty file name:
    // whether it holds nothing of that source).
    bool isCurrent(Source source, const QString &file) const;

    // Reads file into the index unless it is current; an empty or missing
    // file takes that source's texts out. progress(done, total) in bytes.
    // False when the database could not be written (error()).
    using Progress = std::function<void(qint64 done, qint64 total)>;
    bool update(Source source, const QString &file, const Progress &progress = {}, bool *rebuilt = nullptr);

    struct Found
    {
        QString text;
        bool cut = false;
    };
    // The text of a kind for one short name (any case).
    std::optional<Found> lookup(Kind kind, const QString &name) const;

    // A build stops (and leaves the index as it was) once *stop is true.
    void setStop(const std::atomic<bool> *stop) { m_stop = stop; }

    // What the last build of a source met (entries, passed over, damage).
    MachineTextOutcome outcome(Source source) const;
    // The file a source was built from, or "".
    QString file(Source source) const;

private:
    struct Stamp
    {
        QString path;
        qint64 size = -1;
        qint64 modified = 0;
        QString version;
    };
    static Stamp stampOf(Source source, const QString &file);
    bool stored(Source source, Stamp &out) const;
    bool fail(const QString &what);

    QString m_connection;
    bool m_open = false;
    QString m_error;
    const std::atomic<bool> *m_stop = nullptr;
};
