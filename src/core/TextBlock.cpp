#include "TextBlock.h"

#include "HugePages.h"

#include <cstring>

char16_t *TextBlock::otro(qsizetype n)
{
    const qsizetype tam = !m_libre && m_capacidad > 0 ? m_capacidad : m_trozo > 0 ? qMax(m_trozo, n + 1) : 0;
    if (tam <= n)
        return nullptr;
    m_bloque = QString(tam, Qt::Uninitialized);
    m_libre = m_bloque.data_ptr().data();
    m_fin = m_libre + tam;
    HugePages::aconseja(m_libre, size_t(tam) * sizeof(char16_t));
    return m_libre;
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

QString TextBlock::copia(QLatin1StringView s)
{
    if (s.isEmpty())
        return QString();
    char16_t *const desde = sitio(s.size());
    if (!desde)
        return QString(s);
    char16_t *hasta = desde;
    for (const char c : s)
        *hasta++ = char16_t(static_cast<unsigned char>(c));
    return toma(desde, hasta);
}
