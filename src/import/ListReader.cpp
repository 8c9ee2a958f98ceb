#include "ListReader.h"

#include "FileLines.h"

namespace {

constexpr qsizetype kBloque = 64 * 1024;
constexpr qint64 kMapeo = 1024 * 1024;
// Code units per block of the texts kept: 64 KiB, taken from the heap.
constexpr qsizetype kTrozoTextos = 32 * 1024;

} // namespace

bool ListReader::abre(const QString &ruta)
{
    m_f.close();
    m_leidos.clear();
    m_bytes = QByteArrayView();
    m_utf16.clear();
    m_f.setFileName(ruta);
    if (!m_f.open(QIODevice::ReadOnly))
        return false;
    // A list of megabytes (a current MAME's) is mapped: its pages come from
    // the system's cache without a copy. A shorter one is read into memory
    // that the process has already used, which costs less than the mapping.
    const qint64 tam = m_f.size();
    if (const uchar *p = tam >= kMapeo ? m_f.map(0, tam) : nullptr) {
        m_bytes = QByteArrayView(reinterpret_cast<const char *>(p), qsizetype(tam));
    } else {
        m_leidos = m_f.readAll();
        m_bytes = m_leidos;
    }
    m_reinicio = m_conNul = false;
    if (m_bytes.startsWith("\xFF\xFE") || m_bytes.startsWith("\xFE\xFF"))
        empieza(Modo::Utf16);
    else
        empieza(Modo::Utf8);
    return true;
}

void ListReader::empieza(Modo modo)
{
    m_modo = modo;
    m_pos = 0;
    m_comprobado = 0;
    m_leido = 0;
    m_dadas = 0;
    m_textos = TextBlock(0, kTrozoTextos);
    m_otros.clear();
    switch (modo) {
    case Modo::Utf8:
        // Lines are decoded one by one: only the list's own mark is left out.
        m_decodificador = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                                  QStringDecoder::Flag::ConvertInitialBom);
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        break;
    case Modo::Cp1252:
        m_decodificador = QStringDecoder("Windows-1252", QStringDecoder::Flag::Stateless);
        if (!m_decodificador.isValid())
            m_decodificador = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
        break;
    case Modo::Utf16: {
        // The decoder drops the mark itself.
        QStringDecoder d(m_bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        m_utf16 = d(m_bytes);
        break;
    }
    }
}

bool ListReader::reinicio()
{
    const bool r = m_reinicio;
    m_reinicio = false;
    return r;
}

bool ListReader::compruebaHasta(qsizetype fin)
{
    // Block by block, each up to its last line end (the whole rest at the
    // end of the file), as a list read a block at a time is decoded.
    const qsizetype n = m_bytes.size();
    while (m_comprobado < fin) {
        qsizetype corte = m_comprobado;
        while (corte == m_comprobado) {
            m_leido = qMin(m_leido + kBloque, n);
            corte = m_leido == n ? n
                                 : m_comprobado + 1
                        + m_bytes.sliced(m_comprobado, m_leido - m_comprobado).lastIndexOf('\n');
        }
        if (!m_bytes.sliced(m_comprobado, corte - m_comprobado).isValidUtf8())
            return false;
        m_comprobado = corte;
    }
    return true;
}

ListReader::Pieza ListReader::guarda(QStringView pieza)
{
    if (m_bytesLinea.data() && !m_linea.isEmpty()) {
        const qsizetype desde = pieza.utf16() - reinterpret_cast<const char16_t *>(m_linea.constData());
        if (desde >= 0 && desde + pieza.size() <= m_bytesLinea.size())
            return {m_bytesLinea.data() + desde, qint32(pieza.size()), -1};
    }
    m_otros.push_back(m_textos.copia(pieza));
    return {nullptr, 0, qint32(m_otros.size() - 1)};
}

void ListReader::ponEn(QString &s, const Pieza &p) const
{
    if (p.texto >= 0) {
        s = m_otros[size_t(p.texto)];
        return;
    }
    s.resize(p.largo);
    QChar *d = s.data();
    for (qint32 k = 0; k < p.largo; ++k)
        *d++ = QLatin1Char(p.ascii[k]);
}

bool ListReader::siguiente(QStringView &linea)
{
    m_bytesLinea = QByteArrayView();
    if (m_modo == Modo::Utf16) {
        const qsizetype n = m_utf16.size();
        if (m_pos >= n)
            return false;
        qsizetype fin = m_utf16.indexOf(QLatin1Char('\n'), m_pos);
        const qsizetype proximo = fin < 0 ? n : fin + 1;
        if (fin < 0)
            fin = n;
        if (fin > m_pos && m_utf16.at(fin - 1) == QLatin1Char('\r'))
            --fin;
        linea = QStringView(m_utf16).sliced(m_pos, fin - m_pos);
        if (linea.contains(QChar(0)))
            m_conNul = true;
        m_pos = proximo;
        ++m_dadas;
        return true;
    }
    for (;;) {
        const qsizetype n = m_bytes.size();
        if (m_pos >= n)
            return false;
        const auto [fin, proximo] = FileLines::lineaEn(m_bytes, m_pos);
        if (m_modo == Modo::Utf8 && proximo > m_comprobado && !compruebaHasta(proximo)) {
            // Not UTF-8 after all: the whole list again, as Windows-1252.
            m_reinicio = m_dadas > 0;
            empieza(Modo::Cp1252);
            if (m_reinicio)
                return false;
            continue;
        }
        const QByteArrayView bytes = m_bytes.sliced(m_pos, fin - m_pos);
        if (bytes.contains('\0'))
            m_conNul = true;
        m_pos = proximo;
        ++m_dadas;
        // Plain ASCII, nearly every line, reads the same in both encodings.
        m_linea.resize(qMax(bytes.size(), m_decodificador.requiredSpace(bytes.size())));
        char16_t *const inicio = reinterpret_cast<char16_t *>(m_linea.data());
        uchar todos = 0;
        for (qsizetype k = 0; k < bytes.size(); ++k) {
            todos |= uchar(bytes[k]);
            inicio[k] = char16_t(uchar(bytes[k]));
        }
        if (todos < 0x80) {
            m_bytesLinea = bytes;
            linea = QStringView(inicio, bytes.size());
            return true;
        }
        m_bytesLinea = QByteArrayView();
        QChar *const ancho = m_linea.data();
        linea = QStringView(ancho, m_decodificador.appendToBuffer(ancho, bytes) - ancho);
        return true;
    }
}
