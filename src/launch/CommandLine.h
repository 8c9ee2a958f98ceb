#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class AppState;

// The emulator command line of one game, built from the game's record and
// the emulator profile alone (never from the option controls).
//
// Two dialects: the classic one of the MS-DOS MAME generation, and the one of
// a current MAME, chosen when the list file was written by a current MAME
// (AppState::mameIsCurrent).
class CommandLine
{
public:
    // How the process is started: the program (resolved against the start
    // directory where needed), its arguments and the working directory.
    struct Launch {
        QString program;
        QStringList args;
        QString directory;
    };

    // The command line shown to the user and run by the play command for the
    // game of catalogue index i (1-based); empty for an index out of range.
    static QString mame_GeneraParametros(const AppState &st, qint32 i);

    // The classic line, each piece appended as the record asks.
    static QString classicLine(const AppState &st, qint32 i);
    // The current-MAME line: its words, and the words joined for showing
    // (a word holding a blank or a double quote is double-quoted).
    static QStringList currentWords(const AppState &st, qint32 i);
    static QString currentRow(const AppState &st, qint32 i);

    // A shown line split back into its words, as the launch does.
    static QStringList words(const QString &line);
    // One word as it is written into a shown line.
    static QString quote(const QString &word);
    // The program to start for the first word of a line: a relative path is
    // taken from the start directory; a bare name that is not a file there is
    // left to the search path.
    static QString program(const AppState &st, const QString &word);
    // The line of game i split into program and arguments, to be started in
    // the start directory. program is empty when no executable is set.
    static Launch launch(const AppState &st, qint32 i);

    // The absolute directories where a current MAME looks for ROM sets: the
    // ROM directory, then the alternative zip directory when it differs.
    static QStringList romPaths(const AppState &st);

    // Names of the option panel's controls that a current MAME has no
    // option for; the panel disables them while the current dialect is in use.
    static QSet<QString> controlsWithoutEquivalent();
};
