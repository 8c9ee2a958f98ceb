// Times what the machine details cost: reading the details file of a full
// MAME (45,000 machines) at start, next to a floor that only reads its
// bytes; and, when MAME's -listxml is at hand as a file (it is not kept in
// the repository), parsing it, with the peak memory it takes. With --mame
// the emulator's own time to write the list is measured beside it, and the
// whole run as the program does it (MAME's output read as it streams).
//
//   tarvel_details_bench [LISTXML_FILE] [--mame EXECUTABLE] [--parse-only]
//
// --parse-only reads the details file once instead of timing it (for profiles).

#include "ListXmlReader.h"
#include "MachineDetails.h"
#include "QtProcessStarter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kMachines = 45294;
constexpr int kRounds = 15;

double clock(const std::function<void()> &f)
{
    QElapsedTimer r;
    r.start();
    f();
    return double(r.nsecsElapsed()) / 1e6;
}

// The best of several alternating runs of an operation and its floor.
std::pair<double, double> measure(const std::function<void()> &step, const std::function<void()> &floor,
                               int rounds = kRounds)
{
    std::vector<double> t, s;
    for (int v = 0; v < rounds; ++v) {
        s.push_back(clock(floor));
        t.push_back(clock(step));
    }
    return {*std::min_element(t.begin(), t.end()), *std::min_element(s.begin(), s.end())};
}

// kB from /proc/self/status: "VmRSS" now, "VmHWM" the peak so far.
long memoryUse(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(qstrlen(key) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak is reset so that it measures what follows.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A details table the size and mix of MAME 0.251's: 45,294 machines, 3,247
// makers, about a hundred years.
MachineDetails synthetic()
{
    MachineDetails d;
    for (int i = 0; i < kMachines; ++i) {
        MachineDetails::Machine m;
        m.year = QString::number(1971 + i % 52);
        m.manufacturer = QStringLiteral("Maker number %1 (licence)").arg(i % 3247);
        m.status = i % 3 ? QStringLiteral("preliminary") : QStringLiteral("good");
        m.flags = quint8(i % 8 ? 0 : MachineDetails::Device | MachineDetails::NotRunnable);
        d.add(QStringLiteral("m%1").arg(i, 6, 10, QLatin1Char('0')), m);
    }
    return d;
}

void line(const char *what, double ms, double floor)
{
    std::printf("%-34s %9.2f ms   floor %8.2f ms   ratio %6.1f\n", what, ms, floor, ms / floor);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString xml, mame;
    bool parseOnly = false;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--mame") && i + 1 < args.size())
            mame = args[++i];
        else if (args[i] == QLatin1String("--parse-only"))
            parseOnly = true;
        else
            xml = args[i];
    }

    QTemporaryDir tmp;
    const QString file = tmp.filePath(QString::fromLatin1(MachineDetails::kFileName));
    MachineDetails font = synthetic();
    if (!font.write(file))
        qFatal("cannot write %s", qPrintable(file));
    MachineDetails readCount;
    volatile qsizetype sink = 0;
    const auto reading = measure([&] { readCount.read(file); }, [&] {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            sink = sink + f.readAll().count('\n');
    }, parseOnly ? 1 : kRounds);
    std::printf("Details file: %lld machines, %lld bytes; best of %d runs\n",
                static_cast<long long>(readCount.size()), static_cast<long long>(QFileInfo(file).size()),
                kRounds);
    line("read listinfo.txt", reading.first, reading.second);

    if (xml.isEmpty() || !QFileInfo(xml).isFile()) {
        std::printf("No -listxml file given: the parse is not measured.\n");
        return readCount.size() == kMachines ? 0 : 1;
    }

    // Parse only, from the file, with the peak memory above the program's.
    const long before = memoryUse("VmRSS:");
    resetPeak();
    MachineDetails d;
    QString error;
    bool ok = false;
    const double parse = clock([&] {
        QFile f(xml);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(xml));
        ListXmlReader r(d);
        ok = r.read(f, &error);
    });
    const long peak = memoryUse("VmHWM:");
    const double read = clock([&] {
        QFile f(xml);
        if (f.open(QIODevice::ReadOnly))
            while (!f.read(64 * 1024).isEmpty())
                sink = sink + 1;
    });
    std::printf("-listxml %s: %lld bytes, %lld machines, %s\n", qPrintable(xml),
                static_cast<long long>(QFileInfo(xml).size()), static_cast<long long>(d.size()),
                ok ? "well-formed" : qPrintable(error));
    line("parse -listxml (file)", parse, read);
    std::printf("peak memory above the program's: %.1f MiB (program before: %.1f MiB)\n",
                double(peak - before) / 1024.0, double(before) / 1024.0);

    if (mame.isEmpty())
        return ok ? 0 : 1;
    // MAME writing its list where it costs nothing to take, then the
    // program's whole run; alternated, best of three.
    const auto write = [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(mame, {QStringLiteral("-listxml")});
        p.waitForFinished(-1);
    };
    QtProcessStarter starter;
    const auto live = [&] {
        MachineDetails v;
        std::unique_ptr<QProcess> p = starter.startReading(mame, {QStringLiteral("-listxml")}, tmp.path());
        if (!p)
            qFatal("cannot start %s", qPrintable(mame));
        ListXmlReader r(v);
        r.read(*p);
        p->waitForFinished(-1);
        sink = sink + v.size();
    };
    const auto streaming = measure(live, write, 3);
    line("MAME -listxml read as it streams", streaming.first, streaming.second);
    std::printf("(floor: MAME writing -listxml to /dev/null; parse of the file / MAME's time: %.2f)\n",
                parse / streaming.second);
    return ok ? 0 : 1;
}
