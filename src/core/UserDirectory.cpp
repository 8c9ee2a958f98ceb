#include "UserDirectory.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

static void registraScript()
{
    Q_INIT_RESOURCE(startdir);
}

QString UserDirectory::ruta()
{
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return datos.isEmpty() ? QString() : datos + QStringLiteral("/tarvel");
}

QByteArray UserDirectory::script()
{
    static const bool registrado = (registraScript(), true);
    (void)registrado;
    QFile f(QStringLiteral(":/startdir/") + QLatin1String(kScript));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

StartProblem UserDirectory::prepara(const QString &dir)
{
    auto noSeCrea = [&dir](int e) {
        return StartProblem{StartProblem::Reason::CannotCreate, dir, QString::fromLocal8Bit(std::strerror(e))};
    };
    if (dir.isEmpty())
        return noSeCrea(ENOENT);
    const QByteArray ruta = QFile::encodeName(dir);
    // mkdir -p, keeping the reason of a failure to tell it.
    for (qsizetype i = 1; i <= ruta.size(); ++i) {
        if (i < ruta.size() && ruta[i] != '/')
            continue;
        const QByteArray parte = ruta.left(i);
        if (::mkdir(parte.constData(), 0755) != 0 && errno != EEXIST)
            return noSeCrea(errno);
    }
    if (!QFileInfo(dir).isDir())
        return noSeCrea(ENOTDIR);
    const QString destino = QDir(dir).filePath(QLatin1String(kScript));
    if (QFileInfo::exists(destino))
        return {};
    const QByteArray contenido = script();
    QString error;
    if (contenido.isEmpty() || !TextFiles::escribeBytes(destino, contenido, &error))
        return {StartProblem::Reason::CannotWrite, destino, error};
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return {};
}
