#include "FileDecoder.h"

FileDecoder::FileDecoder(QByteArrayView archivo) : m_bloque(archivo.size() + 1)
{
    if (archivo.isValidUtf8()) {
        // A mark later in the file is text, as in the whole file decoded.
        m_decodificador = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                   QStringDecoder::Flag::ConvertInitialBom);
        if (archivo.startsWith("\xEF\xBB\xBF"))
            m_inicio = 3;
        return;
    }
    m_decodificador = QStringDecoder("Windows-1252", QStringDecoder::Flag::Stateless);
    if (!m_decodificador.isValid())
        m_decodificador = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
}

bool FileDecoder::esAscii(QByteArrayView pieza)
{
    unsigned char o = 0;
    for (const char c : pieza)
        o |= static_cast<unsigned char>(c);
    return o < 0x80;
}

QStringView FileDecoder::enBuffer(QByteArrayView pieza, QString &buffer)
{
    buffer.resize(m_decodificador.requiredSpace(pieza.size()));
    QChar *const inicio = buffer.data();
    QChar *const fin = m_decodificador.appendToBuffer(inicio, pieza);
    return QStringView(inicio, fin - inicio);
}

QString FileDecoder::texto(QByteArrayView pieza)
{
    if (pieza.isEmpty())
        return QString();
    const bool ascii = esAscii(pieza);
    // Room for the text; the block was made large enough, unless the
    // decoder asks for more room than it writes.
    char16_t *const desde = m_bloque.sitio(ascii ? pieza.size() : m_decodificador.requiredSpace(pieza.size()));
    if (!desde)
        return ascii ? QString::fromLatin1(pieza.data(), pieza.size()) : m_decodificador(pieza);
    char16_t *hasta = desde;
    if (ascii) {
        for (const char c : pieza)
            *hasta++ = char16_t(uchar(c));
    } else {
        hasta = reinterpret_cast<char16_t *>(m_decodificador.appendToBuffer(reinterpret_cast<QChar *>(desde), pieza));
    }
    return m_bloque.toma(desde, hasta);
}
