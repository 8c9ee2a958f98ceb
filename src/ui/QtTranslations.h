#pragma once

#include <QtGlobal>

// Qt's own texts (standard buttons, context menus) in the interface
// language: Qt's Spanish translation for Spanish. Qt has no Asturian one, so
// Asturian and English keep Qt's English; the program's message boxes name
// their buttons themselves (QtMessenger) and do not depend on the package.
class QtTranslations
{
public:
    // Installs the translation for lang, replacing the one of the previous
    // language; false when lang has one and it could not be loaded.
    static bool apply(qint32 lang);
};
