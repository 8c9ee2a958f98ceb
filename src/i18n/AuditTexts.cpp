/*
 * Turns an AuditSummary into sentences in English, Spanish or Asturian. Two constant tables hold
 * each language's phrases, one for verdicts and reasons and one for the audit window and log. Both
 * are looked up with the number clamped to English outside 0 to 2. reasons builds its answer from
 * parts in a fixed order: missing files with their parent or device sets, then wrong files, then
 * absent BIOS sets. The window texts fill their placeholders with QString::arg.
 */
#include "AuditTexts.h"

#include <QStringList>

#include <array>

namespace AuditTexts {

namespace {

// One language's phrases for verdicts and reasons; reasons fills the %n placeholders.
struct Texts {
    const char16_t *good, *best, *bad, *notFound, *noneNeeded;
    const char16_t *missing;        // %1 of %2 files missing
    const char16_t *wrong;          // %1 files wrong
    const char16_t *ofParent;       // %1 of them, %2 the set
    const char16_t *ofDevice;       // %1 of them, %2 the device
    const char16_t *present, *absent;
    const char16_t *needsBios;      // %1 the BIOS set
    const char16_t *allGood;        // %1 files
    const char16_t *bestWhy;
};

// Rows follow the language numbers 0 English, 1 Spanish, 2 Asturian, and each row fills every
// field.
constexpr std::array<Texts, 3> kTexts{{
    {u"good", u"best available", u"bad", u"not found", u"needs no ROM files",
     u"%1 of %2 files missing", u"%1 files wrong (length or checksum)",
     u"%1 of them belong to the parent set %2", u"%1 of them belong to the device %2",
     u"which is present", u"which is not present", u"needs the BIOS set %1", u"all %1 files good",
     u"some files have no good dump known, or are optional and absent"},
    {u"bueno", u"el mejor disponible", u"malo", u"no encontrado", u"no necesita archivos ROM",
     u"faltan %1 de %2 archivos", u"%1 archivos erróneos (longitud o suma de control)",
     u"%1 de ellos pertenecen al juego padre %2", u"%1 de ellos pertenecen al dispositivo %2",
     u"que está presente", u"que no está presente", u"necesita la BIOS %1", u"los %1 archivos están bien",
     u"de algunos archivos no se conoce un buen volcado, o son opcionales y faltan"},
    {u"bonu", u"el meyor disponible", u"malu", u"nun s'alcontró", u"nun precisa archivos ROM",
     u"falten %1 de %2 archivos", u"%1 archivos erróneos (llonxitú o suma de control)",
     u"%1 d'ellos son del xuegu padre %2", u"%1 d'ellos son del preséu %2",
     u"que ta presente", u"que nun ta presente", u"precisa la BIOS %1", u"los %1 archivos tán bien",
     u"de dellos archivos nun se conoz un bon volcáu, o son opcionales y falten"},
}};

const Texts &texts(qint32 lang)
{
    // Both -1 and 3 give row 0, so no language number indexes outside the array.
    return kTexts[size_t(lang >= 0 && lang <= 2 ? lang : 0)];
}

QString t(const char16_t *s)
{
    return QString::fromUtf16(s);
}

} // namespace

QString verdict(qint32 lang, AuditSummary::Verdict v)
{
    const Texts &x = texts(lang);
    switch (v) {
    case AuditSummary::Verdict::Good:
        return t(x.good);
    case AuditSummary::Verdict::BestAvailable:
        return t(x.best);
    case AuditSummary::Verdict::Bad:
        return t(x.bad);
    case AuditSummary::Verdict::NotFound:
        return t(x.notFound);
    case AuditSummary::Verdict::NoneNeeded:
        // NoneNeeded breaks out, so the return after the switch also answers a value outside the
        // enumerators.
        break;
    }
    return t(x.noneNeeded);
}

QString reasons(qint32 lang, const AuditSummary &s)
{
    const Texts &x = texts(lang);
    QStringList parts;
    // A good set gets only its file count, for example "all 12 files good".
    if (s.verdict == AuditSummary::Verdict::Good)
        return t(x.allGood).arg(s.files);
    if (s.verdict == AuditSummary::Verdict::NoneNeeded)
        return t(x.noneNeeded);
    if (s.missing > 0) {
        parts.append(t(x.missing).arg(s.missing).arg(s.files));
        // Only parent and device shares with missing files are told here, each with whether that
        // set is present; BIOS shares are left to the loop below, which names them only when the
        // BIOS set is absent.
        for (const AuditSummary::Shared &sh : s.shared) {
            if (sh.missing == 0 || sh.kind == AuditSummary::Kind::Bios)
                continue;
            parts.append(t(sh.kind == AuditSummary::Kind::Device ? x.ofDevice : x.ofParent).arg(sh.missing).arg(sh.set)
                         + QStringLiteral(", ") + t(sh.present ? x.present : x.absent));
        }
    }
    if (s.wrong > 0)
        parts.append(t(x.wrong).arg(s.wrong));
    for (const AuditSummary::Shared &sh : s.shared)
        if (sh.kind == AuditSummary::Kind::Bios && sh.missing > 0 && !sh.present)
            parts.append(t(x.needsBios).arg(sh.set));
    // Example: 2 of 8 missing, 1 wrong and an absent BIOS neogeo give "2 of 8 files missing; 1
    // files wrong (length or checksum); needs the BIOS set neogeo". A best-available set with none
    // of these parts gets the general explanation, and a bad one gets an empty text.
    if (parts.isEmpty() && s.verdict == AuditSummary::Verdict::BestAvailable)
        parts.append(t(x.bestWhy));
    return parts.join(QStringLiteral("; "));
}

namespace {

struct WindowTexts {
    const char16_t *command, *progress, *details, *title, *folders, *count, *failed;
};

// The rows use the same language order as kTexts, and %1, %2 and %3 are filled in the order each
// function passes its values.
constexpr std::array<WindowTexts, 3> kWindow{{
    {u"ROM audit (F6)", u"ROM audit: %1 of %2 machines checked (F6 stops it)", u"ROM audit: %1. %2",
     u"ROM audit: the machines that are bad or best available, and why", u"ROM folders: %1",
     u"%1 bad, %2 best available, of %3 machines checked", u"The ROM audit could not run: %1"},
    {u"Auditoría de ROMs (F6)", u"Auditoría de ROMs: %1 de %2 máquinas revisadas (F6 la detiene)",
     u"Auditoría de ROMs: %1. %2", u"Auditoría de ROMs: las máquinas malas o en su mejor versión disponible, y por qué",
     u"Directorios de ROMs: %1", u"%1 malas, %2 en su mejor versión disponible, de %3 máquinas revisadas",
     u"La auditoría de ROMs no pudo hacerse: %1"},
    {u"Auditoría de ROMs (F6)", u"Auditoría de ROMs: %1 de %2 máquines revisaes (F6 párala)",
     u"Auditoría de ROMs: %1. %2", u"Auditoría de ROMs: les máquines males o na so meyor versión disponible, y por qué",
     u"Direutorios de ROMs: %1", u"%1 males, %2 na so meyor versión disponible, de %3 máquines revisaes",
     u"La auditoría de ROMs nun pudo facese: %1"},
}};

const WindowTexts &window(qint32 lang)
{
    return kWindow[size_t(lang >= 0 && lang <= 2 ? lang : 0)];
}

} // namespace

QString command(qint32 lang)
{
    return t(window(lang).command);
}

QString progress(qint32 lang, qsizetype done, qsizetype total)
{
    return t(window(lang).progress).arg(done).arg(total);
}

QString detailsLine(qint32 lang, const AuditSummary &s)
{
    QString why = reasons(lang, s);
    if (s.verdict == AuditSummary::Verdict::NoneNeeded)
        why.clear(); // the verdict says it already
    // With why cleared, the template leaves a space after the period that trimmed removes: "ROM
    // audit: needs no ROM files."
    return t(window(lang).details).arg(verdict(lang, s.verdict), why).trimmed();
}

QString logTitle(qint32 lang)
{
    return t(window(lang).title);
}

QString logFolders(qint32 lang, const QString &folders)
{
    return t(window(lang).folders).arg(folders);
}

QString logCount(qint32 lang, qsizetype bad, qsizetype best, qsizetype machines)
{
    return t(window(lang).count).arg(bad).arg(best).arg(machines);
}

QString failed(qint32 lang, const QString &why)
{
    return t(window(lang).failed).arg(why);
}

} // namespace AuditTexts
