#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which options-panel controls are visible and enabled, by control name, in
// the order the rules set them. A control without an entry is left as it is.
// Further modes narrow it with deshabilita().
class PanelEnabling
{
public:
    struct Estado {
        QString control;
        bool visible = true;
        bool habilitado = true;
    };

    void ponVisible(const QString &control, bool visible);
    void ponHabilitado(const QString &control, bool habilitado);
    // Disables each named control on top of the rules (adds an entry if needed).
    void deshabilita(const QStringList &controles);

    bool tiene(const QString &control) const { return buscar(control) >= 0; }
    // Visible and enabled default to true for a control without an entry.
    bool visible(const QString &control) const;
    bool habilitado(const QString &control) const;
    const QList<Estado> &controles() const { return m_controles; }

private:
    qsizetype buscar(const QString &control) const;
    Estado &entrada(const QString &control);
    QList<Estado> m_controles;
};
