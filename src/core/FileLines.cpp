#include "FileLines.h"

#include <cstring>

bool FileLines::abre(const QString &ruta, QString *error)
{
    m_f.close();
    m_leidos.clear();
    m_bytes = QByteArrayView();
    m_pos = 0;
    m_soloCr = false;
    m_decodificador.emplace(m_bytes);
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
    m_decodificador.emplace(m_bytes);
    m_pos = m_decodificador->inicio();
    // A file without a single line feed whose lines end in carriage returns
    // (an old Mac editor's) is read line by line, not as one line.
    m_soloCr = !m_bytes.contains('\n') && m_bytes.contains('\r');
    return true;
}

bool FileLines::siguiente(QByteArrayView &linea)
{
    const qsizetype n = m_bytes.size();
    if (m_pos >= n)
        return false;
    if (m_soloCr) {
        const qsizetype cr = m_bytes.indexOf('\r', m_pos);
        const qsizetype fin = cr < 0 ? n : cr;
        linea = m_bytes.sliced(m_pos, fin - m_pos);
        m_pos = cr < 0 ? n : cr + 1;
        return true;
    }
    const Tramo t = lineaEn(m_bytes, m_pos);
    linea = m_bytes.sliced(m_pos, t.fin - m_pos);
    m_pos = t.proximo;
    return true;
}

FileLines::Tramo FileLines::lineaEn(QByteArrayView bytes, qsizetype pos)
{
    const qsizetype n = bytes.size();
    const char *d = bytes.data();
    const auto *lf = static_cast<const char *>(std::memchr(d + pos, '\n', size_t(n - pos)));
    qsizetype fin = lf ? lf - d : n;
    const qsizetype proximo = lf ? fin + 1 : n;
    if (fin > pos && d[fin - 1] == '\r')
        --fin;
    return {fin, proximo};
}

void FileLines::rebobina()
{
    m_pos = m_decodificador->inicio();
}

QStringView FileLines::texto(QByteArrayView linea)
{
    return m_decodificador->enBuffer(linea, m_texto);
}
