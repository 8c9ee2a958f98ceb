#include "ListReader.h"

namespace {

constexpr qint64 kBloque = 64 * 1024;

} // namespace

bool ListReader::abre(const QString &ruta)
{
    m_f.close();
    m_f.setFileName(ruta);
    if (!m_f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marca = m_f.peek(2);
    m_reinicio = m_conNul = false;
    if (marca == QByteArrayView("\xFF\xFE") || marca == QByteArrayView("\xFE\xFF"))
        empieza(Modo::Utf16);
    else
        empieza(Modo::Utf8);
    return true;
}

void ListReader::empieza(Modo modo)
{
    m_modo = modo;
    switch (modo) {
    case Modo::Utf8:
        m_decodificador = QStringDecoder(QStringDecoder::Utf8);
        break;
    case Modo::Cp1252:
        m_decodificador = QStringDecoder("Windows-1252");
        if (!m_decodificador.isValid())
            m_decodificador = QStringDecoder(QStringDecoder::Latin1);
        break;
    case Modo::Utf16:
        // The decoder drops the mark itself.
        m_decodificador = QStringDecoder(m_f.peek(1) == QByteArrayView("\xFF") ? QStringDecoder::Utf16LE
                                                                               : QStringDecoder::Utf16BE);
        break;
    }
    m_f.seek(0);
    m_resto.clear();
    m_arrastre.clear();
    m_trozos.clear();
    m_pos = 0;
    m_nul = -1;
    m_dadas = 0;
    m_finArchivo = false;
}

bool ListReader::reinicio()
{
    const bool r = m_reinicio;
    m_reinicio = false;
    return r;
}

bool ListReader::decodifica(QByteArrayView bytes)
{
    // Decoded after the part of a line that the last block left (UTF-16).
    QString &t = m_arrastre;
    const qsizetype antes = t.size();
    t.resize(antes + m_decodificador.requiredSpace(bytes.size()));
    QChar *fin = m_decodificador.appendToBuffer(t.data() + antes, bytes);
    t.truncate(fin - t.constData());
    qsizetype corte = t.size();
    if (m_modo == Modo::Utf16 && !m_finArchivo) {
        // A piece ends with a whole line; the rest waits for the next block.
        const qsizetype lf = QStringView(t).sliced(antes).lastIndexOf(QLatin1Char('\n'));
        corte = lf < 0 ? 0 : antes + lf + 1;
    }
    if (corte > 0) {
        QString trozo;
        if (corte == t.size()) {
            trozo = std::move(t);
            t = QString();
        } else {
            trozo = t.first(corte);
            t = t.sliced(corte);
        }
        m_nul = trozo.indexOf(QChar(0));
        m_trozos.push_back(std::move(trozo));
        m_pos = 0;
    }
    return !(m_modo == Modo::Utf8 && m_decodificador.hasError());
}

bool ListReader::leeBloque()
{
    for (;;) {
        // No more than the file holds: a short list costs no full block.
        const qint64 quedan = m_f.size() - m_f.pos();
        const QByteArray b = m_f.read(quedan > 0 ? qMin(kBloque, quedan) : kBloque);
        m_finArchivo = b.isEmpty() || m_f.atEnd();
        if (m_modo == Modo::Utf16) {
            decodifica(b);
            return true;
        }
        // Whole lines only, so that no character is split between blocks.
        const qsizetype corte = m_finArchivo ? b.size() : b.lastIndexOf('\n') + 1;
        if (corte == 0 && !m_finArchivo) {
            m_resto += b;
            continue;
        }
        bool bien;
        if (m_resto.isEmpty()) {
            bien = decodifica(QByteArrayView(b).first(corte));
        } else {
            m_resto += QByteArrayView(b).first(corte);
            bien = decodifica(m_resto);
        }
        m_resto = b.sliced(corte);
        if (!bien) {
            // Not UTF-8 after all: the whole list again, as Windows-1252.
            m_reinicio = m_dadas > 0;
            empieza(Modo::Cp1252);
        }
        return true;
    }
}

bool ListReader::siguiente(QStringView &linea)
{
    for (;;) {
        if (!m_trozos.empty()) {
            const QString &t = m_trozos.back();
            qsizetype fin = t.indexOf(QLatin1Char('\n'), m_pos);
            if (fin >= 0 || (m_finArchivo && m_pos < t.size())) {
                const qsizetype proximo = fin < 0 ? t.size() : fin + 1;
                if (fin < 0)
                    fin = t.size();
                if (m_nul >= 0 && m_nul < fin)
                    m_conNul = true;
                if (fin > m_pos && t.at(fin - 1) == QLatin1Char('\r'))
                    --fin;
                linea = QStringView(t).sliced(m_pos, fin - m_pos);
                m_pos = proximo;
                ++m_dadas;
                return true;
            }
        }
        if (m_finArchivo)
            return false;
        leeBloque();
        if (m_reinicio)
            return false;
    }
}
