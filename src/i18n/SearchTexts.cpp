/*
 * Builds the search field's messages and its filter help from tables of three UTF-16 literals per
 * text, one for each interface language in the order 0 English, 1 Spanish, 2 Asturian. Every
 * lookup goes through index(), which turns any language outside 0 to 2 into 0, so of() never reads
 * past a table and an unknown language gets the English text. problem() fills a text's %1 with the
 * word that failed, favouritesNotSaved() fills %1 and %2, and helpLines() turns each row of kHelp
 * into one line. All the tables are constexpr and are only read, so no state is shared between
 * calls.
 */
#include "SearchTexts.h"

#include <array>

namespace {

using Three = std::array<const char16_t *, 3>;

// Picks the column of a Three: 0, 1 and 2 stand as they are, while -1 or 3 give 0, the English
// column.
size_t index(qint32 lang)
{
    return lang >= 0 && lang <= 2 ? size_t(lang) : 0;
}

// Each literal is a u"" string with its terminator, so fromUtf16 finds the length by scanning to
// it.
QString of(const Three &t, qint32 lang)
{
    return QString::fromUtf16(t[index(lang)]);
}

// The columns must stay in the order index() assumes, and each text needs its %1 so that arg() has
// a place for the word.
constexpr Three kUnknownKey = {u"Unknown filter: %1", u"Filtro desconocido: %1", u"Filtru desconocíu: %1"};
constexpr Three kBadValue = {u"Value not valid: %1", u"Valor no válido: %1", u"Valor non válidu: %1"};
constexpr Three kNoDetails = {u"No machine details from MAME for: %1",
                              u"MAME no dio datos de las máquinas para: %1",
                              u"MAME nun dio datos de les máquines pa: %1"};
constexpr Three kNoGenres = {u"No catver.ini found for: %1", u"No se encontró catver.ini para: %1",
                             u"Nun s'alcontró catver.ini pa: %1"};

// arg(path, reason) fills %1 and %2 in one pass, so a path that itself holds "%2" is not replaced
// by the reason.
constexpr Three kFavouritesNotSaved = {u"The favourites could not be saved in %1: %2",
                                      u"No se pudieron guardar los favoritos en %1: %2",
                                      u"Nun se pudieron guardar los favoritos en %1: %2"};

// The lines are shown in this order: a heading first, then one filter each, indented by two spaces
// inside the text itself. More rows than the declared 15 would not compile.
constexpr std::array<Three, 15> kHelp = {{
    {u"Search filters (all must hold; -word excludes):", u"Filtros de búsqueda (deben cumplirse todos; -palabra excluye):",
     u"Filtros de gueta (han cumplise toos; -pallabra escluye):"},
    {u"  players:2  players:>=2  players:1-2   number of players", u"  players:2  players:>=2  players:1-2   número de jugadores",
     u"  players:2  players:>=2  players:1-2   númberu de xugadores"},
    {u"  buttons:<=3   most buttons of one control", u"  buttons:<=3   máximo de botones de un control",
     u"  buttons:<=3   máximu de botones d'un control"},
    {u"  coins:1   coin slots", u"  coins:1   ranuras de monedas", u"  coins:1   ranures de monedes"},
    {u"  control:joy8  joy4  joy2  trackball  dial  paddle  lightgun  pedal  ...   controls as MAME names them",
     u"  control:joy8  joy4  joy2  trackball  dial  paddle  lightgun  pedal  ...   controles como los llama MAME",
     u"  control:joy8  joy4  joy2  trackball  dial  paddle  lightgun  pedal  ...   controles como los llama MAME"},
    {u"  vertical  horizontal   screen orientation", u"  vertical  horizontal   orientación de la pantalla",
     u"  vertical  horizontal   orientación de la pantalla"},
    {u"  screen:raster  vector  lcd   screen type", u"  screen:raster  vector  lcd   tipo de pantalla",
     u"  screen:raster  vector  lcd   triba de pantalla"},
    {u"  status:good  imperfect  preliminary   driver status (also emulation:)",
     u"  status:good  imperfect  preliminary   estado del driver (también emulation:)",
     u"  status:good  imperfect  preliminary   estáu del driver (tamién emulation:)"},
    {u"  savestate:supported  unsupported   saving the state", u"  savestate:supported  unsupported   guardar el estado",
     u"  savestate:supported  unsupported   guardar l'estáu"},
    {u"  year:1981  year:1980-1989  year:198?  year:>=1990", u"  year:1981  year:1980-1989  year:198?  year:>=1990",
     u"  year:1981  year:1980-1989  year:198?  year:>=1990"},
    {u"  maker:capcom   part of the manufacturer", u"  maker:capcom   parte del fabricante",
     u"  maker:capcom   parte del fabricante"},
    {u"  genre:shooter   part of the category (catver.ini)", u"  genre:shooter   parte de la categoría (catver.ini)",
     u"  genre:shooter   parte de la categoría (catver.ini)"},
    {u"  favourites   the games marked with Ctrl+D", u"  favourites   los juegos marcados con Ctrl+D",
     u"  favourites   los xuegos marcaos con Ctrl+D"},
    {u"  played:last  played:most  played:time   the games played: last, most often, longest first",
     u"  played:last  played:most  played:time   los juegos jugados: últimos, más veces, más tiempo primero",
     u"  played:last  played:most  played:time   los xuegos xugaos: últimos, más veces, más tiempu primero"},
    {u"  Tab from the field: the saved searches beside it (Down opens them)",
     u"  Tab desde el campo: las búsquedas guardadas a su lado (Abajo las abre)",
     u"  Tab dende'l campu: les guetes guardaes al llau (Abaxo ábreles)"},
}};

} // namespace

namespace SearchTexts {

QString problem(qint32 lang, Problem p, const QString &word)
{
    // Problem::None gives an empty string, so a caller can test isEmpty() to tell whether there is
    // anything to show.
    switch (p) {
    case Problem::None:
        return QString();
    case Problem::UnknownKey:
        return of(kUnknownKey, lang).arg(word);
    case Problem::BadValue:
        return of(kBadValue, lang).arg(word);
    case Problem::NoDetails:
        return of(kNoDetails, lang).arg(word);
    case Problem::NoGenres:
        return of(kNoGenres, lang).arg(word);
    }
    // Reached only for a value outside the enum, such as a quint8 of 5 cast to Problem; it also
    // gives an empty string.
    return QString();
}

QString favouritesNotSaved(qint32 lang, const QString &path, const QString &reason)
{
    return of(kFavouritesNotSaved, lang).arg(path, reason);
}

// Returns the 15 rows in kHelp order, each in one language; a lang of 7 returns the English rows.
QStringList helpLines(qint32 lang)
{
    QStringList out;
    for (const Three &t : kHelp)
        out.append(of(t, lang));
    return out;
}

} // namespace SearchTexts
