#include "StartMessages.h"

#include "StartTexts.h"

namespace {

QString t(const char16_t *texto)
{
    return QString::fromUtf16(texto);
}

} // namespace

QString StartMessages::ayuda(qint32 iLenguaje, const QString &dirUsuario)
{
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    const QString formato = QStringLiteral("  %1 %2\n");
    QString r = t(tx.uso) + QLatin1Char('\n') + t(tx.descripcion) + QStringLiteral("\n\n");
    r += formato.arg(QStringLiteral("DIR"), -15).arg(t(tx.argDirectorio));
    r += formato.arg(QStringLiteral("--user-dir"), -15).arg(t(tx.optUsuario).arg(dirUsuario));
    r += formato.arg(QStringLiteral("-h, --help"), -15).arg(t(tx.optAyuda));
    r += formato.arg(QStringLiteral("-v, --version"), -15).arg(t(tx.optVersion));
    return r;
}

QString StartMessages::texto(const StartProblem &problema, qint32 iLenguaje)
{
    const StartTexts::Textos &tx = StartTexts::textos(iLenguaje);
    using Reason = StartProblem::Reason;
    switch (problema.reason) {
    case Reason::None:
        return QString();
    case Reason::BadArguments:
        return problema.detail + QLatin1Char('\n') + t(tx.pruebaAyuda);
    case Reason::OneDirectoryOnly:
        return t(tx.unSoloDirectorio) + QLatin1Char('\n') + t(tx.pruebaAyuda);
    case Reason::NotFound:
        return t(tx.noExiste).arg(problema.path.isEmpty() ? QStringLiteral("\"\"") : problema.path);
    case Reason::NotADirectory:
        return t(tx.noEsDirectorio).arg(problema.path);
    case Reason::CannotEnter:
        return t(tx.noSeEntra).arg(problema.path, problema.detail);
    case Reason::CannotCreate:
        return t(tx.noSeCrea).arg(problema.path, problema.detail);
    case Reason::CannotWrite:
        return t(tx.noSeEscribe).arg(problema.path, problema.detail);
    }
    return QString();
}

QString StartMessages::yaEnMarcha(qint32 iLenguaje)
{
    return t(StartTexts::textos(iLenguaje).yaEnMarcha);
}

QString StartMessages::sinBloqueo(qint32 iLenguaje, const QString &archivo)
{
    return t(StartTexts::textos(iLenguaje).sinBloqueo).arg(archivo);
}
