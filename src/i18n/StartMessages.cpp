/*
 * Assembles what the program prints before its window opens, from the per-language table that
 * StartTexts::texts() hands out, with t() turning each char16_t literal into a QString. helpText
 * lays out the --help screen, text() turns a StartProblem's reason into its message, and the last
 * two functions give the lock messages.
 */
#include "StartMessages.h"

#include "StartTexts.h"

namespace {

QString t(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

QString StartMessages::helpText(qint32 iLenguaje, const QString &userDir)
{
    const StartTexts::Texts &tx = StartTexts::texts(iLenguaje);
    // Builds each option line from two spaces, the name and the description. A field width of -15
    // pads the name on the right, so "--all" is followed by 10 spaces.
    const QString format = QStringLiteral("  %1 %2\n");
    QString r = t(tx.usage) + QLatin1Char('\n') + t(tx.description) + QStringLiteral("\n\n");
    r += format.arg(QStringLiteral("DIR"), -15).arg(t(tx.argDirectory));
    // The --user-dir description's %1 is filled with userDir before it goes into the line's %2.
    r += format.arg(QStringLiteral("--user-dir"), -15).arg(t(tx.optUser).arg(userDir));
    r += format.arg(QStringLiteral("-h, --help"), -15).arg(t(tx.optHelp));
    r += format.arg(QStringLiteral("-v, --version"), -15).arg(t(tx.optVersion));
    r += format.arg(QStringLiteral("--find WORDS"), -15).arg(t(tx.optFind));
    r += format.arg(QStringLiteral("--all"), -15).arg(t(tx.optAll));
    r += format.arg(QStringLiteral("--audit [NAMES]"), -15).arg(t(tx.optAudit));
    r += format.arg(QStringLiteral("--rompath PATHS"), -15).arg(t(tx.optRomPath));
    return r;
}

QString StartMessages::text(const StartProblem &problem, qint32 iLenguaje)
{
    const StartTexts::Texts &tx = StartTexts::texts(iLenguaje);
    using Reason = StartProblem::Reason;
    switch (problem.reason) {
    case Reason::None:
        return QString();
    case Reason::BadArguments:
        return problem.detail + QLatin1Char('\n') + t(tx.helpHint);
    case Reason::OneDirectoryOnly:
        return t(tx.singleDirectory) + QLatin1Char('\n') + t(tx.helpHint);
    case Reason::NotFound:
        // An empty path is shown as "" so the message still names something where the directory
        // goes.
        return t(tx.doesNotExist).arg(problem.path.isEmpty() ? QStringLiteral("\"\"") : problem.path);
    case Reason::NotADirectory:
        return t(tx.notADirectory).arg(problem.path);
    case Reason::CannotEnter:
        return t(tx.cannotEnter).arg(problem.path, problem.detail);
    case Reason::CannotCreate:
        return t(tx.cannotCreate).arg(problem.path, problem.detail);
    case Reason::CannotWrite:
        return t(tx.cannotWrite).arg(problem.path, problem.detail);
    }
    // Reached only for a reason outside the enum; it gives an empty string.
    return QString();
}

QString StartMessages::alreadyRunning(qint32 iLenguaje)
{
    return t(StartTexts::texts(iLenguaje).alreadyRunning);
}

QString StartMessages::noLock(qint32 iLenguaje, const QString &file)
{
    return t(StartTexts::texts(iLenguaje).noLock).arg(file);
}
