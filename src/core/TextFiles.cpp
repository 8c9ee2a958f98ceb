#include "TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace TextFiles {

QString decodifica(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(bytes);
    if (!utf8.hasError())
        return texto;
    QStringDecoder cp1252("Windows-1252");
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

QStringList separaLineas(const QString &texto)
{
    QStringList lineas = texto.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    for (QString &l : lineas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lineas;
}

bool leeLineas(const QString &ruta, QStringList &lineas, QString *error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    lineas = separaLineas(decodifica(f.readAll()));
    return true;
}

bool leePrimeraLinea(const QString &ruta, QString &linea)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readLine(64 * 1024);
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    linea = decodifica(b);
    return true;
}

QByteArray codifica(const QStringList &lineas)
{
    QByteArray out;
    for (const QString &l : lineas) {
        out += l.toUtf8();
        out += "\r\n";
    }
    return out;
}

bool escribeLineas(const QString &ruta, const QStringList &lineas, QString *error)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    f.write(codifica(lineas));
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool agregaLineas(const QString &ruta, const QStringList &lineas, QString *error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray b = codifica(lineas);
    if (f.write(b) != b.size()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace TextFiles
