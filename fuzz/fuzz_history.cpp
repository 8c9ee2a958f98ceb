// Feeds arbitrary bytes as a user's history.xml: the reader ends (a fault
// noted, never a hang), every text it hands on names machines in lower case
// and stays within the longest text kept.
#include "HistoryXmlReader.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    qint64 handed = 0;
    const MachineTextOutcome o = HistoryXmlReader::read(in, [&](MachineText &&t) {
        if (t.names.isEmpty() || t.text.size() > MachineText::kMaxText)
            std::abort();
        for (const QString &n : std::as_const(t.names))
            if (n.isEmpty() || n != n.toLower() || n != n.trimmed())
                std::abort();
        ++handed;
        return true;
    });
    if (handed != o.entries || (o.damaged && o.errorLine < 0))
        std::abort();
    in.seek(0);
    HistoryXmlReader::version(in);
    return 0;
}
