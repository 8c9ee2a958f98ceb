#include "MessageTexts.h"

#include <array>
#include <iterator>

namespace MessageTexts {

namespace {

using Tres = std::array<const char16_t *, 3>; // English, Spanish, Asturian

struct Entrada {
    Id id;
    Tres texto;
};

constexpr Entrada kTextos[] = {
    {Id::SinJuego,
     {u"No game is selected.", u"No hay ningún juego seleccionado.", u"Nun hai nengún xuegu esbilláu."}},
    {Id::NoMarcado,
     {u"The game is not marked as existing", u"El juego no se encuentra marcado como existente",
      u"El xuegu nun ta marcáu como esistente"}},
    {Id::SinEjecutable,
     {u"No emulator executable is set.", u"No se ha indicado el ejecutable del emulador.",
      u"Nun s'indicó l'executable del emulador."}},
    {Id::NoArranca,
     {u"The emulator could not be started", u"No se ha podido arrancar el emulador",
      u"Nun se pudo arrancar l'emulador"}},
    {Id::ExplorandoLista,
     {u"Exploring game list in '%1'", u"Explorando lista de juegos en '%1'",
      u"Esplorando la llista de xuegos en '%1'"}},
    {Id::GenerandoTitulo,
     {u"Generating game list", u"Generando lista de juegos", u"Xenerando la llista de xuegos"}},
    {Id::GenerandoEspera,
     {u"An MSDOS window is generating the 'listfull.txt' and 'listclones.txt' files. When finish, press OK",
      u"Una ventana de MSDOS está generando los archivos 'listfull.txt' y 'listclones.txt'. Cuando termine, "
      u"pulsa OK.",
      u"Un ventanu de los de MSDOS anda generando los archivos 'listfull.txt' y 'listclones.txt'. Cuando "
      u"acabe, da-i al OK"}},
    {Id::GenerandoPista,
     {u"You must use MAME to generate its game list files 'listfull.txt' and 'listclones.txt'",
      u"Debes usar el propio MAME para generar los archivos de lista de juegos 'listfull.txt' y "
      u"'listclones.txt'",
      u"Debes usar el propiu MAME para generar los archivos de lista de juegos 'listfull.txt' y "
      u"'listclones.txt'"}},
    {Id::Cargando, {u"Loading ROMS...", u"Cargando ROMS...", u"Iguando ROMS..."}},
    {Id::TituloImagen, {u"Screenshot", u"Pantalla", u"Asemeyu"}},
    {Id::LogNoAbre,
     {u"The ROM search log could not be opened in a text viewer. You will find it here:\n%1",
      u"No se ha podido abrir el log de la búsqueda de ROMS en un visor de texto. Lo encontrarás "
      u"aquí:\n%1",
      u"Nun se pudo abrir el log de la busca de ROMS nun visor de testu. Atópeslu equí:\n%1"}},
    {Id::GuardadoFallido,
     {u"Could not save '%1' (%2) nor '%3' (%4).",
      u"No se ha podido guardar '%1' (%2) ni '%3' (%4).",
      u"Nun se pudo guardar '%1' (%2) nin '%3' (%4)."}},
    {Id::AjustesNoGuardados,
     {u"Could not save the settings in '%1' (%2).",
      u"No se han podido guardar los ajustes en '%1' (%2).",
      u"Nun se pudieron guardar los axustes en '%1' (%2)."}},
    {Id::AjustesApartados,
     {u"The settings file '%1' could not be read as settings. It was set aside as '%2'; the "
      u"program starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes. Se ha apartado como '%2'; el "
      u"programa empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes. Apartóse como '%2'; el programa "
      u"entama colos axustes por defeutu."}},
    {Id::AjustesIlegibles,
     {u"The settings file '%1' could not be read as settings, nor set aside (%2); the program "
      u"starts from its default settings.",
      u"El archivo de ajustes '%1' no se ha podido leer como ajustes ni apartar (%2); el programa "
      u"empieza con los ajustes por defecto.",
      u"El ficheru d'axustes '%1' nun se pudo lleer como axustes nin apartar (%2); el programa "
      u"entama colos axustes por defeutu."}},
    {Id::ListaRechazada,
     {u"'%1' cannot be read as a list written by MAME; the catalogue stays as it was.",
      u"'%1' no se puede leer como una lista escrita por MAME; el catálogo se queda como estaba.",
      u"'%1' nun se pue lleer como una llista escrita por MAME; el catálogu queda como taba."}},
    {Id::FaltaJuntoAlPrograma,
     {u"I need the '%1' in the same directory as the application.",
      u"Necesito tener el '%1' en el mismo directorio en que está la aplicación.",
      u"Necesito tener el '%1' nel mesmu direutoriu que l'aplicación."}},
    {Id::ListaNoEncontrada,
     {u"reset_PickGames() %1 not found", u"reset_PickGames() No se ha encontrado %1",
      u"reset_PickGames() Nun s'alcontró %1"}},
    {Id::ScriptNoEncontrado,
     {u"I can't find the file '%1'. ", u"No encuentro el archivo '%1'. ", u"Nun alcuentro l'archivu '%1'. "}},
    {Id::NoLeido,
     {u"Could not read '%1' (%2).",
      u"No se ha podido leer '%1' (%2).",
      u"Nun se pudo lleer '%1' (%2)."}},
    {Id::NoLeidoGuardado,
     {u"Could not read '%1' (%2); it will not be written over.",
      u"No se ha podido leer '%1' (%2); no se escribirá encima.",
      u"Nun se pudo lleer '%1' (%2); nun se va escribir enriba."}},
};

const Tres *busca(Id id)
{
    for (const Entrada &e : kTextos)
        if (e.id == id)
            return &e.texto;
    return nullptr;
}

} // namespace

QString texto(Id id, qint32 lang)
{
    const Tres *t = busca(id);
    if (!t || lang < 0 || lang > 2)
        return QString();
    return QString::fromUtf16((*t)[static_cast<size_t>(lang)]);
}

QString textoOIngles(Id id, qint32 lang)
{
    return texto(id, lang >= 0 && lang <= 2 ? lang : 0);
}

} // namespace MessageTexts
