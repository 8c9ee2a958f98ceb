#pragma once

#include <QString>

// Texts that share one block of memory instead of an allocation each: each
// holds a reference to the block, which lives on while any of them does. A
// text changed later gets a copy of its own, as any shared QString does.
// The block is taken when the first text is made; pages never written are
// never touched.
class TextBlock
{
public:
    // Room for `capacity` code units in one block, terminators included;
    // with `chunk`, further blocks of that size (or of one text) as each
    // fills, memory that a process reuses where one large block would be
    // fresh from the system every time.
    explicit TextBlock(qsizetype capacity, qsizetype chunk = 0) : m_capacity(capacity), m_chunk(chunk) {}
    TextBlock() : TextBlock(0) {}

    // Where a text of at most n code units can be written, or null when
    // there is no room for it (the caller makes a text of its own then).
    char16_t *room(qsizetype n)
    {
        // The text and its terminator.
        return m_end - m_free > n ? m_free : newChunk(n);
    }
    // The text written at room()'s room, from from to to.
    QString take(char16_t *from, char16_t *to)
    {
        *to = u'\0'; // as in a text of its own
        m_free = to + 1;
        QString::DataPointer &block = m_block.data_ptr();
        block.d_ptr()->ref();
        return QString(QString::DataPointer(block.d_ptr(), from, to - from));
    }
    // A text of its own piece of the block, copied from s.
    QString copy(QStringView s);
    QString copy(QLatin1StringView s);

private:
    char16_t *newChunk(qsizetype n);

    qsizetype m_capacity;
    qsizetype m_chunk;
    QString m_block; // holds the block while the maker lives
    char16_t *m_free = nullptr;
    char16_t *m_end = nullptr;
};
