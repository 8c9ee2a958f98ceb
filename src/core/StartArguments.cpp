#include "StartArguments.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

StartArguments::Resultado StartArguments::lee(const QStringList &argumentos, const QString &version,
                                              const QString &dirUsuario)
{
    const QCommandLineOption ayuda(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption verVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption usuario(QStringLiteral("user-dir"));
    QCommandLineParser p;
    p.addOptions({usuario, ayuda, verVersion});

    Resultado r;
    auto error = [&](StartProblem::Reason razon, const QString &detalle = QString()) {
        r.accion = Accion::Error;
        r.problema = {razon, QString(), detalle};
        return r;
    };
    if (!p.parse(argumentos))
        return error(StartProblem::Reason::BadArguments, p.errorText());
    if (p.isSet(ayuda)) {
        r.accion = Accion::Ayuda;
        return r;
    }
    if (p.isSet(verVersion)) {
        r.accion = Accion::Version;
        r.texto = QStringLiteral("Tarvel ") + version + QLatin1Char('\n');
        return r;
    }
    const QStringList dirs = p.positionalArguments();
    r.usuario = p.isSet(usuario);
    if (dirs.size() + (r.usuario ? 1 : 0) > 1)
        return error(StartProblem::Reason::OneDirectoryOnly);
    if (dirs.size() == 1 && dirs[0].isEmpty())
        return error(StartProblem::Reason::NotFound); // an empty word names no directory
    r.directorio = r.usuario ? dirUsuario : dirs.value(0);
    return r;
}

StartProblem StartArguments::entra(const QString &dir)
{
    if (::chdir(QFile::encodeName(dir).constData()) == 0)
        return {};
    const int e = errno;
    if (e == ENOENT)
        return {StartProblem::Reason::NotFound, dir, QString()};
    if (e == ENOTDIR)
        return {StartProblem::Reason::NotADirectory, dir, QString()};
    return {StartProblem::Reason::CannotEnter, dir, QString::fromLocal8Bit(std::strerror(e))};
}
