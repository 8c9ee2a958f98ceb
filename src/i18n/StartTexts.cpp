/*
 * Keeps the start-up texts as a constexpr table of three Texts structs, English, Spanish and
 * Asturian, and hands out one by language. The initializers are positional: each row's strings
 * follow the field order of Texts. A new field therefore needs a string at the same place in all
 * three rows, or the texts after it shift into the wrong fields. texts() cannot fail, because a
 * language outside 0 to 2 reads the English row.
 */
#include "StartTexts.h"

#include <array>

namespace StartTexts {

namespace {

// Placeholders must match what StartMessages fills. doesNotExist, notADirectory, noLock and
// optUser take one argument each, while cannotEnter, cannotCreate and cannotWrite take the path
// and the reason. A row that lacked %2 would drop the reason, since arg() has no place for it.
constexpr std::array<Texts, 3> kTexts{{
    {u"Usage: tarvel [options] [DIR]",
     u"A front end for the MAME arcade emulator.",
     u"Start directory (by default the working directory).",
     u"Start in %1, made on first use (as the menu entry does).",
     u"Show this help.",
     u"Show the version.",
     u"The directory %1 does not exist.",
     u"%1 is not a directory.",
     u"The directory %1 cannot be entered: %2",
     u"The directory %1 cannot be made: %2",
     u"The file %1 cannot be written: %2",
     u"Only one start directory can be given.",
     u"Try 'tarvel --help'.",
     u"Tarvel is already running in this directory",
     u"The lock file %1 cannot be made; Tarvel starts without it.",
     u"Print the short names of the games that the search words find (no window); exit 0 found, 1 none, 2 bad word.",
     u"With --find: every group and view mode.",
     u"Check the ROM sets of the machines named (all by default) as `mame -verifyroms` does, in its words and with its exit code (no window).",
     u"With --audit: the ROM folders, separated by ';' (by default those MAME is given to play)."},
    {u"Uso: tarvel [opciones] [DIRECTORIO]",
     u"Interfaz para el emulador de máquinas recreativas MAME.",
     u"Directorio de inicio (por defecto, el directorio de trabajo).",
     u"Empezar en %1, creado la primera vez (como hace la entrada del menú).",
     u"Muestra esta ayuda.",
     u"Muestra la versión.",
     u"El directorio %1 no existe.",
     u"%1 no es un directorio.",
     u"No se puede entrar en el directorio %1: %2",
     u"No se puede crear el directorio %1: %2",
     u"No se puede escribir el archivo %1: %2",
     u"Solo se puede dar un directorio de inicio.",
     u"Prueba 'tarvel --help'.",
     u"Tarvel ya se está ejecutando en este directorio",
     u"No se puede crear el archivo de bloqueo %1; Tarvel arranca sin él.",
     u"Escribe los nombres cortos de los juegos que encuentran las palabras (sin ventana); sale con 0 si hay, 1 si no, 2 con una palabra errónea.",
     u"Con --find: todos los grupos y modos de vista.",
     u"Comprueba los juegos de ROM de las máquinas nombradas (todas por defecto) como `mame -verifyroms`, con sus palabras y su código de salida (sin ventana).",
     u"Con --audit: las carpetas de ROM, separadas por ';' (por defecto, las que recibe MAME al jugar)."},
    {u"Usu: tarvel [opciones] [DIREUTORIU]",
     u"Interfaz pal emulador de máquines recreatives MAME.",
     u"Direutoriu d'aniciu (por defeutu, el direutoriu de trabayu).",
     u"Entamar en %1, fechu la primer vegada (como fai la entrada del menú).",
     u"Amuesa esta ayuda.",
     u"Amuesa la versión.",
     u"El direutoriu %1 nun esiste.",
     u"%1 nun ye un direutoriu.",
     u"Nun se pue entrar nel direutoriu %1: %2",
     u"Nun se pue facer el direutoriu %1: %2",
     u"Nun se pue escribir l'archivu %1: %2",
     u"Namás se pue dar un direutoriu d'aniciu.",
     u"Prueba 'tarvel --help'.",
     u"Tarvel yá ta en marcha nesti direutoriu",
     u"Nun se pue facer l'archivu de bloquéu %1; Tarvel entama ensin él.",
     u"Escribe los nomes curtios de los xuegos qu'alcuentren les pallabres (ensin ventana); sal con 0 si hai, 1 si non, 2 con una pallabra errónea.",
     u"Con --find: tolos grupos y moos de vista.",
     u"Comprueba los xuegos de ROM de les máquines nomaes (toes por defeutu) como `mame -verifyroms`, coles sos pallabres y el so códigu de salida (ensin ventana).",
     u"Con --audit: les carpetes de ROM, separtaes por ';' (por defeutu, les que recibe MAME al xugar)."},
}};

} // namespace

const Texts &texts(qint32 lang)
{
    // The array is static and its strings are literals, so the reference and every pointer in it
    // stay valid for the whole run. A lang of -1 or 3 gives index 0.
    return kTexts[static_cast<size_t>(lang >= 0 && lang <= 2 ? lang : 0)];
}

} // namespace StartTexts
