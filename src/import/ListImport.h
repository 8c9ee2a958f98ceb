#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "ListReader.h"

class AppState;
class Messenger;
class ProgressSink;

// Builds the catalogue's games from MAME's full game list and clone list.
//
// Two layouts are read. The classic one: the short name in characters 1 to 8,
// the full name from character 11 between one delimiter character on each
// side (the parent from character 10 in the clone list). Current MAME
// releases write wider columns; their heading ("Name:" followed by
// "Description:" or "Clone of:" further right) tells where the second column
// starts, and their full names are in double quotes.
//
// A record takes its identity (short name, full name, parent) from the k-th
// accepted line of the full list; everything the user keeps about a game
// (info text, options, play counter, group, reserved fields) follows the
// game's short name, so a game added or removed in MAME's list does not move
// the settings of the games after it.
//
// A list in the classic layout gives at most lMaxJuegos games, a current
// MAME's list at most maxGamesCurrentMame. The list is read no further than
// its last game taken, so a list that fills the limit counts as cut: the
// records that hold user data and whose games found no place are then
// parked (AppState::parked) until an import lists their games again. A list
// below the limit leaves nothing parked.
//
// Both lists are read before the catalogue is touched: a list that is no
// text (it holds NUL characters) or a full list without one game in a known
// layout is refused with a message, and the catalogue stays as it was.
class ListImport
{
public:
    ListImport(AppState &st, Messenger &msg, ProgressSink &progress);

    // Short names kept out of the catalogue (machines that are no games); a
    // clone listed under such a parent stays a parent. Unset: none.
    std::function<bool(QStringView)> leaveOut;

    // 1 when both lists were read, 0 when one could not be opened or was refused.
    qint16 mame_ImportaLista();
    // True when the last import rebuilt the catalogue from the full list
    // (also when the clone list failed afterwards).
    bool applied() const { return m_applied; }

    // The short names of a full list's games, in its order; false when the
    // list cannot be read or holds more than `maximum` games.
    static bool shortNames(const QString &path, qsizetype maximum, QStringList &names);

    // True when the full list's heading is the current, wide one.
    static bool isCurrentFormat(const QString &firstLine);

    // 0-based column of the second piece of the list's lines, read from the
    // heading: the position of `second` in a wide heading, otherwise the
    // classic column. `widthPx` tells which one was taken.
    static int columnOf(const QString &header, QLatin1StringView second, int classicColumn,
                         bool &widthPx);
    // Splits a list line into its two pieces, trimmed of blanks.
    static void parts(QStringView line, int column, bool widthPx, QStringView &shortName,
                       QStringView &rest);
    // The full name inside a name piece: the classic layout drops the first
    // and last characters, whatever they are; the wide layout drops them
    // only where they are its double quotes.
    static QStringView nameOf(QStringView piece, bool widthPx);

private:
    // Pieces of the lines, kept by the readers until they are stored.
    struct ImportedGame {
        ListReader::Piece shortName, name;
    };
    struct Clone {
        ListReader::Piece clone, parent;
    };
    bool readFull(ListReader &lines, std::vector<ImportedGame> &games, bool &current);
    bool readClones(ListReader &lines, std::vector<Clone> &clones);
    void applyFull(ListReader &lines, const std::vector<ImportedGame> &games);
    static bool accepts(QStringView shortName, QStringView piece) { return !shortName.isEmpty() && piece.size() >= 2; }
    void applyClones(ListReader &lines, const std::vector<Clone> &clones);
    void refuse(const QString &file);
    bool leftOutNames(QStringView shortName) const;

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progress;
    bool m_applied = false;
    bool m_cut = false;
};
