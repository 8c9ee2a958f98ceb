/*
 * Builds the bytes of an INI settings file from a flat map of keys to strings. write() splits each
 * key at its first '/' into a section and a key. It gathers escaped key=value lines per section in
 * a QMap, so sections come out in name order, and keys follow the input map's order. escapedKey
 * percent-encodes every key character outside letters, digits, '_', '-' and '.'. escapedValue
 * applies C-style escapes, writes non-ASCII as UTF-8 and quotes the value where needed.
 */
#include "IniText.h"

#include <QList>

namespace IniText {

namespace {

const char kHex[] = "0123456789ABCDEF";

bool isHex(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QByteArray escapedKey(QStringView key)
{
    QByteArray out;
    out.reserve(key.size());
    for (QChar qc : key) {
        char16_t c = qc.unicode();
        // A '/' inside a key is written as a backslash.
        if (c == u'/') {
            out += '\\';
        } else if (isLetterOrDigit(c) || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            char figures[4];
            // Digits are filled from the right, shifting c by 4 bits at each step.
            for (int j = 3; j >= 0; --j, c >>= 4)
                figures[j] = kHex[c % 16];
            out.append(figures, 4);
        }
    }
    return out;
}

QByteArray escapedValue(const QString &value)
{
    // Texts that the reader would take for one of its typed forms.
    QString s = value;
    // A value holding a NUL is wrapped in @String(...), and a leading '@' is doubled, so neither
    // is read back as a typed form.
    if (s.contains(QChar::Null))
        s = QStringLiteral("@String(") + s + QLatin1Char(')');
    else if (s.startsWith(QLatin1Char('@')))
        s.prepend(QLatin1Char('@'));

    QByteArray out;
    out.reserve(s.size() + 2);
    bool inQuotes = false;
    bool digitAfterEscape = false; // a hex digit after \x.. or \0 would join it
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar qc = s.at(i);
        const char16_t c = qc.unicode();
        // Any ';', ',' or '=' anywhere in the value makes the whole value quoted; the flag is
        // never reset.
        if (c == u';' || c == u',' || c == u'=')
            inQuotes = true;
        // For example, after "\x1", a following 'A' would be read as part of the hex number, so it
        // is written as "\x41".
        if (digitAfterEscape && isHex(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        digitAfterEscape = false;
        switch (c) {
        case u'\0': out += "\\0"; digitAfterEscape = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(uint(c), 16);
                digitAfterEscape = true;
            } else if (c < 0x80) {
                out += char(c);
            } else if (qc.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                out += QStringView(s).sliced(i, 2).toUtf8();
                ++i;
            } else if (qc.isSurrogate()) {
                // Half a pair has no UTF-8 form: the replacement character,
                // as the reader gives it back (dropping it would join an
                // escape before it to the letter after it).
                out += "\xEF\xBF\xBD";
            } else {
                out += QStringView(&qc, 1).toUtf8();
            }
        }
    }
    if (inQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

QByteArray write(const QMap<QString, QString> &values)
{
    // Section name -> its lines; the top level ("") sorts first.
    QMap<QString, QList<QByteArray>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString &k = it.key();
        const qsizetype titleBar = k.indexOf(QLatin1Char('/'));
        const QString section = titleBar < 0 ? QString() : k.left(titleBar);
        const QStringView key = titleBar < 0 ? QStringView(k) : QStringView(k).mid(titleBar + 1);
        sections[section].append(escapedKey(key) + '=' + escapedValue(it.value()) + '\n');
    }
    QByteArray out;
    bool first = true;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        QByteArray name = escapedKey(it.key());
        // The top level, whose section name is empty, is written under [General].
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name = "%General"; // a group of that name, not the top level
        // A blank line separates each section from the one before it.
        if (!first)
            out += '\n';
        first = false;
        out += '[' + name + "]\n";
        for (const QByteArray &l : it.value())
            out += l;
    }
    return out;
}

} // namespace IniText
