#include "MachineFlags.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr qsizetype kMaxLength = 0xFFFF;

bool isAscii(QByteArrayView b)
{
    for (const char c : b)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Short names are a few plain characters: FNV-1a over them spreads them well
// at a fraction of a general hash's cost.
constexpr quint64 kHashBase = 14695981039346656037ull;
constexpr quint64 kHashPrime = 1099511628211ull;

size_t mix(quint64 h)
{
    return size_t(h ^ (h >> 29));
}

size_t hashOf(QByteArrayView b)
{
    quint64 h = kHashBase;
    for (const char c : b)
        h = (h ^ uchar(c)) * kHashPrime;
    return mix(h);
}

} // namespace

std::vector<MachineFlags::Slot> MachineFlags::table(qsizetype entries)
{
    // At most three quarters full.
    const qsizetype n = qMax<qsizetype>(16, entries + entries / 3 + 1);
    return std::vector<Slot>(std::bit_ceil(size_t(n)));
}

qsizetype MachineFlags::find(const std::vector<Slot> &t, const char *baseName, QByteArrayView name) const
{
    const size_t mask = t.size() - 1;
    for (size_t i = hashOf(name) & mask;; i = (i + 1) & mask) {
        const Slot &r = t[i];
        if (!r.used
            || (r.size == name.size() && (r.size == 0 || std::memcmp(baseName + r.at, name.data(), r.size) == 0)))
            return qsizetype(i);
    }
}

bool MachineFlags::start(QByteArrayView bytes)
{
    m_table.clear();
    m_used = 0;
    m_nameBytes.clear();
    m_unusual.clear();
    m_base = bytes.data();
    if (quint64(bytes.size()) > quint64(std::numeric_limits<quint32>::max()))
        return false;
    // A details line takes some 34 bytes.
    m_table = table(bytes.size() / 32);
    return true;
}

void MachineFlags::storeFlags(QByteArrayView name, quint32 at, quint8 flags)
{
    const qsizetype i = find(m_table, m_base, name);
    if (m_table[size_t(i)].used)
        return; // the first entry stays
    m_table[size_t(i)] = {at, quint16(name.size()), flags, true};
    if (++m_used * 4 <= qsizetype(m_table.size()) * 3)
        return;
    std::vector<Slot> largest(m_table.size() * 2);
    for (const Slot &r : m_table)
        if (r.used)
            largest[size_t(find(largest, m_base, QByteArrayView(m_base + r.at, r.size)))] = r;
    m_table = std::move(largest);
}

void MachineFlags::add(qsizetype at, qsizetype size, quint8 flags)
{
    const QByteArrayView name(m_base + at, size);
    if (size <= kMaxLength && isAscii(name)) {
        storeFlags(name, quint32(at), flags);
        return;
    }
    const QString text = QString::fromUtf8(name);
    if (!m_unusual.contains(text))
        m_unusual.insert(text, {at, flags});
}

void MachineFlags::keep(quint8 flags)
{
    // A name whose bytes are no plain ASCII may still read as plain ASCII
    // (after a byte-order mark): it meets the plain names, the first one wins.
    std::vector<std::pair<QByteArray, quint8>> more;
    for (auto it = m_unusual.begin(); it != m_unusual.end();) {
        const QString &k = it.key();
        if (k.size() > kMaxLength || !isAscii(k)) {
            it = (it->flags & flags) ? std::next(it) : m_unusual.erase(it);
            continue;
        }
        const QByteArray latin = k.toLatin1();
        const qsizetype i = find(m_table, m_base, latin);
        Slot &r = m_table[size_t(i)];
        if (!r.used)
            more.emplace_back(latin, it->flags);
        else if (qint64(r.at) > it->order)
            r.flags = it->flags;
        it = m_unusual.erase(it);
    }

    // The names kept in one block, then the table over it.
    std::vector<Slot> kept;
    qsizetype bytes = 0;
    for (const Slot &r : m_table)
        if (r.used && (r.flags & flags)) {
            kept.push_back(r);
            bytes += r.size;
        }
    for (const auto &[n, f] : more)
        if (f & flags)
            bytes += n.size();
    QByteArray names;
    names.reserve(bytes);
    for (Slot &r : kept) {
        const quint32 at = quint32(names.size());
        names.append(m_base + r.at, r.size);
        r.at = at;
    }
    for (const auto &[n, f] : more)
        if (f & flags) {
            kept.push_back({quint32(names.size()), quint16(n.size()), f, true});
            names.append(n);
        }
    m_nameBytes = std::move(names);
    m_base = m_nameBytes.constData();
    // Most names asked for are not in it (games need ROMs): room keeps those misses short.
    m_table = table(qsizetype(kept.size()) * 2);
    m_used = qsizetype(kept.size());
    for (const Slot &r : kept)
        m_table[size_t(find(m_table, m_base, QByteArrayView(m_base + r.at, r.size)))] = r;
}

quint8 MachineFlags::flags(QStringView name) const
{
    // A plain ASCII name is hashed and compared as the bytes it stands for.
    quint64 h = kHashBase;
    char16_t all = 0;
    for (const QChar c : name) {
        all |= c.unicode();
        h = (h ^ c.unicode()) * kHashPrime;
    }
    if (all < 0x80 && name.size() <= kMaxLength) {
        if (m_table.empty())
            return 0;
        const size_t mask = m_table.size() - 1;
        for (size_t i = mix(h) & mask;; i = (i + 1) & mask) {
            const Slot &r = m_table[i];
            if (!r.used)
                return 0;
            if (r.size != name.size())
                continue;
            const char *b = m_base + r.at;
            qsizetype k = 0;
            while (k < name.size() && b[k] == char(name[k].unicode()))
                ++k;
            if (k == name.size())
                return r.flags;
        }
    }
    if (m_unusual.isEmpty())
        return 0;
    const auto it = m_unusual.constFind(name.toString());
    return it == m_unusual.cend() ? 0 : it->flags;
}
