#include "GroupEditing.h"

#include "AppState.h"
#include "Blanks.h"

#include <QHash>
#include <QSet>

GroupEditing::GroupEditing(const AppState &st)
{
    const int n = qBound(0, st.lGruposCantidad, AppState::kMaxGrupos);
    m_entradas.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const tGrupo &g = st.grupos[static_cast<size_t>(i)];
        m_entradas.push_back({recortaBlancos(g.sNombre), false, g.idGrupo});
        m_idsOriginales.push_back(g.idGrupo);
    }
}

QStringList GroupEditing::nombres() const
{
    QStringList out;
    for (const Entrada &e : m_entradas)
        out << e.nombre;
    return out;
}

bool GroupEditing::agrega(const QString &nombre)
{
    if (cantidad() >= AppState::kMaxGrupos)
        return false;
    m_entradas.push_back({nombre, true, 0});
    return true;
}

bool GroupEditing::renombra(int i, const QString &nombre)
{
    if (i < 0 || i >= cantidad())
        return false;
    m_entradas[static_cast<size_t>(i)].nombre = nombre;
    return true;
}

GroupEditing::Borrado GroupEditing::borra(int i)
{
    if (i < 0 || i >= cantidad())
        return Borrado::SinSeleccion;
    if (i == 0)
        return Borrado::PrimeroNo;
    m_entradas.erase(m_entradas.begin() + i);
    return Borrado::Hecho;
}

void GroupEditing::aplica(AppState &st) const
{
    // Old id -> new id for every surviving group. Where a damaged table held
    // one id twice, the last row wins, as it does when a name is looked up.
    QHash<qint32, qint32> nuevoId;
    for (int i = 0; i < cantidad(); ++i) {
        const Entrada &e = m_entradas[static_cast<size_t>(i)];
        if (!e.nuevo)
            nuevoId.insert(e.idOriginal, i);
    }
    QSet<qint32> borrados;
    for (qint32 id : m_idsOriginales)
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
    if (m_entradas.empty()) {
        st.grupos[1].idGrupo = 0;
        st.grupos[1].setNombre(QStringLiteral("Todos / All"));
        st.lGruposCantidad = 1;
    } else {
        for (int i = 0; i < cantidad(); ++i) {
            tGrupo &g = st.grupos[static_cast<size_t>(i + 1)];
            g.idGrupo = i;
            g.setNombre(recortaBlancos(m_entradas[static_cast<size_t>(i)].nombre));
        }
        st.lGruposCantidad = cantidad();
    }

    const qint32 n = qBound(0, st.cantidad(), GameCatalogue::kMaxJuegos);
    for (qint32 j = 1; j <= n; ++j) {
        tJuego &juego = st.juegos[j];
        juego.idGrupo = static_cast<qint16>(mueve(juego.idGrupo));
    }
    // Parked games come back into the groups as they are now.
    for (tJuego &juego : st.parked)
        juego.idGrupo = static_cast<qint16>(mueve(juego.idGrupo));
    st.lGrupoEnCurso = mueve(st.lGrupoEnCurso);
}
