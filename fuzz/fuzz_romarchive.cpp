// Feeds arbitrary bytes to the ROM audit's readers of outside files: a zip
// archive's central directory (through libzip) and a CHD header. Neither may
// crash; an archive read gives members with names, and a header read as
// good has a known version.
#include "ChdHeader.h"
#include "ZipCentralDirectory.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    std::vector<ZipCentralDirectory::Entry> entries;
    ZipCentralDirectory::Problem problem = ZipCentralDirectory::Problem::None;
    QString detail;
    const bool ok = ZipCentralDirectory::readBytes(bytes, entries, problem, &detail);
    if (ok != (problem == ZipCentralDirectory::Problem::None))
        std::abort();
    if (!ok && !entries.empty())
        std::abort();
    for (const ZipCentralDirectory::Entry &e : entries)
        if (e.name.isEmpty() || e.name.endsWith('/'))
            std::abort();

    ChdHeader header;
    const ChdHeader::Problem p = ChdHeader::parse(bytes, header);
    const bool known = header.version >= 3 && header.version <= 5;
    const bool read = p == ChdHeader::Problem::None || p == ChdHeader::Problem::Damaged;
    if (read != known || (p == ChdHeader::Problem::None && (header.mapBytes < 0 || header.mapOffset < 0)))
        std::abort();
    return 0;
}
