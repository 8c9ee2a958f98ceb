#include "InfoLine.h"

bool InfoLine::PonInfo(const QString &texto)
{
    if (texto == m_ultimo)
        return false;
    m_ultimo = texto;
    return true;
}
