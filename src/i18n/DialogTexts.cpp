#include "DialogTexts.h"

#include <array>

namespace DialogTexts {

namespace {

constexpr std::array<Manejo, 3> kManejo{{
    {u"Properties", u"Languaje", u"English", u"Español", u"Groups", u"Name:", u"New", u"Delete",
     u"Rename", u"Reset game group links", u"Reset game play counter", u"Alt ROM ZIP files Path:",
     u"Snapshot", u"Show", u"Always on top", u"Search for ROMS at start", u"Generate ROM files",
     u"Can't delete group 0", u"There can be no more than 100 groups"},
    {u"Propiedades", u"Idioma", u"English", u"Español", u"Grupos", u"Nombre:", u"Nuevo", u"Borrar",
     u"Renombrar", u"Reset asignaciones de grupos", u"Reset contador de veces jugadas",
     u"Ruta alternativa ROMs en ZIPs:", u"Pantalla del juego", u"Mostrar", u"Siempre visible",
     u"Buscar ROMS al comenzar", u"Generar ficheros de ROMS", u"El grupo 0 no se puede borrar",
     u"No puede haber más de 100 grupos"},
    {u"Propiedades", u"Idioma", u"English", u"Español", u"Grupos", u"Nome:", u"Nuevu", u"Borrar",
     u"Renombrar", u"Reset asignaciones de grupos", u"Reset contador de veces jugaes",
     u"Ruta donde buscar ROMs en ZIPs:", u"Asemeyu'l juegu", u"Velu", u"Siempre visible",
     u"Buscar ROMS al comenzar", u"Generar ficheros de ROMS", u"El grupo 0 no puede borrase",
     u"Nun pue haber más de 100 grupos"},
}};

constexpr std::array<Info, 3> kInfo{{
    {u"This program is freeware.", u"If U like it, cool, me 2.", u"On IRC:", u"Dec, 1997 - Oct, 1999",
     u"U can Copy and Paste the URLs !", u"For ", u"Presented on the Tarvel project pages"},
    {u"Este programa es freeware.", u"Si te gusta, pues me alegro, a mi también.", u"En el IRC:",
     u"Dic, 1997 - Oct, 1999", u"Puedes copiar y pegar las direcciones.", u"Para ",
     u"Presentado en las páginas del proyecto Tarvel"},
    {u"Esti programa ye freeware", u"Si ti gusta, alégrome muchu, a mi también.", u"Nel IRC:",
     u"Dic, 1997 - Oct, 1999", u"Pués apañar y pegar les direcciones.", u"Pa ",
     u"Presentáu nes páxines del proyeutu Tarvel"},
}};

constexpr std::array<const char16_t *, 3> kTeclas{u"Keys", u"Teclas", u"Tecles"};

// The key column: descriptions start in column 10.
constexpr std::array<const char16_t *, 21> kAyudaIngles{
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

constexpr std::array<const char16_t *, 21> kAyudaEspanol{
    u"El log del ultimo refresco de ROMS está en _RomSearchLog.txt",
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
    u"numpad +/-   Ajusta el volumne",
    u"numpad +/-   Ajusta el color",
    u"ESC      Sale del emulador",
};

constexpr std::array<const char16_t *, 3> kIlegible{
    u"The directory %1 can't be read.", u"No se puede leer el directorio %1.",
    u"Nun se pue lleer el direutoriu %1."};

constexpr std::array<const char16_t *, 3> kCampoDirectorio{u"&Path:", u"&Ruta:", u"&Ruta:"};

constexpr std::array<const char16_t *, 3> kInexistente{
    u"%1 is not an existing directory.", u"%1 no es un directorio existente.",
    u"%1 nun ye un direutoriu esistente."};

bool valido(qint32 lang)
{
    return lang >= 0 && lang <= 2;
}

} // namespace

const Manejo *manejo(qint32 lang)
{
    return valido(lang) ? &kManejo[static_cast<size_t>(lang)] : nullptr;
}

const Info *info(qint32 lang)
{
    return valido(lang) ? &kInfo[static_cast<size_t>(lang)] : nullptr;
}

const char16_t *teclas(qint32 lang)
{
    return valido(lang) ? kTeclas[static_cast<size_t>(lang)] : nullptr;
}

QStringList lineasAyuda(qint32 lang)
{
    QStringList out;
    if (!valido(lang))
        return out;
    // Asturian reads the Spanish help.
    const auto &tabla = lang == 0 ? kAyudaIngles : kAyudaEspanol;
    for (const char16_t *l : tabla)
        out << QString::fromUtf16(l);
    return out;
}

QString tituloDirectorio(qint32 lang)
{
    return lang == 0 ? QStringLiteral("Directory selection") : QStringLiteral("Selección de directorio");
}

QString directorioIlegible(qint32 lang)
{
    return QString::fromUtf16(kIlegible[static_cast<size_t>(valido(lang) ? lang : 1)]);
}

QString campoDirectorio(qint32 lang)
{
    return QString::fromUtf16(kCampoDirectorio[static_cast<size_t>(valido(lang) ? lang : 1)]);
}

QString directorioInexistente(qint32 lang)
{
    return QString::fromUtf16(kInexistente[static_cast<size_t>(valido(lang) ? lang : 1)]);
}

} // namespace DialogTexts
