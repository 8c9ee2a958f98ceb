#include "DetailsRun.h"

#include "AppState.h"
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

bool DetailsRun::stale(const QString &details, const QString &list)
{
    const QFileInfo d(details), l(list);
    return !d.isFile() || (l.exists() && d.lastModified() < l.lastModified());
}

bool DetailsRun::fail(Failure f, const QString &subject)
{
    m_st.details.clear();
    m_failure = f;
    m_detail = subject;
    return false;
}

bool DetailsRun::update()
{
    m_failure = Failure::None;
    m_detail.clear();
    const QString file = path(m_st);
    if (!stale(file, m_st.resolve(m_st.emu().sArchivoConROMS)) && m_st.details.read(file)
        && !m_st.details.isEmpty())
        return true;
    m_st.details.clear();
    return m_starter && run();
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
    ListXmlReader reader(added);
    // Counters: machines read, and megabytes of MAME's list.
    const auto count = [this](qsizetype machines, qint64 mb) {
        m_progress.setN1(NumberText::withBlank(machines));
        m_progress.setN2(NumberText::withBlank(mb) + QStringLiteral(" MB"));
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

    m_st.details = std::move(added);
    if (!m_st.details.write(path(m_st), &error)) {
        m_failure = Failure::NotSaved; // the details serve this run all the same
        m_detail = error;
    }
    return true;
}
