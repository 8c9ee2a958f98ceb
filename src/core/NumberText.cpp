/*
 * Converts between numbers and text without the locale: plain and blank-prefixed integers,
 * fractions with trailing zeros trimmed, a tolerant reader that takes the leading decimal number
 * and saturates it to 16 or 32 bits, an integer writer into byte buffers, and strict whole-number
 * parsing. read() handles up to 18 digits directly. Fractions and longer numbers go through
 * decimal() and then saturate(), which rounds half to even and clamps to the field.
 */
#include "NumberText.h"

#include <QByteArray>
#include <cmath>
#include <limits>

namespace NumberText {

QString plain(qint64 n)
{
    return QString::number(n);
}

QString withBlank(qint64 n)
{
    // For example, 5 gives " 5", 0 gives " 0" and -5 gives "-5".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString fraction(double v)
{
    // 'g' with enough digits drops trailing zeros; the C locale keeps ".".
    QString s = QString::number(v, 'f', 6);
    // Formats with six fixed decimals, then drops trailing zeros and a bare point: 2.5 gives
    // "2.500000" and then "2.5", 3.0 gives "3".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative such as -0.0000001 formats as "-0.000000" and trims to "-0", which is shown
    // as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Copies the sign, the digits and an optional fraction into a plain string, so text after the
// number is ignored. For example, "  -12.5kg" reads -12.5, ".5" reads 0.5, and "-" or "." alone
// have no digits and give 0.
double decimal(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    QString number;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        number += text.at(i++);
    int digits = 0;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        number += text.at(i++);
        ++digits;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        QString frac;
        qsizetype j = i + 1;
        while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9'))
            frac += text.at(j++);
        if (digits > 0 || !frac.isEmpty()) {
            number += QLatin1Char('.') + frac;
            digits += int(frac.size());
        }
    }
    if (digits == 0)
        return 0.0;
    bool ok = false;
    const double v = number.toDouble(&ok); // QString::toDouble is locale-independent
    if (ok)
        return v;
    // Too many digits for a double: an overflow comes back as an infinity of
    // the right sign, which the field then saturates; an underflow is 0.
    return std::isinf(v) ? v : 0.0;
}

template <typename T>
static T saturate(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::nearbyint(v); // default rounding mode: half to even
    // The bounds are compared as doubles, so infinities from decimal() clamp too. For example,
    // "40000.4" rounds to 40000 and saturates to 32767, and 2.5 rounds to 2.
    if (v <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (v >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(v);
}

template <typename T>
static T read(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end && *p == u' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == u'-' || *p == u'+'))
        negative = *p++ == u'-';
    const char16_t *const digits = p;
    quint64 v = 0;
    // Casting to char16_t wraps characters below "0" to large values, so one comparison tests for
    // a digit; the limit of 18 digits keeps v below 10^18, so it fits and its negation cannot
    // overflow.
    while (p < end && char16_t(*p - u'0') <= 9 && p - digits < 18)
        v = v * 10 + quint64(*p++ - u'0');
    // A fraction or a number too long for the integer: the general reader.
    if (p < end && (*p == u'.' || char16_t(*p - u'0') <= 9))
        return saturate<T>(decimal(text));
    const qint64 s = negative ? -qint64(v) : qint64(v);
    // For example, read16 of "99999" takes 99999 directly and clamps it to 32767; a text with no
    // digits leaves v at 0.
    return T(qBound(qint64(std::numeric_limits<T>::min()), s, qint64(std::numeric_limits<T>::max())));
}

qint16 read16(QStringView text)
{
    return read<qint16>(text);
}

qint32 read32(QStringView text)
{
    return read<qint32>(text);
}

char *writePlain(char *target, qint64 n)
{
    // quint64(n) < 10 holds only for 0 to 9, since a negative n wraps to a huge unsigned value.
    if (quint64(n) < 10) { // most option fields
        *target = char('0' + n);
        return target + 1;
    }
    char buf[20];
    char *p = buf + sizeof buf;
    // 0 - quint64(n) gives the magnitude even for the most negative qint64, whose signed negation
    // would overflow; its 19 digits plus the sign fit the 20 characters promised.
    quint64 u = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        *target++ = '-';
    while (p < buf + sizeof buf)
        *target++ = *p++;
    return target;
}

void appendPlain(QByteArray &out, qint64 n)
{
    char buf[20];
    out.append(buf, writePlain(buf, n) - buf);
}

template <typename T>
static bool strict(const QString &text, T &out)
{
    bool ok = false;
    // After trimming, toLongLong rejects any text that is not a whole number, such as "12a" or
    // "1.0"; the range check before narrowing rejects values that do not fit, such as "40000" for
    // strict16.
    const qlonglong v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return false;
    out = T(v);
    return true;
}

bool strict16(const QString &text, qint16 &out)
{
    return strict(text, out);
}

bool strict32(const QString &text, qint32 &out)
{
    return strict(text, out);
}

} // namespace NumberText
