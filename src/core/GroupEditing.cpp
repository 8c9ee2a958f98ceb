#include "GroupEditing.h"

#include "AppState.h"
#include "Blanks.h"

#include <QHash>
#include <QSet>

GroupEditing::GroupEditing(const AppState &st)
{
    const int n = qBound(0, st.lGruposCantidad, AppState::kMaxGroups);
    m_entries.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const tGrupo &g = st.grupos[static_cast<size_t>(i)];
        m_entries.push_back({trimBlanks(g.sNombre), false, g.idGrupo});
        m_originalIds.push_back(g.idGrupo);
    }
}

QStringList GroupEditing::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.nombre;
    return out;
}

bool GroupEditing::append(const QString &nombre)
{
    if (count() >= AppState::kMaxGroups)
        return false;
    m_entries.push_back({nombre, true, 0});
    return true;
}

bool GroupEditing::rename(int i, const QString &nombre)
{
    if (i < 0 || i >= count())
        return false;
    m_entries[static_cast<size_t>(i)].nombre = nombre;
    return true;
}

GroupEditing::Removal GroupEditing::clear(int i)
{
    if (i < 0 || i >= count())
        return Removal::NoSelection;
    if (i == 0)
        return Removal::FirstRefused;
    m_entries.erase(m_entries.begin() + i);
    return Removal::Done;
}

void GroupEditing::apply(AppState &st) const
{
    // Old id -> new id for every surviving group. Where a damaged table held
    // one id twice, the last row wins, as it does when a name is looked up.
    QHash<qint32, qint32> nuevoId;
    for (int i = 0; i < count(); ++i) {
        const Entry &e = m_entries[static_cast<size_t>(i)];
        if (!e.isNew)
            nuevoId.insert(e.originalId, i);
    }
    QSet<qint32> borrados;
    for (qint32 id : m_originalIds)
        if (!nuevoId.contains(id))
            borrados.insert(id);
    auto mueve = [&](qint32 id) -> qint32 {
        const auto it = nuevoId.constFind(id);
        if (it != nuevoId.constEnd())
            return it.value();
        return borrados.contains(id) ? 0 : id;
    };

    for (size_t i = 1; i < st.grupos.size(); ++i)
        st.grupos[i] = tGrupo{};
    if (m_entries.empty()) {
        st.grupos[1].idGrupo = 0;
        st.grupos[1].setName(QStringLiteral("Todos / All"));
        st.lGruposCantidad = 1;
    } else {
        for (int i = 0; i < count(); ++i) {
            tGrupo &g = st.grupos[static_cast<size_t>(i + 1)];
            g.idGrupo = i;
            g.setName(trimBlanks(m_entries[static_cast<size_t>(i)].nombre));
        }
        st.lGruposCantidad = count();
    }

    const qint32 n = qBound(0, st.count(), GameCatalogue::kMaxGames);
    for (qint32 j = 1; j <= n; ++j) {
        tJuego &juego = st.juegos[j];
        juego.idGrupo = static_cast<qint16>(mueve(juego.idGrupo));
    }
    // Parked games come back into the groups as they are now.
    for (tJuego &juego : st.parked)
        juego.idGrupo = static_cast<qint16>(mueve(juego.idGrupo));
    st.lGrupoEnCurso = mueve(st.lGrupoEnCurso);
}
