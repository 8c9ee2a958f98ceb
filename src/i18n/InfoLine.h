#pragma once

#include <QString>

// The main window's count line (st_info) remembers the last text written so
// that an unchanged line is not written again. The memory starts as "E", a
// text the line never holds, so the first actualValue text is always written.
class InfoLine
{
public:
    InfoLine() = default;

    // True when text differs (exactly, case included) from the last text
    // written: the caller then writes it into the label. Remembers it.
    bool PonInfo(const QString &text);
    const QString &last() const { return m_last; }
    void reset() { m_last = QStringLiteral("E"); }

private:
    QString m_last = QStringLiteral("E");
};
