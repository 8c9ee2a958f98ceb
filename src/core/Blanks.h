#pragma once

#include <QString>
#include <QStringView>

// Removes blanks (spaces only, as the stored formats do) at both ends.
inline QStringView trimBlanks(QStringView s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.sliced(a, b - a);
}

inline QString trimBlanks(const QString &s)
{
    const QStringView v = trimBlanks(QStringView(s));
    return v.size() == s.size() ? s : v.toString();
}
