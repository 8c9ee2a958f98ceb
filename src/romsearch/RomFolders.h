#pragma once

#include "ChdHeader.h"
#include "ZipCentralDirectory.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The ROM folders as MAME searches them: each folder is listed once and its
// sets (a directory or a zip archive named after the set) are looked up by
// name in that listing; an archive's central directory is read once; a loose
// file's CRC-32 is computed once and remembered by path, size and time of
// change, so that a second audit reads only what changed.
class RomFolders
{
public:
    // What was found for one file of a set.
    struct Found {
        QString path;     // the loose file, or the archive
        QByteArray member; // the archive's member; empty for a loose file
        quint64 size = 0;
        quint32 crc = 0;
    };

    // An archive that could not be read, and why.
    struct BadArchive {
        QString path;
        ZipCentralDirectory::Problem problem = ZipCentralDirectory::Problem::None;
        QString detail;
    };

    explicit RomFolders(const QStringList &folders = {});
    // Reads the folders' listings again (after files were added or
    // removed); what is remembered of unchanged files stays.
    void setFolders(const QStringList &folders);
    const QStringList &folders() const { return m_folders; }

    // Looks for a file of a set in every folder in turn, as MAME does: a
    // loose file by its name, else a member of the set's archive, chosen by
    // CRC and name, by CRC, then by name (names without regard to case, or
    // the end of a member's path).
    bool findFile(QByteArrayView set, QByteArrayView name, bool hasCrc, quint32 crc, Found &out);
    // Looks for "name.chd" of a set in every folder in turn; the header is read.
    bool findDisk(QByteArrayView set, QByteArrayView name, QString &path, ChdHeader &header,
                  ChdHeader::Problem &problem);
    // Whether any folder holds a directory or an archive of that name.
    bool hasSet(QByteArrayView set) const;

    // Called for every archive that could not be read, at every attempt
    // (MAME says so at every attempt too).
    std::function<void(const BadArchive &)> onBadArchive;
    // Every archive that could not be read so far, by path.
    const QHash<QString, BadArchive> &badArchives() const { return m_badArchives; }

private:
    enum Kind : quint8 { SetDirectory = 1, SetArchive = 2 };
    struct Folder {
        QString path;
        QHash<QByteArray, quint8> sets; // the names of directories and of archives (without ".zip")
    };
    struct Archive {
        qint64 size = -1;
        QDateTime changed;
        bool checked = false; // in this audit
        bool ok = false;
        BadArchive bad;
        std::vector<ZipCentralDirectory::Entry> entries;
        std::vector<QByteArray> lowerNames;
    };
    struct LooseFile {
        qint64 size = -1;
        QDateTime changed;
        quint32 crc = 0;
    };
    struct SetFolder {
        QHash<QByteArray, qint64> files; // name, size
    };

    const Archive *archive(const QString &path);
    const SetFolder &setFolder(const QString &path);
    bool looseCrc(const QString &path, quint32 &crc, qint64 &size);

    QStringList m_folders;
    std::vector<Folder> m_listing;
    QHash<QString, Archive> m_archives;
    QHash<QString, SetFolder> m_setFolders;
    QHash<QString, LooseFile> m_loose;
    QHash<QString, BadArchive> m_badArchives;
};
