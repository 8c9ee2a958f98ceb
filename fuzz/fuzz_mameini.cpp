// Feeds arbitrary bytes as a MAME settings file: the reader must not crash,
// and what it gives must keep its promises (a value is one line, path
// entries are never empty).
#include "MameIni.h"

#include <cstdlib>

namespace {

bool oneLine(const QString &v)
{
    return !v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r')) && !v.contains(QChar(0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    MameIni ini(QStringLiteral("/home/u"));
    ini.merge(text);
    QStringList keys = {QStringLiteral("rompath"), QStringLiteral("snapshot_directory")};
    // The first word of the text, whatever it is, as a key.
    const qsizetype blank = text.indexOf(' ');
    if (blank > 0)
        keys << QString::fromUtf8(text.left(blank)).trimmed();
    for (const QString &k : keys) {
        if (!oneLine(ini.value(k)))
            std::abort();
        for (const QString &p : ini.paths(k))
            if (p.isEmpty())
                std::abort();
    }
    return 0;
}
