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
    enum class Borrado { Hecho, PrimeroNo, SinSeleccion };

    GroupEditing() = default;
    // Rows 1 to lGruposCantidad, names trimmed, in table order.
    explicit GroupEditing(const AppState &st);

    int cantidad() const { return static_cast<int>(m_entradas.size()); }
    QString nombre(int i) const { return m_entradas.at(static_cast<size_t>(i)).nombre; }
    QStringList nombres() const;

    // Appends a new last entry; false (nothing added) when the table is full.
    bool agrega(const QString &nombre);
    // False when i is not an entry.
    bool renombra(int i, const QString &nombre);
    // The first entry can never be deleted.
    Borrado borra(int i);

    // Rebuilds the group table: entry i gets id i and its trimmed name (cut
    // to 40 characters); an empty list gives the single group 0 "Todos / All".
    // Every game and the current group move to their group's new id; those
    // of a deleted group go to group 0. Ids that named no group stay.
    void aplica(AppState &st) const;

private:
    struct Entrada {
        QString nombre;
        bool nuevo;        // added while editing: no game belongs to it yet
        qint32 idOriginal; // the id at opening, when not new
    };
    std::vector<Entrada> m_entradas;
    std::vector<qint32> m_idsOriginales; // every id the table had at opening
};
