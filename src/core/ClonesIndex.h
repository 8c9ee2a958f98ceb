#pragma once

#include <QHash>
#include <QList>
#include <QString>

class AppState;

// Parent short name -> catalogue indexes of its clones, in catalogue order.
// Built once per operation over records 1 to the catalogue count; records
// with no parent are filed under the empty name.
class ClonesIndex
{
public:
    explicit ClonesIndex(const AppState &st);
    const QList<int> &clonesOf(const QString &parent) const;

private:
    QHash<QString, QList<int>> m_clones;
    QList<int> m_empty;
};
