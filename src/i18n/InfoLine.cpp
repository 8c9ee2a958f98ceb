/*
 * Decides whether the count line needs rewriting, remembering each new text.
 */
#include "InfoLine.h"

bool InfoLine::PonInfo(const QString &text)
{
    if (text == m_last)
        return false;
    m_last = text;
    return true;
}
