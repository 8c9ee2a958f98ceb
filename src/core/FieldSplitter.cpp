/*
 * Splits text into asCampos starting at slot 1, returns the last slot written, and clean() empties
 * every slot. For example, "a,b" fills slot 1 with a and slot 2 with b, and returns 2.
 */
#include "FieldSplitter.h"

int FieldSplitter::SeparaCampos(const QString &text, QChar separator)
{
    QString pending;
    int j = 1;
    for (QChar c : text) {
        if (c == separator) {
            asCampos[static_cast<size_t>(j)] = pending;
            ++j;
            // After the 99th separator j is 100, and the loop stops with pending still holding
            // field 99.
            if (j >= kSlots)
                break;
            pending.clear();
        } else {
            pending += c;
        }
    }
    asCampos[static_cast<size_t>(j)] = pending;
    return j;
}

void FieldSplitter::clean()
{
    for (QString &s : asCampos)
        s.clear();
}
