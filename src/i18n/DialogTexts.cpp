/*
 * Holds the dialogs' captions as constant UTF-16 tables, one row per interface language in the
 * order English, Spanish, Asturian, and hands them out by language index. The struct and pointer
 * look-ups (manage, info, keysText) return a pointer into a table, or nullptr outside 0 to 2. The
 * QString look-ups convert a literal on each call and fall back to a fixed row instead: Spanish
 * for the directory picker's texts, English for the buttons and the groups title, and an empty
 * list for the help lines. The returned pointers refer to string literals held in namespace-scope
 * constant arrays, so they stay valid for the whole run.
 */
#include "DialogTexts.h"

#include <array>

namespace DialogTexts {

namespace {

// Aggregate initialisation fills Manage's fields by position, so each row's 23 strings must follow
// the struct's field order exactly; a string added or dropped in one row shifts every caption
// after it into the wrong field. The third and fourth entries, the language radio buttons, read
// English and Español in every row, so each language is named in its own tongue.
constexpr std::array<Manage, 3> kManage{{
    {u"Properties", u"Language", u"English", u"Español", u"Groups", u"Name:", u"New", u"Delete",
     u"Rename", u"Reset game group links", u"Reset game play counter", u"Alt ROM ZIP files Path:",
     u"Snapshot", u"Show", u"Always on top", u"Search for ROMS at start", u"Generate ROM files",
     u"Can't delete group 0", u"There can be no more than 100 groups", u"Emulator path",
     u"ROMS path", u"Snapshots path", u"Temporary path to unpack ZIPS"},
    {u"Propiedades", u"Idioma", u"English", u"Español", u"Grupos", u"Nombre:", u"Nuevo", u"Borrar",
     u"Renombrar", u"Reset asignaciones de grupos", u"Reset contador de veces jugadas",
     u"Ruta alternativa ROMs en ZIPs:", u"Pantalla del juego", u"Mostrar", u"Siempre visible",
     u"Buscar ROMS al comenzar", u"Generar ficheros de ROMS", u"El grupo 0 no se puede borrar",
     u"No puede haber más de 100 grupos", u"Ruta donde está el emulador", u"Ruta donde están las ROMS",
     u"Ruta donde están las pantallas", u"Ruta temporal para descomprimir ZIPS"},
    {u"Propiedades", u"Llingua", u"English", u"Español", u"Grupos", u"Nome:", u"Nuevu", u"Desaniciar",
     u"Renomar", u"Reset asignaciones de grupos", u"Reset contador de veces jugaes",
     u"Ruta donde buscar ROMs en ZIPs:", u"Asemeyu'l juegu", u"Velu", u"Siempre visible",
     u"Buscar ROMS al comenzar", u"Generar ficheros de ROMS", u"El grupo 0 no puede borrase",
     u"Nun pue haber más de 100 grupos", u"Ruta onde ta l'emulador", u"Ruta onde tán les ROMS",
     u"Ruta onde tán les captures", u"Ruta temporal pa descomprimir ZIPS"},
}};

// Filled by position like kManage: the 11 strings of each row follow Info's field order, ending
// with the written-by, built-with and official URL labels.
constexpr std::array<Info, 3> kInfo{{
    {u"This program is freeware.", u"If U like it, cool, me 2.", u"On IRC:", u"Dec, 1997 - Oct, 1999",
     u"U can Copy and Paste the URLs !", u"For ", u"Presented on the Tarvel project pages",
     u"The Tarvel Info", u"Written by the Tarvel developers", u"Built with Qt 6 for Linux", u"Official URL"},
    {u"Este programa es freeware.", u"Si te gusta, pues me alegro, a mi también.", u"En el IRC:",
     u"Dic, 1997 - Oct, 1999", u"Puedes copiar y pegar las direcciones.", u"Para ",
     u"Presentado en las páginas del proyecto Tarvel", u"Información de The Tarvel",
     u"Escrito por los desarrolladores de Tarvel", u"Hecho con Qt 6 para Linux", u"URL oficial"},
    {u"Esti programa ye freeware", u"Si ti gusta, alégrome muchu, a mi también.", u"Nel IRC:",
     u"Dic, 1997 - Oct, 1999", u"Pués apañar y pegar les direcciones.", u"Pa ",
     u"Presentáu nes páxines del proyeutu Tarvel", u"Información de The Tarvel",
     u"Escritu polos desendolcadores de Tarvel", u"Fechu con Qt 6 pa Linux", u"URL oficial"},
}};

// Caption of the key help button, in table order; keysText returns the raw literal.
constexpr std::array<const char16_t *, 3> kKeys{u"Keys", u"Teclas", u"Tecles"};

// The key column: descriptions start in column 10.
constexpr std::array<const char16_t *, 21> kHelpEnglish{
    u"The last refresh ROMS log is in _RomSearchLog.txt",
    u"----------------",
    u"To view game snapshots, simply put a GIF, JPG or BMP file in the PCX\\ directory with the "
    u"name of the non clone game (ex: GALAGA.GIF)",
    u"----------------",
    u"The following keys work in all ROMS:",
    u"3        Insert coin",
    u"1        Start 1 player game",
    u"2        Start 2 players game",
    u"Tab      Enter dip switch, keys and joy settings, and credits display menu",
    u"         Pressing TAB again will back you to the emulator, ESC exit from MAME.",
    u"P        Pause",
    u"F3       Reset",
    u"F4       Show the game graphics. Use cursor keys to change set/color, F4 to exit",
    u"F8       Change frame skip on the fly (60, 30, 20, or 15)",
    u"\u00BA       To change volume percentage thru 100,75,50,25,0 values",
    u"F10      Toggle speed throttling",
    u"F11      Toggle speed display",
    u"F12      Save a screen snapshot",
    u"numpad +/-   Volume adjust",
    u"numpad +/-   Gamma correction adjust",
    u"ESC      Exit emulator",
};

// Same 21 lines as kHelpEnglish, in the same order, with the keys left at the start and the
// descriptions kept at column 10.
constexpr std::array<const char16_t *, 21> kHelpSpanish{
    u"El log del último refresco de ROMS está en _RomSearchLog.txt",
    u"----------------",
    u"Para ver las pantallas de cada juego, pon archivos GIF, JPG o BMP en el directorio PCX\\ "
    u"con el nombre de cada juego que no sea clon (Ejemplo: GALAGA.GIF)",
    u"----------------",
    u"Las siguientes teclas funcionan en todas las ROMS:",
    u"3        Insertar moneda",
    u"1        Comenzar para 1 jugador",
    u"2        Comenzar para 2 jugadores",
    u"Tab      Acceder a los cambios en los interruptores, definición de teclas y joystick, y "
    u"créditos",
    u"         Pulsado TAB otra vez se vuelve al emulador",
    u"P        Pausa",
    u"F3       Reiniciar",
    u"F4       Muestra los gráficos del juego. Con los cursores se cambian los bancos y el color, "
    u"F4 para salir",
    u"F8       Cambia los frames por segundo sobre la marcha (60, 30, 20, ó 15)",
    u"\u00BA       Cambia el porcentaje de volumen del sonido 100,75,50,25,0",
    u"F10      Muestra/oculta la aceleración de velocidad",
    u"F11      Muestra/oculta la velocidad de pantalla",
    u"F12      Graba una foto de la pantalla",
    u"numpad +/-   Ajusta el volumen",
    u"numpad +/-   Ajusta el color",
    u"ESC      Sale del emulador",
};

// Asturian help, line for line with the other two tables; helpLines picks it for language 2 only.
constexpr std::array<const char16_t *, 21> kHelpAsturian{
    u"El rexistru de la última gueta de ROMS ta en _RomSearchLog.txt",
    u"----------------",
    u"Pa ver les pantalles de cada xuegu, pon ficheros GIF, JPG o BMP nel direutoriu PCX\\ "
    u"col nome de cada xuegu que nun seya clon (Exemplu: GALAGA.GIF)",
    u"----------------",
    u"Les tecles que vienen darréu funcionen en toles ROMS:",
    u"3        Meter una moneda",
    u"1        Entamar pa 1 xugador",
    u"2        Entamar pa 2 xugadores",
    u"Tab      Dir a los cambeos de los interruptores, la definición de tecles y joystick, y "
    u"los creitos",
    u"         Calcando TAB otra vegada vuelves al emulador",
    u"P        Posa",
    u"F3       Reaniciar",
    u"F4       Amuesa los gráficos del xuegu. Colos cursores camuden los bancos y el color, "
    u"F4 pa salir",
    u"F8       Camuda los frames per segundu sobre la marcha (60, 30, 20 o 15)",
    u"\u00BA       Camuda'l porcentaxe del volume del soníu 100,75,50,25,0",
    u"F10      Amuesa/anubre l'aceleración de velocidá",
    u"F11      Amuesa/anubre la velocidá de pantalla",
    u"F12      Graba una semeya de la pantalla",
    u"numpad +/-   Axusta'l volume",
    u"numpad +/-   Axusta'l color",
    u"ESC      Sal del emulador",
};

// Templates with one %1 for the path, filled by the caller with QString::arg; the look-up falls
// back to Spanish (index 1) for an unknown language.
constexpr std::array<const char16_t *, 3> kUnreadable{
    u"The directory %1 can't be read.", u"No se puede leer el directorio %1.",
    u"Nun se pue lleer el direutoriu %1."};

// The & before a letter marks that letter as the field's Alt shortcut in Qt captions: P in
// English, R in Spanish and Asturian.
constexpr std::array<const char16_t *, 3> kDirectoryField{u"&Path:", u"&Ruta:", u"&Ruta:"};

// One %1 for the path as typed; like kUnreadable, an unknown language reads the Spanish text.
constexpr std::array<const char16_t *, 3> kMissingDirectory{
    u"%1 is not an existing directory.", u"%1 no es un directorio existente.",
    u"%1 nun ye un direutoriu esistente."};

// Dialog buttons: OK, Cancel, Yes, No, Exit.
constexpr std::array<std::array<const char16_t *, 5>, 3> kButtons{{
    {u"OK", u"Cancel", u"&Yes", u"&No", u"Exit"},
    {u"Aceptar", u"Cancelar", u"&Sí", u"&No", u"Salir"},
    {u"Aceutar", u"Encaboxar", u"&Sí", u"&Non", u"Salir"},
}};

// Caption of the group picker; groupsTitle falls back to English (index 0).
constexpr std::array<const char16_t *, 3> kGroupsTitle{u"Groups", u"Grupos", u"Grupos"};

// These are the only indices the tables have rows for. Every look-up checks this before casting to
// size_t, so a negative lang never turns into a huge index.
bool valid(qint32 lang)
{
    return lang >= 0 && lang <= 2;
}

} // namespace

// Returns a pointer into kManage rather than QStrings, so the caller reads each field it needs;
// nullptr for an unknown language tells the caller to leave its captions unchanged.
const Manage *manage(qint32 lang)
{
    return valid(lang) ? &kManage[static_cast<size_t>(lang)] : nullptr;
}

// Same contract as manage, for the about box's labels.
const Info *info(qint32 lang)
{
    return valid(lang) ? &kInfo[static_cast<size_t>(lang)] : nullptr;
}

const char16_t *keysText(qint32 lang)
{
    return valid(lang) ? kKeys[static_cast<size_t>(lang)] : nullptr;
}

// Builds a fresh list on each call, one QString per table line, 21 in all for a known language;
// for any other index the list stays empty.
QStringList helpLines(qint32 lang)
{
    QStringList out;
    if (!valid(lang))
        return out;
    // valid() has already limited lang to 0, 1 or 2, so any value that is neither 0 nor 1 selects
    // the Asturian table.
    const auto &table = lang == 0 ? kHelpEnglish : lang == 1 ? kHelpSpanish : kHelpAsturian;
    for (const char16_t *l : table)
        out << QString::fromUtf16(l);
    return out;
}

// Not table-driven: only 0 and 2 have their own caption, so 1 and every unknown index get the
// Spanish one; lang 5, for example, yields Selección de directorio.
QString directoryTitle(qint32 lang)
{
    if (lang == 0)
        return QStringLiteral("Directory selection");
    return lang == 2 ? QStringLiteral("Esbilla de direutoriu") : QStringLiteral("Selección de directorio");
}

QString unreadableDirectory(qint32 lang)
{
    // An out-of-range lang is replaced by 1 before indexing, so lang -1 reads the Spanish
    // template.
    return QString::fromUtf16(kUnreadable[static_cast<size_t>(valid(lang) ? lang : 1)]);
}

QString directoryField(qint32 lang)
{
    return QString::fromUtf16(kDirectoryField[static_cast<size_t>(valid(lang) ? lang : 1)]);
}

QString missingDirectory(qint32 lang)
{
    return QString::fromUtf16(kMissingDirectory[static_cast<size_t>(valid(lang) ? lang : 1)]);
}

// Indexes first by language, using the English row 0 outside 0 to 2, then by the Button value. The
// enum order Ok, Cancel, Yes, No, Exit must therefore match the column order of each kButtons row;
// Button::No in Asturian, for instance, is row 2, column 3, &Non.
QString button(qint32 lang, Button b)
{
    return QString::fromUtf16(kButtons[static_cast<size_t>(valid(lang) ? lang : 0)][static_cast<size_t>(b)]);
}

QString groupsTitle(qint32 lang)
{
    return QString::fromUtf16(kGroupsTitle[static_cast<size_t>(valid(lang) ? lang : 0)]);
}

} // namespace DialogTexts
