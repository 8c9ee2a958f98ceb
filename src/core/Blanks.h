#pragma once

#include <QString>

// Removes blanks (spaces only, as the stored formats do) at both ends.
inline QString recortaBlancos(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}
