/*
 * Gives words about MAME's machine data and runs in the user's language: status words, a details
 * line, the note shown while the machine list is read, search-log notes and the message when the
 * emulator fails to start a game. Tables are indexed by language 0 to 2, but the log tables hold
 * only English and Spanish, so Asturian gets Spanish there. An out-of-range language gives an
 * empty text in some functions, English in emulatorFailed and the unchanged word in status.
 */
#include "CurrentMameTexts.h"

#include <array>

namespace CurrentMameTexts {

namespace {

bool valid(qint32 lang)
{
    return lang >= 0 && lang <= 2;
}
QString toQString(const char16_t *t)
{
    return QString::fromUtf16(t);
}

struct State {
    // Compared with ==, so a word in any other case stays untranslated.
    const char16_t *word; // as MAME writes it
    std::array<const char16_t *, 3> texts;
};
constexpr std::array<State, 3> kStates{{
    {u"good", {u"good", u"bueno", u"bonu"}},
    {u"imperfect", {u"imperfect", u"imperfecto", u"imperfeutu"}},
    {u"preliminary", {u"preliminary", u"preliminar", u"preliminar"}},
}};

constexpr std::array<const char16_t *, 3> kReading{
    u"Reading the machine details from MAME (-listxml)...",
    u"Leyendo los detalles de las máquinas de MAME (-listxml)...",
    u"Lleendo los detalles de les máquines de MAME (-listxml)...",
};

// The search log speaks English and Spanish.
struct LogTexts {
    const char16_t *noDetails;  // %1: why
    const char16_t *notSaved;   // %1: why
    const char16_t *noRoms;
    // The order must follow Failure's enumerators from NoEmulator on, since logNote indexes by the
    // distance from it.
    std::array<const char16_t *, 7> reasons; // by Failure, from NoEmulator
};
constexpr std::array<LogTexts, 2> kLogTexts{{
    {u"Machine details were not read (%1): devices and BIOS sets stay among the games.",
     u"Machine details could not be saved to 'listinfo.txt' (%1): MAME is asked again at the next "
     u"refresh.",
     u"1.- Machines that need no ROM files:",
     {u"no emulator executable is set", u"the emulator could not be started: %1",
      u"the emulator ended with exit code %1", u"the emulator was ended by signal %1",
      u"its list could not be read: %1", u"its list names no machine", u"%1"}},
    {u"No se han leído los detalles de las máquinas (%1): los dispositivos y las BIOS siguen entre "
     u"los juegos.",
     u"No se han podido guardar los detalles de las máquinas en 'listinfo.txt' (%1): se vuelven a "
     u"pedir a MAME en el siguiente refresco.",
     u"1.- Máquinas que no necesitan archivos de ROM:",
     {u"no se ha indicado el ejecutable del emulador", u"no se ha podido arrancar el emulador: %1",
      u"el emulador terminó con el código %1", u"el emulador terminó por la señal %1",
      u"su lista no se ha podido leer: %1", u"su lista no nombra ninguna máquina", u"%1"}},
}};

struct FailureText {
    const char16_t *text; // %1: the game, %2: how it ended
    const char16_t *code; // %1
    const char16_t *signalText;  // %1
};
constexpr std::array<FailureText, 3> kFailures{{
    {u"The emulator stopped with an error while starting '%1' (%2).", u"exit code %1", u"signal %1"},
    {u"El emulador se ha detenido con un error al arrancar '%1' (%2).", u"código de salida %1",
     u"señal %1"},
    {u"L'emulador paró con un fallu al aniciar '%1' (%2).", u"códigu de salida %1", u"señal %1"},
}};

} // namespace

QString status(qint32 lang, const QString &word)
{
    if (valid(lang))
        for (const State &e : kStates)
            if (word == toQString(e.word))
                return toQString(e.texts[size_t(lang)]);
    // An unknown word, or a language outside 0 to 2, comes back as given.
    return word;
}

QString details(qint32 lang, const MachineDetails::Machine &m)
{
    QStringList parts;
    // Example: year "1980", no manufacturer, status "good" and language 1 give "1980 · bueno";
    // blank parts leave no separator.
    for (const QString &p : {m.year, m.manufacturer, status(lang, m.status)})
        if (!p.trimmed().isEmpty())
            parts << p.trimmed();
    return parts.join(QStringLiteral(" \u00B7 "));
}

QString readingDetails(qint32 lang)
{
    return valid(lang) ? toQString(kReading[size_t(lang)]) : QString();
}

QString logNote(qint32 lang, Failure f, const QString &detail)
{
    if (!valid(lang) || f == Failure::None)
        return QString();
    const LogTexts &r = kLogTexts[lang == 0 ? 0 : 1];
    QString reason = toQString(r.reasons[size_t(f) - size_t(Failure::NoEmulator)]);
    // Only reasons with a placeholder take detail; the last reason is detail alone.
    if (reason.contains(QLatin1String("%1")))
        reason = reason.arg(detail);
    // NotSaved gets the note that the details were not saved; every other failure gets the note
    // that they were not read.
    return toQString(f == Failure::NotSaved ? r.notSaved : r.noDetails).arg(reason);
}

QString logNoRomsHeading(qint32 lang)
{
    return valid(lang) ? toQString(kLogTexts[lang == 0 ? 0 : 1].noRoms) : QString();
}

QString emulatorFailed(qint32 lang, const QString &game, int exitCode, int signal,
                       const QString &errorTail)
{
    const FailureText &t = kFailures[size_t(valid(lang) ? lang : 0)];
    // A signal wins over the exit code: signal 9 with exit code 0 gives "signal 9".
    const QString how = signal != 0 ? toQString(t.signalText).arg(signal) : toQString(t.code).arg(exitCode);
    QString text = toQString(t.text).arg(game, how);
    // A non-empty errorTail follows the message after a blank line.
    if (!errorTail.isEmpty())
        text += QStringLiteral("\n\n") + errorTail;
    return text;
}

} // namespace CurrentMameTexts
