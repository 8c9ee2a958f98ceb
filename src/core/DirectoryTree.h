#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The state behind the directory picker: the drives (mounted volumes), the
// directory open on the current drive, the lines of the directory tree
// (the chain from the drive's root down to the open directory, then its
// subdirectories) and the files of the open directory. A directory that
// cannot be read is refused and the previous one stays open.
class DirectoryTree
{
public:
    struct Row {
        QString path; // absolute, no trailing "/" except for "/"
        int level;    // 0 for the drive's root
        bool expanded; // on the chain down to the open directory
    };

    // Drives are the roots given, "/" first and each once; opens initial.
    DirectoryTree(const QStringList &drives, const QString &initial);

    // The mounted volumes' root paths, "/" first.
    static QStringList mountedDrives();

    const QStringList &drives() const { return m_drives; }
    QString drive() const { return m_drive; }
    QString current() const { return m_current; }
    const std::vector<Row> &lines() const { return m_lines; }
    const QStringList &files() const { return m_files; }

    // Opens a directory; false (nothing changes) when it cannot be read.
    bool open(const QString &dir);
    // Opens a drive at the directory last open on it (its root at first);
    // false when it cannot be read, the previous drive and directory stay.
    bool changeDrive(const QString &root);

private:
    QString driveOf(const QString &path) const;

    QStringList m_drives;
    QString m_drive;
    QString m_current;
    std::vector<Row> m_lines;
    QStringList m_files;
    QHash<QString, QString> m_lastOnDrive;
};
