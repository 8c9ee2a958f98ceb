/*
 * Walks a file line by line as byte views over its mapped or read bytes. next() moves m_pos by
 * lineAt(), or by carriage returns in a file that has them only. text() decodes a line into the
 * reused m_text through a FileDecoder built over the same bytes. open() must come first, because
 * it creates the decoder that rewind(), text() and decoder() use.
 */
#include "FileLines.h"

#include <cstring>

bool FileLines::open(const QString &path, QString *error)
{
    m_f.close();
    m_readCount.clear();
    m_bytes = QByteArrayView();
    m_pos = 0;
    m_crOnly = false;
    // Built over the empty bytes so that a decoder exists even when the open below fails.
    m_decoder.emplace(m_bytes);
    m_f.setFileName(path);
    if (!m_f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = m_f.errorString();
        return false;
    }
    const qint64 size = m_f.size();
    // An empty file is not mapped; it is read instead, as is any file that cannot be mapped.
    if (const uchar *p = size > 0 ? m_f.map(0, size) : nullptr) {
        m_bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(size));
    } else {
        m_readCount = m_f.readAll();
        m_bytes = m_readCount;
    }
    m_decoder.emplace(m_bytes);
    // Starts past a UTF-8 byte-order mark, where the decoder's start() is 3.
    m_pos = m_decoder->start();
    // A file without a single line feed whose lines end in carriage returns
    // (an old Mac editor's) is read line by line, not as one line.
    m_crOnly = !m_bytes.contains('\n') && m_bytes.contains('\r');
    return true;
}

bool FileLines::next(QByteArrayView &line)
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return false;
    if (m_crOnly) {
        const qsizetype cr = m_bytes.indexOf('\r', m_pos);
        const qsizetype end = cr < 0 ? n : cr;
        line = m_bytes.sliced(m_pos, end - m_pos);
        m_pos = cr < 0 ? n : cr + 1;
        return true;
    }
    const Span t = lineAt(m_bytes, m_pos);
    line = m_bytes.sliced(m_pos, t.end - m_pos);
    m_pos = t.nextSpan;
    return true;
}

FileLines::Span FileLines::lineAt(QByteArrayView bytes, qsizetype pos)
{
    const qsizetype n = bytes.size();
    const char *d = bytes.data();
    // For "ab\r\ncd" at pos 0, the LF is at 3, nextSpan is 4, and end drops to 2 once the CR is
    // removed. A last line with no LF ends at n.
    const auto *lf = static_cast<const char *>(std::memchr(d + pos, '\n', size_t(n - pos)));
    qsizetype end = lf ? lf - d : n;
    const qsizetype nextSpan = lf ? end + 1 : n;
    // The end > pos test keeps an empty line from looking at the byte before pos.
    if (end > pos && d[end - 1] == '\r')
        --end;
    return {end, nextSpan};
}

void FileLines::rewind()
{
    m_pos = m_decoder->start();
}

QStringView FileLines::text(QByteArrayView line)
{
    return m_decoder->inBuffer(line, m_text);
}
