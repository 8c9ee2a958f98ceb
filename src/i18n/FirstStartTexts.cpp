/*
 * Builds the first-start messages from three-language templates. pick selects a language column,
 * English outside 0 to 2, and the callers fill the %1 markers. listsFailed nests two templates: a
 * short reason chosen by the failure kind goes inside the longer advice text.
 */
#include "FirstStartTexts.h"

#include <array>

namespace FirstStartTexts {

namespace {

using ThreeLanguages = std::array<const char16_t *, 3>; // English, Spanish, Asturian

// Indexes only after the range check, so a negative lang reads column 0 rather than wrapping; it
// converts the chosen literal to a QString on each call.
QString pick(const ThreeLanguages &t, qint32 lang)
{
    return QString::fromUtf16(t[size_t(lang >= 0 && lang <= 2 ? lang : 0)]);
}

constexpr ThreeLanguages kWriting{
    u"MAME is writing its game lists (-listfull, -listclones)...",
    u"MAME está escribiendo sus listas de juegos (-listfull, -listclones)...",
    u"MAME ta escribiendo les sos llistes de xuegos (-listfull, -listclones)...",
};

// By ListsFailure, from NoScript; %1 is the detail.
constexpr std::array<ThreeLanguages, 6> kReasons{{
    {u"the list script '%1' was not found", u"no se ha encontrado el guion de listas '%1'",
     u"nun s'alcontró'l guión de llistes '%1'"},
    {u"MAME could not be started: %1", u"no se ha podido arrancar MAME: %1", u"nun se pudo aniciar MAME: %1"},
    {u"MAME ended with exit code %1", u"MAME terminó con el código de salida %1",
     u"MAME acabó col códigu de salida %1"},
    {u"MAME was ended by signal %1", u"MAME terminó por la señal %1", u"MAME acabó pola señal %1"},
    {u"MAME gave no answer in %1 seconds", u"MAME no ha respondido en %1 segundos",
     u"MAME nun respondió en %1 segundos"},
    {u"MAME did not write %1", u"MAME no ha escrito %1", u"MAME nun escribió %1"},
}};

constexpr ThreeLanguages kListsFailed{
    u"MAME's game lists could not be made: %1.\n\nCheck the MAME executable in Properties, then use "
    u"\"Generate ROM files\" there.",
    u"No se han podido crear las listas de juegos de MAME: %1.\n\nRevisa el ejecutable de MAME en "
    u"Propiedades y usa allí \"Generar ficheros de ROMS\".",
    u"Nun se pudieron facer les llistes de xuegos de MAME: %1.\n\nRevisa l'executable de MAME en "
    u"Propiedades y usa ellí \"Generar ficheros de ROMS\".",
};

constexpr ThreeLanguages kNoRoms{
    u"No ROM set was found. The program looked in:\n%1\n\nPut your ROM sets (zip files, as MAME "
    u"names them) in one of these folders, or choose other folders in Properties.",
    u"No se ha encontrado ningún juego de ROMs. Se ha buscado en:\n%1\n\nPon tus ROMs (archivos zip, "
    u"con el nombre que les da MAME) en una de estas carpetas, o elige otras carpetas en Propiedades.",
    u"Nun s'alcontró nengún xuegu de ROMs. Buscóse en:\n%1\n\nPon les tos ROMs (archivos zip, col "
    u"nome que-yos da MAME) nuna d'estes carpetes, o escueyi otres carpetes en Propiedades.",
};

} // namespace

QString writingLists(qint32 lang)
{
    return pick(kWriting, lang);
}

QString listsFailed(qint32 lang, ListsFailure f, const QString &detail)
{
    // None has no row in kReasons and would index below zero, so it returns an empty string before
    // the subtraction.
    if (f == ListsFailure::None)
        return QString();
    // The row is the failure's position counted from NoScript: ExitCode (3) minus NoScript (1)
    // gives row 2, the exit-code reason. The detail fills that row's %1, and the finished reason
    // then fills the %1 of kListsFailed.
    const QString reason = pick(kReasons[size_t(f) - size_t(ListsFailure::NoScript)], lang).arg(detail);
    return pick(kListsFailed, lang).arg(reason);
}

QString noRomsFound(qint32 lang, const QStringList &folders)
{
    QStringList lines;
    // Each folder goes on its own line indented by two spaces, so folders /a and /b become '  /a'
    // and '  /b' joined by a newline; an empty list leaves the folder line of the message blank.
    for (const QString &f : folders)
        lines << QStringLiteral("  ") + f;
    return pick(kNoRoms, lang).arg(lines.join(QLatin1Char('\n')));
}

} // namespace FirstStartTexts
