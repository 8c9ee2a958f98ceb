#include "PanelEnabling.h"

qsizetype PanelEnabling::buscar(const QString &control) const
{
    for (qsizetype i = 0; i < m_controles.size(); ++i)
        if (m_controles.at(i).control == control)
            return i;
    return -1;
}

PanelEnabling::Estado &PanelEnabling::entrada(const QString &control)
{
    const qsizetype i = buscar(control);
    if (i >= 0)
        return m_controles[i];
    m_controles.append(Estado{control, true, true});
    return m_controles.last();
}

void PanelEnabling::ponVisible(const QString &control, bool visible)
{
    entrada(control).visible = visible;
}

void PanelEnabling::ponHabilitado(const QString &control, bool habilitado)
{
    entrada(control).habilitado = habilitado;
}

void PanelEnabling::deshabilita(const QStringList &controles)
{
    for (const QString &c : controles)
        entrada(c).habilitado = false;
}

bool PanelEnabling::visible(const QString &control) const
{
    const qsizetype i = buscar(control);
    return i < 0 || m_controles.at(i).visible;
}

bool PanelEnabling::habilitado(const QString &control) const
{
    const qsizetype i = buscar(control);
    return i < 0 || m_controles.at(i).habilitado;
}
