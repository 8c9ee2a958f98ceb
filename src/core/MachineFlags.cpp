#include "MachineFlags.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr qsizetype kMaxLargo = 0xFFFF;

bool esAscii(QByteArrayView b)
{
    for (const char c : b)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

bool esAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Short names are a few plain characters: FNV-1a over them spreads them well
// at a fraction of a general hash's cost.
constexpr quint64 kBaseHash = 14695981039346656037ull;
constexpr quint64 kPrimoHash = 1099511628211ull;

size_t mezcla(quint64 h)
{
    return size_t(h ^ (h >> 29));
}

size_t hashDe(QByteArrayView b)
{
    quint64 h = kBaseHash;
    for (const char c : b)
        h = (h ^ uchar(c)) * kPrimoHash;
    return mezcla(h);
}

} // namespace

std::vector<MachineFlags::Ranura> MachineFlags::tabla(qsizetype entradas)
{
    // At most three quarters full.
    const qsizetype n = qMax<qsizetype>(16, entradas + entradas / 3 + 1);
    return std::vector<Ranura>(std::bit_ceil(size_t(n)));
}

qsizetype MachineFlags::busca(const std::vector<Ranura> &t, const char *base, QByteArrayView name) const
{
    const size_t mascara = t.size() - 1;
    for (size_t i = hashDe(name) & mascara;; i = (i + 1) & mascara) {
        const Ranura &r = t[i];
        if (!r.usada
            || (r.size == name.size() && (r.size == 0 || std::memcmp(base + r.at, name.data(), r.size) == 0)))
            return qsizetype(i);
    }
}

bool MachineFlags::start(QByteArrayView bytes)
{
    m_tabla.clear();
    m_usadas = 0;
    m_nombres.clear();
    m_raros.clear();
    m_base = bytes.data();
    if (quint64(bytes.size()) > quint64(std::numeric_limits<quint32>::max()))
        return false;
    // A details line takes some 34 bytes.
    m_tabla = tabla(bytes.size() / 32);
    return true;
}

void MachineFlags::pon(QByteArrayView name, quint32 at, quint8 flags)
{
    const qsizetype i = busca(m_tabla, m_base, name);
    if (m_tabla[size_t(i)].usada)
        return; // the first entry stays
    m_tabla[size_t(i)] = {at, quint16(name.size()), flags, true};
    if (++m_usadas * 4 <= qsizetype(m_tabla.size()) * 3)
        return;
    std::vector<Ranura> mayor(m_tabla.size() * 2);
    for (const Ranura &r : m_tabla)
        if (r.usada)
            mayor[size_t(busca(mayor, m_base, QByteArrayView(m_base + r.at, r.size)))] = r;
    m_tabla = std::move(mayor);
}

void MachineFlags::add(qsizetype at, qsizetype size, quint8 flags)
{
    const QByteArrayView name(m_base + at, size);
    if (size <= kMaxLargo && esAscii(name)) {
        pon(name, quint32(at), flags);
        return;
    }
    const QString texto = QString::fromUtf8(name);
    if (!m_raros.contains(texto))
        m_raros.insert(texto, {at, flags});
}

void MachineFlags::keep(quint8 flags)
{
    // A name whose bytes are no plain ASCII may still read as plain ASCII
    // (after a byte-order mark): it meets the plain names, the first one wins.
    std::vector<std::pair<QByteArray, quint8>> mas;
    for (auto it = m_raros.begin(); it != m_raros.end();) {
        const QString &k = it.key();
        if (k.size() > kMaxLargo || !esAscii(k)) {
            it = (it->flags & flags) ? std::next(it) : m_raros.erase(it);
            continue;
        }
        const QByteArray latin = k.toLatin1();
        const qsizetype i = busca(m_tabla, m_base, latin);
        Ranura &r = m_tabla[size_t(i)];
        if (!r.usada)
            mas.emplace_back(latin, it->flags);
        else if (qint64(r.at) > it->orden)
            r.flags = it->flags;
        it = m_raros.erase(it);
    }

    // The names kept in one block, then the table over it.
    std::vector<Ranura> kept;
    qsizetype bytes = 0;
    for (const Ranura &r : m_tabla)
        if (r.usada && (r.flags & flags)) {
            kept.push_back(r);
            bytes += r.size;
        }
    for (const auto &[n, f] : mas)
        if (f & flags)
            bytes += n.size();
    QByteArray nombres;
    nombres.reserve(bytes);
    for (Ranura &r : kept) {
        const quint32 at = quint32(nombres.size());
        nombres.append(m_base + r.at, r.size);
        r.at = at;
    }
    for (const auto &[n, f] : mas)
        if (f & flags) {
            kept.push_back({quint32(nombres.size()), quint16(n.size()), f, true});
            nombres.append(n);
        }
    m_nombres = std::move(nombres);
    m_base = m_nombres.constData();
    // Most names asked for are not in it (games need ROMs): room keeps those misses short.
    m_tabla = tabla(qsizetype(kept.size()) * 2);
    m_usadas = qsizetype(kept.size());
    for (const Ranura &r : kept)
        m_tabla[size_t(busca(m_tabla, m_base, QByteArrayView(m_base + r.at, r.size)))] = r;
}

quint8 MachineFlags::flags(QStringView name) const
{
    // A plain ASCII name is hashed and compared as the bytes it stands for.
    quint64 h = kBaseHash;
    char16_t todos = 0;
    for (const QChar c : name) {
        todos |= c.unicode();
        h = (h ^ c.unicode()) * kPrimoHash;
    }
    if (todos < 0x80 && name.size() <= kMaxLargo) {
        if (m_tabla.empty())
            return 0;
        const size_t mascara = m_tabla.size() - 1;
        for (size_t i = mezcla(h) & mascara;; i = (i + 1) & mascara) {
            const Ranura &r = m_tabla[i];
            if (!r.usada)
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
    if (m_raros.isEmpty())
        return 0;
    const auto it = m_raros.constFind(name.toString());
    return it == m_raros.cend() ? 0 : it->flags;
}
