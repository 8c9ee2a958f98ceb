/*
 * Keeps the picker's drive list, the open directory with its tree rows and files, and the last
 * directory opened on each drive. open() lists the directory first and changes its state only when
 * both listings succeed. changeDrive() tries the directory remembered for the drive, then the
 * drive's root. All paths pass through PathHelpers::fullPath before they are compared.
 */
#include "DirectoryTree.h"

#include "PathHelpers.h"

#include <QDir>
#include <QStorageInfo>

namespace {
QString clean(const QString &path)
{
    return PathHelpers::fullPath(path);
}

bool within(const QString &path, const QString &root)
{
    // The root contains every absolute path. For any other root, the '/' suffix stops /mnt/a from
    // claiming /mnt/ab.
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}
} // namespace

DirectoryTree::DirectoryTree(const QStringList &drives, const QString &initial)
{
    m_drives << QStringLiteral("/");
    for (const QString &u : drives) {
        const QString r = clean(u);
        if (!m_drives.contains(r))
            m_drives << r;
    }
    // Falls back to the home directory, then to '/', when the initial directory cannot be read.
    if (!open(initial) && !open(QDir::homePath()))
        open(QStringLiteral("/"));
}

QStringList DirectoryTree::mountedDrives()
{
    QStringList out;
    const QList<QStorageInfo> vols = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : vols)
        if (v.isValid())
            out << v.rootPath();
    return out;
}

QString DirectoryTree::driveOf(const QString &path) const
{
    QString best = QStringLiteral("/");
    // The longest containing root wins: with drives / and /mnt/usb, /mnt/usb/x maps to /mnt/usb.
    for (const QString &u : m_drives)
        if (within(path, u) && u.size() > best.size())
            best = u;
    return best;
}

bool DirectoryTree::open(const QString &dir)
{
    const QString path = clean(dir);
    QStringList subdirs, files;
    if (!PathHelpers::listSubdirectories(path, subdirs) || !PathHelpers::listFiles(path, files))
        return false;

    const QString drive = driveOf(path);
    std::vector<Row> lines;
    // The chain from the drive's root down to the open directory.
    QStringList chain;
    // Climbs by '..' up to the drive's root, and stops at '/' in any case. For /mnt/usb/a/b on
    // /mnt/usb, the rows are /mnt/usb, /mnt/usb/a and /mnt/usb/a/b at levels 0 to 2, and its
    // subdirectories are at level 3.
    for (QString r = path;; r = clean(r + QStringLiteral("/.."))) {
        chain.prepend(r);
        if (r == drive || r == QLatin1String("/"))
            break;
    }
    int level = 0;
    for (const QString &r : chain)
        lines.push_back({r, level++, true});
    for (const QString &s : subdirs)
        lines.push_back({clean(s), level, false});

    m_current = path;
    m_drive = drive;
    m_lines = std::move(lines);
    m_files = files;
    m_lastOnDrive.insert(drive, path);
    return true;
}

bool DirectoryTree::changeDrive(const QString &root)
{
    const QString r = clean(root);
    const QString last = m_lastOnDrive.value(r, r);
    if (open(last))
        return true;
    // Retries at the root only when the remembered directory was somewhere else, so a root that
    // fails is not tried twice.
    return last != r && open(r);
}
