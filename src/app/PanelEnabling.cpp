/*
 * Stores visibility and enablement per control name in a list that is searched linearly. The
 * setters and disable() add an entry that starts visible and enabled the first time a name is
 * used. The getters never add an entry.
 */
#include "PanelEnabling.h"

qsizetype PanelEnabling::indexOf(const QString &control) const
{
    for (qsizetype i = 0; i < m_controls.size(); ++i)
        if (m_controls.at(i).control == control)
            return i;
    return -1;
}

// The reference points into m_controls, and a later append can reallocate the list. It must not be
// kept across another call that may add an entry.
PanelEnabling::State &PanelEnabling::entry(const QString &control)
{
    const qsizetype i = indexOf(control);
    if (i >= 0)
        return m_controls[i];
    m_controls.append(State{control, true, true});
    return m_controls.last();
}

void PanelEnabling::setShown(const QString &control, bool visible)
{
    entry(control).visible = visible;
}

void PanelEnabling::setEnabledState(const QString &control, bool enabled)
{
    entry(control).enabled = enabled;
}

void PanelEnabling::disable(const QStringList &controls)
{
    for (const QString &c : controls)
        entry(c).enabled = false;
}

bool PanelEnabling::visible(const QString &control) const
{
    const qsizetype i = indexOf(control);
    // A name with no entry reads as true (i is -1).
    return i < 0 || m_controls.at(i).visible;
}

bool PanelEnabling::enabled(const QString &control) const
{
    const qsizetype i = indexOf(control);
    return i < 0 || m_controls.at(i).enabled;
}
