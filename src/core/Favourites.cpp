/*
 * Holds favourite short names as a set. read() replaces the set from a text file, one line per
 * name. write() puts the names found in order first, in that order, then appends the rest sorted.
 */
#include "Favourites.h"

#include "TextFiles.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

bool Favourites::toggle(const QString &name)
{
    // remove() reports whether the name was there, so one look-up decides which way the toggle
    // goes.
    if (m_names.remove(name))
        return false;
    m_names.insert(name);
    return true;
}

bool Favourites::read(const QString &path, QString *error)
{
    m_names.clear();
    if (!QFileInfo::exists(path))
        return true;
    QStringList lines;
    if (!TextFiles::readLines(path, lines, error))
        return false;
    for (const QString &l : std::as_const(lines)) {
        const QString name = l.trimmed();
        if (!name.isEmpty())
            m_names.insert(name);
    }
    return true;
}

bool Favourites::write(const QString &path, const QStringList &order, QString *error) const
{
    QStringList lines;
    QSet<QString> left = m_names;
    for (const QString &n : order)
        if (left.remove(n))
            lines.append(n);
    // Names absent from order are still written, sorted so they come out the same each time.
    QStringList rest(left.cbegin(), left.cend());
    std::sort(rest.begin(), rest.end());
    lines += rest;
    return TextFiles::writeLines(path, lines, error);
}
