#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class AppState;
struct tGrupo;

// The texts of the game list and of the group drop-down, and the order of
// the list lines. Every line ends in a run of blanks and the game's
// catalogue index, which is how a selected line is read back.
class GameListLines
{
public:
    static constexpr int kLineBlanks = 110; // before the index of a list line
    static constexpr int kOrderBlanks = 100; // before the index of a sorting entry

    // What a line shows of its game: a parent with its suffix, or a clone.
    enum class Kind : quint8 { Parent, ParentAltDir, ParentMissing, Clone };
    // One line of the list, without its text: the game and the kind of line.
    struct Row {
        qint32 gameIndex = 0;
        Kind kind = Kind::Parent;
        bool operator==(const Row &) const = default;
    };

    // "  \___": two blanks, a backslash, three underscores.
    static QString cloneMark();
    // The index with leading zeros to at least three digits: 7 -> "007".
    static QString indexText(qint32 i);
    static QString lineParent(const QString &sNombre, const QString &suffix, qint32 i);
    static QString lineClone(const QString &sNombre, qint32 i);
    // The last six characters, blanks stripped, read as a decimal number.
    static qint32 rowIndex(const QString &line);

    // Whether a parent with this presence is listed in view mode modo, and
    // with which suffix. Modes outside 0 to 4 list nothing.
    static bool isListed(qint16 iExiste, qint32 modo, QString *suffix = nullptr);
    static const QString &suffix(Kind t);
    // The same in the interface language lang (" (MISSING)" in English).
    static const QString &suffix(Kind t, qint32 lang);

    // The lines of the list for a group (0: every group) and a view mode:
    // parents by full name without regard to case (equal names by the text
    // of their index), each followed by all its clones in catalogue order.
    static std::vector<Row> rows(const AppState &st, qint32 group, qint32 modo);
    // The text of one line, from the game's record as it is now.
    static QString text(const AppState &st, Row l);
    // The texts of rows(), in their order.
    static QStringList lines(const AppState &st, qint32 group, qint32 modo);

    // The text of the line counter: the count with one leading blank.
    static QString countText(qint64 n);
};
