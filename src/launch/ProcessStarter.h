#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;

// Starts outside programs without waiting for them, from an argument list
// and never through a shell. The windows use QProcess; tests record.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started; error says why.
    virtual bool startDetached(const QString &program, const QStringList &args,
                               const QString &directory, QString *error = nullptr) = 0;

    // How a watched program ended.
    struct Ending {
        int exitCode = 0;
        int signal = 0;     // the signal that ended it; 0 when it exited
        QString errorTail;  // the last lines of its error output
        qint64 ranMs = 0;   // from its start to its end, as the watch saw it
        bool inTime = true; // it ended within its watch time
    };
    // Starts like startDetached, keeping the program's error output aside.
    // When the program ends within watchMs, ended is called later, from the
    // event loop, with how it ended; after that time it is no longer
    // watched. The program is never waited for, held up or ended by the
    // starter, also not when the starter goes away. By default the program
    // is started detached and never reported on.
    // finished, when given, is called from the event loop when the program
    // ends, however late (after ended when within watchMs; past it, without
    // the error output), while the starter lives.
    virtual bool startWatched(const QString &program, const QStringList &args,
                              const QString &directory, int watchMs,
                              std::function<void(const Ending &)> ended, QString *error = nullptr,
                              std::function<void(const Ending &)> finished = {});

    // Starts a program whose standard output the caller reads to its end
    // (its error output is dropped, its input is empty). Null when it could
    // not be started; error says why. By default nothing can be started.
    virtual std::unique_ptr<QProcess> startReading(const QString &program,
                                                   const QStringList &args,
                                                   const QString &directory,
                                                   QString *error = nullptr);
};
