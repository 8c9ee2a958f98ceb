// Feeds arbitrary bytes to the machine ROMs file (listroms.txt): read from a
// file and parsed when first asked, it must give the table parsed whole; its
// text reads back as itself.
#include "MachineRoms.h"
#include "MemoryFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile file(MachineRoms::kFileName);
    file.setContents(data, size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    MachineRoms read;
    const bool ok = read.read(file.path());
    MachineRoms whole;
    if (whole.parse(bytes) != ok)
        std::abort();
    if (!ok)
        return 0;
    if (read.size() != whole.size() || read.toText() != whole.toText())
        std::abort();
    for (qsizetype i = 0; i < whole.size(); ++i)
        if (whole.indexOf(whole.at(i).name) != i)
            std::abort();

    MachineRoms again;
    if (!again.parse(whole.toText()) || again.toText() != whole.toText())
        std::abort();
    return 0;
}
