#pragma once

#include "StartProblem.h"

#include <QString>
#include <QStringList>

// The command line: tarvel [--user-dir] [DIR], --help, --version, and
// tarvel [DIR] --find [--all] WORDS... (every argument after --find is a word
// of the search, "-word" too, but for --all), and tarvel [DIR] --audit
// [--rompath PATHS] [NAMES...] (MAME's -verifyroms). It is read
// before the window system is touched, so that help, version and errors
// work from any terminal and an error writes nothing at all.
class StartArguments
{
public:
    static constexpr int kErrorExit = 2;

    enum class Action { Start, Help, Version, Error, Find, Audit };
    struct Result {
        Action action = Action::Start;
        QString directory;   // the start directory asked for; empty: the working directory
        bool user = false; // the per-user directory (--user-dir)
        QString text;        // the version line (Version)
        StartProblem problem; // what is wrong with the command line (Error)
        QStringList words;     // the search's words (Find)
        bool all = false;      // every group and view mode (Find)
        QStringList names;     // the machines to check, patterns too (Audit)
        QString romPath;       // MAME's "a;b" (Audit)
        bool romPathGiven = false;
    };

    // args as the process got them, the program's name first. The
    // help's text is StartMessages::helpText.
    static Result read(const QStringList &args, const QString &version, const QString &userDir);

    // Makes dir the working directory. No problem when done, else what went wrong.
    static StartProblem parse(const QString &dir);
};
