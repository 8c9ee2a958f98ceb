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
    QString mejor = QStringLiteral("/");
    for (const QString &u : m_drives)
        if (within(path, u) && u.size() > mejor.size())
            mejor = u;
    return mejor;
}

bool DirectoryTree::open(const QString &dir)
{
    const QString path = clean(dir);
    QStringList subdirs, archivos;
    if (!PathHelpers::listSubdirectories(path, subdirs) || !PathHelpers::listFiles(path, archivos))
        return false;

    const QString drive = driveOf(path);
    std::vector<Row> lineas;
    // The chain from the drive's root down to the open directory.
    QStringList cadena;
    for (QString r = path;; r = clean(r + QStringLiteral("/.."))) {
        cadena.prepend(r);
        if (r == drive || r == QLatin1String("/"))
            break;
    }
    int level = 0;
    for (const QString &r : cadena)
        lineas.push_back({r, level++, true});
    for (const QString &s : subdirs)
        lineas.push_back({clean(s), level, false});

    m_current = path;
    m_drive = drive;
    m_lines = std::move(lineas);
    m_files = archivos;
    m_lastOnDrive.insert(drive, path);
    return true;
}

bool DirectoryTree::changeDrive(const QString &root)
{
    const QString r = clean(root);
    const QString ultimo = m_lastOnDrive.value(r, r);
    if (open(ultimo))
        return true;
    return ultimo != r && open(r);
}
