// Feeds arbitrary bytes as a user's mameinfo.dat: every block handed on has
// names (lower case, no comma), a section and a text within the longest kept;
// a reader told to stop after the first block hands on exactly one.
#include "DatFileReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    qint64 handed = 0;
    const MachineTextOutcome o = DatFileReader::read(bytes, [&](MachineText &&t) {
        if (t.names.isEmpty() || t.section.isEmpty() || t.text.size() > MachineText::kMaxText)
            std::abort();
        for (const QString &n : std::as_const(t.names))
            if (n.isEmpty() || n.contains(QLatin1Char(',')) || n != n.toLower())
                std::abort();
        ++handed;
        return true;
    });
    if (handed != o.entries)
        std::abort();
    qint64 once = 0;
    DatFileReader::read(bytes, [&](MachineText &&) { return ++once < 1; });
    if (once != qMin<qint64>(handed, 1))
        std::abort();
    return 0;
}
