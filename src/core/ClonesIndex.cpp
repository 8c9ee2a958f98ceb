/*
 * Groups records 1 to the smaller of the count and kMaxGames by their sClonDe text in one pass.
 * clonesOf() is then a single hash look-up.
 */
#include "ClonesIndex.h"

#include "AppState.h"

ClonesIndex::ClonesIndex(const AppState &st)
{
    const int to = qMin(st.count(), qint32(GameCatalogue::kMaxGames));
    for (int i = 1; i <= to; ++i)
        m_clones[st.games[i].sClonDe].append(i);
}

const QList<int> &ClonesIndex::clonesOf(const QString &parent) const
{
    auto it = m_clones.constFind(parent);
    return it == m_clones.cend() ? m_empty : it.value();
}
