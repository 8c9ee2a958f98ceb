#pragma once

#include <QString>

// Texts that share one block of memory instead of an allocation each: each
// holds a reference to the block, which lives on while any of them does. A
// text changed later gets a copy of its own, as any shared QString does.
// The block is taken when the first text is made; pages never written are
// never touched.
class TextBlock
{
public:
    // Room for `capacidad` code units in one block, terminators included;
    // with `trozo`, further blocks of that size (or of one text) as each
    // fills, memory that a process reuses where one large block would be
    // fresh from the system every time.
    explicit TextBlock(qsizetype capacidad, qsizetype trozo = 0) : m_capacidad(capacidad), m_trozo(trozo) {}
    TextBlock() : TextBlock(0) {}

    // Where a text of at most n code units can be written, or null when
    // there is no room for it (the caller makes a text of its own then).
    char16_t *sitio(qsizetype n)
    {
        // The text and its terminator.
        return m_fin - m_libre > n ? m_libre : otro(n);
    }
    // The text written at sitio()'s room, from desde to hasta.
    QString toma(char16_t *desde, char16_t *hasta)
    {
        *hasta = u'\0'; // as in a text of its own
        m_libre = hasta + 1;
        QString::DataPointer &bloque = m_bloque.data_ptr();
        bloque.d_ptr()->ref();
        return QString(QString::DataPointer(bloque.d_ptr(), desde, hasta - desde));
    }
    // A text of its own piece of the block, copied from s.
    QString copia(QStringView s);
    QString copia(QLatin1StringView s);

private:
    char16_t *otro(qsizetype n);

    qsizetype m_capacidad;
    qsizetype m_trozo;
    QString m_bloque; // holds the block while the maker lives
    char16_t *m_libre = nullptr;
    char16_t *m_fin = nullptr;
};
