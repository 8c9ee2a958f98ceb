#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

class AppState;

// The working copy of the group table that the properties dialog edits.
// Every entry remembers the id its group had when the copy was taken, so
// that on acceptance the games follow their groups to the new ids.
class GroupEditing
{
public:
    enum class Removal { Done, FirstRefused, NoSelection };

    GroupEditing() = default;
    // Rows 1 to lGruposCantidad, names trimmed, in table order.
    explicit GroupEditing(const AppState &st);

    int count() const { return static_cast<int>(m_entries.size()); }
    QString name(int i) const { return m_entries.at(static_cast<size_t>(i)).name; }
    QStringList names() const;

    // Appends a new last entry; false (nothing added) when the table is full.
    bool append(const QString &name);
    // False when i is not an entry.
    bool rename(int i, const QString &name);
    // The first entry can never be deleted.
    Removal clear(int i);

    // Rebuilds the group table: entry i gets id i and its trimmed name (cut
    // to 40 characters); an empty list gives the single group 0 "Todos / All".
    // Every game and the current group move to their group's new id; those
    // of a deleted group go to group 0. Ids that named no group stay.
    void apply(AppState &st) const;

private:
    struct Entry {
        QString name;
        bool isNew;        // added while editing: no game belongs to it yet
        qint32 originalId; // the id at opening, when not new
    };
    std::vector<Entry> m_entries;
    std::vector<qint32> m_originalIds; // every id the table had at opening
};
