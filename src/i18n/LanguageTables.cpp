/*
 * Holds the main window's captions, drop-down entries and message pieces as constant tables, with
 * one column per language, and turns them into Qt strings. PonIdioma gathers every
 * language-dependent and fixed list into one Texts value. It reads the three ROM counts for the
 * count line from tEmulador. Each piece can also be fetched by itself. Language-dependent look-ups
 * check validLanguage first and give an empty list or std::nullopt outside 0 to 2. askSetAll falls
 * back to English instead, and the fixed lists ignore the language. Captions are decoded as UTF-8
 * and control names as Latin-1.
 */
#include "LanguageTables.h"

#include "NumberText.h"
#include "tEmulador.h"

#include <array>
#include <iterator>

namespace {

using ThreeLanguages = std::array<const char *, 3>; // English, Spanish, Asturian

// Pairs a control's object name with its caption in each language; caption() matches on the name
// and captions() hands out the pair.
struct Caption {
    const char *control;
    ThreeLanguages text;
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
// Ties the table to the 35 captions the header promises; adding or removing a row stops
// compilation until this count is changed.
static_assert(std::size(kCaptions) == 35);

// Rows are in the resolution drop-down's entry order, so an index means the same resolution in
// every language; only the first and last rows are worded differently per language.
constexpr ThreeLanguages kResolutions[] = {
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

// Rows are in the display-mode drop-down's entry order; displayModeList hands them out unchanged
// in that order.
constexpr ThreeLanguages kDisplayModes[] = {
    {"Existing games", "Existentes", "Existentes"},
    {"Normal dir. games", "En dir. normal", "Nel dir. normal"},
    {"Alternate dir. games", "En dir. alternativo", "Nel dir. alternativu"},
    {"Non existing games", "No Existentes", "Non esistentes"},
    {"All games", "Todos", "Todos"},
};

// Pieces of the count line: after the found count, after the catalogue
// count, after the zip count. The Asturian line has no closing bracket.
constexpr ThreeLanguages kInfo[] = {
    {" ROMS found in your system (of", " ROMS encontradas en tu sistema (de",
     " ROMS encontraes en el sistema (de"},
    {") [", ") [", ") ["},
    {" ZIP files with no-clone name]", " archivos ZIP con el nombre de la ROM no-clon]",
     " archivos ZIP con el nombre de la ROM no-clon"},
};

// timesPlayed picks kNeverPlayed for zero and kPlayedOnce for one. Every other count is built from
// kPlayed, the number and kTimes.
constexpr ThreeLanguages kNeverPlayed = {"Never played", "Sin jugar todavía", "Entovía nun se jugó"};
constexpr ThreeLanguages kPlayedOnce = {"Played only one time", "Jugado solo una vez", "Jugau una vez solu"};
constexpr ThreeLanguages kPlayed = {"Played", "Jugado", "Jugau"};
constexpr ThreeLanguages kTimes = {" times", " veces", " veces"};
// Used by clonePrefix; the trailing blank separates it from the parent's name that follows.
constexpr ThreeLanguages kCloneOf = {"Clone of ", "Clon de ", "Clon de "};
constexpr ThreeLanguages kSearchCaptions = {"Search", "Buscar", "Guetar"};

// askSetAll returns this title and kAskSection when allSections is false, and kAllTitle with
// kAskAll when it is true.
constexpr ThreeLanguages kSectionTitle = {"Fix this section settings", "Fijar las opciones de esta sección",
                                 "Poner les opciones de esta sección"};
constexpr ThreeLanguages kAskSection = {
    "Are you sure to fix this settings to all the games?",
    "¿Seguro que deseas que todos los juegos tengan estas opciones?",
    "¿Estás seguru de que tos lo juegos tengan estes opciones?"};
constexpr ThreeLanguages kAllTitle = {"Fix all settings", "Fijar todas las opciones",
                               "Fijar toes les opciones"};
constexpr ThreeLanguages kAskAll = {
    "Are you sure you want to fix ALL THIS settings to all the games?",
    "¿Seguro que deseas que todos los juegos tengan TODAS ESTAS opciones?",
    "¿Estás seguru de que tos lo juegos tengan TOES ESTES opciones?"};

// Controls whose caption is the same in every language, applied through fixedCaptions; the eight
// CommandN buttons all read "ALL".
constexpr std::pair<const char *, const char *> kFixed[] = {
    {"cb_info2", "F9 Info"}, {"cb_setall", "SET ALL"},  {"Command1", "ALL"},
    {"Command2", "ALL"},     {"Command3", "ALL"},        {"Command4", "ALL"},
    {"Command5", "ALL"},     {"Command6", "ALL"},        {"Command7", "ALL"},
    {"Command8", "ALL"},     {"cbx_stereo", "Mono"},     {"cbx_ym3218", "YM3218"},
    {"cbx_8bit", "8bit"},    {"cbx_tweak", "Tweak"},     {"st_txtjoy", "Joystick"},
    {"st_txtmonitor", "Monitor"}, {"st_khz", "KHz"},    {"st_res_x", "x"},
};

// Indexes the row by lang without checking it, so lang must be 0 to 2; every caller in this file
// checks validLanguage or substitutes 0 before calling.
QString text(const ThreeLanguages &t, qint32 lang)
{
    return QString::fromUtf8(t[static_cast<size_t>(lang)]);
}

// Builds one language's column of a table as a list in row order, or std::nullopt for an invalid
// language so the caller keeps the drop-down as it is. For example, column(kResolutions, 1) gives
// nine entries from "Por defecto" to "Otra...".
template <size_t N>
std::optional<QStringList> column(const ThreeLanguages (&table)[N], qint32 lang)
{
    if (!LanguageTables::validLanguage(lang))
        return std::nullopt;
    QStringList l;
    // The list gets exactly one entry per table row, so the size is known before the loop.
    l.reserve(qsizetype(N));
    for (const ThreeLanguages &t : table)
        l << text(t, lang);
    return l;
}

// Builds a list whose texts are the same in every language, keeping the order the entries are
// given in.
QStringList list(std::initializer_list<const char *> entries)
{
    QStringList l;
    for (const char *e : entries)
        l << QString::fromUtf8(e);
    return l;
}

} // namespace

// For a language outside 0 to 2, captions comes back empty and ddlb_res, ddlb_modovis, st_info and
// searchField hold no value. The six language-independent lists are still filled. The count line
// takes emu's lEncontrados, lCantidad and lArchivos as the found, catalogue and zip counts.
LanguageTables::Texts LanguageTables::PonIdioma(qint32 lang, const tEmulador &emu)
{
    Texts t;
    t.captions = captions(lang);
    t.ddlb_res = resolutionList(lang);
    t.ddlb_modovis = displayModeList(lang);
    t.ddlb_vesa = vesaList();
    t.ddlb_freq = freqList();
    t.ddlb_fps = fpsList();
    t.ddlb_monitor = monitorList();
    t.ddlb_sound = soundList();
    t.ddlb_joy = joystickList();
    t.st_info = infoLineText(lang, emu.lEncontrados, emu.lCantidad, emu.lArchivos);
    t.searchField = searchText(lang);
    return t;
}

// Gives an empty list for an invalid language; otherwise it gives one pair per kCaptions row in
// table order, with the control name first.
QList<QPair<QString, QString>> LanguageTables::captions(qint32 lang)
{
    QList<QPair<QString, QString>> l;
    if (!validLanguage(lang))
        return l;
    l.reserve(qsizetype(std::size(kCaptions)));
    for (const Caption &c : kCaptions)
        l.append({QString::fromLatin1(c.control), text(c.text, lang)});
    return l;
}

// Searches linearly and returns the first row whose control name equals control exactly, case
// included. For example, caption(2, "cb_jugar") gives "Xugar".
std::optional<QString> LanguageTables::caption(qint32 lang, const QString &control)
{
    if (!validLanguage(lang))
        return std::nullopt;
    for (const Caption &c : kCaptions)
        if (control == QLatin1String(c.control))
            return text(c.text, lang);
    return std::nullopt;
}

// Ignores the language and returns the 18 kFixed pairs in table order.
QList<QPair<QString, QString>> LanguageTables::fixedCaptions()
{
    QList<QPair<QString, QString>> l;
    for (const auto &[control, txt] : kFixed)
        l.append({QString::fromLatin1(control), QString::fromUtf8(txt)});
    return l;
}

std::optional<QStringList> LanguageTables::resolutionList(qint32 lang)
{
    return column(kResolutions, lang);
}

std::optional<QStringList> LanguageTables::displayModeList(qint32 lang)
{
    return column(kDisplayModes, lang);
}

// This list and the five after it are the same in every language, so PonIdioma fills them even
// when the language is invalid.
QStringList LanguageTables::vesaList()
{
    return list({"Auto", "VESA 1", "VESA 2b", "VESA 2.1", "VESA 3"});
}

QStringList LanguageTables::freqList()
{
    // The entry texts are the digits themselves, one per entry index.
    return list({"0", "1", "2", "3"});
}

QStringList LanguageTables::fpsList()
{
    return list({"Normal (60fps)", "1/2 (30fps)", "1/3 (20fps)", "(10fps)"});
}

QStringList LanguageTables::monitorList()
{
    return list({"Standard", "NTSC", "Pal", "Arcade"});
}

QStringList LanguageTables::soundList()
{
    return list({"Sound Blaster", "Sound Blaster AWE 32", "Pro Audio Spectrum",
                  "UltraSound MAX CS4231", "UltraSound", "Windows Sound System",
                  "Ensoniq Sound Scape"});
}

QStringList LanguageTables::joystickList()
{
    return list({"None",     "Auto",     "Standard",    "Dual",       "4Button",  "6Button",
                  "8Button",  "FsPro",    "WingEx",      "WingWarrior", "SideWinder",
                  "GamePadPro", "SNesLPT1", "SNesLPT2",  "SNesLPT3",   "PSXLPT1",  "PSXLPT2",
                  "PSXLPT3",  "N64LPT1",  "N64LPT2",     "N64LPT3"});
}

// Neither this nor sampleFreqList is gathered by PonIdioma.
QStringList LanguageTables::sampleBitsList()
{
    return list({"8 bits", "16 bits"});
}

QStringList LanguageTables::sampleFreqList()
{
    return list({"44100", "22050", "11025"});
}

// Joins each count, as NumberText::withBlank writes it, with the kInfo piece that follows it. With
// found 120, count 3000 and files 95 in English, the result is withBlank(120) + " ROMS found in
// your system (of" + withBlank(3000) + ") [" + withBlank(95) + " ZIP files with no-clone name]".
std::optional<QString> LanguageTables::infoLineText(qint32 lang, qint32 found, qint32 count,
                                                 qint32 files)
{
    if (!validLanguage(lang))
        return std::nullopt;
    return NumberText::withBlank(found) + text(kInfo[0], lang)
        + NumberText::withBlank(count) + text(kInfo[1], lang)
        + NumberText::withBlank(files) + text(kInfo[2], lang);
}

// Gives std::nullopt rather than an empty string for an invalid language, so the caller can leave
// the placeholder untouched.
std::optional<QString> LanguageTables::searchText(qint32 lang)
{
    return validLanguage(lang) ? std::optional(text(kSearchCaptions, lang)) : std::nullopt;
}

// Only 0 and 1 get their own wording; any other value, negatives included, takes the general form.
// For example, times 5 in English gives "Played" + withBlank(5) + " times".
std::optional<QString> LanguageTables::timesPlayed(qint32 lang, qint32 times)
{
    if (!validLanguage(lang))
        return std::nullopt;
    if (times == 0)
        return text(kNeverPlayed, lang);
    if (times == 1)
        return text(kPlayedOnce, lang);
    return text(kPlayed, lang) + NumberText::withBlank(times) + text(kTimes, lang);
}

// Unlike the other look-ups, it returns an empty QString instead of std::nullopt for an invalid
// language.
QString LanguageTables::clonePrefix(qint32 lang)
{
    return validLanguage(lang) ? text(kCloneOf, lang) : QString();
}

LanguageTables::Question LanguageTables::askSetAll(qint32 lang, bool allSections)
{
    // Substituting 0 here keeps text() inside the table and gives the confirmation box English
    // wording.
    const qint32 l = validLanguage(lang) ? lang : 0;
    if (allSections)
        return {text(kAllTitle, l), text(kAskAll, l)};
    return {text(kSectionTitle, l), text(kAskSection, l)};
}
