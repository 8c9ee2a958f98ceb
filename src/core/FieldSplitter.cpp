#include "FieldSplitter.h"

int FieldSplitter::SeparaCampos(const QString &texto, QChar separador)
{
    QString acum;
    int j = 1;
    for (QChar c : texto) {
        if (c == separador) {
            asCampos[static_cast<size_t>(j)] = acum;
            ++j;
            if (j >= kSlots)
                break;
            acum.clear();
        } else {
            acum += c;
        }
    }
    asCampos[static_cast<size_t>(j)] = acum;
    return j;
}

void FieldSplitter::limpia()
{
    for (QString &s : asCampos)
        s.clear();
}
