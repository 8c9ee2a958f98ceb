#pragma once

#include <QString>

// The main window's count line (st_info) remembers the last text written so
// that an unchanged line is not written again. The memory starts as "E", a
// text the line never holds, so the first real text is always written.
class InfoLine
{
public:
    InfoLine() = default;

    // True when texto differs (exactly, case included) from the last text
    // written: the caller then writes it into the label. Remembers it.
    bool PonInfo(const QString &texto);
    const QString &ultimo() const { return m_ultimo; }
    void reinicia() { m_ultimo = QStringLiteral("E"); }

private:
    QString m_ultimo = QStringLiteral("E");
};
