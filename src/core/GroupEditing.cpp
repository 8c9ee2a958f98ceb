/*
 * Keeps an editable copy of the group table in which each row remembers the id it had when the
 * copy was made, and writes that copy back into AppState. The constructor takes rows 1 to
 * lGruposCantidad. append, rename and clear change only the copy. apply rebuilds the table with
 * ids 0 to count - 1, then moves every game, every parked game and the current group through an
 * old-id to new-id map.
 */
#include "GroupEditing.h"

#include "AppState.h"
#include "Blanks.h"

#include <QHash>
#include <QSet>

GroupEditing::GroupEditing(const AppState &st)
{
    // The count is clamped to 0..kMaxGroups, so a damaged lGruposCantidad cannot read past the
    // table.
    const int n = qBound(0, st.lGruposCantidad, AppState::kMaxGroups);
    m_entries.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const tGrupo &g = st.groups[static_cast<size_t>(i)];
        m_entries.push_back({trimBlanks(g.sNombre), false, g.idGrupo});
        m_originalIds.push_back(g.idGrupo);
    }
}

QStringList GroupEditing::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.name;
    return out;
}

bool GroupEditing::append(const QString &name)
{
    if (count() >= AppState::kMaxGroups)
        return false;
    m_entries.push_back({name, true, 0});
    return true;
}

bool GroupEditing::rename(int i, const QString &name)
{
    if (i < 0 || i >= count())
        return false;
    m_entries[static_cast<size_t>(i)].name = name;
    return true;
}

GroupEditing::Removal GroupEditing::clear(int i)
{
    if (i < 0 || i >= count())
        return Removal::NoSelection;
    // Refusing index 0 keeps a first row, which apply gives id 0, the group that games of deleted
    // groups fall into.
    if (i == 0)
        return Removal::FirstRefused;
    m_entries.erase(m_entries.begin() + i);
    return Removal::Done;
}

void GroupEditing::apply(AppState &st) const
{
    // Old id -> new id for every surviving group. Where a damaged table held
    // one id twice, the last row wins, as it does when a name is looked up.
    QHash<qint32, qint32> newId;
    // The new id is the row's position. With ids 0, 3, 5 at opening and the row with id 3 deleted,
    // id 5 maps to 1 and id 3 lands in removedIds.
    for (int i = 0; i < count(); ++i) {
        const Entry &e = m_entries[static_cast<size_t>(i)];
        if (!e.isNew)
            newId.insert(e.originalId, i);
    }
    QSet<qint32> removedIds;
    for (qint32 id : m_originalIds)
        if (!newId.contains(id))
            removedIds.insert(id);
    auto moveId = [&](qint32 id) -> qint32 {
        const auto it = newId.constFind(id);
        if (it != newId.constEnd())
            return it.value();
        // An id that named no row at opening is passed through unchanged.
        return removedIds.contains(id) ? 0 : id;
    };

    // Every row from 1 is reset first, so rows past the new count keep no old name or id.
    for (size_t i = 1; i < st.groups.size(); ++i)
        st.groups[i] = tGrupo{};
    if (m_entries.empty()) {
        st.groups[1].idGrupo = 0;
        st.groups[1].setName(QStringLiteral("Todos / All"));
        st.lGruposCantidad = 1;
    } else {
        for (int i = 0; i < count(); ++i) {
            tGrupo &g = st.groups[static_cast<size_t>(i + 1)];
            g.idGrupo = i;
            g.setName(trimBlanks(m_entries[static_cast<size_t>(i)].name));
        }
        st.lGruposCantidad = count();
    }

    // The loop is clamped to kMaxGames, so it stays within the catalogue's records.
    const qint32 n = qBound(0, st.count(), GameCatalogue::kMaxGames);
    for (qint32 j = 1; j <= n; ++j) {
        tJuego &game = st.games[j];
        game.idGrupo = static_cast<qint16>(moveId(game.idGrupo));
    }
    // Parked games come back into the groups as they are now.
    for (tJuego &game : st.parked)
        game.idGrupo = static_cast<qint16>(moveId(game.idGrupo));
    st.lGrupoEnCurso = moveId(st.lGrupoEnCurso);
}
