#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The genres of a user's catver.ini: its [Category] section, one
// "set=Genre / Sub" a line, the category sometimes ending in " * Mature *".
// The program ships none; the file is looked for in MAME's category path
// and in the start directory.
class CategoryIni
{
public:
    static constexpr const char *kFileName = "catver.ini";

    // The categories of a text by short name. Anything that is no such line
    // (other sections, comments, lines without '=', a blank name) is passed
    // over; a name given twice keeps its first category.
    static QHash<QString, QString> parse(const QByteArray &text);
    // The first catver.ini of the directories in order (relative ones taken
    // from base), or an empty text when none is there.
    static QString locate(const QStringList &directories, const QString &base);
    // The categories of that file; none when it is missing or cannot be read.
    static QHash<QString, QString> load(const QStringList &directories, const QString &base,
                                        QString *path = nullptr);
};
