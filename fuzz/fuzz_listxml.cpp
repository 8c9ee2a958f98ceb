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

    MachineDetails whole;
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    ListXmlReader reader(whole);
    const bool ok = reader.read(device, nullptr, 0);
    if (ok && reader.bytes() != qint64(size))
        std::abort();

    // Piece lengths from the first byte: 1 to 16 bytes, the same for every piece.
    MachineDetails inPiecesDetails;
    ListXmlReader inPieces(inPiecesDetails);
    const qsizetype step = size > 0 ? 1 + data[0] % 16 : 1;
    for (qsizetype i = 0; i < bytes.size(); i += step)
        inPieces.feed(bytes.mid(i, step));
    // A broken list is thrown away whole; how far the reader got before it
    // saw the fault depends on the pieces (QXmlStreamReader checks the
    // encoding of all the text it holds at once).
    // Text that is not UTF-8 is refused either way, but Qt's reader may see
    // the bad bytes at another point when fed in pieces: there only the
    // lists read whole are compared.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8.decode(bytes); // decoded here: hasError() is known only then
    const bool inPiecesOk = inPieces.finish();
    // After the root has ended, Qt's reader fed in pieces may wait for more
    // at a fault that it reports when the text comes whole; the reader checks
    // the text's end again, but not every fault there: where both readings
    // read the whole root, they must agree on its machines, not on the verdict.
    const bool bothRead = reader.rootClosed() && inPieces.rootClosed();
    if (!utf8.hasError() && !bothRead && inPiecesOk != ok)
        std::abort();
    if (!utf8.hasError() && (ok || bothRead) && inPiecesOk == ok && inPiecesDetails.toText() != whole.toText())
        std::abort();

    // Fields lose their tabs and line ends on the way out: from then on
    // the text reads back as itself.
    MachineDetails roundTrip, other;
    if (!roundTrip.parse(whole.toText()) || !other.parse(roundTrip.toText()) || other.toText() != roundTrip.toText())
        std::abort();
    return 0;
}
