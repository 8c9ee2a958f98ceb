#pragma once

#include "ProcessStarter.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <sys/types.h>
#include <vector>

// Starts programs as children of our own, in a session of their own, with
// their error output going to an unnamed temporary file, and looks every
// now and then whether they have ended: a program that ends within its
// watch time is reported with the last lines of that output. Nothing here
// ever signals a program or blocks on one; programs still running when the
// watch goes away keep running (unlike a QProcess, which ends its program).
class ProcessWatch
{
public:
    ProcessWatch();
    ~ProcessWatch();
    ProcessWatch(const ProcessWatch &) = delete;
    ProcessWatch &operator=(const ProcessWatch &) = delete;

    bool start(const QString &program, const QStringList &args, const QString &directory,
               int watchMs, std::function<void(const ProcessStarter::Ending &)> ended,
               QString *error = nullptr, std::function<void(const ProcessStarter::Ending &)> finished = {});

    // Programs still watched (not yet ended, within their time).
    int watched() const { return int(m_watched.size()); }
    // Programs started here that have not ended, watched or past their time.
    int running() const { return int(m_watched.size() + m_detached.size()); }

    // Called, from the event loop, each time a program started here ends,
    // however late (after its own report when it ended within its time):
    // the window it covered may take the keyboard back.
    void setAfterEachEnd(std::function<void()> f) { m_afterEachEnd = std::move(f); }

    static constexpr int kLines = 12;      // lines of error output reported
    static constexpr int kTailBytes = 8192; // read from the end of that output

    // The last kLines non-empty lines of a text.
    static QString lastLines(const QByteArray &text);

private:
    using Report = std::function<void(const ProcessStarter::Ending &)>;
    struct Watched {
        pid_t pid;
        int errors; // our descriptor of the error output file
        QDeadlineTimer deadline;
        Report onFinish;
        QElapsedTimer clock; // since the start
        Report whenEnded;    // at the end, however late
    };
    struct Detached {
        pid_t pid;
        QElapsedTimer clock;
        Report whenEnded;
    };
    void poll();
    void adjustTimer();

    std::vector<Watched> m_watched;
    std::vector<Detached> m_detached; // past their watch time: reaped and timed when they end
    std::function<void()> m_afterEachEnd;
    QTimer m_timer;
};
