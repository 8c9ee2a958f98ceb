#include "DirListing.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A name as QFile::decodeName() reads it; a plain ASCII one (nearly every
// name) reads the same in any encoding a system gives file names, at a
// fraction of the cost.
QString nameOf(const char *n)
{
    const size_t longName = std::strlen(n);
    for (size_t i = 0; i < longName; ++i)
        if (static_cast<unsigned char>(n[i]) >= 0x80)
            return QFile::decodeName(n);
    return QString::fromLatin1(n, qsizetype(longName));
}

} // namespace

bool DirListing::read(const QString &dir)
{
    files.clear();
    subdirectories.clear();
    QString path = dir;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        path = QStringLiteral(".");
    const QByteArray baseName = QFile::encodeName(path);
    DIR *d = opendir(baseName.constData());
    if (!d)
        return false;
    QByteArray fullPath = baseName + '/';
    const qsizetype baseLength = fullPath.size();
    while (const dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') // hidden, and the "." and ".." entries
            continue;
        bool file = e->d_type == DT_REG;
        bool subdir = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // Links count as what they point to; a broken one as nothing.
            fullPath.truncate(baseLength);
            fullPath += e->d_name;
            struct stat st;
            if (stat(fullPath.constData(), &st) == 0) {
                file = S_ISREG(st.st_mode);
                subdir = S_ISDIR(st.st_mode);
            }
        }
        if (file)
            files.append(nameOf(e->d_name));
        else if (subdir)
            subdirectories.append(nameOf(e->d_name));
    }
    closedir(d);
    // A directory that cannot be searched yields nothing usable.
    if (files.isEmpty() && subdirectories.isEmpty() && access(baseName.constData(), X_OK) != 0)
        return false;
    return true;
}

void DirListing::sort(QStringList &names)
{
    struct Key {
        QString lowercase;
        qsizetype i;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.push_back({names.at(i).toLower(), i});
    std::sort(keys.begin(), keys.end(), [&names](const Key &a, const Key &b) {
        const int c = a.lowercase.compare(b.lowercase);
        return c != 0 ? c < 0 : names.at(a.i) < names.at(b.i);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key &c : keys)
        sorted.append(names.at(c.i));
    names.swap(sorted);
}
