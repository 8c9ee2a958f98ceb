#include "FileDecoder.h"

FileDecoder::FileDecoder(QByteArrayView file) : m_block(file.size() + 1)
{
    if (file.isValidUtf8()) {
        // A mark later in the file is text, as in the whole file decoded.
        m_decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                   QStringDecoder::Flag::ConvertInitialBom);
        if (file.startsWith("\xEF\xBB\xBF"))
            m_start = 3;
        return;
    }
    m_decoder = QStringDecoder("Windows-1252", QStringDecoder::Flag::Stateless);
    if (!m_decoder.isValid())
        m_decoder = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
}

bool FileDecoder::isAscii(QByteArrayView piece)
{
    unsigned char o = 0;
    for (const char c : piece)
        o |= static_cast<unsigned char>(c);
    return o < 0x80;
}

QStringView FileDecoder::inBuffer(QByteArrayView piece, QString &buffer)
{
    buffer.resize(m_decoder.requiredSpace(piece.size()));
    QChar *const start = buffer.data();
    QChar *const end = m_decoder.appendToBuffer(start, piece);
    return QStringView(start, end - start);
}

QString FileDecoder::text(QByteArrayView piece)
{
    if (piece.isEmpty())
        return QString();
    const bool isAsciiText = isAscii(piece);
    // Room for the text; the block was made large enough, unless the
    // decoder asks for more room than it writes.
    char16_t *const from = m_block.room(isAsciiText ? piece.size() : m_decoder.requiredSpace(piece.size()));
    if (!from)
        return isAsciiText ? QString::fromLatin1(piece.data(), piece.size()) : m_decoder(piece);
    char16_t *to = from;
    if (isAsciiText) {
        for (const char c : piece)
            *to++ = char16_t(uchar(c));
    } else {
        to = reinterpret_cast<char16_t *>(m_decoder.appendToBuffer(reinterpret_cast<QChar *>(from), piece));
    }
    return m_block.take(from, to);
}
