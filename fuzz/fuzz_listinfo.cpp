// Feeds arbitrary bytes to the machine details file (listinfo.txt) read from
// a file: what the first look-ups find in the file line by line, and what the
// scan of the flags says, must match the table parsed whole; the table's text
// reads back as itself.
#include "MachineDetails.h"
#include "MemoryFile.h"

#include <cstdlib>

namespace {

bool equal(const MachineDetails::Machine *a, const MachineDetails::Machine *b)
{
    if (!a || !b)
        return a == b;
    return a->year == b->year && a->manufacturer == b->manufacturer && a->status == b->status
           && a->flags == b->flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile file(MachineDetails::kFileName);
    file.setContents(data, size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // Names to look up: the first field of the first lines, and one that is not there.
    QStringList names;
    for (const QByteArray &line : bytes.split('\n').mid(1, 12))
        names.append(QString::fromUtf8(line.left(line.indexOf('\t'))));
    names.append(QStringLiteral("zz-none"));

    MachineDetails readDetails;
    const bool ok = readDetails.read(file.path());
    MachineDetails whole;
    if (whole.parse(bytes) != ok)
        std::abort();
    if (!ok)
        return 0;

    std::vector<std::optional<MachineDetails::Machine>> loose;
    for (const QString &n : names) {
        const MachineDetails::Machine *m = readDetails.find(n);
        loose.push_back(m ? std::optional(*m) : std::nullopt);
    }
    std::vector<std::pair<bool, bool>> marks;
    for (const QString &n : names)
        marks.emplace_back(readDetails.leftOut(n), readDetails.needsNoRoms(n));

    // The whole table, parsed from the same file.
    if (readDetails.size() != whole.size() || readDetails.toText() != whole.toText())
        std::abort();
    for (size_t i = 0; i < size_t(names.size()); ++i) {
        const MachineDetails::Machine *m = whole.find(names[int(i)]);
        if (!equal(loose[i] ? &*loose[i] : nullptr, m))
            std::abort();
        if (marks[i] != std::pair(whole.leftOut(names[int(i)]), whole.needsNoRoms(names[int(i)])))
            std::abort();
    }

    // Fields lose their tabs and line ends on the way out: from then on
    // the text reads back as itself.
    MachineDetails roundTrip;
    if (!roundTrip.parse(whole.toText()))
        std::abort();
    MachineDetails other;
    if (!other.parse(roundTrip.toText()) || other.toText() != roundTrip.toText())
        std::abort();
    return 0;
}
