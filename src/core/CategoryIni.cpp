/*
 * Reads the [Category] section of a catver.ini into a map from short name to category. locate()
 * finds the first listed directory that holds the file, load() reads that file and parse() walks
 * its lines. The header test ignores case, and every header line switches the reading on or off.
 */
#include "CategoryIni.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QHash<QString, QString> CategoryIni::parse(const QByteArray &bytes)
{
    QHash<QString, QString> out;
    const QString text = TextFiles::decode(bytes);
    // Only lines after a [Category] header count. Any other header turns them off until another
    // [Category] header comes.
    bool inCategory = false;
    qsizetype pos = 0;
    QStringView line;
    while (TextFiles::nextLine(text, pos, line)) {
        const QStringView l = line.trimmed();
        if (l.startsWith(u'[')) {
            inCategory = l.compare(u"[Category]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inCategory || l.startsWith(u';'))
            continue;
        const qsizetype eq = l.indexOf(u'=');
        // An eq of 0 is a line starting with '=', which has no name; -1 means the line has no '='
        // at all.
        if (eq <= 0)
            continue;
        const QString name = l.first(eq).trimmed().toString();
        // The first one wins: for "a=X" followed later by "a=Y", a stays X.
        if (name.isEmpty() || out.contains(name))
            continue;
        out.insert(name, l.sliced(eq + 1).trimmed().toString());
    }
    return out;
}

QString CategoryIni::locate(const QStringList &directories, const QString &base)
{
    const QDir from(base);
    for (const QString &d : directories) {
        if (d.isEmpty())
            continue;
        // A relative entry is resolved against base; absoluteFilePath keeps an absolute one as it
        // is.
        const QFileInfo f(QDir(from.absoluteFilePath(d)).filePath(QString::fromLatin1(kFileName)));
        if (f.isFile())
            return f.absoluteFilePath();
    }
    return QString();
}

QHash<QString, QString> CategoryIni::load(const QStringList &directories, const QString &base, QString *path)
{
    const QString file = locate(directories, base);
    if (path)
        *path = file;
    if (file.isEmpty())
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parse(f.readAll());
}
