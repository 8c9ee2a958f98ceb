/*
 * Looks up user messages by Id in a table of three-language UTF-16 texts. text() gives an empty
 * QString when the Id has no row or the language is outside 0 to 2. textOrEnglish maps such a
 * language to English first, so it is empty only for an Id without a row. The %1 to %4 markers are
 * left for the caller to fill with QString::arg.
 */
#include "MessageTexts.h"

#include <array>
#include <iterator>

namespace MessageTexts {

namespace {

using ThreeLanguages = std::array<const char16_t *, 3>; // English, Spanish, Asturian

// Ties an Id to its three texts; the rows need not follow the Id order, because find searches by
// id.
struct Entry {
    Id id;
    ThreeLanguages text;
};

// Long texts are split into adjacent u"" literals, which the compiler joins. QString::arg replaces
// every occurrence of the lowest marker, so SavedToFallback's repeated '%1' and '%3' each need
// only one argument.
constexpr Entry kTexts[] = {
    {Id::NoGame,
     {u"No game is selected.", u"No hay ningún juego seleccionado.", u"Nun hai nengún xuegu esbilláu."}},
    {Id::NotMarked,
     {u"The game is not marked as existing", u"El juego no se encuentra marcado como existente",
      u"El xuegu nun ta marcáu como esistente"}},
    {Id::NoExecutable,
     {u"No emulator executable is set.", u"No se ha indicado el ejecutable del emulador.",
      u"Nun s'indicó l'executable del emulador."}},
    {Id::DoesNotStart,
     {u"The emulator could not be started", u"No se ha podido arrancar el emulador",
      u"Nun se pudo arrancar l'emulador"}},
    {Id::BrowsingList,
     {u"Exploring game list in '%1'", u"Explorando lista de juegos en '%1'",
      u"Esplorando la llista de xuegos en '%1'"}},
    {Id::GeneratingTitle,
     {u"Generating game list", u"Generando lista de juegos", u"Xenerando la llista de xuegos"}},
    {Id::GeneratingWait,
     {u"An MSDOS window is generating the 'listfull.txt' and 'listclones.txt' files. When finish, press OK",
      u"Una ventana de MSDOS está generando los archivos 'listfull.txt' y 'listclones.txt'. Cuando termine, "
      u"pulsa OK.",
      u"Un ventanu de los de MSDOS anda generando los archivos 'listfull.txt' y 'listclones.txt'. Cuando "
      u"acabe, da-i al OK"}},
    {Id::GeneratingHint,
     {u"You must use MAME to generate its game list files 'listfull.txt' and 'listclones.txt'",
      u"Debes usar el propio MAME para generar los archivos de lista de juegos 'listfull.txt' y "
      u"'listclones.txt'",
      u"Debes usar el propiu MAME para generar los archivos de lista de juegos 'listfull.txt' y "
      u"'listclones.txt'"}},
    {Id::Loading, {u"Loading ROMS...", u"Cargando ROMS...", u"Iguando ROMS..."}},
    {Id::PictureTitle, {u"Screenshot", u"Pantalla", u"Asemeyu"}},
    {Id::LogCannotOpen,
     {u"The ROM search log could not be opened in a text viewer. You will find it here:\n%1",
      u"No se ha podido abrir el log de la búsqueda de ROMS en un visor de texto. Lo encontrarás "
      u"aquí:\n%1",
      u"Nun se pudo abrir el log de la busca de ROMS nun visor de testu. Atópeslu equí:\n%1"}},
    {Id::SaveFailed,
     {u"Could not save '%1' (%2) nor '%3' (%4).",
      u"No se ha podido guardar '%1' (%2) ni '%3' (%4).",
      u"Nun se pudo guardar '%1' (%2) nin '%3' (%4)."}},
    {Id::SettingsNotSaved,
     {u"Could not save the settings in '%1' (%2).",
      u"No se han podido guardar los ajustes en '%1' (%2).",
      u"Nun se pudieron guardar los axustes en '%1' (%2)."}},
    {Id::SettingsSetAside,
     {u"The settings file '%1' could not be read as settings. It was set aside as '%2'; the "
      u"program starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes. Se ha apartado como '%2'; el "
      u"programa empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes. Apartóse como '%2'; el programa "
      u"entama colos axustes por defeutu."}},
    {Id::SettingsUnreadable,
     {u"The settings file '%1' could not be read as settings, nor set aside (%2); the program "
      u"starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes ni apartar (%2); el programa "
      u"empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes nin apartar (%2); el programa "
      u"entama colos axustes por defeutu."}},
    {Id::ListRefused,
     {u"'%1' cannot be read as a list written by MAME; the catalogue stays as it was.",
      u"'%1' no se puede leer como una lista escrita por MAME; el catálogo se queda como estaba.",
      u"'%1' nun se pue lleer como una llista escrita por MAME; el catálogu queda como taba."}},
    {Id::MissingBesideProgram,
     {u"I need the '%1' in the same directory as the application.",
      u"Necesito tener el '%1' en el mismo directorio en que está la aplicación.",
      u"Necesito tener el '%1' nel mesmu direutoriu que l'aplicación."}},
    {Id::ListNotFound,
     {u"reset_PickGames() %1 not found", u"reset_PickGames() No se ha encontrado %1",
      u"reset_PickGames() Nun s'alcontró %1"}},
    {Id::ScriptNotFound,
     {u"I can't find the file '%1'. ", u"No encuentro el archivo '%1'. ", u"Nun alcuentro l'archivu '%1'. "}},
    {Id::NotRead,
     {u"Could not read '%1' (%2).",
      u"No se ha podido leer '%1' (%2).",
      u"Nun se pudo lleer '%1' (%2)."}},
    {Id::NotReadKept,
     {u"Could not read '%1' (%2); it will not be written over.",
      u"No se ha podido leer '%1' (%2); no se escribirá encima.",
      u"Nun se pudo lleer '%1' (%2); nun se va escribir enriba."}},
    {Id::SavedToFallback,
     {u"Could not save '%1' (%2). For this run it was saved as '%3', the fallback place of this start "
      u"directory. The settings still name '%1': starts in other directories keep their own files, and a "
      u"start in this directory reads '%3' while '%1' cannot be written.",
      u"No se ha podido guardar '%1' (%2). En esta sesión se ha guardado como '%3', el sitio de reserva de "
      u"este directorio de inicio. Los ajustes siguen indicando '%1': los inicios en otros directorios "
      u"conservan sus propios archivos, y un inicio en este directorio lee '%3' mientras no se pueda escribir "
      u"'%1'.",
      u"Nun se pudo guardar '%1' (%2). Nesta sesión guardóse como '%3', el llugar de reserva d'esti "
      u"direutoriu d'aniciu. Los axustes siguen indicando '%1': los anicios n'otros direutorios caltienen "
      u"los sos propios ficheros, y un aniciu n'esti direutoriu llee '%3' mentanto nun se pueda escribir "
      u"'%1'."}},
    {Id::ReadFromFallbackFile,
     {u"'%1' cannot be written here (%2). This run reads and saves '%3', the copy an earlier run saved "
      u"in its place; the settings still name '%1'.",
      u"No se puede escribir '%1' aquí (%2). Esta sesión lee y guarda '%3', la copia que una sesión "
      u"anterior guardó en su lugar; los ajustes siguen indicando '%1'.",
      u"Nun se pue escribir '%1' equí (%2). Esta sesión llee y guarda '%3', la copia qu'una sesión "
      u"anterior guardó nel so llugar; los axustes siguen indicando '%1'."}},
    {Id::InUseByAnotherCopy,
     {u"'%1' is being written by another running copy of the program. This copy does not save it, so that "
      u"neither copy loses what the other saved; what changed here is not saved there.",
      u"Otra copia del programa que está en marcha escribe '%1'. Esta copia no lo guarda, para que "
      u"ninguna pierda lo que guardó la otra; lo que se ha cambiado aquí no se guarda en él.",
      u"Otra copia del programa que ta en marcha escribe '%1'. Esta copia nun lu guarda, pa que nenguna "
      u"pierda lo que guardó la otra; lo que se camudó equí nun se guarda nelli."}},
    {Id::LogToFallback,
     {u"The ROM search log could not be written as '%1' (%2). In this run it is written as '%3', the "
      u"fallback place of this start directory.",
      u"No se ha podido escribir el log de la búsqueda de ROMS como '%1' (%2). En esta sesión se escribe "
      u"como '%3', el sitio de reserva de este directorio de inicio.",
      u"Nun se pudo escribir el log de la busca de ROMS como '%1' (%2). Nesta sesión escríbese como '%3', "
      u"el llugar de reserva d'esti direutoriu d'aniciu."}},
};

// Searches linearly and returns the first row with a matching id, or nullptr when no row has it.
const ThreeLanguages *find(Id id)
{
    for (const Entry &e : kTexts)
        if (e.id == id)
            return &e.text;
    return nullptr;
}

} // namespace

QString text(Id id, qint32 lang)
{
    const ThreeLanguages *t = find(id);
    // An unknown Id or a language outside 0 to 2 gives an empty QString, which callers can test
    // with isEmpty.
    if (!t || lang < 0 || lang > 2)
        return QString();
    return QString::fromUtf16((*t)[static_cast<size_t>(lang)]);
}

QString textOrEnglish(Id id, qint32 lang)
{
    // Only an Id that has no row still comes back empty here.
    return text(id, lang >= 0 && lang <= 2 ? lang : 0);
}

} // namespace MessageTexts
