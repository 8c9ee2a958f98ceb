/*
 * Reorders each machine's files by the lines of MAME's -listroms. ask chooses the machines with
 * any BIOS file, runs the emulator once with all their names, gathers its whole output and hands
 * it to apply. apply splits that text into one block per machine and sorts that machine's files by
 * keys built from where each name appears in its block.
 */
#include "RomOrder.h"

#include "ProcessStarter.h"

#include <QHash>
#include <QProcess>

#include <algorithm>
#include <deque>

QStringList RomOrder::machinesToOrder(const MachineRoms &roms)
{
    QStringList names;
    for (qsizetype i = 0; i < roms.size(); ++i) {
        const MachineRoms::Machine &m = roms.at(i);
        // A machine is listed when any of its files has a non-empty bios; names keep the order of
        // roms.
        if (std::any_of(m.files.begin(), m.files.end(), [](const MachineRoms::File &f) { return !f.bios.isEmpty(); }))
            names.append(QString::fromUtf8(m.name));
    }
    return names;
}

namespace {

// Each key adds the file's own index to a base. The base of a named file is its name's position in
// the block, that of an unnamed file 2^40, that of a disk 2^40+2^30. At index 3 an unnamed file
// gets 2^40+3 and a disk 2^40+2^30+3, so disks sort after every unnamed file while a machine has
// fewer than 2^30 files.
void order(std::vector<MachineRoms::File> &files, const std::vector<QByteArray> &sequence)
{
    // Each name's positions are queued, so a name that appears twice gives its first position to
    // the first such file and its next to the next.
    QHash<QByteArray, std::deque<int>> at;
    for (int k = 0; k < int(sequence.size()); ++k)
        at[sequence[size_t(k)]].push_back(k);
    std::vector<std::pair<qint64, size_t>> keys;
    for (size_t i = 0; i < files.size(); ++i) {
        qint64 key = qint64(1) << 40; // what MAME did not name keeps its place after the rest
        if (files[i].disk) {
            key += qint64(1) << 30;
        } else if (auto it = at.find(files[i].name); it != at.end() && !it->empty()) {
            key = it->front();
            it->pop_front();
        }
        keys.emplace_back(key + qint64(i), i);
    }
    // The plain index breaks ties, so that the order is stable.
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<MachineRoms::File> sorted;
    sorted.reserve(files.size());
    for (const auto &k : keys)
        sorted.push_back(std::move(files[k.second]));
    files = std::move(sorted);
}

} // namespace

void RomOrder::apply(MachineRoms &roms, const QByteArray &listroms)
{
    // Blocks of: ROMs required for driver "name"... / the heading / one file a line.
    qsizetype machine = -1;
    std::vector<QByteArray> sequence;
    const auto flush = [&] {
        if (machine >= 0)
            order(roms.filesOf(machine), sequence);
        machine = -1;
        sequence.clear();
    };
    for (const QByteArray &raw : listroms.split('\n')) {
        // A trailing CR is dropped, so output with CRLF line ends parses the same.
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        static const QByteArray kStart("ROMs required for driver \"");
        if (line.startsWith(kStart)) {
            flush();
            const qsizetype end = line.indexOf('"', kStart.size());
            // machine stays -1 when the closing quote is missing or the name is not in roms, and
            // that block's lines are then skipped.
            if (end > 0)
                machine = roms.indexOf(QByteArrayView(line).sliced(kStart.size(), end - kStart.size()));
            continue;
        }
        // Skips blank lines and the heading, which starts with "Name ".
        if (machine < 0 || line.isEmpty() || line.startsWith("Name "))
            continue;
        const qsizetype blank = line.indexOf(' ');
        // The file name is the text up to the first space.
        sequence.push_back(blank < 0 ? line : line.left(blank));
    }
    // The last block has no heading after it, so it is ordered here.
    flush();
}

bool RomOrder::ask(MachineRoms &roms, ProcessStarter &starter, const QString &program, const QString &directory)
{
    const QStringList names = machinesToOrder(roms);
    // With no machine to order nothing is run, and that counts as success.
    if (names.isEmpty())
        return true;
    std::unique_ptr<QProcess> mame =
        starter.startReading(program, QStringList{QStringLiteral("-listroms")} + names, directory);
    if (!mame)
        return false;
    QByteArray text;
    // Output is gathered until the process has ended and its pipe is empty; 120 seconds with no
    // new output ends the loop early.
    while (mame->state() != QProcess::NotRunning || mame->bytesAvailable() > 0) {
        text += mame->readAllStandardOutput();
        if (mame->state() != QProcess::NotRunning && !mame->waitForReadyRead(120000))
            break;
    }
    text += mame->readAllStandardOutput();
    // Still running means it stalled: it is killed and reaped, and roms are left as they were.
    // Otherwise the text is applied whatever the exit status.
    if (mame->state() != QProcess::NotRunning) {
        mame->kill();
        mame->waitForFinished();
        return false;
    }
    apply(roms, text);
    return true;
}
