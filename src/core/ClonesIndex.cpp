#include "ClonesIndex.h"

#include "AppState.h"

ClonesIndex::ClonesIndex(const AppState &st)
{
    const int hasta = qMin(st.cantidad(), qint32(GameCatalogue::kMaxJuegos));
    for (int i = 1; i <= hasta; ++i)
        m_clones[st.juegos[i].sClonDe].append(i);
}

const QList<int> &ClonesIndex::clonesDe(const QString &padre) const
{
    auto it = m_clones.constFind(padre);
    return it == m_clones.cend() ? m_vacia : it.value();
}
