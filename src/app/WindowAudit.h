#pragma once

#include "AuditCommand.h"
#include "AuditVerdicts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class AppState;
class QThread;

// The ROM audit started from the window: every machine (devices aside) is
// checked on a worker thread, so that the window stays usable; the number
// checked is told as it grows, and the audit can be stopped (what it found
// is then dropped). At its end the verdicts are kept in the user's cache
// (AuditVerdicts) and the machines that are bad or best available are
// written, with their reasons, into a log beside the ROM search log. It
// writes no catalogue file.
class WindowAudit : public QObject
{
    Q_OBJECT
public:
    explicit WindowAudit(AppState &st, QObject *parent = nullptr);
    // Stops a running audit and waits for its thread.
    ~WindowAudit() override;

    // Starts an audit with the state's ROM folders and machine files; false
    // when one runs already.
    bool start();
    // Asks a running audit to stop; finished() follows with stopped() set.
    void stop();
    bool running() const { return m_thread != nullptr; }

    // What the audit that ended gave.
    bool stopped() const { return m_stopped; }
    QString problem() const { return m_problem; } // why it could not run; empty when it ran
    const AuditVerdicts &verdicts() const { return m_verdicts; }
    QString logPath() const { return m_logPath; } // empty when no log could be written

    // Called on the worker thread before it reads anything (tests hold it there).
    std::function<void()> workerStarts;

    // The log's name in the start directory (else beside the verdicts).
    static constexpr const char *kLogName = "_MAMEAudit.log";

Q_SIGNALS:
    void progressed(qsizetype done, qsizetype total);
    void finished();

private:
    struct Job;
    void ended();
    QString writeLog(const QStringList &folders);

    AppState &m_st;
    std::shared_ptr<Job> m_job;
    QThread *m_thread = nullptr;
    bool m_stopped = false;
    QString m_problem;
    AuditVerdicts m_verdicts;
    QString m_logPath;
};
