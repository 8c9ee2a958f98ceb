/*
 * Maps each file report to its text in three languages through a small table searched by message
 * kind. texto picks the language column, falling back to English for an index outside 0 to 2, and
 * returns the raw template; the caller fills its %1 to %4 markers.
 */
#include "FileMessages.h"

#include <array>

namespace FileMessages {

namespace {

using Tres = std::array<const char16_t *, 3>; // English, Spanish, Asturian

// One row per Mensaje: the key and its three translations, in column order English, Spanish,
// Asturian.
struct Fila {
    Mensaje m;
    Tres texto;
};

constexpr Fila kTabla[] = {
    {Mensaje::GuardadoFallido,
     {u"Could not save '%1' (%2) nor '%3' (%4).",
      u"No se ha podido guardar '%1' (%2) ni '%3' (%4).",
      u"Nun se pudo guardar '%1' (%2) nin '%3' (%4)."}},
    {Mensaje::AjustesNoGuardados,
     {u"Could not save the settings in '%1' (%2).",
      u"No se han podido guardar los ajustes en '%1' (%2).",
      u"Nun se pudieron guardar los axustes en '%1' (%2)."}},
    {Mensaje::AjustesApartados,
     {u"The settings file '%1' could not be read as settings. It was set aside as '%2'; the "
      u"program starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes. Se ha apartado como '%2'; el "
      u"programa empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes. Apartóse como '%2'; el programa "
      u"entama colos axustes por defeutu."}},
    {Mensaje::AjustesIlegibles,
     {u"The settings file '%1' could not be read as settings, nor set aside (%2); the program "
      u"starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes ni apartar (%2); el programa "
      u"empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes nin apartar (%2); el programa "
      u"entama colos axustes por defeutu."}},
    {Mensaje::ListaRechazada,
     {u"'%1' cannot be read as a list written by MAME; the catalogue stays as it was.",
      u"'%1' no se puede leer como una lista escrita por MAME; el catálogo se queda como estaba.",
      u"'%1' nun se pue lleer como una llista escrita por MAME; el catálogu queda como taba."}},
};

} // namespace

QString texto(Mensaje m, qint32 lang)
{
    // lang is clamped to the English column before the search, so -1 and 7 both read column 0.
    const int i = (lang >= 0 && lang <= 2) ? int(lang) : 0;
    // Linear scan over the five rows; the first row whose key matches supplies the text.
    for (const Fila &f : kTabla)
        if (f.m == m)
            return QString::fromUtf16(f.texto[size_t(i)]);
    // Every Mensaje value has a row, so this empty result is reached only by a value outside the
    // enum.
    return QString();
}

} // namespace FileMessages
