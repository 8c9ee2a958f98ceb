#include "StartArguments.h"

#include "StartTexts.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString t(const char16_t *texto)
{
    return QString::fromUtf16(texto);
}

} // namespace

StartArguments::Resultado StartArguments::lee(const QStringList &argumentos, qint32 iLenguaje,
                                              const QString &version, const QString &dirUsuario)
{
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("help")}, t(tx.optAyuda));
    const QCommandLineOption verVersion({QStringLiteral("v"), QStringLiteral("version")}, t(tx.optVersion));
    const QCommandLineOption usuario(QStringLiteral("user-dir"), t(tx.optUsuario).arg(dirUsuario));
    QCommandLineParser p;
    p.addOptions({usuario, ayuda, verVersion});

    Resultado r;
    auto error = [&](const QString &que) {
        r.accion = Accion::Error;
        r.texto = que + QLatin1Char('\n') + t(tx.pruebaAyuda);
        return r;
    };
    if (!p.parse(argumentos))
        return error(p.errorText());
    if (p.isSet(ayuda)) {
        r.accion = Accion::Ayuda;
        const QString formato = QStringLiteral("  %1 %2\n");
        r.texto = t(tx.uso) + QLatin1Char('\n') + t(tx.descripcion) + QStringLiteral("\n\n");
        r.texto += formato.arg(QStringLiteral("DIR"), -15).arg(t(tx.argDirectorio));
        r.texto += formato.arg(QStringLiteral("--user-dir"), -15).arg(usuario.description());
        r.texto += formato.arg(QStringLiteral("-h, --help"), -15).arg(ayuda.description());
        r.texto += formato.arg(QStringLiteral("-v, --version"), -15).arg(verVersion.description());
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
        return error(t(tx.unSoloDirectorio));
    if (dirs.size() == 1 && dirs[0].isEmpty()) {
        r.accion = Accion::Error; // an empty word names no directory
        r.texto = t(tx.noExiste).arg(QStringLiteral("\"\""));
        return r;
    }
    r.directorio = r.usuario ? dirUsuario : dirs.value(0);
    return r;
}

QString StartArguments::entra(const QString &dir, qint32 iLenguaje)
{
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    if (::chdir(QFile::encodeName(dir).constData()) == 0)
        return QString();
    const int e = errno;
    if (e == ENOENT)
        return t(tx.noExiste).arg(dir);
    if (e == ENOTDIR)
        return t(tx.noEsDirectorio).arg(dir);
    return t(tx.noSeEntra).arg(dir, QString::fromLocal8Bit(std::strerror(e)));
}
