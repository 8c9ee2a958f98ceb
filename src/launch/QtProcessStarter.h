#pragma once

#include "ProcessStarter.h"
#include "ProcessWatch.h"

class QtProcessStarter : public ProcessStarter
{
public:
    bool startDetached(const QString &program, const QStringList &args,
                       const QString &directory, QString *error = nullptr) override;
    bool startWatched(const QString &program, const QStringList &args,
                      const QString &directory, int watchMs,
                      std::function<void(const Ending &)> ended, QString *error = nullptr,
                      std::function<void(const Ending &)> finished = {}) override;
    std::unique_ptr<QProcess> startReading(const QString &program, const QStringList &args,
                                           const QString &directory,
                                           QString *error = nullptr) override;

    // Called each time a watched program ends, also past its watch time.
    void setAfterEachEnd(std::function<void()> f) { m_watch.setAfterEachEnd(std::move(f)); }
    // Watched programs (the games) that have not ended yet.
    int running() const { return m_watch.running(); }

private:
    ProcessWatch m_watch;
};
