#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which options-panel controls are visible and enabled, by control name, in
// the order the rules set them. A control without an entry is left as it is.
// Further modes narrow it with disable().
class PanelEnabling
{
public:
    struct State {
        QString control;
        bool visible = true;
        bool enabled = true;
    };

    void setShown(const QString &control, bool visible);
    void setEnabledState(const QString &control, bool enabled);
    // Disables each named control on top of the rules (adds an entry if needed).
    void disable(const QStringList &controls);

    bool has(const QString &control) const { return indexOf(control) >= 0; }
    // Visible and enabled default to true for a control without an entry.
    bool visible(const QString &control) const;
    bool enabled(const QString &control) const;
    const QList<State> &controls() const { return m_controls; }

private:
    qsizetype indexOf(const QString &control) const;
    State &entry(const QString &control);
    QList<State> m_controls;
};
