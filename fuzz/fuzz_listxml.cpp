// Feeds arbitrary bytes to the -listxml reader, once whole through a
// device and once in pieces as a running MAME's output comes in: both must
// read the same machines and agree on whether the list was whole; the
// details file's text of what was read reads back as itself.
#include "ListXmlReader.h"
#include "MachineDetails.h"

#include <QBuffer>
#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    MachineDetails entera;
    QBuffer dispositivo;
    dispositivo.setData(bytes);
    dispositivo.open(QIODevice::ReadOnly);
    ListXmlReader reader(entera);
    const bool bien = reader.read(dispositivo, nullptr, 0);
    if (bien && reader.bytes() != qint64(size))
        std::abort();

    // Piece lengths from the first byte: 1 to 16 bytes, the same for every piece.
    MachineDetails troceada;
    ListXmlReader porTrozos(troceada);
    const qsizetype step = size > 0 ? 1 + data[0] % 16 : 1;
    for (qsizetype i = 0; i < bytes.size(); i += step)
        porTrozos.feed(bytes.mid(i, step));
    // A broken list is thrown away whole; how far the reader got before it
    // saw the fault depends on the pieces (QXmlStreamReader checks the
    // encoding of all the text it holds at once).
    // Text that is not UTF-8 is refused either way, but Qt's reader may see
    // the bad bytes at another point when fed in pieces: there only the
    // lists read whole are compared.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8.decode(bytes); // decoded here: hasError() is known only then
    const bool porTrozosBien = porTrozos.finish();
    if (!utf8.hasError() && (porTrozosBien != bien || (bien && troceada.toText() != entera.toText())))
        std::abort();

    // Fields lose their tabs and line ends on the way out: from then on
    // the text reads back as itself.
    MachineDetails roundTrip, otra;
    if (!roundTrip.parse(entera.toText()) || !otra.parse(roundTrip.toText()) || otra.toText() != roundTrip.toText())
        std::abort();
    return 0;
}
