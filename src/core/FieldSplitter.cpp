#include "FieldSplitter.h"

int FieldSplitter::SeparaCampos(const QString &text, QChar separator)
{
    QString acum;
    int j = 1;
    for (QChar c : text) {
        if (c == separator) {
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

void FieldSplitter::clean()
{
    for (QString &s : asCampos)
        s.clear();
}
