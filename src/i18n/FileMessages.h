#pragma once

#include <QString>
#include <QtGlobal>

// Reports about the files the program reads and writes, in the interface
// languages (0 English, 1 Spanish, 2 Asturian). A language outside 0 to 2
// gets the English text, so that a report is never blank.
namespace FileMessages {

enum class Mensaje {
    GuardadoFallido,    // %1 file, %2 reason, %3 fallback place, %4 its reason
    AjustesNoGuardados, // %1 settings file, %2 reason
    AjustesApartados,   // %1 settings file, %2 the copy set aside
    AjustesIlegibles,   // %1 settings file, %2 why it could not be set aside
    ListaRechazada,     // %1 list file
};

QString texto(Mensaje m, qint32 lang);

} // namespace FileMessages
