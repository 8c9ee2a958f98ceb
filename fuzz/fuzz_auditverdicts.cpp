// Feeds arbitrary bytes as the window audit's verdicts file: whatever is
// read is written back as bytes that read as the same verdicts.
#include "AuditVerdicts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    AuditVerdicts v;
    if (!v.parse(bytes))
        return 0;
    const QByteArray once = v.toText();
    AuditVerdicts back;
    if (!back.parse(once) || back.size() != v.size() || back.toText() != once)
        std::abort();
    return 0;
}
