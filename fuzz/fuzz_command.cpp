// Feeds arbitrary bytes as a user's command.dat, whose "$cmd" blocks the
// .dat reader reads: the texts of one block, read again from a file that
// holds only that block, come back the same.
#include "DatFileReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<MachineText> texts;
    DatFileReader::read(bytes, [&](MachineText &&t) {
        if (t.names.isEmpty() || t.text.size() > MachineText::kMaxText)
            std::abort();
        texts << t;
        return texts.size() < 8;
    });
    for (const MachineText &t : std::as_const(texts)) {
        if (t.cut || t.text.contains(QLatin1Char('\r')))
            continue; // a cut text or a bare CR is not written back as itself
        // A line of the text that reads as a block's end or start would not either.
        bool plain = true;
        for (QStringView line : QStringView(t.text).split(QLatin1Char('\n'))) {
            const QStringView head = line.trimmed();
            if (head.startsWith(QLatin1Char('$')) || head.startsWith(QLatin1Char('#')))
                plain = false;
        }
        if (!plain || t.text.startsWith(QLatin1Char('\n')) || t.text.endsWith(QLatin1Char('\n')))
            continue;
        const QByteArray again = "$info=" + t.names.join(QLatin1Char(',')).toUtf8() + "\n$" + t.section.toUtf8()
                                 + "\n" + t.text.toUtf8() + "\n$end\n";
        QList<MachineText> back;
        DatFileReader::read(again, [&](MachineText &&b) {
            back << b;
            return true;
        });
        if (back.size() != 1 || back[0].text != t.text || back[0].names != t.names)
            std::abort();
    }
    return 0;
}
