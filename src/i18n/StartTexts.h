#pragma once

#include <QString>
#include <QtGlobal>

// What the program says before its window opens: the command line's help
// and errors, and the refusal of a second copy, in the interface languages
// (0 English, 1 Spanish, 2 Asturian). Any other language reads English: a
// message that ends the program must never be empty.
namespace StartTexts {

struct Textos {
    const char16_t *uso;            // the help's first line
    const char16_t *descripcion;
    const char16_t *argDirectorio;  // DIR
    const char16_t *optUsuario;     // --user-dir; %1 is the directory
    const char16_t *optAyuda;
    const char16_t *optVersion;
    const char16_t *noExiste;       // %1 the directory
    const char16_t *noEsDirectorio; // %1 the path
    const char16_t *noSeEntra;      // %1 the directory, %2 the reason
    const char16_t *noSeCrea;       // %1 the directory, %2 the reason
    const char16_t *noSeEscribe;    // %1 the file, %2 the reason
    const char16_t *unSoloDirectorio;
    const char16_t *pruebaAyuda;
    const char16_t *yaEnMarcha;
    const char16_t *sinBloqueo;     // %1 the lock file
};

const Textos &textos(qint32 lang);

} // namespace StartTexts
