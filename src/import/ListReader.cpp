#include "ListReader.h"

namespace {

constexpr qint64 kBloque = 64 * 1024;

QString comoCp1252(QByteArrayView bytes)
{
    QStringDecoder cp1252("Windows-1252");
    return cp1252.isValid() ? QString(cp1252(bytes)) : QString::fromLatin1(bytes);
}

} // namespace

bool ListReader::abre(const QString &ruta)
{
    m_f.close();
    m_f.setFileName(ruta);
    if (!m_f.open(QIODevice::ReadOnly))
        return false;
    m_crudo.clear();
    m_hecho = 0;
    m_texto.clear();
    m_pos = 0;
    m_dadas = 0;
    m_finArchivo = m_reinicio = m_conNul = false;
    const QByteArray marca = m_f.peek(2);
    if (marca == QByteArrayView("\xFF\xFE") || marca == QByteArrayView("\xFE\xFF")) {
        m_modo = Modo::Utf16;
        // The decoder drops the mark itself.
        m_decodificador = QStringDecoder(marca.at(0) == '\xFF' ? QStringDecoder::Utf16LE
                                                                : QStringDecoder::Utf16BE);
    } else {
        m_modo = Modo::Utf8;
        m_decodificador = QStringDecoder(QStringDecoder::Utf8);
    }
    return true;
}

bool ListReader::reinicio()
{
    const bool r = m_reinicio;
    m_reinicio = false;
    return r;
}

bool ListReader::leeBloque()
{
    QString nuevo;
    if (m_modo == Modo::Utf16) {
        const QByteArray b = m_f.read(kBloque);
        m_finArchivo = b.isEmpty() || m_f.atEnd();
        nuevo = m_decodificador(b);
    } else {
        // Whole lines only, so that no character is split between blocks.
        qsizetype hasta = m_hecho;
        while (hasta <= m_hecho && !m_finArchivo) {
            const QByteArray b = m_f.read(kBloque);
            m_finArchivo = b.isEmpty() || m_f.atEnd();
            const qsizetype desde = m_crudo.size();
            m_crudo += b;
            const qsizetype lf = QByteArrayView(m_crudo).sliced(desde).lastIndexOf('\n');
            if (m_finArchivo)
                hasta = m_crudo.size();
            else if (lf >= 0)
                hasta = desde + lf + 1;
        }
        if (hasta <= m_hecho)
            return false;
        const QByteArrayView trozo(m_crudo.constData() + m_hecho, hasta - m_hecho);
        if (m_modo == Modo::Utf8) {
            nuevo = m_decodificador(trozo);
            if (m_decodificador.hasError()) {
                // Not UTF-8 after all: the whole list is Windows-1252.
                m_modo = Modo::Cp1252;
                m_texto = comoCp1252(QByteArrayView(m_crudo.constData(), hasta));
                m_pos = 0;
                m_hecho = hasta;
                m_reinicio = m_dadas > 0;
                m_dadas = 0;
                return true;
            }
        } else {
            nuevo = comoCp1252(trozo);
        }
        m_hecho = hasta;
    }
    m_texto = m_pos < m_texto.size() ? m_texto.sliced(m_pos) + nuevo : nuevo;
    m_pos = 0;
    return true;
}

bool ListReader::siguiente(QStringView &linea)
{
    for (;;) {
        qsizetype fin = m_texto.indexOf(QLatin1Char('\n'), m_pos);
        if (fin >= 0 || (m_finArchivo && m_pos < m_texto.size())) {
            const qsizetype proximo = fin < 0 ? m_texto.size() : fin + 1;
            if (fin < 0)
                fin = m_texto.size();
            if (fin > m_pos && m_texto.at(fin - 1) == QLatin1Char('\r'))
                --fin;
            linea = QStringView(m_texto).sliced(m_pos, fin - m_pos);
            m_pos = proximo;
            ++m_dadas;
            if (linea.contains(QChar(0)))
                m_conNul = true;
            return true;
        }
        if (m_finArchivo || !leeBloque())
            return false;
        if (m_reinicio)
            return false;
    }
}
