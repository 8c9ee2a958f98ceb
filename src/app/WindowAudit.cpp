#include "WindowAudit.h"

#include "AppState.h"
#include "AuditTexts.h"
#include "RomAudit.h"
#include "TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>

struct WindowAudit::Job {
    AuditCommand::Source source;
    MachineRoms roms; // empty: read (or asked of MAME) on the worker
    QStringList folders;
    std::atomic<bool> stop{false};
    // Filled by the worker; read once its thread ended.
    AuditVerdicts verdicts;
    QString problem;
};

WindowAudit::WindowAudit(AppState &st, QObject *parent) : QObject(parent), m_st(st)
{
}

WindowAudit::~WindowAudit()
{
    if (m_thread) {
        m_job->stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool WindowAudit::start()
{
    if (m_thread)
        return false;
    m_stopped = false;
    m_problem.clear();
    m_logPath.clear();
    m_verdicts.clear();
    auto job = std::make_shared<Job>();
    job->source = AuditCommand::source(m_st);
    job->roms = m_st.roms; // a copy: the state's table may be replaced by a refresh meanwhile
    // Where the emulator looks at play: MAME's own folders when they apply.
    job->folders = !m_st.mameRomFolders.isEmpty() ? m_st.mameRomFolders : AuditCommand::folders(m_st, QString(), false);
    m_job = job;
    m_thread = QThread::create([this, job, gate = workerStarts] {
        if (gate)
            gate();
        if (job->roms.isEmpty() && !AuditCommand::load(job->source, job->roms, job->problem))
            return;
        RomFolders folders(job->folders);
        RomAudit audit(job->roms, folders);
        const qsizetype total = job->roms.size();
        qsizetype machines = 0;
        for (qsizetype i = 0; i < total; ++i)
            machines += job->roms.at(i).isDevice ? 0 : 1;
        qsizetype done = 0;
        for (qsizetype i = 0; i < total && !job->stop; ++i) {
            const MachineRoms::Machine &m = job->roms.at(i);
            if (m.isDevice)
                continue;
            job->verdicts.set(m.name, audit.summarize(audit.machine(int(i))));
            // Told now and then, not for every machine: the window's events stay few.
            if (++done % 256 == 0 || done == machines)
                QMetaObject::invokeMethod(this, [this, done, machines] { Q_EMIT progressed(done, machines); },
                                          Qt::QueuedConnection);
        }
    });
    connect(m_thread, &QThread::finished, this, &WindowAudit::ended);
    m_thread->start(QThread::LowPriority);
    return true;
}

void WindowAudit::stop()
{
    if (!m_thread)
        return;
    // Decided here, not by the worker: a stop asked for is a stop, however
    // far the worker got.
    m_stopped = true;
    m_job->stop = true;
}

void WindowAudit::ended()
{
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    const std::shared_ptr<Job> job = std::exchange(m_job, nullptr);
    if (m_stopped) {
        Q_EMIT finished();
        return;
    }
    m_problem = job->problem;
    if (m_problem.isEmpty()) {
        m_verdicts = std::move(job->verdicts);
        // A verdict file that cannot be written leaves the verdicts for this run only.
        m_verdicts.write(AuditVerdicts::pathFor(m_st.sRutaInicial));
        m_logPath = writeLog(job->folders);
    }
    Q_EMIT finished();
}

QString WindowAudit::writeLog(const QStringList &folders)
{
    const qint32 lang = m_st.iLenguaje;
    QStringList bad, best;
    const qint32 count = qBound(0, m_st.count(), qint32(GameCatalogue::kMaxGames));
    // In the catalogue's order, by short name and description.
    for (int i = 1; i <= count; ++i) {
        const tJuego &j = m_st.games[i];
        const AuditSummary *s = m_verdicts.find(j.sIdent);
        if (!s || (s->verdict != AuditSummary::Verdict::Bad && s->verdict != AuditSummary::Verdict::BestAvailable))
            continue;
        const QString line = j.sIdent + QStringLiteral(" (") + j.sNombre + QStringLiteral("): ")
                             + AuditTexts::verdict(lang, s->verdict) + QStringLiteral(". ")
                             + AuditTexts::reasons(lang, *s);
        (s->verdict == AuditSummary::Verdict::Bad ? bad : best) << line;
    }
    QStringList lines{AuditTexts::logTitle(lang), QDateTime::currentDateTime().toString(Qt::ISODate),
                      AuditTexts::logFolders(lang, folders.join(QStringLiteral("; "))),
                      QString()};
    lines << bad << best << QString()
          << AuditTexts::logCount(lang, bad.size(), best.size(), m_verdicts.size());
    // The start directory may be read-only: then beside the verdicts.
    const QString here = QDir(m_st.sRutaInicial).filePath(QLatin1String(kLogName));
    if (TextFiles::writeLines(here, lines))
        return QFileInfo(here).absoluteFilePath();
    const QString cache = QFileInfo(AuditVerdicts::pathFor(m_st.sRutaInicial)).path() + u'/' + QLatin1String(kLogName);
    QDir().mkpath(QFileInfo(cache).path());
    return TextFiles::writeLines(cache, lines) ? cache : QString();
}
