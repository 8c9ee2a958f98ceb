/*
 * Writes a POSIX shell script that unpacks a game's zip into a game directory under the temporary
 * directory, runs the emulator's words there and then removes what it unpacked. tempDir and zipDir
 * normalise the settings through asDirectory, and lines builds the script text with every path and
 * word passed through shellQuote. write refuses a short name that is not plainName, then writes
 * the text to scriptPath. mame_GeneraLanzadorZIP splits a shown command line the way the launch
 * does and resolves its program before handing the words to write. The script works only when its
 * first argument equals mark(); otherwise it prints an internal-use notice and waits for a key.
 */
#include "AutoZipLauncher.h"

#include "AppState.h"
#include "Blanks.h"
#include "CommandLine.h"
#include "PathHelpers.h"
#include "TextFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString asDirectory(const AppState &st, const QString &path)
{
    // A blank or all-whitespace setting falls back to the start directory.
    QString r = trimBlanks(path).isEmpty() ? st.sRutaInicial : path;
    // Backslashes become slashes so that the shell sees one kind of separator; for example
    // "roms\zip" becomes "roms/zip".
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A path taken for an option by mkdir, unzip or rm is spelled from "./".
    if (r.startsWith(QLatin1Char('-')))
        r.prepend(QLatin1String("./"));
    // The result always ends in a separator, so callers join a short name straight on: "-games"
    // comes out as "./-games/".
    return PathHelpers::AgregaBarra(r);
}

// Accepts only a single non-empty name with no separator and no NUL, and never "." or "..". This
// keeps tempDir + sIdent one level below the temporary directory, which the script later passes to
// rm -rf.
bool plainName(const QString &sIdent)
{
    return !sIdent.isEmpty() && sIdent != QLatin1String(".") && sIdent != QLatin1String("..")
           && !sIdent.contains(QLatin1Char('/')) && !sIdent.contains(QLatin1Char('\\'))
           && !sIdent.contains(QChar(0));
}

} // namespace

QString AutoZipLauncher::mark()
{
    return QStringLiteral("tarvel-autozip");
}

QString AutoZipLauncher::tempDir(const AppState &st)
{
    return asDirectory(st, st.sRutaTempZIP);
}

QString AutoZipLauncher::zipDir(const AppState &st)
{
    return asDirectory(st, st.emu().sRutaZIPS);
}

QString AutoZipLauncher::scriptPath(const AppState &st)
{
    return st.resolve(tempDir(st) + st.sLanzador);
}

QString AutoZipLauncher::shellQuote(const QString &word)
{
    QString inside = word;
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'. An empty word gives '' and so stays one word.
    inside.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + inside + QLatin1Char('\'');
}

QStringList AutoZipLauncher::lines(const AppState &st, const QString &sIdent,
                                    const QStringList &order)
{
    // The game directory and the zip share the short name: for sIdent "pacman", the script uses
    // tempDir + "pacman" and zipDir + "pacman.zip".
    const QString game = shellQuote(tempDir(st) + sIdent);
    const QString zip = shellQuote(zipDir(st) + sIdent + QLatin1String(".zip"));
    QStringList words;
    for (const QString &w : order)
        words.append(shellQuote(w));
    const QString refusal = shellQuote(
        QStringLiteral("The Tarvel AutoZIP Launcher. ZIP refused: an entry is a link or leaves the game folder"));

    // The steps must keep this order. The marker guard comes first, then the archive check before
    // anything is created. propio records whether the directory existed, and it decides both the
    // unpack and the final removal. The link scan runs after the unpack and before the emulator
    // starts. A refused archive exits with status 1 and never reaches the emulator line.
    return {
        QStringLiteral("#!/bin/sh"),
        QStringLiteral("if [ \"$1\" = %1 ]; then").arg(shellQuote(mark())),
        QStringLiteral("# Fichero BAT generado por THE TARVEL, FrontEnd Para MAME"),
        QStringLiteral("echo The Tarvel AutoZIP Launcher"),
        // unzip strips absolute and ".." paths itself, but an archive that
        // tries is hostile, and a link it unpacks leads the emulator (or a
        // later entry) out of the game directory: such a zip is refused.
        QStringLiteral("if unzip -Z1 %1 2>/dev/null | grep -qE %2 || unzip -Zs %1 2>/dev/null | grep -q '^l';"
                       " then echo %3 >&2; exit 1; fi")
            .arg(zip, shellQuote(QStringLiteral("^[/\\\\]|(^|[/\\\\])\\.\\.([/\\\\]|$)")), refusal),
        // A game directory that is already there is the user's: leave it be.
        QStringLiteral("if [ -e %1 ] || [ -L %1 ]; then propio=1; else propio=0; mkdir -p %1; fi")
            .arg(game),
        QStringLiteral("if [ \"$propio\" = 0 ]; then unzip -o -q %1 -d %2; fi").arg(zip, game),
        // Not every host's links show in the listing; any that was unpacked
        // takes the game directory with it.
        QStringLiteral("if [ \"$propio\" = 0 ] && [ -n \"$(find %1 -type l)\" ]; then rm -rf %1; echo %2 >&2;"
                       " exit 1; fi")
            .arg(game, refusal),
        words.join(QLatin1Char(' ')),
        QStringLiteral("echo The Tarvel AutoZIP Launcher. Finalizando"),
        QStringLiteral("if [ \"$propio\" = 0 ]; then rm -rf %1; fi").arg(game),
        QStringLiteral("echo The Tarvel AutoZIP Launcher. Finalizado"),
        QStringLiteral("else"),
        QStringLiteral("# error"),
        QStringLiteral("echo Este programa es de uso interno por The TARVEL"),
        QStringLiteral("echo Ejecuta TARVEL.EXE para cargar el FrontEnd."),
        QStringLiteral("echo"),
        QStringLiteral("echo This program is for internal use only by The TARVEL"),
        QStringLiteral("echo Execute TARVEL.EXE to start FrontEnd"),
        QStringLiteral("echo"),
        QStringLiteral("echo"),
        QStringLiteral("read tecla"),
        QStringLiteral("fi"),
        QStringLiteral("exit"),
        QString(),
    };
}

bool AutoZipLauncher::mame_GeneraLanzadorZIP(const AppState &st, const QString &sIdent,
                                             const QString &commandLine, QString *error)
{
    // Only the first word is resolved, the same way the launch resolves the program. The other
    // words pass unchanged and are quoted later in lines.
    QStringList order = CommandLine::words(commandLine);
    if (!order.isEmpty())
        order.first() = CommandLine::program(st, order.first());
    return write(st, sIdent, order, error);
}

bool AutoZipLauncher::write(const AppState &st, const QString &sIdent, const QStringList &order,
                              QString *error)
{
    // The error text is set only when a pointer was given; a null error pointer just gets false.
    if (!plainName(sIdent)) {
        if (error)
            *error = QStringLiteral("'%1' is not a plain file name").arg(sIdent);
        return false;
    }
    const QString path = scriptPath(st);
    // The script's directory, with any missing parents, is created before the file is written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The shell needs bare line feeds.
    return TextFiles::writeBytes(path, lines(st, sIdent, order).join(QLatin1Char('\n')).toUtf8() + '\n',
                                   error);
}
