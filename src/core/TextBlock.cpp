#include "TextBlock.h"

#include "HugePages.h"

#include <cstring>

char16_t *TextBlock::sitio(qsizetype n)
{
    if (!m_libre) {
        if (m_capacidad <= 0)
            return nullptr;
        m_bloque = QString(m_capacidad, Qt::Uninitialized);
        m_libre = m_bloque.data_ptr().data();
        m_fin = m_libre + m_capacidad;
        HugePages::aconseja(m_libre, size_t(m_capacidad) * sizeof(char16_t));
    }
    // The text and its terminator.
    return m_fin - m_libre > n ? m_libre : nullptr;
}

QString TextBlock::toma(char16_t *desde, char16_t *hasta)
{
    *hasta = u'\0'; // as in a text of its own
    m_libre = hasta + 1;
    QString::DataPointer &bloque = m_bloque.data_ptr();
    bloque.d_ptr()->ref();
    return QString(QString::DataPointer(bloque.d_ptr(), desde, hasta - desde));
}

QString TextBlock::copia(QStringView s)
{
    if (s.isEmpty())
        return QString();
    char16_t *const desde = sitio(s.size());
    if (!desde)
        return s.toString();
    std::memcpy(desde, s.utf16(), size_t(s.size()) * sizeof(char16_t));
    return toma(desde, desde + s.size());
}
