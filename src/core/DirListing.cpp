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
QString nombreDe(const char *n)
{
    const size_t largo = std::strlen(n);
    for (size_t i = 0; i < largo; ++i)
        if (static_cast<unsigned char>(n[i]) >= 0x80)
            return QFile::decodeName(n);
    return QString::fromLatin1(n, qsizetype(largo));
}

} // namespace

bool DirListing::lee(const QString &dir)
{
    archivos.clear();
    subdirectorios.clear();
    QString ruta = dir;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ruta.isEmpty())
        ruta = QStringLiteral(".");
    const QByteArray base = QFile::encodeName(ruta);
    DIR *d = opendir(base.constData());
    if (!d)
        return false;
    QByteArray completo = base + '/';
    const qsizetype largoBase = completo.size();
    while (const dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') // hidden, and the "." and ".." entries
            continue;
        bool archivo = e->d_type == DT_REG;
        bool subdir = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // Links count as what they point to; a broken one as nothing.
            completo.truncate(largoBase);
            completo += e->d_name;
            struct stat st;
            if (stat(completo.constData(), &st) == 0) {
                archivo = S_ISREG(st.st_mode);
                subdir = S_ISDIR(st.st_mode);
            }
        }
        if (archivo)
            archivos.append(nombreDe(e->d_name));
        else if (subdir)
            subdirectorios.append(nombreDe(e->d_name));
    }
    closedir(d);
    // A directory that cannot be searched yields nothing usable.
    if (archivos.isEmpty() && subdirectorios.isEmpty() && access(base.constData(), X_OK) != 0)
        return false;
    return true;
}

void DirListing::ordena(QStringList &nombres)
{
    struct Clave {
        QString minusculas;
        qsizetype i;
    };
    std::vector<Clave> claves;
    claves.reserve(size_t(nombres.size()));
    for (qsizetype i = 0; i < nombres.size(); ++i)
        claves.push_back({nombres.at(i).toLower(), i});
    std::sort(claves.begin(), claves.end(), [&nombres](const Clave &a, const Clave &b) {
        const int c = a.minusculas.compare(b.minusculas);
        return c != 0 ? c < 0 : nombres.at(a.i) < nombres.at(b.i);
    });
    QStringList ordenados;
    ordenados.reserve(nombres.size());
    for (const Clave &c : claves)
        ordenados.append(nombres.at(c.i));
    nombres.swap(ordenados);
}
