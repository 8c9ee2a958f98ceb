/*
 * Finds the emulator's version by running it with -version without waiting, and reads the number
 * from the first line it prints. ask resolves the program as the launch does, returns null when it
 * is not an executable file, passes the output to parse when the process finishes, and ends it
 * after kMaxMs. label puts the profile's name together with the version that fits the list
 * dialect.
 */
#include "MameVersion.h"

#include "AppState.h"
#include "CommandLine.h"
#include "ProcessStarter.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

QString MameVersion::parse(const QByteArray &output)
{
    // Only the first line, cut from the first 256 bytes, is matched. It must begin with digits, a
    // dot, digits and then optional lower-case letters or digits, followed by whitespace or the
    // end of the line: "0.251 (mame0251)" gives "0.251".
    static const QRegularExpression kVersionNumber(QStringLiteral("^\\s*(\\d+\\.\\d+[0-9a-z]*)(?:\\s|$)"));
    const QString first = QString::fromLocal8Bit(output.left(256)).section(QLatin1Char('\n'), 0, 0);
    const QRegularExpressionMatch m = kVersionNumber.match(first);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString MameVersion::label(const AppState &st)
{
    const tEmulador &emu = st.emu();
    if (!st.mameIsCurrent)
        return emu.sNombre + QLatin1Char(' ') + emu.sVersion;
    return st.mameVersionFound.isEmpty() ? emu.sNombre : emu.sNombre + QLatin1Char(' ') + st.mameVersionFound;
}

std::unique_ptr<QProcess> MameVersion::ask(ProcessStarter &starter, const AppState &st,
                                           std::function<void(const QString &)> done)
{
    const QString exe = st.emu().sRutaEXE.trimmed();
    if (exe.isEmpty())
        return nullptr;
    QString program = CommandLine::program(st, exe);
    // A bare name is looked up in PATH, as the system would start it; an
    // absent MAME costs no process.
    if (!program.contains(QLatin1Char('/')))
        program = QStandardPaths::findExecutable(program);
    const QFileInfo fi(program);
    if (program.isEmpty() || !fi.isFile() || !fi.isExecutable())
        return nullptr;
    std::unique_ptr<QProcess> p = starter.startReading(program, {QStringLiteral("-version")}, st.sRutaInicial);
    if (!p)
        return nullptr;
    QProcess *raw = p.get();
    // The connection lives in raw's context, so destroying the returned process also drops the
    // callback.
    QObject::connect(raw, &QProcess::finished, raw, [raw, done = std::move(done)] {
        done(parse(raw->readAllStandardOutput()));
    });
    // The timer is parented to raw, so a process destroyed before kMaxMs cancels its own kill.
    QTimer::singleShot(kMaxMs, raw, [raw] { raw->kill(); });
    return p;
}
