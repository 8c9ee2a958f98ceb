/*
 * Turns the process arguments into one Result. --find and --audit split off their own tail of
 * words before QCommandLineParser sees the rest, and the remaining options choose help, version,
 * an error or a start directory. parse then enters that directory with chdir and maps errno onto a
 * StartProblem.
 */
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
    const QCommandLineOption all(QStringLiteral("all"));
    QCommandLineParser p;
    p.addOptions({user, helpText, versionOption, all});

    Result r;
    // The words of a search are no options: they are taken as they are.
    qsizetype find = args.indexOf(QStringLiteral("--find"), 1);
    const qsizetype audit = args.indexOf(QStringLiteral("--audit"), 1);
    // Whichever of --audit and --find comes first owns the tail: "--audit x --find" audits "x" and
    // "--find" as names.
    if (audit >= 0 && (find < 0 || audit < find)) {
        // The audit's own words follow it: --rompath and the machines' names.
        r.action = Action::Audit;
        const QStringList rest = args.sliced(audit + 1);
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QString &w = rest[i];
            if (w == QLatin1StringView("--rompath") || w == QLatin1StringView("-rompath")) {
                if (i + 1 >= rest.size()) {
                    r.action = Action::Error;
                    r.problem = {StartProblem::Reason::BadArguments, QString(), w};
                    return r;
                }
                // The next word is taken as the path even when it starts with "-", and the loop
                // steps past it.
                r.romPath = rest[++i];
                r.romPathGiven = true;
            } else if (w.startsWith(QLatin1StringView("--rompath="))) {
                // "--rompath=" has 10 characters, so "--rompath=a;b" gives "a;b".
                r.romPath = w.sliced(10);
                r.romPathGiven = true;
            } else {
                r.names.append(w);
            }
        }
        // The parser then sees only the words before --audit, and the Audit action keeps the Find
        // branch below from running.
        find = audit; // what comes before it is read as for a start
    }
    const QStringList own = find < 0 ? args : args.first(find);
    if (find >= 0 && r.action != Action::Audit) {
        r.action = Action::Find;
        for (const QString &w : args.sliced(find + 1)) {
            // Only an exact "--all" is an option here; "-a" or "--all=x" become search words.
            if (w == QLatin1StringView("--all"))
                r.all = true;
            else
                r.words.append(w);
        }
    }
    auto error = [&](StartProblem::Reason errorReason, const QString &detail = QString()) {
        r.action = Action::Error;
        r.problem = {errorReason, QString(), detail};
        return r;
    };
    if (!p.parse(own))
        return error(StartProblem::Reason::BadArguments, p.errorText());
    // --all before --find or --audit is allowed and merged with the later one. Without either of
    // them it is an error.
    if (p.isSet(all) && find < 0)
        return error(StartProblem::Reason::BadArguments, QStringLiteral("--all"));
    r.all = r.all || p.isSet(all);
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
    // --user-dir counts as a directory, so it together with a positional directory, or two
    // positionals, is an error.
    if (dirs.size() + (r.user ? 1 : 0) > 1)
        return error(StartProblem::Reason::OneDirectoryOnly);
    if (dirs.size() == 1 && dirs[0].isEmpty())
        return error(StartProblem::Reason::NotFound); // an empty word names no directory
    r.directory = r.user ? userDir : dirs.value(0);
    return r;
}

StartProblem StartArguments::parse(const QString &dir)
{
    // errno is saved straight after the failed chdir, before any other call can change it.
    if (::chdir(QFile::encodeName(dir).constData()) == 0)
        return {};
    const int e = errno;
    if (e == ENOENT)
        return {StartProblem::Reason::NotFound, dir, QString()};
    if (e == ENOTDIR)
        return {StartProblem::Reason::NotADirectory, dir, QString()};
    // Any other errno, a permission failure for example, keeps the system's message as the detail.
    return {StartProblem::Reason::CannotEnter, dir, QString::fromLocal8Bit(std::strerror(e))};
}
