#include "CurrentMameTexts.h"

#include <array>

namespace CurrentMameTexts {

namespace {

bool valido(qint32 lang)
{
    return lang >= 0 && lang <= 2;
}
QString de(const char16_t *t)
{
    return QString::fromUtf16(t);
}

struct Estado {
    const char16_t *palabra; // as MAME writes it
    std::array<const char16_t *, 3> textos;
};
constexpr std::array<Estado, 3> kEstados{{
    {u"good", {u"good", u"bueno", u"bonu"}},
    {u"imperfect", {u"imperfect", u"imperfecto", u"imperfeutu"}},
    {u"preliminary", {u"preliminary", u"preliminar", u"preliminar"}},
}};

constexpr std::array<const char16_t *, 3> kLeyendo{
    u"Reading the machine details from MAME (-listxml)...",
    u"Leyendo los detalles de las máquinas de MAME (-listxml)...",
    u"Lleendo los detalles de les máquines de MAME (-listxml)...",
};

// The search log speaks English and Spanish.
struct Registro {
    const char16_t *sinDetalles;  // %1: why
    const char16_t *sinGuardar;   // %1: why
    const char16_t *sinRoms;
    std::array<const char16_t *, 7> motivos; // by Failure, from NoEmulator
};
constexpr std::array<Registro, 2> kRegistro{{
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

struct Fallo {
    const char16_t *texto; // %1: the game, %2: how it ended
    const char16_t *codigo; // %1
    const char16_t *senal;  // %1
};
constexpr std::array<Fallo, 3> kFallo{{
    {u"The emulator stopped with an error while starting '%1' (%2).", u"exit code %1", u"signal %1"},
    {u"El emulador se ha detenido con un error al arrancar '%1' (%2).", u"código de salida %1",
     u"señal %1"},
    {u"L'emulador paró con un fallu al aniciar '%1' (%2).", u"códigu de salida %1", u"señal %1"},
}};

} // namespace

QString status(qint32 lang, const QString &word)
{
    if (valido(lang))
        for (const Estado &e : kEstados)
            if (word == de(e.palabra))
                return de(e.textos[size_t(lang)]);
    return word;
}

QString details(qint32 lang, const MachineDetails::Machine &m)
{
    QStringList partes;
    for (const QString &p : {m.year, m.manufacturer, status(lang, m.status)})
        if (!p.trimmed().isEmpty())
            partes << p.trimmed();
    return partes.join(QStringLiteral(" \u00B7 "));
}

QString readingDetails(qint32 lang)
{
    return valido(lang) ? de(kLeyendo[size_t(lang)]) : QString();
}

QString logNote(qint32 lang, Failure f, const QString &detail)
{
    if (!valido(lang) || f == Failure::None)
        return QString();
    const Registro &r = kRegistro[lang == 0 ? 0 : 1];
    QString motivo = de(r.motivos[size_t(f) - size_t(Failure::NoEmulator)]);
    if (motivo.contains(QLatin1String("%1")))
        motivo = motivo.arg(detail);
    return de(f == Failure::NotSaved ? r.sinGuardar : r.sinDetalles).arg(motivo);
}

QString logNoRomsHeading(qint32 lang)
{
    return valido(lang) ? de(kRegistro[lang == 0 ? 0 : 1].sinRoms) : QString();
}

QString emulatorFailed(qint32 lang, const QString &game, int exitCode, int signal,
                       const QString &errorTail)
{
    const Fallo &t = kFallo[size_t(valido(lang) ? lang : 0)];
    const QString como = signal != 0 ? de(t.senal).arg(signal) : de(t.codigo).arg(exitCode);
    QString texto = de(t.texto).arg(game, como);
    if (!errorTail.isEmpty())
        texto += QStringLiteral("\n\n") + errorTail;
    return texto;
}

} // namespace CurrentMameTexts
