#include "SavedSearches.h"

#include "TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace {
// A text that cannot hold a line of the file's own: its separators become blanks.
QString oneLine(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return out.trimmed();
}
// A name as kept: no blanks around it, and no byte-order mark before it
// (which a file's first line would lose when read again).
QString cleanName(QStringView name)
{
    QStringView n = name.trimmed();
    while (n.startsWith(QChar(0xFEFF)))
        n = n.sliced(1).trimmed();
    return n.toString();
}
} // namespace

const SavedSearches::Search *SavedSearches::find(const QString &name) const
{
    for (const Search &s : m_searches)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool SavedSearches::validName(const QString &name)
{
    const QString n = cleanName(name);
    return !n.isEmpty() && !n.contains(u'\t') && !n.contains(u'\r') && !n.contains(u'\n');
}

bool SavedSearches::put(const QString &name, const QString &text)
{
    if (!validName(name))
        return false;
    const QString n = cleanName(name);
    const QString t = oneLine(text);
    for (qsizetype i = 0; i < m_searches.size(); ++i)
        if (m_searches[i].name == n) {
            if (t.isEmpty())
                m_searches.removeAt(i);
            else
                m_searches[i].text = t;
            return true;
        }
    if (!t.isEmpty())
        m_searches.append({n, t});
    return true;
}

void SavedSearches::parse(const QByteArray &bytes)
{
    m_searches.clear();
    QSet<QString> names;
    const QString text = TextFiles::decode(bytes);
    qsizetype pos = 0;
    QStringView line;
    while (TextFiles::nextLine(text, pos, line)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QString name = cleanName(line.first(tab));
        // A lone carriage return inside a line is no line end here: it stays out of texts.
        const QString words = oneLine(line.sliced(tab + 1).toString());
        if (!validName(name) || words.isEmpty() || names.contains(name))
            continue;
        names.insert(name);
        m_searches.append({name, words});
    }
}

bool SavedSearches::read(const QString &path, QString *error)
{
    m_searches.clear();
    if (!QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    parse(f.readAll());
    return true;
}

QByteArray SavedSearches::toBytes() const
{
    QStringList lines;
    lines.reserve(m_searches.size());
    for (const Search &s : m_searches)
        lines.append(s.name + u'\t' + s.text);
    return TextFiles::encode(lines);
}

bool SavedSearches::write(const QString &path, QString *error) const
{
    return TextFiles::writeBytes(path, toBytes(), error);
}
