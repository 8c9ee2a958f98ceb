#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

typedef struct zip zip_t;

// A zip file of pictures (flyers.zip, snap.zip), through libzip: its
// directory is read once, when it is opened; an entry's bytes are read
// when asked for. Entries are found by file name without regard to case or
// to a folder inside the zip ("flyers/pacman.png" answers "pacman.png").
class ZipDirectory
{
public:
    explicit ZipDirectory(const QString &path);
    ~ZipDirectory();
    ZipDirectory(const ZipDirectory &) = delete;
    ZipDirectory &operator=(const ZipDirectory &) = delete;

    // False when the file is no zip (or cannot be read); error() says why.
    bool isOpen() const { return m_zip != nullptr; }
    QString error() const { return m_error; }
    QString path() const { return m_path; }

    // Whether an entry of that file name is there.
    bool contains(const QString &fileName) const;
    // The entry's bytes; false when it is not there or cannot be read (the
    // reason in error()). Entries above limit bytes are refused.
    bool read(const QString &fileName, QByteArray &out, qint64 limit = qint64(64) << 20);

    qsizetype size() const { return m_entries.size(); }

private:
    QString m_path;
    zip_t *m_zip = nullptr;
    QString m_error;
    QHash<QString, quint64> m_entries; // lower-cased file name, entry index
};
