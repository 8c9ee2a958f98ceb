/*
 * Builds the ROM search log's lines in English or Spanish and writes them to a file. texts() picks
 * the strings by language index, and the constructor keeps them for every line builder. create()
 * writes the header, replacing any file of that name, and falls back to another place when it
 * cannot. append() then adds sections while the log is active. create() must succeed before
 * append() writes anything, and after the first write failure every later append does nothing. The
 * line builders join a file or game name, a tab and a fixed text, and put kMark before the lines
 * for rejected zip files.
 */
#include "SearchLog.h"

#include "AppState.h"
#include "CatalogueFallback.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "NumberText.h"
#include "PathHelpers.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>

const QChar SearchLog::kMark(0x00B7);

namespace {
const QChar kTab(QLatin1Char('\t'));
// Seven-dash rule used above and below the missing list and under the snapshot heading and the
// section 4 and 5 titles.
const QLatin1StringView kSeven("-------");
} // namespace

SearchLog::Texts SearchLog::texts(qint32 iLenguaje)
{
    Texts t;
    // Any index other than 0, 1 or 2 leaves every field empty, so header() gives bare rules and
    // blanks and directoryHeading() gives only the path and a quote.
    if (iLenguaje == 0) {
        t.title = QStringLiteral("ROM Searching Log File");
        t.contents = QStringLiteral("CONTENTS:");
        t.section1 = QStringLiteral("1.- ROM Search");
        t.section2 = QStringLiteral("2.- MISSING ROM (merged) FILES");
        t.section3 = QStringLiteral("3.- Picture files that aren't SNAPSHOTS of ROMS:");
        t.section4 = QStringLiteral("4.- ROMS with snapshot:");
        t.section5 = QStringLiteral("5.- ROMS WITHOUT snapshot:");
        t.directoryPrefix = QStringLiteral("1.- Searching for ROMS in '");
        t.added = QStringLiteral("--> OK, added.");
        t.notAdded = QStringLiteral("--> OK, but not added because it was detected before");
        t.clone = QStringLiteral(
            "--> This ROM is not needed because it's a clon, and have to be included in ");
        t.invalid = QStringLiteral("--> ROM NOT VALID FOR THIS VERSION OF MAME");
        t.missingPrefix = QStringLiteral("TOTAL MISSING: ");
        t.snapshotPrefix = QStringLiteral("SNAPSHOT FILES ANALISYS IN '");
        t.cloneOf = QStringLiteral(" /clone of");
    } else if (iLenguaje == 1 || iLenguaje == 2) {
        t.title = QStringLiteral("Fichero de log de ficheros de ROMS");
        t.contents = QStringLiteral("CONTENDIDOS:");
        t.section1 = QStringLiteral("1.- Búsqueda de ROMS");
        t.section2 = QStringLiteral("2.- ARCHIVOS CON ROMS (merged) QUE FALTAN");
        t.section3 = QStringLiteral("3.- Archivos de pantallas que no corresponden a ninguna ROM:");
        t.section4 = QStringLiteral("4.- ROMS con foto:");
        t.section5 = QStringLiteral("5.- ROMS a las que le falta la foto:");
        t.directoryPrefix = QStringLiteral("1.- Buscando ROMS en '");
        t.added = QStringLiteral("--> CORRECTA, se añade.");
        t.notAdded = QStringLiteral("--> CORRECTA, pero no se añade al ser ya detectada antes.");
        t.clone = QStringLiteral(
            "--> Esta ROM no se necesita, porque es un clon. Ha de estar incluida en ");
        t.invalid = QStringLiteral("--> ROM NO VALIDA PARA ESTA VERSION DE MAME");
        t.missingPrefix = QStringLiteral("Te faltan ");
        t.snapshotPrefix = QStringLiteral("ANALISIS DE LAS PANTALLAS QUE TIENES EN '");
        t.cloneOf = QStringLiteral(" /clon de");
    }
    return t;
}

// The texts are fixed here; a later change of st.iLenguaje does not reach them, though report()
// reads the language live.
SearchLog::SearchLog(AppState &st, Messenger &msg)
    : m_st(st), m_msg(msg), m_t(texts(st.iLenguaje))
{
}

bool SearchLog::create()
{
    tEmulador &emu = m_st.emu();
    // Built once so the same lines go to the first path or the fallback.
    const QStringList lines = header();
    m_path = m_st.resolve(emu.sArchivoLog);
    QString error;
    if (TextFiles::writeLines(m_path, lines, &error)) {
        m_active = true;
        return true;
    }
    // The start directory's fallback place, as for the catalogue files (the
    // home directory when there is none); the profile's log name follows it
    // for the rest of the run, and the user is told once.
    QString other = CatalogueFallback::file(m_st.sRutaInicial, m_path);
    // No fallback place, or no start directory: the home directory with the log's own file name,
    // e.g. "/x/y/roms.log" becomes "<home>/roms.log".
    if (other.isEmpty() || m_st.sRutaInicial.isEmpty())
        other = QDir::homePath() + QLatin1Char('/') + PathHelpers::NombreDeRuta(m_path);
    // The result is ignored; a folder that could not be made shows up as the write failure below.
    QDir().mkpath(QFileInfo(other).absolutePath());
    QString error2;
    if (TextFiles::writeLines(other, lines, &error2)) {
        // The profile's log name is changed, so later searches in this run write straight to the
        // fallback.
        emu.sArchivoLog = other;
        // Keyed by the first path and kept in AppState, so the notice appears once per run for
        // that path, not once per search.
        const QString key = QStringLiteral("log:") + m_path;
        if (!m_st.warnedKeys.contains(key)) {
            m_st.warnedKeys.insert(key);
            m_msg.display(MessageTexts::textOrEnglish(MessageTexts::Id::LogToFallback, m_st.iLenguaje)
                              .arg(m_path, error, other));
        }
        m_path = other;
        m_active = true;
        return true;
    }
    // Both places failed: both errors go into one message, and the inactive state makes every
    // append a no-op.
    report(m_path, error, other, error2);
    m_active = false;
    return false;
}

void SearchLog::append(const QStringList &lines)
{
    // Turning m_active off on failure is what keeps a broken log from being reported again on
    // every later section.
    if (!m_active || lines.isEmpty())
        return;
    QString error;
    if (!TextFiles::appendLines(m_path, lines, &error)) {
        report(m_path, error, QString(), QString());
        m_active = false;
    }
}

void SearchLog::report(const QString &path, const QString &error, const QString &other,
                        const QString &error2)
{
    // Language 2 has its own first sentence but shares the Spanish second one; every other value
    // except 1 gets English.
    const bool spanishText = m_st.iLenguaje == 1 || m_st.iLenguaje == 2;
    QString text = m_st.iLenguaje == 2
                        ? QStringLiteral("Nun se pudo escribir el rexistru de la gueta de ROMS '%1' (%2).")
                    : spanishText ? QStringLiteral("No se ha podido escribir el log de la búsqueda de ROMS '%1' (%2).")
                         : QStringLiteral("The ROM search log '%1' could not be written (%2).");
    text = text.arg(path, error);
    // Only create() passes a fallback path; append() passes none, so its message has one sentence.
    if (!other.isEmpty())
        text += QLatin1Char(' ')
                 + (spanishText ? QStringLiteral("Tampoco en '%1' (%2).")
                       : QStringLiteral("Nor could '%1' (%2)."))
                       .arg(other, error2);
    m_msg.display(text);
}

// Sixteen lines: title, underline, "contents", then the five section titles each followed by a
// blank, a closing rule and a blank. The titles serve as a table of contents; missingSection() and
// sectionHeading() repeat them in the body.
QStringList SearchLog::header() const
{
    return {m_t.title,   QStringLiteral("----------"),
            m_t.contents, QString(),
            m_t.section1, QString(),
            m_t.section2, QString(),
            m_t.section3, QString(),
            m_t.section4, QString(),
            m_t.section5, QString(),
            QStringLiteral("--------------------"), QString()};
}

QString SearchLog::directoryHeading(const QString &fullPath) const
{
    return m_t.directoryPrefix % fullPath % QLatin1Char('\'');
}

QString SearchLog::lineAdded(const QString &file) const
{
    return file % kTab % m_t.added;
}

QString SearchLog::lineNotAdded(const QString &file) const
{
    return file % kTab % m_t.notAdded;
}

// parent comes without extension: ("abcj.zip", "abc") gives "·abcj.zip<tab>--> This ROM is not
// needed … included in abc.zip".
QString SearchLog::lineClone(const QString &file, const QString &parent) const
{
    return kMark % file % kTab % m_t.clone % parent % QLatin1String(".zip");
}

QString SearchLog::lineInvalid(const QString &file) const
{
    return kMark % file % kTab % m_t.invalid;
}

// Static because it uses no translated text: ("abc", "Name") gives "abc.zip<tab>Name".
QString SearchLog::lineMissing(const QString &ident, const QString &name)
{
    return ident % QLatin1String(".zip") % kTab % name;
}

// Two blanks, the section 2 title and a rule, the given lines, a rule, then the total line only
// when count is above zero.
QStringList SearchLog::missingSection(const QStringList &missingCount, qint32 count) const
{
    QStringList l{QString(), QString(), m_t.section2, kSeven};
    l += missingCount;
    l << kSeven;
    if (count > 0)
        l << m_t.missingPrefix + NumberText::withBlank(count) + QLatin1String(" ROMS");
    return l;
}

QStringList SearchLog::snapshotsHeading(const QString &picturesPath) const
{
    // The section 3 title closes the heading, so orphan picture lines can be appended right after
    // it.
    return {QString(), QString(), m_t.snapshotPrefix + picturesPath + QLatin1Char('\''), kSeven,
            m_t.section3};
}

QString SearchLog::lineOrphanSnapshot(const QString &file)
{
    return QLatin1Char(' ') % file;
}

QStringList SearchLog::sectionHeading(int section) const
{
    // Any value other than 4 gets the section 5 title.
    return {QString(), QString(), kSeven, section == 4 ? m_t.section4 : m_t.section5, QString()};
}

QString SearchLog::lineParent(const QString &ident, const QString &name)
{
    // ("abc", "Name") gives "[abc]<tab>'Name'".
    return QLatin1Char('[') % ident % QLatin1Char(']') % kTab % QLatin1Char('\'') % name
           % QLatin1Char('\'');
}

QString SearchLog::lineCloneOf(const QString &ident, const QString &name, const QString &parent,
                               const QString &parentName) const
{
    // The leading " _" sets clones apart under their parents; "' " followed by cloneOf's own
    // leading space leaves two spaces before "/clone of".
    return QLatin1String(" _[") % ident % QLatin1Char(']') % kTab % QLatin1Char('\'') % name
           % QLatin1String("' ") % m_t.cloneOf % QLatin1String(" [") % parent % QLatin1String("] '")
           % parentName % QLatin1Char('\'');
}
