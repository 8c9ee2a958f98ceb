#include "FileDecoder.h"

#include "HugePages.h"

FileDecoder::FileDecoder(QByteArrayView archivo) : m_tamano(archivo.size())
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
    if (!m_libre) {
        // Every byte of the file and a terminator per piece at most: one
        // code unit each. Pages never written are never taken.
        m_bloque = QString(m_tamano + 1, Qt::Uninitialized);
        m_libre = m_bloque.data_ptr().data();
        m_fin = m_libre + m_tamano + 1;
        HugePages::aconseja(m_libre, size_t(m_tamano + 1) * sizeof(char16_t));
    }
    // Room for the text and its terminator; the block was made large enough,
    // unless the decoder asks for more room than it writes.
    if (m_fin - m_libre <= (ascii ? pieza.size() : m_decodificador.requiredSpace(pieza.size())))
        return ascii ? QString::fromLatin1(pieza.data(), pieza.size()) : m_decodificador(pieza);
    char16_t *const desde = m_libre;
    char16_t *hasta = desde;
    if (ascii) {
        for (const char c : pieza)
            *hasta++ = char16_t(uchar(c));
    } else {
        hasta = reinterpret_cast<char16_t *>(m_decodificador.appendToBuffer(reinterpret_cast<QChar *>(desde), pieza));
    }
    *hasta = u'\0'; // as in a text of its own
    m_libre = hasta + 1;
    QString::DataPointer &bloque = m_bloque.data_ptr();
    bloque.d_ptr()->ref();
    return QString(QString::DataPointer(bloque.d_ptr(), desde, hasta - desde));
}
