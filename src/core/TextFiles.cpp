#include "TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

bool leeTexto(const QString &ruta, QString &texto, QString *error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    texto = decodifica(f.readAll());
    return true;
}

bool siguienteLinea(QStringView texto, qsizetype &pos, QStringView &linea)
{
    if (pos >= texto.size())
        return false;
    qsizetype fin = texto.indexOf(QLatin1Char('\n'), pos);
    const qsizetype proximo = fin < 0 ? texto.size() : fin + 1;
    if (fin < 0)
        fin = texto.size();
    if (fin > pos && texto.at(fin - 1) == QLatin1Char('\r'))
        --fin;
    linea = texto.sliced(pos, fin - pos);
    pos = proximo;
    return true;
}

bool leeLineas(const QString &ruta, QStringList &lineas, QString *error)
{
    QString texto;
    if (!leeTexto(ruta, texto, error))
        return false;
    lineas = separaLineas(texto);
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
    // One buffer with room for the longest encoding, cut to size at the end.
    qsizetype largo = 0;
    for (const QString &l : lineas)
        largo += l.size() * 3 + 2;
    QByteArray out(largo, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char *d = out.data();
    for (const QString &l : lineas) {
        d = utf8.appendToBuffer(d, l);
        *d++ = '\r';
        *d++ = '\n';
    }
    out.truncate(d - out.constData());
    return out;
}

bool escribeLineas(const QString &ruta, const QStringList &lineas, QString *error)
{
    return escribeBytes(ruta, codifica(lineas), error);
}

bool escribeBytes(const QString &ruta, const QByteArray &datos, QString *error)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    if (f.write(datos) != datos.size() || !f.commit()) {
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
