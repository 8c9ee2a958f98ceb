/*
 * Collects the key/value pairs of MAME's ini texts in one hash, each later merge() replacing keys
 * read before, and expands path entries on lookup. load() takes the given directories, or the
 * default ones, and merges them from last to first; within each directory it merges mame.ini
 * before ui.ini. So the first directory wins over later ones, and in one directory ui.ini wins
 * over mame.ini. expanded() replaces "~" and $HOME with the home given to the constructor, and
 * other variables with the environment's values.
 */
#include "MameIni.h"

#include <QFile>

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Only ASCII letters, digits and "_" continue a $NAME, so "$HOME/x" stops at the "/".
bool isNameChar(QChar c)
{
    return c == QLatin1Char('_') || (c.unicode() < 128 && c.isLetterOrNumber());
}

// MAME's settings files are small; a bigger file is not one of them.
constexpr qint64 kMaxFile = 4 * 1024 * 1024;

} // namespace

QStringList MameIni::defaultInipath(const QString &home)
{
    // When set, this list replaces the default list entirely; its entries are expanded like
    // inipath entries.
    const QString other = qEnvironmentVariable("TARVEL_MAME_INIPATH");
    if (!other.isEmpty()) {
        const MameIni expander(home);
        QStringList dirs;
        for (const QString &d : other.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            dirs << expander.expanded(d);
        return dirs;
    }
    return {home + QStringLiteral("/.mame"), QStringLiteral("/etc/mame")};
}

MameIni MameIni::load(const QString &home, const QStringList &inipath)
{
    MameIni ini(home);
    QStringList dirs;
    for (const QString &d : inipath)
        if (!d.isEmpty())
            dirs << ini.expanded(d);
    // An inipath holding only empty strings also falls back to the default list.
    if (dirs.isEmpty())
        dirs = defaultInipath(home);
    // The last directory first, so that the earlier ones override it.
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it) {
        for (const char *name : {"mame.ini", "ui.ini"}) {
            QFile f(*it + QLatin1Char('/') + QLatin1String(name));
            if (f.open(QIODevice::ReadOnly))
                ini.merge(f.read(kMaxFile));
        }
    }
    return ini;
}

void MameIni::merge(const QByteArray &text)
{
    const char *p = text.constData();
    const char *const end = p + text.size();
    while (p < end) {
        const char *eol = p;
        // A line ends at "\n" or "\r", so CR LF leaves an empty line between them, which is
        // skipped as blank.
        while (eol < end && *eol != '\n' && *eol != '\r')
            ++eol;
        const char *k = p;
        p = eol < end ? eol + 1 : end;
        // MAME reads a line as a C string: a NUL ends it.
        eol = std::find(k, eol, '\0');
        while (k < eol && isBlank(*k))
            ++k;
        if (k == eol || *k == '#')
            continue;
        const char *ke = k;
        while (ke < eol && !isBlank(*ke))
            ++ke;
        if (ke == eol) // a name without a value: MAME skips the line
            continue;
        // The value runs to a "#" outside quotes.
        const char *v = ke;
        const char *ve = v;
        bool quoted = false;
        // Quotes toggle: in rompath "roms;a#b" # note, the first "#" is inside quotes and stays,
        // and the second ends the value.
        for (; ve < eol; ++ve) {
            if (*ve == '"')
                quoted = !quoted;
            else if (*ve == '#' && !quoted)
                break;
        }
        while (v < ve && isBlank(*v))
            ++v;
        while (ve > v && isBlank(ve[-1]))
            --ve;
        // One outer pair of quotes is taken off, and only when both ends have one. For example,
        // "roms" becomes roms, while a value with only a leading quote keeps it.
        if (ve - v >= 2 && *v == '"' && ve[-1] == '"') {
            ++v;
            --ve;
        }
        // insert() replaces an existing key, which is how a later merge overrides an earlier one.
        m_values.insert(QString::fromUtf8(k, ke - k), QString::fromUtf8(v, ve - v));
    }
}

QString MameIni::value(const QString &key) const
{
    return m_values.value(key);
}

QStringList MameIni::paths(const QString &key) const
{
    QStringList out;
    const QString v = value(key);
    // Entries are trimmed and then expanded. For example, "roms; $HOME/r" with home "/home/u"
    // gives "roms" and "/home/u/r"; an entry that expands to nothing, such as an unset $X, is
    // dropped.
    for (const QString &entry : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString e = expanded(entry.trimmed());
        if (!e.isEmpty())
            out << e;
    }
    return out;
}

QString MameIni::expanded(const QString &entry) const
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = entry.size();
    // "~" is replaced only alone or before "/"; "~user/x" stays as written.
    if (n > 0 && entry.at(0) == QLatin1Char('~') && (n == 1 || entry.at(1) == QLatin1Char('/'))) {
        out = m_home;
        i = 1;
    }
    while (i < n) {
        const QChar c = entry.at(i);
        if (c != QLatin1Char('$')) {
            out += c;
            ++i;
            continue;
        }
        QString name;
        qsizetype next;
        if (i + 1 < n && entry.at(i + 1) == QLatin1Char('{')) {
            const qsizetype close = entry.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0) { // no closing brace: the rest stays as written
                out += entry.mid(i);
                break;
            }
            name = entry.mid(i + 2, close - i - 2);
            next = close + 1;
        } else {
            next = i + 1;
            while (next < n && isNameChar(entry.at(next)))
                ++next;
            name = entry.mid(i + 1, next - i - 1);
            // A "$" not followed by a name character is kept as written, so "a$-b" stays "a$-b".
            if (name.isEmpty()) {
                out += c;
                ++i;
                continue;
            }
        }
        // An unset variable stands for nothing, as in MAME.
        out += name == QLatin1String("HOME") ? m_home : qEnvironmentVariable(name.toLocal8Bit().constData());
        i = next;
    }
    return out;
}
