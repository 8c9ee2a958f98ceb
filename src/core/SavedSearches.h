#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The searches the user saved under a name, kept in "searches.txt" in the
// start directory (lists of a current MAME only): UTF-8, CR LF, one search a
// line, its name and the text of the search field separated by a tab, in
// the order they were first saved. The file is written whole or not at all.
class SavedSearches
{
public:
    static constexpr const char *kFileName = "searches.txt";

    struct Search {
        QString name;
        QString text; // the search field's text: words and filters
        bool operator==(const Search &) const = default;
    };

    const QList<Search> &searches() const { return m_searches; }
    bool isEmpty() const { return m_searches.isEmpty(); }
    void clear() { m_searches.clear(); }
    // The text saved under name, or null when there is none.
    const Search *find(const QString &name) const;
    // A name that can be saved: not blank, no tab, carriage return or line feed.
    static bool validName(const QString &name);
    // Saves text under name (trimmed both), replacing a search of that name
    // in its place; an empty text removes it. False for a name that cannot be saved.
    bool put(const QString &name, const QString &text);

    // Reading forgives damage: a line without a tab or without a name is
    // passed over, a name given twice keeps its first line, blanks around
    // name and text are dropped. A missing file is no saved searches.
    bool read(const QString &path, QString *error = nullptr);
    void parse(const QByteArray &bytes);
    QByteArray toBytes() const;
    bool write(const QString &path, QString *error = nullptr) const;

private:
    QList<Search> m_searches;
};
