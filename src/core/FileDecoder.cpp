#include "FileDecoder.h"

FileDecoder::FileDecoder(QByteArrayView archivo)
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

QString FileDecoder::texto(QByteArrayView pieza)
{
    if (pieza.isEmpty())
        return QString();
    if (esAscii(pieza))
        return QString::fromLatin1(pieza.data(), pieza.size());
    return m_decodificador(pieza);
}
