#include "TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace TextFiles {

namespace {

// Qt leaves "Unknown error" where the system gave a reason of its own.
QString razon(const QFileDevice &f, int errnoGuardado)
{
    if (f.error() != QFileDevice::NoError && f.errorString() != QLatin1String("Unknown error"))
        return f.errorString();
    if (errnoGuardado != 0)
        return QString::fromLocal8Bit(std::strerror(errnoGuardado));
    return f.errorString();
}

void pon(QString *error, const QString &texto)
{
    if (error)
        *error = texto;
}

} // namespace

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
        pon(error, f.errorString());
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

bool vuelca(QFileDevice &f, const QByteArray &datos, QString *error, bool sincroniza)
{
    qsizetype hecho = 0;
    bool reintento = false;
    while (hecho < datos.size()) {
        errno = 0;
        const qint64 n = f.write(datos.constData() + hecho, datos.size() - hecho);
        const int e = errno;
        if (n <= 0 || (n < datos.size() - hecho && reintento)) {
            pon(error, razon(f, e));
            return false;
        }
        // Qt reports a short write as a success: the next write tells why.
        reintento = n < datos.size() - hecho;
        hecho += n;
    }
    errno = 0;
    if (!f.flush()) {
        pon(error, razon(f, errno));
        return false;
    }
    // Some file systems only tell at the sync that the data did not fit.
    const int fd = f.handle();
    if (sincroniza && fd >= 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        pon(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool escribeBytes(const QString &ruta, const QByteArray &datos, QString *error)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
        pon(error, f.errorString());
        return false;
    }
    if (!vuelca(f, datos, error)) {
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        pon(error, razon(f, errno));
        return false;
    }
    return true;
}

bool escribeLineas(const QString &ruta, const QStringList &lineas, QString *error)
{
    return escribeBytes(ruta, codifica(lineas), error);
}

bool agregaLineas(const QString &ruta, const QStringList &lineas, QString *error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        pon(error, f.errorString());
        return false;
    }
    // A log line is worth no wait for the disk; the flush still tells.
    return vuelca(f, codifica(lineas), error, false);
}

} // namespace TextFiles
