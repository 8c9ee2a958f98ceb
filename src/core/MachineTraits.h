#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

// What a current MAME says about how each machine is played: players,
// coins, the most buttons of any control, its controls (type and ways), the
// main screen's rotation and type, and how well the driver emulates and
// saves it. Year, manufacturer and the driver's status stay in the machine
// details (MachineDetails); these sit beside them in "listtraits.txt" (UTF-8,
// CR LF, a heading line, then one line per machine in MAME's order with the
// fields name, players, buttons, coins, controls, rotate, screen, emulation,
// savestate separated by tabs).
//
// A file is read tolerantly: a line too short misses its last fields, a
// number that is none reads as not known, a name given twice keeps its first
// line. A file with another heading holds nothing.
class MachineTraits
{
public:
    static constexpr const char *kFileName = "listtraits.txt";
    static constexpr qint16 kNoScreen = -1;

    struct Traits {
        quint8 players = 0;
        quint8 buttons = 0; // the most of any one control
        quint8 coins = 0;
        qint16 rotate = kNoScreen; // of the first screen; kNoScreen without one
        // Every control once, as MAME names its type, followed by its ways
        // when it has them ("joy8", "doublejoy8", "trackball"), blank-separated.
        QString controls;
        QString screen;    // "raster", "vector", "lcd", "svg"
        QString emulation; // "good", "imperfect", "preliminary"
        QString savestate; // "supported", "unsupported"
        bool vertical() const { return rotate == 90 || rotate == 270; }
    };

    bool isEmpty() const { settle(); return m_names.empty(); }
    qsizetype size() const { settle(); return qsizetype(m_names.size()); }
    void clear();
    // A name given twice keeps its first entry; one that is not
    // MachineDetails::storableName is left out.
    void add(const QString &name, const Traits &t);
    // The traits of a short name (exact case), or null; valid until the table changes.
    const Traits *find(const QString &name) const;

    // A control word as the table keeps it: type, then the ways' first word.
    static QString controlWord(QStringView type, QStringView ways);

    QByteArray toText() const;
    // False (and an empty table) for a text that is not such a file.
    bool parse(const QByteArray &text);
    // Checks the heading and keeps the text: it is parsed when the table is
    // first asked for (the search), so a start pays only for the reading.
    bool read(const QString &path, QString *error = nullptr);
    // Whole or not at all: through a temporary file and a rename.
    bool write(const QString &path, QString *error = nullptr) const;

    static QByteArray heading();

    // The years a year text stands for: "1981" is 1981 to 1981, "198?" 1980
    // to 1989, "19??" 1900 to 1999. False for a text that names no year.
    static bool yearRange(QStringView year, int &from, int &to);

private:
    void settle() const;

    QByteArray m_unparsed; // a file read, not parsed yet
    std::vector<QString> m_names; // MAME's order
    std::vector<Traits> m_traits;
    QHash<QString, int> m_index;
};
