#include "NumberText.h"

#include <QByteArray>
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

double decimal(QStringView texto)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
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
        qsizetype j = i + 1;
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

template <typename T>
static T lee(QStringView texto)
{
    const char16_t *p = texto.utf16();
    const char16_t *const fin = p + texto.size();
    while (p < fin && *p == u' ')
        ++p;
    bool negativo = false;
    if (p < fin && (*p == u'-' || *p == u'+'))
        negativo = *p++ == u'-';
    const char16_t *const digitos = p;
    quint64 v = 0;
    while (p < fin && char16_t(*p - u'0') <= 9 && p - digitos < 18)
        v = v * 10 + quint64(*p++ - u'0');
    // A fraction or a number too long for the integer: the general reader.
    if (p < fin && (*p == u'.' || char16_t(*p - u'0') <= 9))
        return satura<T>(decimal(texto));
    const qint64 s = negativo ? -qint64(v) : qint64(v);
    return T(qBound(qint64(std::numeric_limits<T>::min()), s, qint64(std::numeric_limits<T>::max())));
}

qint16 lee16(QStringView texto)
{
    return lee<qint16>(texto);
}

qint32 lee32(QStringView texto)
{
    return lee<qint32>(texto);
}

char *escribePlano(char *destino, qint64 n)
{
    if (quint64(n) < 10) { // most option fields
        *destino = char('0' + n);
        return destino + 1;
    }
    char buf[20];
    char *p = buf + sizeof buf;
    quint64 u = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0)
        *destino++ = '-';
    while (p < buf + sizeof buf)
        *destino++ = *p++;
    return destino;
}

void agregaPlano(QByteArray &out, qint64 n)
{
    char buf[20];
    out.append(buf, escribePlano(buf, n) - buf);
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
