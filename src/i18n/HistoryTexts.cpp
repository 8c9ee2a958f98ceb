/*
 * Serves the saved-search and play-history texts from three-language tables, picking a column with
 * of(), which reads English for any index outside 0 to 2. The built-in search captions and the
 * search words they put into the field share one index, so the two tables must stay in the same
 * order. problem and playLine fill templates with QString::arg, and playLine uses duration to
 * write the time played.
 */
#include "HistoryTexts.h"

#include <array>

namespace {

using Three = std::array<const char16_t *, 3>;

// The range check comes before the cast, so a negative lang never wraps to a huge index.
QString of(const Three &t, qint32 lang)
{
    return QString::fromUtf16(t[lang >= 0 && lang <= 2 ? size_t(lang) : 0]);
}

constexpr Three kHint = {u"Saved searches", u"Búsquedas guardadas", u"Guetes guardaes"};
// Row k here and entry k of kBuiltInWords describe the same built-in search; both arrays are sized
// by kBuiltIns, so giving either more entries than that does not compile.
constexpr std::array<Three, HistoryTexts::kBuiltIns> kBuiltIn = {{
    {u"Favourites", u"Favoritos", u"Favoritos"},
    {u"Last played", u"Jugados últimamente", u"Xugaos caberamente"},
    {u"Most played", u"Más jugados", u"Más xugaos"},
    {u"Most time", u"Más tiempo jugados", u"Más tiempu xugaos"},
}};
constexpr std::array<const char16_t *, HistoryTexts::kBuiltIns> kBuiltInWords = {
    u"favourites", u"played:last", u"played:most", u"played:time"};
constexpr Three kSave = {u"Save this search…", u"Guardar esta búsqueda…", u"Guardar esta gueta…"};
constexpr Three kSaveTitle = {u"Save the search", u"Guardar la búsqueda", u"Guardar la gueta"};
constexpr Three kSaveLabel = {u"Name of the search (an empty search removes it):",
                              u"Nombre de la búsqueda (una búsqueda vacía la borra):",
                              u"Nome de la gueta (una gueta balera bórrala):"};
constexpr Three kNotSaved = {u"The saved searches could not be written to %1: %2",
                             u"No se pudieron guardar las búsquedas en %1: %2",
                             u"Nun se pudieron guardar les guetes en %1: %2"};

constexpr Three kDamaged = {
    u"The play history %1 is damaged (%3). It was set aside as %2 and a new one was started.",
    u"El historial de partidas %1 está dañado (%3). Se apartó como %2 y se empezó uno nuevo.",
    u"L'historial de partíes %1 ta estropiáu (%3). Apartóse como %2 y entamóse ún nuevu."};
constexpr Three kLocked = {
    u"The play history %1 is locked by another program (%3). It was set aside as %2 and a new one was started.",
    u"Otro programa tiene bloqueado el historial de partidas %1 (%3). Se apartó como %2 y se empezó uno nuevo.",
    u"Otru programa tien bloquiáu l'historial de partíes %1 (%3). Apartóse como %2 y entamóse ún nuevu."};
constexpr Three kReadOnly = {
    u"The play history %1 cannot be written (%3): plays are not recorded in this run.",
    u"No se puede escribir el historial de partidas %1 (%3): en esta sesión no se registran las partidas.",
    u"Nun se pue escribir l'historial de partíes %1 (%3): nesta sesión nun se rexistren les partíes."};
constexpr Three kUnusable = {
    u"The play history %1 cannot be opened (%3): plays are not recorded in this run.",
    u"No se puede abrir el historial de partidas %1 (%3): en esta sesión no se registran las partidas.",
    u"Nun se pue abrir l'historial de partíes %1 (%3): nesta sesión nun se rexistren les partíes."};

constexpr Three kPlayLine = {u"%3 plays, %2, last %1", u"%3 partidas, %2, última %1", u"%3 partíes, %2, cabera %1"};
constexpr Three kPlayLineOne = {u"1 play, %2, %1", u"1 partida, %2, %1", u"1 partida, %2, %1"};

} // namespace

namespace HistoryTexts {

QString savedSearchesHint(qint32 lang)
{
    return of(kHint, lang);
}

QString builtInCaption(qint32 lang, int k)
{
    // A k outside 0 to kBuiltIns - 1 gives an empty caption instead of indexing past the array.
    return k >= 0 && k < kBuiltIns ? of(kBuiltIn[size_t(k)], lang) : QString();
}

QString builtInWords(int k)
{
    // The search words are the same in every language, so there is no lang parameter.
    return k >= 0 && k < kBuiltIns ? QString::fromUtf16(kBuiltInWords[size_t(k)]) : QString();
}

QString saveEntry(qint32 lang)
{
    return of(kSave, lang);
}

QString saveTitle(qint32 lang)
{
    return of(kSaveTitle, lang);
}

QString saveLabel(qint32 lang)
{
    return of(kSaveLabel, lang);
}

QString searchesNotSaved(qint32 lang, const QString &path, const QString &reason)
{
    // The two-argument arg fills %1 with the path and %2 with the reason.
    return of(kNotSaved, lang).arg(path, reason);
}

QString problem(qint32 lang, Problem p, const QString &path, const QString &asidePath, const QString &reason)
{
    switch (p) {
    case Problem::None:
        return QString();
    case Problem::Damaged:
        // The multi-argument arg gives the lowest-numbered marker the first value, the next marker
        // the second, and so on, so path fills %1, asidePath %2 and reason %3 wherever each
        // language places them.
        return of(kDamaged, lang).arg(path, asidePath, reason);
    case Problem::Locked:
        return of(kLocked, lang).arg(path, asidePath, reason);
    case Problem::ReadOnly:
        return of(kReadOnly, lang).arg(path, QString(), reason);
    case Problem::Unusable:
        return of(kUnusable, lang).arg(path, QString(), reason);
    }
    // Each case above returns, so this is reached only by a value outside the enum.
    return QString();
}

QString duration(qint64 ms)
{
    // Negative values are clamped to zero and anything below a whole second is dropped, so 59999
    // ms reads '59 s'.
    const qint64 s = qMax<qint64>(0, ms) / 1000;
    if (s < 60)
        return QStringLiteral("%1 s").arg(s);
    const qint64 m = s / 60;
    if (m < 60)
        return QStringLiteral("%1 min").arg(m);
    // Minutes are zero-padded to two digits after the hours: 3725000 ms is 3725 s, then 62 min,
    // shown as '1 h 02 min'.
    return QStringLiteral("%1 h %2 min").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

QString playLine(qint32 lang, qint64 lastStartMs, qint64 playedMs, qint32 plays)
{
    // fromMSecsSinceEpoch gives local time, so the shown start follows the user's time zone.
    const QString when = QDateTime::fromMSecsSinceEpoch(lastStartMs).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Exactly one play uses its own text, which leaves out the word 'last'; zero plays and two or
    // more use the plural template.
    if (plays == 1)
        return of(kPlayLineOne, lang).arg(when, duration(playedMs));
    // The two-argument arg fills %1 with the start and %2 with the duration; the chained arg then
    // fills the remaining %3 with the count, giving, for example, '5 plays, 1 h 02 min, last'
    // followed by the start.
    return of(kPlayLine, lang).arg(when, duration(playedMs)).arg(plays);
}

} // namespace HistoryTexts
