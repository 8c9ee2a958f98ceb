#pragma once

#include <QString>

// Why the program cannot start in the directory it was given, as values:
// the start words it in the user's language. An empty path in NotFound
// stands for an empty word on the command line.
struct StartProblem {
    enum class Reason {
        None,
        BadArguments,    // detail: the command line parser's own text
        OneDirectoryOnly,
        NotFound,        // path: the directory
        NotADirectory,   // path
        CannotEnter,     // path, detail: the system's reason
        CannotCreate,    // path, detail: the system's reason
        CannotWrite,     // path: the file, detail: the reason
    };
    Reason reason = Reason::None;
    QString path;
    QString detail;

    explicit operator bool() const { return reason != Reason::None; }
};
