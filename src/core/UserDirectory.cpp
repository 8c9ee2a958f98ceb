#include "UserDirectory.h"

#include "StartTexts.h"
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

QString UserDirectory::prepara(const QString &dir, qint32 iLenguaje)
{
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    auto texto = [](const char16_t *t) { return QString::fromUtf16(t); };
    if (dir.isEmpty())
        return texto(tx.noSeCrea).arg(dir, QString::fromLocal8Bit(std::strerror(ENOENT)));
    const QByteArray ruta = QFile::encodeName(dir);
    // mkdir -p, keeping the reason of a failure to tell it.
    for (qsizetype i = 1; i <= ruta.size(); ++i) {
        if (i < ruta.size() && ruta[i] != '/')
            continue;
        const QByteArray parte = ruta.left(i);
        if (::mkdir(parte.constData(), 0755) != 0 && errno != EEXIST)
            return texto(tx.noSeCrea).arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!QFileInfo(dir).isDir())
        return texto(tx.noSeCrea).arg(dir, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    const QString destino = QDir(dir).filePath(QLatin1String(kScript));
    if (QFileInfo::exists(destino))
        return QString();
    const QByteArray contenido = script();
    QString error;
    if (contenido.isEmpty() || !TextFiles::escribeBytes(destino, contenido, &error))
        return texto(tx.noSeEscribe).arg(destino, error);
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return QString();
}
