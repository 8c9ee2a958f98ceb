/*
 * Reads and writes the program's text files. Reads decode a whole file or its first line, then
 * split on LF and drop a CR before it. Writes encode the lines into one UTF-8 buffer ending each
 * with CR LF and pass it through flush: writeBytes wraps that in a QSaveFile commit, and
 * appendLines calls it without the disk sync. Failures put a system reason in the optional error
 * string.
 */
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
QString errorReason(const QFileDevice &f, int savedErrno)
{
    // Qt's own text is used unless it is the generic one; otherwise the errno saved right after
    // the failing call, and failing that, whatever Qt says.
    if (f.error() != QFileDevice::NoError && f.errorString() != QLatin1String("Unknown error"))
        return f.errorString();
    if (savedErrno != 0)
        return QString::fromLocal8Bit(std::strerror(savedErrno));
    return f.errorString();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    // The decoder is stateless, so an incomplete sequence at the end counts as an error instead of
    // being held back for a later call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // When no Windows-1252 codec is available, Latin-1 maps each byte to the same code point.
    QStringDecoder cp1252("Windows-1252");
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" gives a and b, not a third empty line; an empty text gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

bool readText(const QString &path, QString &text, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, f.errorString());
        return false;
    }
    text = decode(f.readAll());
    return true;
}

bool nextLine(QStringView text, qsizetype &pos, QStringView &line)
{
    if (pos >= text.size())
        return false;
    qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
    const qsizetype nextSpan = end < 0 ? text.size() : end + 1;
    if (end < 0)
        end = text.size();
    // Example: "a\r\nb" yields "a" with pos 3, then "b" with pos 4, then false; a final LF adds no
    // empty line, as in splitLines.
    if (end > pos && text.at(end - 1) == QLatin1Char('\r'))
        --end;
    line = text.sliced(pos, end - pos);
    pos = nextSpan;
    return true;
}

bool readLines(const QString &path, QStringList &lines, QString *error)
{
    QString text;
    if (!readText(path, text, error))
        return false;
    lines = splitLines(text);
    return true;
}

bool readFirstLine(const QString &path, QString &line)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readLine(64 * 1024);
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    line = decode(b);
    return true;
}

QByteArray encode(const QStringList &lines)
{
    // One buffer with room for the longest encoding, cut to size at the end.
    qsizetype longName = 0;
    for (const QString &l : lines)
        longName += l.size() * 3 + 2;
    QByteArray out(longName, Qt::Uninitialized);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char *d = out.data();
    for (const QString &l : lines) {
        d = utf8.appendToBuffer(d, l);
        *d++ = '\r';
        *d++ = '\n';
    }
    out.truncate(d - out.constData());
    return out;
}

bool flush(QFileDevice &f, const QByteArray &data, QString *error, bool sync)
{
    qsizetype done = 0;
    bool retried = false;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = f.write(data.constData() + done, data.size() - done);
        const int e = errno;
        // Example: for 100 bytes where the first write takes 60, retried is set, and the second
        // write must finish the other 40 or fail with its reason.
        if (n <= 0 || (n < data.size() - done && retried)) {
            setError(error, errorReason(f, e));
            return false;
        }
        // Qt reports a short write as a success: the next write tells why.
        retried = n < data.size() - done;
        done += n;
    }
    errno = 0;
    if (!f.flush()) {
        setError(error, errorReason(f, errno));
        return false;
    }
    // Some file systems only tell at the sync that the data did not fit.
    const int fd = f.handle();
    // EINVAL and EROFS come from files that cannot be synced, and these are not taken as failures.
    if (sync && fd >= 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

bool writeBytes(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        setError(error, f.errorString());
        return false;
    }
    if (!flush(f, data, error)) {
        // Discarding the temporary file leaves the old file as it was.
        f.cancelWriting();
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        setError(error, errorReason(f, errno));
        return false;
    }
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeBytes(path, encode(lines), error);
}

bool appendLines(const QString &path, const QStringList &lines, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        setError(error, f.errorString());
        return false;
    }
    // A log line is worth no wait for the disk; the flush still tells.
    return flush(f, encode(lines), error, false);
}

} // namespace TextFiles
