#include "NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace NumberText {

QString plano(qint64 n)
{
    return QString::number(n);
}

QString conBlanco(qint64 n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString fraccion(double v)
{
    // 'g' with enough digits drops trailing zeros; the C locale keeps ".".
    QString s = QString::number(v, 'f', 6);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

static double leeDecimal(const QString &texto)
{
    int i = 0;
    const int n = int(texto.size());
    while (i < n && texto.at(i) == QLatin1Char(' '))
        ++i;
    QString num;
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+')))
        num += texto.at(i++);
    int digitos = 0;
    while (i < n && texto.at(i) >= QLatin1Char('0') && texto.at(i) <= QLatin1Char('9')) {
        num += texto.at(i++);
        ++digitos;
    }
    if (i < n && texto.at(i) == QLatin1Char('.')) {
        QString frac;
        int j = i + 1;
        while (j < n && texto.at(j) >= QLatin1Char('0') && texto.at(j) <= QLatin1Char('9'))
            frac += texto.at(j++);
        if (digitos > 0 || !frac.isEmpty()) {
            num += QLatin1Char('.') + frac;
            digitos += int(frac.size());
        }
    }
    if (digitos == 0)
        return 0.0;
    bool ok = false;
    const double v = num.toDouble(&ok); // QString::toDouble is locale-independent
    if (ok)
        return v;
    // Too many digits for a double: an overflow comes back as an infinity of
    // the right sign, which the field then saturates; an underflow is 0.
    return std::isinf(v) ? v : 0.0;
}

template <typename T>
static T satura(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::nearbyint(v); // default rounding mode: half to even
    if (v <= double(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (v >= double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return T(v);
}

qint16 lee16(const QString &texto)
{
    return satura<qint16>(leeDecimal(texto));
}

qint32 lee32(const QString &texto)
{
    return satura<qint32>(leeDecimal(texto));
}

template <typename T>
static bool estricto(const QString &texto, T &out)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return false;
    out = T(v);
    return true;
}

bool estricto16(const QString &texto, qint16 &out)
{
    return estricto(texto, out);
}

bool estricto32(const QString &texto, qint32 &out)
{
    return estricto(texto, out);
}

} // namespace NumberText
