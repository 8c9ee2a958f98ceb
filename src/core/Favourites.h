#pragma once

#include <QSet>
#include <QString>

// The games the user marked as favourites, by short name, kept in
// "favourites.txt" in the start directory (UTF-8, CR LF, one short name a
// line, in the order of the catalogue when saved). Only lists of a current
// MAME have them; the file is written whole or not at all.
class Favourites
{
public:
    static constexpr const char *kFileName = "favourites.txt";

    bool contains(const QString &name) const { return m_names.contains(name); }
    bool isEmpty() const { return m_names.isEmpty(); }
    qsizetype size() const { return m_names.size(); }
    // Marks or unmarks; returns whether the game is a favourite afterwards.
    bool toggle(const QString &name);
    void clear() { m_names.clear(); }

    // A missing file is no favourites; blank lines and repeats are passed over.
    bool read(const QString &path, QString *error = nullptr);
    // The names in the order given first, the rest after them sorted.
    bool write(const QString &path, const QStringList &order, QString *error = nullptr) const;

private:
    QSet<QString> m_names;
};
