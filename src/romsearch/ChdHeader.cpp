/*
 * Reads a CHD header. parse checks the tag, reads the big-endian header length and version at
 * bytes 8 and 12, picks the matching layout and takes the SHA-1, the parent flag and where the map
 * of hunks lies. read opens the file, parses its first kLongest bytes and then checks that the
 * file reaches the end of that map.
 */
#include "ChdHeader.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr char kTag[] = "MComprHD";

// Where the SHA-1 of each version sits, and how long its header is.
struct Layout {
    int version;
    int length;
    int sha1;
    int parentSha1;
};
// The header length stored in the file must equal the one listed for its version, or the file is
// not taken as a CHD.
constexpr Layout kLayouts[] = {{3, 120, 80, 100}, {4, 108, 48, 68}, {5, 124, 84, 104}};

} // namespace

ChdHeader::Problem ChdHeader::parse(const QByteArray &head, ChdHeader &out)
{
    out = ChdHeader();
    // Sixteen bytes hold the tag, the length and the version, all that is needed before a layout
    // is chosen.
    if (head.size() < 16 || !head.startsWith(QByteArrayView(kTag, 8)))
        return Problem::NotAChd;
    const auto *p = reinterpret_cast<const uchar *>(head.constData());
    const quint32 length = qFromBigEndian<quint32>(p + 8);
    const quint32 version = qFromBigEndian<quint32>(p + 12);
    for (const Layout &l : kLayouts) {
        if (quint32(l.version) != version)
            continue;
        if (length != quint32(l.length))
            return Problem::NotAChd;
        // A header that names its length correctly but arrives shorter than that is truncated
        // rather than foreign.
        if (head.size() < l.length)
            return Problem::Truncated;
        out.version = l.version;
        if (l.version == 5) {
            const quint32 hunk = qFromBigEndian<quint32>(p + 56);
            const quint64 logical = qFromBigEndian<quint64>(p + 32);
            // A zero hunk size is refused here because the hunk count below divides by it.
            if (hunk == 0 || qFromBigEndian<quint32>(p + 60) == 0)
                return Problem::Damaged;
            // Capped at 2^62 so that adding mapBytes in read cannot overflow a qint64.
            out.mapOffset = qint64(qMin<quint64>(qFromBigEndian<quint64>(p + 40), quint64(1) << 62));
            out.compressedMap = qFromBigEndian<quint32>(p + 16) != 0;
            // Rounded up: 10000 bytes in hunks of 4096 give 2 + 1 = 3 hunks, so an uncompressed
            // map of 12 bytes.
            const quint64 hunks = logical / hunk + (logical % hunk ? 1 : 0);
            // A compressed map counts only its 16-byte header here; read adds the length the
            // header states.
            out.mapBytes = out.compressedMap ? 16 : qint64(qMin<quint64>(hunks, quint64(1) << 40) * 4);
        } else {
            const quint32 hunk = qFromBigEndian<quint32>(p + (l.version == 3 ? 76 : 44));
            if (hunk == 0)
                return Problem::Damaged;
            out.mapOffset = l.length;
            // Before version 5 the map follows the header directly, 16 bytes per entry, with the
            // entry count at byte 24.
            out.mapBytes = qint64(qFromBigEndian<quint32>(p + 24)) * 16;
        }
        std::copy(p + l.sha1, p + l.sha1 + 20, out.sha1.begin());
        out.hasParent = std::any_of(p + l.parentSha1, p + l.parentSha1 + 20, [](uchar c) { return c != 0; });
        if (l.version < 5) // a flag says it, and the parent's SHA-1 may be left empty
            out.hasParent = out.hasParent || (qFromBigEndian<quint32>(p + 16) & 1);
        return Problem::None;
    }
    return Problem::UnknownVersion;
}

ChdHeader::Problem ChdHeader::read(const QString &path, ChdHeader &out, QString *detail)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (detail)
            *detail = f.errorString();
        return Problem::CannotOpen;
    }
    const Problem p = parse(f.read(kLongest), out);
    if (p != Problem::None)
        return p;
    // The map must be there; a compressed one says its own length.
    qint64 end = out.mapOffset + out.mapBytes;
    // When the seek or the read fails, only the 16 header bytes are required of a compressed map.
    if (out.compressedMap && f.seek(out.mapOffset)) {
        const QByteArray head = f.read(16);
        if (head.size() == 16)
            end += qFromBigEndian<quint32>(head.constData());
    }
    return end > f.size() || out.mapOffset < 0 ? Problem::Damaged : Problem::None;
}
