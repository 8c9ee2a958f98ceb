#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The central directory of a zip archive, read through libzip: each
// member's name, size and CRC-32, with nothing decompressed. A set's files
// are judged by these, as MAME judges them.
class ZipCentralDirectory
{
public:
    enum class Problem { None, CannotOpen, NotAZip, Damaged };

    struct Entry {
        QByteArray name; // as the archive names it ("sub/file.bin")
        quint64 size = 0;
        quint32 crc = 0;
    };

    // False with the problem (and the library's words in detail) when the
    // archive cannot be read; an archive without members is no problem.
    static bool read(const QString &path, std::vector<Entry> &out, Problem &problem, QString *detail = nullptr);
    // The same for an archive held in memory.
    static bool readBytes(const QByteArray &bytes, std::vector<Entry> &out, Problem &problem,
                          QString *detail = nullptr);
};
