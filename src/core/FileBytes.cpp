#include "FileBytes.h"

bool FileBytes::abre(const QString &ruta, QString *error)
{
    m_f.close();
    m_leidos.clear();
    m_bytes = {};
    m_f.setFileName(ruta);
    if (!m_f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = m_f.errorString();
        return false;
    }
    // Special files (a pipe, /proc) cannot be mapped and may report no size.
    const qint64 tam = m_f.size();
    if (tam > 0 && !m_f.isSequential()) {
        if (const uchar *mapa = m_f.map(0, tam)) {
            m_bytes = QByteArrayView(reinterpret_cast<const char *>(mapa), qsizetype(tam));
            return true;
        }
    }
    m_leidos = m_f.readAll();
    m_bytes = m_leidos;
    return true;
}
