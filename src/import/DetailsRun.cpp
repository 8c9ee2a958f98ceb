#include "DetailsRun.h"
#include "RomOrder.h"

#include "AppState.h"
#include "CategoryIni.h"
#include "CommandLine.h"
#include "ListImport.h"
#include "ListXmlReader.h"
#include "NumberText.h"
#include "ProcessStarter.h"
#include "ProgressSink.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using CurrentMameTexts::Failure;

DetailsRun::DetailsRun(AppState &st, ProcessStarter *starter, ProgressSink &progress)
    : m_st(st), m_starter(starter), m_progress(progress)
{
}

bool DetailsRun::currentLists(const AppState &st)
{
    QString first;
    return TextFiles::readFirstLine(st.resolve(st.emu().sArchivoConROMS), first)
           && ListImport::isCurrentFormat(first);
}

QString DetailsRun::path(const AppState &st)
{
    return QDir(st.sRutaInicial).filePath(QString::fromLatin1(MachineDetails::kFileName));
}

QString DetailsRun::totalsPath(const AppState &st)
{
    return path(st) + QStringLiteral(".total");
}

namespace {

struct Totals {
    qint64 machines = 0, bytes = 0;
};

// "machines bytes"; nothing known when the file is missing or not that.
Totals readTotals(const QString &file)
{
    QString line;
    if (!TextFiles::readFirstLine(file, line))
        return {};
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok1 = false, ok2 = false;
    const Totals t{parts.value(0).toLongLong(&ok1), parts.value(1).toLongLong(&ok2)};
    return parts.size() == 2 && ok1 && ok2 && t.machines > 0 && t.bytes > 0 ? t : Totals{};
}

// "12 345 / 45 000": the count, against the total when one is known.
QString against(qint64 n, qint64 total, const QString &unit = QString())
{
    QString t = NumberText::withBlank(n);
    if (total > 0 && total >= n)
        t += QStringLiteral(" / ") + NumberText::withBlank(total).trimmed();
    return unit.isEmpty() ? t : t + QLatin1Char(' ') + unit;
}

} // namespace

bool DetailsRun::stale(const QString &details, const QString &list)
{
    const QFileInfo d(details), l(list);
    return !d.isFile() || (l.exists() && d.lastModified() < l.lastModified());
}

bool DetailsRun::fail(Failure f, const QString &subject)
{
    m_st.details.clear();
    m_st.traits.clear();
    m_st.roms.clear();
    m_failure = f;
    m_detail = subject;
    return false;
}

QString DetailsRun::traitsPath(const AppState &st)
{
    return QDir(st.sRutaInicial).filePath(QString::fromLatin1(MachineTraits::kFileName));
}

QString DetailsRun::romsPath(const AppState &st)
{
    return QDir(st.sRutaInicial).filePath(QString::fromLatin1(MachineRoms::kFileName));
}

QStringList DetailsRun::categoryDirectories(const QStringList &categoryPath)
{
    // MAME's own default, when its ini names none; then the start directory.
    QStringList dirs = categoryPath.isEmpty() ? QStringList{QStringLiteral("folders")} : categoryPath;
    dirs.append(QStringLiteral("."));
    return dirs;
}

void DetailsRun::readCategories(const QStringList &categoryPath)
{
    m_st.categories = CategoryIni::load(categoryDirectories(categoryPath), m_st.sRutaInicial);
}

bool DetailsRun::update(const QStringList &categoryPath)
{
    m_failure = Failure::None;
    m_detail.clear();
    const QString file = path(m_st);
    if (!stale(file, m_st.resolve(m_st.emu().sArchivoConROMS)) && m_st.details.read(file)
        && !m_st.details.isEmpty()) {
        // Details written before the traits were kept have none until MAME
        // is asked again (when the lists are newer): the filters say so.
        if (!m_st.traits.read(traitsPath(m_st)))
            m_st.traits.clear();
        m_st.roms.clear(); // read from its file when an audit needs it
        readCategories(categoryPath);
        return true;
    }
    m_st.details.clear();
    m_st.traits.clear();
    m_st.roms.clear();
    m_st.categories.clear();
    if (!m_starter || !run())
        return false;
    readCategories(categoryPath);
    return true;
}

namespace {

// A name as MAME gives its machines: anything else would be read as an
// option ("-rompath") or a pattern ("pac*"), and names no machine anyway.
bool machineName(const QString &n)
{
    for (QChar c : n) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_'))
            return false;
    }
    return !n.isEmpty();
}

// MAME's exit code when a name given matches no machine; the others are listed.
constexpr int kNoMachine = 5;

} // namespace

QStringList DetailsRun::arguments(const AppState &st)
{
    QStringList args{QStringLiteral("-listxml")};
    QStringList names;
    if (!ListImport::shortNames(st.resolve(st.emu().sArchivoConROMS), kByName, names))
        return args;
    for (const QString &n : std::as_const(names))
        if (machineName(n))
            args.append(n);
    return args;
}

bool DetailsRun::run()
{
    const QString program = CommandLine::program(m_st, m_st.emu().sRutaEXE.trimmed());
    if (program.isEmpty())
        return fail(Failure::NoEmulator);
    m_progress.setInfo(CurrentMameTexts::readingDetails(m_st.iLenguaje));
    m_progress.setN1(QString());
    m_progress.setN2(QString());
    m_progress.pumpNow();

    QString error;
    const QStringList args = arguments(m_st);
    const bool byName = args.size() > 1;
    std::unique_ptr<QProcess> p = m_starter->startReading(program, args, m_st.sRutaInicial, &error);
    if (!p)
        return fail(Failure::NotStarted, error);

    MachineDetails added;
    MachineTraits addedTraits;
    MachineRoms addedRoms;
    ListXmlReader reader(added, &addedTraits, &addedRoms);
    // Counters: machines read, and megabytes of MAME's list, against the
    // last whole run's when known (a list asked for by name is shorter).
    const Totals last = byName ? Totals{} : readTotals(totalsPath(m_st));
    const auto count = [this, last](qsizetype machines, qint64 mb) {
        m_progress.setN1(against(machines, last.machines));
        m_progress.setN2(against(mb, last.bytes >> 20, QStringLiteral("MB")));
    };
    qint64 shownText = -1;
    const bool readBack = reader.read(*p, &error, kSilenceMs, [&](qsizetype machines, qint64 bytes) {
        if ((bytes >> 20) != shownText) {
            shownText = bytes >> 20;
            count(machines, shownText);
        }
        m_progress.pump();
    });
    count(reader.machines(), reader.bytes() >> 20);
    m_progress.pumpNow();
    // A list that went wrong is not waited for to its end: this run is ours.
    if (!readBack || !p->waitForFinished(10000)) {
        p->kill();
        p->waitForFinished();
    }
    if (p->exitStatus() == QProcess::CrashExit && readBack)
        return fail(Failure::Signal, QString::number(p->exitCode()));
    // A machine of the list that this MAME does not know leaves the others' details.
    const bool unknownNames = byName && p->exitCode() == kNoMachine && readBack && !added.isEmpty();
    if (p->exitStatus() == QProcess::NormalExit && p->exitCode() != 0 && !unknownNames)
        return fail(Failure::ExitCode, QString::number(p->exitCode()));
    if (!readBack)
        return fail(Failure::BadList, error);
    if (added.isEmpty())
        return fail(Failure::NoMachines);

    if (!byName) // a count for the next run: a file that cannot be written only costs that
        TextFiles::writeBytes(totalsPath(m_st), QByteArray::number(qint64(reader.machines())) + ' '
                                                    + QByteArray::number(reader.bytes()) + "\r\n");
    m_st.details = std::move(added);
    m_st.traits = std::move(addedTraits);
    RomOrder::ask(addedRoms, *m_starter, program, m_st.sRutaInicial);
    m_st.roms = std::move(addedRoms);
    if (!m_st.details.write(path(m_st), &error) || !m_st.traits.write(traitsPath(m_st), &error)
        || !m_st.roms.write(romsPath(m_st), &error)) {
        m_failure = Failure::NotSaved; // the details serve this run all the same
        m_detail = error;
    }
    return true;
}
