/*
 * Copies texts into a shared block: room() finds space, copy writes the characters there, and
 * take() wraps them as a QString that shares the block.
 */
#include "TextBlock.h"

#include <cstring>

char16_t *TextBlock::newChunk(qsizetype n)
{
    // The first block takes the whole capacity, and later ones take the chunk or n + 1 if that is
    // larger (chunk 64 with n 100 gives 101); with no chunk the size is 0, so the result is null.
    const qsizetype size = !m_free && m_capacity > 0 ? m_capacity : m_chunk > 0 ? qMax(m_chunk, n + 1) : 0;
    if (size <= n)
        return nullptr;
    m_block = QString(size, Qt::Uninitialized);
    m_free = m_block.data_ptr().data();
    m_end = m_free + size;
    return m_free;
}

QString TextBlock::copy(QStringView s)
{
    if (s.isEmpty())
        return QString();
    char16_t *const from = room(s.size());
    if (!from)
        return s.toString();
    std::memcpy(from, s.utf16(), size_t(s.size()) * sizeof(char16_t));
    return take(from, from + s.size());
}

QString TextBlock::copy(QLatin1StringView s)
{
    if (s.isEmpty())
        return QString();
    char16_t *const from = room(s.size());
    if (!from)
        return QString(s);
    char16_t *to = from;
    for (const char c : s)
        *to++ = char16_t(static_cast<unsigned char>(c));
    return take(from, to);
}
