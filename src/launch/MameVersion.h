#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class AppState;
class ProcessStarter;
class QProcess;

// The version of the MAME in use, as the emulator itself tells it
// ("0.251 (mame0251)" from `mame -version`).
class MameVersion
{
public:
    // The version number of that answer ("0.251"); empty for an answer that
    // does not begin with one.
    static QString parse(const QByteArray &output);

    // Starts the emulator of the profile with -version, without waiting for
    // it: done is called from the event loop with the parsed version (empty
    // when it gave none). Null, with nothing started, when the profile has
    // no executable or it is not an executable file. The process is the
    // caller's; destroying it drops the answer.
    static std::unique_ptr<QProcess> ask(ProcessStarter &starter, const AppState &st,
                                         std::function<void(const QString &)> done);

    // The emulator as the windows name it: "MAME 36b6" (the profile's
    // version) with classic lists; with a current MAME's lists the version it
    // reported ("MAME 0.251"), or the name alone until it answered.
    static QString label(const AppState &st);

    static constexpr int kMaxMs = 10000; // a MAME that has not answered by then is ended
};
