#include "FileLines.h"

#include <cstring>

bool FileLines::abre(const QString &ruta, QString *error)
{
    m_f.close();
    m_leidos.clear();
    m_bytes = QByteArrayView();
    m_pos = 0;
    m_f.setFileName(ruta);
    if (!m_f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = m_f.errorString();
        return false;
    }
    const qint64 tam = m_f.size();
    if (const uchar *p = tam > 0 ? m_f.map(0, tam) : nullptr) {
        m_bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(tam));
    } else {
        m_leidos = m_f.readAll();
        m_bytes = m_leidos;
    }
    // Valid UTF-8 as a whole, or else Windows-1252 as a whole (TextFiles::decodifica).
    if (m_bytes.isValidUtf8()) {
        // A mark at the start of the file is dropped; anywhere else it is a character.
        m_decodificador = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                   QStringDecoder::Flag::ConvertInitialBom);
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    } else {
        m_decodificador = QStringDecoder("Windows-1252");
        if (!m_decodificador.isValid())
            m_decodificador = QStringDecoder(QStringDecoder::Latin1);
    }
    return true;
}

bool FileLines::siguiente(QByteArrayView &linea)
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return false;
    const char *d = m_bytes.data();
    const auto *lf = static_cast<const char *>(std::memchr(d + m_pos, '\n', size_t(n - m_pos)));
    qsizetype fin = lf ? lf - d : n;
    const qsizetype proximo = lf ? fin + 1 : n;
    if (fin > m_pos && d[fin - 1] == '\r')
        --fin;
    linea = m_bytes.sliced(m_pos, fin - m_pos);
    m_pos = proximo;
    return true;
}

QStringView FileLines::texto(QByteArrayView linea)
{
    m_texto.resize(m_decodificador.requiredSpace(linea.size()));
    QChar *const inicio = m_texto.data();
    QChar *const fin = m_decodificador.appendToBuffer(inicio, linea);
    return QStringView(inicio, fin - inicio);
}
