#include "IniText.h"

#include <QList>
#include <QStringEncoder>

namespace IniText {

namespace {

const char kHex[] = "0123456789ABCDEF";

bool esHex(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool esLetraOCifra(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

} // namespace

QByteArray claveEscapada(QStringView clave)
{
    QByteArray out;
    out.reserve(clave.size());
    for (QChar qc : clave) {
        char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (esLetraOCifra(c) || c == u'_' || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c / 16];
            out += kHex[c % 16];
        } else {
            out += "%U";
            char cifras[4];
            for (int j = 3; j >= 0; --j, c >>= 4)
                cifras[j] = kHex[c % 16];
            out.append(cifras, 4);
        }
    }
    return out;
}

QByteArray valorEscapado(const QString &valor)
{
    // Texts that the reader would take for one of its typed forms.
    QString s = valor;
    if (s.contains(QChar::Null))
        s = QStringLiteral("@String(") + s + QLatin1Char(')');
    else if (s.startsWith(QLatin1Char('@')))
        s.prepend(QLatin1Char('@'));

    QByteArray out;
    out.reserve(s.size() + 2);
    bool comillas = false;
    bool cifraTrasEscape = false; // a hex digit after \x.. or \0 would join it
    QStringEncoder utf8(QStringEncoder::Utf8);
    for (QChar qc : std::as_const(s)) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            comillas = true;
        if (cifraTrasEscape && esHex(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        cifraTrasEscape = false;
        switch (c) {
        case u'\0': out += "\\0"; cifraTrasEscape = true; break;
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
                cifraTrasEscape = true;
            } else if (c < 0x80) {
                out += char(c);
            } else {
                out += utf8(QStringView(&qc, 1)); // keeps a surrogate until its pair
            }
        }
    }
    if (comillas || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out += '"';
    }
    return out;
}

QByteArray escribe(const QMap<QString, QString> &valores)
{
    // Section name -> its lines; the top level ("") sorts first.
    QMap<QString, QList<QByteArray>> secciones;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const QString &k = it.key();
        const qsizetype barra = k.indexOf(QLatin1Char('/'));
        const QString seccion = barra < 0 ? QString() : k.left(barra);
        const QStringView clave = barra < 0 ? QStringView(k) : QStringView(k).mid(barra + 1);
        secciones[seccion].append(claveEscapada(clave) + '=' + valorEscapado(it.value()) + '\n');
    }
    QByteArray out;
    bool primera = true;
    for (auto it = secciones.cbegin(); it != secciones.cend(); ++it) {
        QByteArray nombre = claveEscapada(it.key());
        if (nombre.isEmpty())
            nombre = "General";
        else if (nombre.compare("general", Qt::CaseInsensitive) == 0)
            nombre = "%General"; // a group of that name, not the top level
        if (!primera)
            out += '\n';
        primera = false;
        out += '[' + nombre + "]\n";
        for (const QByteArray &l : it.value())
            out += l;
    }
    return out;
}

} // namespace IniText
