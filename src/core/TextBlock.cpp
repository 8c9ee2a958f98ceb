#include "TextBlock.h"

#include "HugePages.h"

#include <cstring>

bool TextBlock::empieza()
{
    if (m_capacidad <= 0)
        return false;
    m_bloque = QString(m_capacidad, Qt::Uninitialized);
    m_libre = m_bloque.data_ptr().data();
    m_fin = m_libre + m_capacidad;
    HugePages::aconseja(m_libre, size_t(m_capacidad) * sizeof(char16_t));
    return true;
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
