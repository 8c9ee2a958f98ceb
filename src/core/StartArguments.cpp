#include "StartArguments.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

StartArguments::Result StartArguments::read(const QStringList &args, const QString &version,
                                              const QString &userDir)
{
    const QCommandLineOption helpText(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption user(QStringLiteral("user-dir"));
    QCommandLineParser p;
    p.addOptions({user, helpText, versionOption});

    Result r;
    auto error = [&](StartProblem::Reason errorReason, const QString &detail = QString()) {
        r.action = Action::Error;
        r.problem = {errorReason, QString(), detail};
        return r;
    };
    if (!p.parse(args))
        return error(StartProblem::Reason::BadArguments, p.errorText());
    if (p.isSet(helpText)) {
        r.action = Action::Help;
        return r;
    }
    if (p.isSet(versionOption)) {
        r.action = Action::Version;
        r.text = QStringLiteral("Tarvel ") + version + QLatin1Char('\n');
        return r;
    }
    const QStringList dirs = p.positionalArguments();
    r.user = p.isSet(user);
    if (dirs.size() + (r.user ? 1 : 0) > 1)
        return error(StartProblem::Reason::OneDirectoryOnly);
    if (dirs.size() == 1 && dirs[0].isEmpty())
        return error(StartProblem::Reason::NotFound); // an empty word names no directory
    r.directory = r.user ? userDir : dirs.value(0);
    return r;
}

StartProblem StartArguments::parse(const QString &dir)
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
