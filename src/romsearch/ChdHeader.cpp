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
constexpr Layout kLayouts[] = {{3, 120, 80, 100}, {4, 108, 48, 68}, {5, 124, 84, 104}};

} // namespace

ChdHeader::Problem ChdHeader::parse(const QByteArray &head, ChdHeader &out)
{
    out = ChdHeader();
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
        if (head.size() < l.length)
            return Problem::Truncated;
        out.version = l.version;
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
    return parse(f.read(kLongest), out);
}
