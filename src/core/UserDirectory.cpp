/*
 * Finds the per-user start directory and prepares it. prepare creates each missing part of the
 * path with mkdir, writes the script shipped as a Qt resource only when no file of that name
 * exists, and marks it executable. Problems come back as StartProblem values carrying the system's
 * strerror text.
 */
#include "UserDirectory.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

static void registerScript()
{
    Q_INIT_RESOURCE(startdir);
}

QString UserDirectory::path()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable data location the path is empty.
    return data.isEmpty() ? QString() : data + QStringLiteral("/tarvel");
}

QByteArray UserDirectory::script()
{
    // The static initialiser registers the resource once, before the first read.
    static const bool registered = (registerScript(), true);
    (void)registered;
    QFile f(QStringLiteral(":/startdir/") + QLatin1String(kScript));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

StartProblem UserDirectory::prepare(const QString &dir)
{
    auto cannotCreate = [&dir](int e) {
        return StartProblem{StartProblem::Reason::CannotCreate, dir, QString::fromLocal8Bit(std::strerror(e))};
    };
    if (dir.isEmpty())
        return cannotCreate(ENOENT);
    const QByteArray path = QFile::encodeName(dir);
    // mkdir -p, keeping the reason of a failure to tell it.
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/')
            continue;
        const QByteArray part = path.left(i);
        if (::mkdir(part.constData(), 0755) != 0 && errno != EEXIST)
            return cannotCreate(errno);
    }
    // mkdir also reports EEXIST for an existing file, so the whole path is checked to be a
    // directory.
    if (!QFileInfo(dir).isDir())
        return cannotCreate(ENOTDIR);
    const QString target = QDir(dir).filePath(QLatin1String(kScript));
    if (QFileInfo::exists(target))
        return {};
    const QByteArray content = script();
    QString error;
    if (content.isEmpty() || !TextFiles::writeBytes(target, content, &error))
        return {StartProblem::Reason::CannotWrite, target, error};
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return {};
}
