#include "LanguageTables.h"

#include "NumberText.h"
#include "tEmulador.h"

#include <array>
#include <iterator>

namespace {

using Tres = std::array<const char *, 3>; // English, Spanish, Asturian

struct Caption {
    const char *control;
    Tres texto;
};

// In the order they are applied to the window.
constexpr Caption kCaptions[] = {
    {"cb_info", {"About", "Acerca de", "Tocante a"}},
    {"cb_prefs", {"F10 Settings", "F10 Config", "F10 Config"}},
    {"cb_jugar", {"Play", "Jugar", "Xugar"}},
    {"cb_grupo", {"F11 Assign to group", "F11 Asignar a un grupo", "F11 Asignar a un grupo"}},
    {"cb_salir", {"Exit", "Salir", "Salir"}},
    {"cbx_cheat", {"Cheat mode", "Modo 'Cheat'", "Modo 'Cheat'"}},
    {"cbx_freq_sync", {"Synchronize to beam", "Sincronizar con haz", "Sincronizar con haz"}},
    {"cbx_raton", {"Disable mouse", "Deshabilitar ratón", "Desactivar el mur"}},
    {"cbx_vis_flipx", {"Flip x", "Espejo horizontal", "Espeju horizontal"}},
    {"cbx_vis_flipy", {"Flip y", "Espejo vertical", "Espeju vertical"}},
    {"cbx_vis_lin", {"Scroll lines", "Subir lineas", "Subir línies"}},
    {"cbx_vis_nodob", {"No double pixels", "No pixels dobles", "No pixels dobles"}},
    {"cbx_vis_noscanlines", {"No scan lines", "Sin líneas de scan", "Sin línies de scan"}},
    {"cbx_vis_ror", {"Rotate 90' right", "Rotar 90' derecha", "Rotar 90' derecha"}},
    {"cbx_vis_rol", {"Rotate 90' left", "Rotar 90' izquierda", "Rotar 90' izquierda"}},
    {"cbx_vis_norotate", {"No rotate", "No rotar", "No rotar"}},
    {"cbx_res_vector", {"Anti Aliasing", "Anti Aliasing", "Anti Aliasing"}},
    {"cbx_translucency", {"No translucency", "No translúcido", "No translúcido"}},
    {"cbx_stretch", {"No stretch", "No comprimir", "No espachurrar"}},
    {"st_txtvolume", {"Volume", "Volumen", "Jolgoriu"}},
    {"fr_controles", {"Controls", "Controles", "Controles"}},
    {"fr_modovideo", {"Video mode", "Modo de Video", "Modu de Video"}},
    {"fr_resolucion", {"Resolution", "Resolución", "Resolución"}},
    {"fr_segs", {"Frames per second", "Frames por segundo", "Frames por segundu"}},
    {"fr_sonido", {"Sound", "Sonido", "Sonidu"}},
    {"fr_vga", {"More", "Más", "Más coses"}},
    {"fr_videootros", {"View", "Visualización", "Visualización"}},
    {"st_tipofreq", {"Freq. type", "Tipo freq.", "Tipo freq."}},
    {"cbx_alwayssynced", {"Always synced", "Siempre sincronizado", "Siempre sincronizau"}},
    {"cbx_triplebuffer", {"Triple buffer", "Triple buffer", "Triple buffer"}},
    {"cbx_waitinterlace", {"Wait interlace", "Espera interlace", "Espera interlace"}},
    {"cbx_sound", {"Activate", "Activar", "Activau"}},
    {"st_beam", {"Beam", "Grosor", "Anchura"}},
    {"st_flicker", {"Flicker", "Parpadeo", "Parpadeo"}},
    {"cb_refresh", {"Refresh ROMs", "Refrescar ROMs", "Rebuscar ROMs"}},
};
static_assert(std::size(kCaptions) == 35);

constexpr Tres kRes[] = {
    {"Default", "Por defecto", "Por defectu"},
    {"320 x 240", "320 x 240", "320 x 240"},
    {"512 x 384", "512 x 384", "512 x 384"},
    {"640 x 480", "640 x 480", "640 x 480"},
    {"800 x 600", "800 x 600", "800 x 600"},
    {"1024 x 768", "1024 x 768", "1024 x 768"},
    {"1280 x 1024", "1280 x 1024", "1280 x 1024"},
    {"NTSC 288 x 224", "NTSC 288 x 224", "NTSC 288 x 224"},
    {"Other...", "Otra...", "Otra..."},
};

constexpr Tres kModoVis[] = {
    {"Existing games", "Existentes", "Existentes"},
    {"Normal dir. games", "En dir. normal", "Nel dir. normal"},
    {"Alternate dir. games", "En dir. alternativo", "Nel dir. alternativu"},
    {"Non existing games", "No Existentes", "Non esistentes"},
    {"All games", "Todos", "Todos"},
};

// Pieces of the count line: after the found count, after the catalogue
// count, after the zip count. The Asturian line has no closing bracket.
constexpr Tres kInfo[] = {
    {" ROMS found in your system (of", " ROMS encontradas en tu sistema (de",
     " ROMS encontraes en el sistema (de"},
    {") [", ") [", ") ["},
    {" ZIP files with no-clone name]", " archivos ZIP con el nombre de la ROM no-clon]",
     " archivos ZIP con el nombre de la ROM no-clon"},
};

constexpr Tres kNuncaJugado = {"Never played", "Sin jugar todavía", "Entovía nun se jugó"};
constexpr Tres kUnaVez = {"Played only one time", "Jugado solo una vez", "Jugau una vez solu"};
constexpr Tres kJugado = {"Played", "Jugado", "Jugau"};
constexpr Tres kVeces = {" times", " veces", " veces"};
constexpr Tres kClonDe = {"Clone of ", "Clon de ", "Clon de "};
constexpr Tres kBuscar = {"Search", "Buscar", "Guetar"};

constexpr Tres kTituloSeccion = {"Fix this section settings", "Fijar las opciones de esta sección",
                                 "Poner les opciones de esta sección"};
constexpr Tres kPreguntaSeccion = {
    "Are you sure to fix this settings to all the games?",
    "¿Seguro que deseas que todos los juegos tengan estas opciones?",
    "¿Estás seguru de que tos lo juegos tengan estes opciones?"};
constexpr Tres kTituloTodas = {"Fix all settings", "Fijar todas las opciones",
                               "Fijar toes les opciones"};
constexpr Tres kPreguntaTodas = {
    "Are you sure you want to fix ALL THIS settings to all the games?",
    "¿Seguro que deseas que todos los juegos tengan TODAS ESTAS opciones?",
    "¿Estás seguru de que tos lo juegos tengan TOES ESTES opciones?"};

constexpr std::pair<const char *, const char *> kFijas[] = {
    {"cb_info2", "F9 Info"}, {"cb_setall", "SET ALL"},  {"Command1", "ALL"},
    {"Command2", "ALL"},     {"Command3", "ALL"},        {"Command4", "ALL"},
    {"Command5", "ALL"},     {"Command6", "ALL"},        {"Command7", "ALL"},
    {"Command8", "ALL"},     {"cbx_stereo", "Mono"},     {"cbx_ym3218", "YM3218"},
    {"cbx_8bit", "8bit"},    {"cbx_tweak", "Tweak"},     {"st_txtjoy", "Joystick"},
    {"st_txtmonitor", "Monitor"}, {"st_khz", "KHz"},    {"st_res_x", "x"},
};

QString texto(const Tres &t, qint32 lang)
{
    return QString::fromUtf8(t[static_cast<size_t>(lang)]);
}

template <size_t N>
std::optional<QStringList> columna(const Tres (&tabla)[N], qint32 lang)
{
    if (!LanguageTables::idiomaValido(lang))
        return std::nullopt;
    QStringList l;
    l.reserve(qsizetype(N));
    for (const Tres &t : tabla)
        l << texto(t, lang);
    return l;
}

QStringList lista(std::initializer_list<const char *> entradas)
{
    QStringList l;
    for (const char *e : entradas)
        l << QString::fromUtf8(e);
    return l;
}

} // namespace

LanguageTables::Textos LanguageTables::PonIdioma(qint32 lang, const tEmulador &emu)
{
    Textos t;
    t.captions = captions(lang);
    t.ddlb_res = listaRes(lang);
    t.ddlb_modovis = listaModoVis(lang);
    t.ddlb_vesa = listaVesa();
    t.ddlb_freq = listaFreq();
    t.ddlb_fps = listaFps();
    t.ddlb_monitor = listaMonitor();
    t.ddlb_sound = listaSound();
    t.ddlb_joy = listaJoy();
    t.st_info = lineaInfo(lang, emu.lEncontrados, emu.lCantidad, emu.lArchivos);
    t.sle_buscar = textoBuscar(lang);
    return t;
}

QList<QPair<QString, QString>> LanguageTables::captions(qint32 lang)
{
    QList<QPair<QString, QString>> l;
    if (!idiomaValido(lang))
        return l;
    l.reserve(qsizetype(std::size(kCaptions)));
    for (const Caption &c : kCaptions)
        l.append({QString::fromLatin1(c.control), texto(c.texto, lang)});
    return l;
}

std::optional<QString> LanguageTables::caption(qint32 lang, const QString &control)
{
    if (!idiomaValido(lang))
        return std::nullopt;
    for (const Caption &c : kCaptions)
        if (control == QLatin1String(c.control))
            return texto(c.texto, lang);
    return std::nullopt;
}

QList<QPair<QString, QString>> LanguageTables::captionsFijas()
{
    QList<QPair<QString, QString>> l;
    for (const auto &[control, txt] : kFijas)
        l.append({QString::fromLatin1(control), QString::fromUtf8(txt)});
    return l;
}

std::optional<QStringList> LanguageTables::listaRes(qint32 lang)
{
    return columna(kRes, lang);
}

std::optional<QStringList> LanguageTables::listaModoVis(qint32 lang)
{
    return columna(kModoVis, lang);
}

QStringList LanguageTables::listaVesa()
{
    return lista({"Auto", "VESA 1", "VESA 2b", "VESA 2.1", "VESA 3"});
}

QStringList LanguageTables::listaFreq()
{
    return lista({"0", "1", "2", "3"});
}

QStringList LanguageTables::listaFps()
{
    return lista({"Normal (60fps)", "1/2 (30fps)", "1/3 (20fps)", "(10fps)"});
}

QStringList LanguageTables::listaMonitor()
{
    return lista({"Standard", "NTSC", "Pal", "Arcade"});
}

QStringList LanguageTables::listaSound()
{
    return lista({"Sound Blaster", "Sound Blaster AWE 32", "Pro Audio Spectrum",
                  "UltraSound MAX CS4231", "UltraSound", "Windows Sound System",
                  "Ensoniq Sound Scape"});
}

QStringList LanguageTables::listaJoy()
{
    return lista({"None",     "Auto",     "Standard",    "Dual",       "4Button",  "6Button",
                  "8Button",  "FsPro",    "WingEx",      "WingWarrior", "SideWinder",
                  "GamePadPro", "SNesLPT1", "SNesLPT2",  "SNesLPT3",   "PSXLPT1",  "PSXLPT2",
                  "PSXLPT3",  "N64LPT1",  "N64LPT2",     "N64LPT3"});
}

QStringList LanguageTables::listaSbits()
{
    return lista({"8 bits", "16 bits"});
}

QStringList LanguageTables::listaSfreq()
{
    return lista({"44100", "22050", "11025"});
}

std::optional<QString> LanguageTables::lineaInfo(qint32 lang, qint32 encontrados, qint32 cantidad,
                                                 qint32 archivos)
{
    if (!idiomaValido(lang))
        return std::nullopt;
    return NumberText::conBlanco(encontrados) + texto(kInfo[0], lang)
        + NumberText::conBlanco(cantidad) + texto(kInfo[1], lang)
        + NumberText::conBlanco(archivos) + texto(kInfo[2], lang);
}

std::optional<QString> LanguageTables::textoBuscar(qint32 lang)
{
    return idiomaValido(lang) ? std::optional(texto(kBuscar, lang)) : std::nullopt;
}

std::optional<QString> LanguageTables::vecesJugadas(qint32 lang, qint32 veces)
{
    if (!idiomaValido(lang))
        return std::nullopt;
    if (veces == 0)
        return texto(kNuncaJugado, lang);
    if (veces == 1)
        return texto(kUnaVez, lang);
    return texto(kJugado, lang) + NumberText::conBlanco(veces) + texto(kVeces, lang);
}

QString LanguageTables::prefijoClon(qint32 lang)
{
    return idiomaValido(lang) ? texto(kClonDe, lang) : QString();
}

LanguageTables::Pregunta LanguageTables::preguntaFijar(qint32 lang, bool todasLasSecciones)
{
    const qint32 l = idiomaValido(lang) ? lang : 0;
    if (todasLasSecciones)
        return {texto(kTituloTodas, l), texto(kPreguntaTodas, l)};
    return {texto(kTituloSeccion, l), texto(kPreguntaSeccion, l)};
}
