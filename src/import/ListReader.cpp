#include "ListReader.h"

#include "FileLines.h"

namespace {

constexpr qsizetype kBlockSize = 64 * 1024;
constexpr qint64 kMapping = 1024 * 1024;
// Code units per block of the texts kept: 64 KiB, taken from the heap.
constexpr qsizetype kTextChunk = 32 * 1024;

} // namespace

bool ListReader::open(const QString &path)
{
    m_f.close();
    m_readCount.clear();
    m_bytes = QByteArrayView();
    m_utf16.clear();
    m_f.setFileName(path);
    if (!m_f.open(QIODevice::ReadOnly))
        return false;
    // A list of megabytes (a current MAME's) is mapped: its pages come from
    // the system's cache without a copy. A shorter one is read into memory
    // that the process has already used, which costs less than the mapping.
    const qint64 size = m_f.size();
    if (const uchar *p = size >= kMapping ? m_f.map(0, size) : nullptr) {
        m_bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(size));
    } else {
        m_readCount = m_f.readAll();
        m_bytes = m_readCount;
    }
    m_restart = m_hasNul = false;
    if (m_bytes.startsWith("\xFF\xFE") || m_bytes.startsWith("\xFE\xFF"))
        beginReading(Encoding::Utf16);
    else
        beginReading(Encoding::Utf8);
    return true;
}

void ListReader::beginReading(Encoding modo)
{
    m_mode = modo;
    m_pos = 0;
    m_checked = 0;
    m_read = 0;
    m_given = 0;
    m_texts = TextBlock(0, kTextChunk);
    m_others.clear();
    switch (modo) {
    case Encoding::Utf8:
        // Lines are decoded one by one: only the list's own mark is left out.
        m_decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                  QStringDecoder::Flag::ConvertInitialBom);
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        break;
    case Encoding::Cp1252:
        m_decoder = QStringDecoder("Windows-1252", QStringDecoder::Flag::Stateless);
        if (!m_decoder.isValid())
            m_decoder = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
        break;
    case Encoding::Utf16: {
        // The decoder drops the mark itself.
        QStringDecoder d(m_bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        m_utf16 = d(m_bytes);
        break;
    }
    }
}

bool ListReader::restart()
{
    const bool r = m_restart;
    m_restart = false;
    return r;
}

bool ListReader::checkUpTo(qsizetype end)
{
    // Block by block, each up to its last line end (the whole rest at the
    // end of the file), as a list read a block at a time is decoded.
    const qsizetype n = m_bytes.size();
    while (m_checked < end) {
        qsizetype cutPoint = m_checked;
        while (cutPoint == m_checked) {
            m_read = qMin(m_read + kBlockSize, n);
            cutPoint = m_read == n ? n
                                 : m_checked + 1
                        + m_bytes.sliced(m_checked, m_read - m_checked).lastIndexOf('\n');
        }
        if (!m_bytes.sliced(m_checked, cutPoint - m_checked).isValidUtf8())
            return false;
        m_checked = cutPoint;
    }
    return true;
}

ListReader::Piece ListReader::keep(QStringView piece)
{
    if (m_lineBytes.data() && !m_line.isEmpty()) {
        const qsizetype from = piece.utf16() - reinterpret_cast<const char16_t *>(m_line.constData());
        if (from >= 0 && from + piece.size() <= m_lineBytes.size())
            return {m_lineBytes.data() + from, qint32(piece.size()), -1};
    }
    m_others.push_back(m_texts.copy(piece));
    return {nullptr, 0, qint32(m_others.size() - 1)};
}

void ListReader::copyInto(QString &s, const Piece &p) const
{
    if (p.text >= 0) {
        s = m_others[size_t(p.text)];
        return;
    }
    s.resize(p.longName);
    QChar *d = s.data();
    for (qint32 k = 0; k < p.longName; ++k)
        *d++ = QLatin1Char(p.isAsciiText[k]);
}

bool ListReader::next(QStringView &line)
{
    m_lineBytes = QByteArrayView();
    if (m_mode == Encoding::Utf16) {
        const qsizetype n = m_utf16.size();
        if (m_pos >= n)
            return false;
        qsizetype end = m_utf16.indexOf(QLatin1Char('\n'), m_pos);
        const qsizetype nextSpan = end < 0 ? n : end + 1;
        if (end < 0)
            end = n;
        if (end > m_pos && m_utf16.at(end - 1) == QLatin1Char('\r'))
            --end;
        line = QStringView(m_utf16).sliced(m_pos, end - m_pos);
        if (line.contains(QChar(0)))
            m_hasNul = true;
        m_pos = nextSpan;
        ++m_given;
        return true;
    }
    for (;;) {
        const qsizetype n = m_bytes.size();
        if (m_pos >= n)
            return false;
        const auto [end, nextSpan] = FileLines::lineAt(m_bytes, m_pos);
        if (m_mode == Encoding::Utf8 && nextSpan > m_checked && !checkUpTo(nextSpan)) {
            // Not UTF-8 after all: the whole list again, as Windows-1252.
            m_restart = m_given > 0;
            beginReading(Encoding::Cp1252);
            if (m_restart)
                return false;
            continue;
        }
        const QByteArrayView bytes = m_bytes.sliced(m_pos, end - m_pos);
        if (bytes.contains('\0'))
            m_hasNul = true;
        m_pos = nextSpan;
        ++m_given;
        // Plain ASCII, nearly every line, reads the same in both encodings.
        m_line.resize(qMax(bytes.size(), m_decoder.requiredSpace(bytes.size())));
        char16_t *const start = reinterpret_cast<char16_t *>(m_line.data());
        uchar all = 0;
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            all |= uchar(bytes[k]);
            start[k] = char16_t(uchar(bytes[k]));
        }
        if (all < 0x80) {
            m_lineBytes = bytes;
            line = QStringView(start, bytes.size());
            return true;
        }
        m_lineBytes = QByteArrayView();
        QChar *const widthPx = m_line.data();
        line = QStringView(widthPx, m_decoder.appendToBuffer(widthPx, bytes) - widthPx);
        return true;
    }
}
