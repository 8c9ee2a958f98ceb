/*
 * Maps a game's iExiste value to a Presence and gives that presence's tooltip. The tooltip comes
 * from a table whose rows follow Presence and whose columns follow the language.
 */
#include "ListPresenceTexts.h"

#include <array>

namespace ListPresenceTexts {

namespace {
// By Presence, then by language.
constexpr std::array<std::array<const char16_t *, 3>, 3> kTexts{{
    {u"Missing: its ROM files were not found", u"No existe: no se han encontrado sus archivos de ROM",
     u"Nun esiste: nun s'alcontraron los sos ficheros de ROM"},
    {u"Present: its ROM files were found", u"Presente: se han encontrado sus archivos de ROM",
     u"Presente: alcontráronse los sos ficheros de ROM"},
    {u"Present in the alternative ZIP directory", u"Presente en el directorio alternativo de ZIP",
     u"Presente nel direutoriu alternativu de ZIP"},
}};
} // namespace

Presence of(qint16 iExiste)
{
    // Only the values 1 and 2 are singled out; every other value ends up as Missing.
    return iExiste == 1 ? Presence::Present : iExiste == 2 ? Presence::AltDir : Presence::Missing;
}

QString tooltip(qint32 lang, Presence p)
{
    const qint32 l = lang >= 0 && lang <= 2 ? lang : 0;
    // The table's rows follow the enumerator order Missing, Present, AltDir, so the cast picks the
    // row; reordering either the enum or the rows mismatches the tooltips.
    return QString::fromUtf16(kTexts[size_t(p)][size_t(l)]);
}

} // namespace ListPresenceTexts
