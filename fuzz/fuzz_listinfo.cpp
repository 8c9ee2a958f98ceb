// Feeds arbitrary bytes to the machine details file (listinfo.txt) read from
// a file: what the first look-ups find in the file line by line, and what the
// scan of the flags says, must match the table parsed whole; the table's text
// reads back as itself.
#include "MachineDetails.h"
#include "MemoryFile.h"

#include <cstdlib>

namespace {

bool iguales(const MachineDetails::Machine *a, const MachineDetails::Machine *b)
{
    if (!a || !b)
        return a == b;
    return a->year == b->year && a->manufacturer == b->manufacturer && a->status == b->status
           && a->flags == b->flags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static MemoryFile archivo(MachineDetails::kFileName);
    archivo.setContents(data, size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // Names to look up: the first field of the first lines, and one that is not there.
    QStringList names;
    for (const QByteArray &line : bytes.split('\n').mid(1, 12))
        names.append(QString::fromUtf8(line.left(line.indexOf('\t'))));
    names.append(QStringLiteral("zz-none"));

    MachineDetails leida;
    const bool bien = leida.read(archivo.path());
    MachineDetails entera;
    if (entera.parse(bytes) != bien)
        std::abort();
    if (!bien)
        return 0;

    std::vector<std::optional<MachineDetails::Machine>> sueltas;
    for (const QString &n : names) {
        const MachineDetails::Machine *m = leida.find(n);
        sueltas.push_back(m ? std::optional(*m) : std::nullopt);
    }
    std::vector<std::pair<bool, bool>> marcas;
    for (const QString &n : names)
        marcas.emplace_back(leida.leftOut(n), leida.needsNoRoms(n));

    // The whole table, parsed from the same file.
    if (leida.size() != entera.size() || leida.toText() != entera.toText())
        std::abort();
    for (size_t i = 0; i < size_t(names.size()); ++i) {
        const MachineDetails::Machine *m = entera.find(names[int(i)]);
        if (!iguales(sueltas[i] ? &*sueltas[i] : nullptr, m))
            std::abort();
        if (marcas[i] != std::pair(entera.leftOut(names[int(i)]), entera.needsNoRoms(names[int(i)])))
            std::abort();
    }

    // Fields lose their tabs and line ends on the way out: from then on
    // the text reads back as itself.
    MachineDetails roundTrip;
    if (!roundTrip.parse(entera.toText()))
        std::abort();
    MachineDetails otra;
    if (!otra.parse(roundTrip.toText()) || otra.toText() != roundTrip.toText())
        std::abort();
    return 0;
}
