#pragma once

#include <QString>
#include <QStringList>

class AppState;

// The AutoZIP launcher: a shell script that unpacks a game's zip file from
// the alternative zip directory into the temporary directory, runs the
// emulator on it and removes the unpacked files again. It runs only when
// its first argument is the marker. A temporary game directory that was
// there before the script ran belongs to the user: it is neither unpacked
// over nor removed.
class AutoZipLauncher
{
public:
    static QString mark(); // the launcher's marker

    // The temporary directory and the alternative zip directory as written
    // into the script, each ending in "/" (an empty setting stands for the
    // start directory).
    static QString tempDir(const AppState &st);
    static QString zipDir(const AppState &st);
    // Where the script is written: the temporary directory (resolved against
    // the start directory) and the launcher's name.
    static QString scriptPath(const AppState &st);

    // A word single-quoted for the shell.
    static QString shellQuote(const QString &word);
    // The script's lines for short name sIdent and the emulator's words
    // (program first).
    static QStringList lines(const AppState &st, const QString &sIdent, const QStringList &order);

    // Writes the script for short name sIdent and the command line
    // commandLine (split into words the way the launch splits it, the
    // program taken from the start directory as the launch takes it). False
    // when the short name is not a plain file name or the file cannot be
    // written; error says why.
    static bool mame_GeneraLanzadorZIP(const AppState &st, const QString &sIdent,
                                       const QString &commandLine, QString *error = nullptr);
    // The same with the emulator's words given one by one.
    static bool write(const AppState &st, const QString &sIdent, const QStringList &order,
                        QString *error = nullptr);
};
