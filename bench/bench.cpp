// Times the import of MAME's lists, the ROM search (log included) and a
// catalogue save and load on a start directory the size of a full catalogue,
// each next to its I/O floor measured in the same run: bare loops that only
// do the input and output the step cannot avoid. The import and the load read
// the same files; the search lists the same directories (names only) and
// writes a log of the same size the same way; the save writes the same bytes
// of both catalogue files and the settings through temporary files.
//
//   tarvel_bench [--runs N] [--current] [DIR]
//
// Without DIR it makes a start directory of 5000 games in a temporary
// folder. DIR is a start directory of one's own (MAME's lists written by
// -listfull and -listclones, or one that make_startdir.py made); the
// catalogue files, the settings and the search log are written into it.
// --current reads classic lists as a current MAME writes them (copies named
// listfull.current.txt and listclones.current.txt), so that the classic
// limit of 5000 games does not cut them. --runs 1 suits callgrind.

#include "AppState.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "ListImport.h"
#include "Messenger.h"
#include "PathHelpers.h"
#include "ProgressSink.h"
#include "RomSearch.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <dirent.h>
#include <sys/resource.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kGames = 5000;
constexpr int kClonesList = 2000;
constexpr int kZipsText = 3000;
constexpr int kSubdirectories = 200;
constexpr int kSnapshots = 1000;
int kRounds = 15;

class SilentMessenger : public Messenger
{
public:
    Answer display(const QString &text, const QString &, Buttons, bool, Answer d) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return d;
    }
};

QString ident(int i) { return QStringLiteral("g%1").arg(i, 7, 10, QLatin1Char('0')); }

void write(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Games 1..3000 are parents; 3001..5000 clones, spread over the first 1000
// parents. Zip files: 2000 in roms/ (parents, some clones, some unknown),
// 1000 in zips/ (half already in roms/). Subdirectories in roms/, pictures
// in pantallas/ (a tenth of them match no game).
void prepareStart(const QString &d)
{
    const int parents = kGames - kClonesList;
    QByteArray fullList = "Name:     Description:\r\n";
    QByteArray clones = "Name:    Clone of:\r\n";
    for (int i = 1; i <= kGames; ++i) {
        fullList += ident(i).toLatin1() + "  \"Game number " + QByteArray::number(kGames - i)
                    + " (set " + QByteArray::number(i % 7) + ")\"\r\n";
        if (i > parents)
            clones += ident(i).toLatin1() + " " + ident(1 + (i - parents - 1) % 1000).toLatin1()
                      + "\r\n";
    }
    write(d + "/listfull.txt", fullList);
    write(d + "/listclones.txt", clones);

    QDir root(d);
    for (const char *s : {"roms", "zips", "pantallas"})
        root.mkpath(QString::fromLatin1(s));
    for (int z = 1; z <= 2000; ++z) {
        QString name = z <= 1700 ? ident(z * 3 / 2 % parents + 1)            // parents
                         : z <= 1900 ? ident(parents + z - 1700)              // clones
                                     : QStringLiteral("unknown%1").arg(z);   // no game
        write(d + "/roms/" + name + ".zip", QByteArray());
    }
    for (int z = 1; z <= kZipsText - 2000; ++z)
        write(d + "/zips/" + ident(z * 3 % parents + 1) + ".zip", QByteArray());
    for (int s = 1; s <= kSubdirectories; ++s)
        root.mkpath(QStringLiteral("roms/") + (s % 4 ? ident(s * 11 % parents + 1) : QStringLiteral("dir%1").arg(s)));
    for (int f = 1; f <= kSnapshots; ++f)
        write(d + "/pantallas/" + (f % 10 ? ident(f * 5) : QStringLiteral("other%1").arg(f)) + ".png",
                QByteArray());
}

// The best of several runs of an operation and of its floor, in
// milliseconds; the two alternate so that both see the same machine load.
struct Measure {
    double op, floor;
};
Measure measure(const std::function<void()> &step, const std::function<void()> &floor)
{
    std::vector<double> t, s;
    const auto clock = [](const std::function<void()> &f) {
        QElapsedTimer r;
        r.start();
        f();
        return double(r.nsecsElapsed()) / 1e6;
    };
    for (int v = 0; v < kRounds; ++v) {
        s.push_back(clock(floor));
        t.push_back(clock(step));
    }
    return {*std::min_element(t.begin(), t.end()), *std::min_element(s.begin(), s.end())};
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

qsizetype readAll(const QStringList &files)
{
    qsizetype n = 0;
    for (const QString &a : files) {
        QFile f(a);
        if (f.open(QIODevice::ReadOnly))
            n += f.readAll().count('\n');
    }
    return n;
}

// Every name of each directory, as a listing must produce it.
qsizetype listEverything(const QStringList &dirs)
{
    qsizetype n = 0;
    for (const QString &dir : dirs) {
        DIR *d = opendir(QFile::encodeName(dir).constData());
        if (!d)
            continue;
        while (const dirent *e = readdir(d))
            n += QFile::decodeName(e->d_name).size();
        closedir(d);
    }
    return n;
}

void keep(const QString &path, const QByteArray &data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        qFatal("cannot write %s", qPrintable(path));
}

// A file of these bytes created with its first part through a temporary
// file, the rest appended.
void saveAndAppend(const QString &path, const QByteArray &data, qsizetype first)
{
    keep(path, data.left(first));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(data.mid(first)) != data.size() - first)
        qFatal("cannot append to %s", qPrintable(path));
}

// A classic list rewritten in the wide columns of a current MAME's lists.
void widen(const QString &from, const QString &a, const char *second, int column)
{
    const QStringList lines = QString::fromUtf8(readBytes(from)).split(QLatin1Char('\n'));
    QByteArray out = "Name:             " + QByteArray(second) + "\r\n";
    for (qsizetype k = 1; k < lines.size(); ++k) {
        QString l = lines[k];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const QString shortName = l.left(8).trimmed();
        if (!shortName.isEmpty())
            out += (shortName.leftJustified(17) + QLatin1Char(' ') + l.mid(column).trimmed()).toUtf8() + "\r\n";
    }
    write(a, out);
}

void line(const char *what, double ms, double floor)
{
    std::printf("%-26s %9.2f ms   floor %8.2f ms   ratio %6.1f\n", what, ms, floor, ms / floor);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool current = args.removeAll(QStringLiteral("--current")) > 0;
    const qsizetype r = args.indexOf(QStringLiteral("--runs"));
    if (r >= 0 && r + 1 < args.size()) {
        kRounds = qMax(1, args.at(r + 1).toInt());
        args.remove(r, 2);
    }
    QTemporaryDir tmp;
    if (!tmp.isValid())
        qFatal("no temporary directory");
    const bool own = !args.isEmpty();
    const QString d = own ? QDir(args.first()).absolutePath() : tmp.path();
    if (!own)
        prepareStart(d);

    AppState st;
    st.sRutaInicial = d;
    st.emu().sRutaZIPS = QStringLiteral("zips/");
    if (own) {
        st.emu().sRutaZIPS = QDir(d).exists(QStringLiteral("altzips")) ? QStringLiteral("altzips/")
                             : QDir(d).exists(QStringLiteral("zips")) ? QStringLiteral("zips/")
                                                                     : QStringLiteral("roms/");
    }
    if (current) {
        widen(d + "/listfull.txt", d + "/listfull.current.txt", "Description:", 10);
        widen(d + "/listclones.txt", d + "/listclones.current.txt", "Clone of:", 9);
        st.emu().sArchivoConROMS = QStringLiteral("listfull.current.txt");
        st.emu().sArchivoConClones = QStringLiteral("listclones.current.txt");
    }
    st.sArchivoDataJuegos = d + "/tarvelg.dat";
    st.sArchivoDataGrupos = d + "/tarvelp.dat";
    SilentMessenger msg;
    NullProgress prog;
    SettingsStore settings(d + "/Tarvel.ini");
    volatile qsizetype sink = 0;

    const QStringList lists = {st.resolve(st.emu().sArchivoConROMS), st.resolve(st.emu().sArchivoConClones)};
    const QStringList dirs = {d, st.resolve(st.emu().sRutaROMS), st.resolve(st.emu().sRutaZIPS),
                              st.resolve(st.emu().sRutaPICS)};

    ListImport importLists(st, msg, prog);
    const Measure imp = measure([&] { importLists.mame_ImportaLista(); },
                            [&] { sink = sink + readAll(lists); });

    RomSearch find(st, msg, prog);
    find.mame_BuscaROMS(); // the floor writes a log like this one
    const QByteArray log = readBytes(find.logPath());
    const QString otherLog = d + "/floor.log";
    const Measure searching = measure([&] { find.mame_BuscaROMS(); }, [&] {
        sink = sink + listEverything(dirs);
        saveAndAppend(otherLog, log, log.indexOf("--------------------"));
    });

    CatalogueFiles files(st, msg, prog, &CatalogueMessages::text);
    files.GruposPorDefecto();
    files.GuardaCatalogo(settings); // the floors read and write what the save writes
    const QStringList data = {st.sArchivoDataJuegos, st.sArchivoDataGrupos};
    const QStringList writtenFiles = {st.sArchivoDataJuegos, st.sArchivoDataGrupos, settings.file()};
    QList<QByteArray> bytes;
    for (const QString &e : writtenFiles)
        bytes << readBytes(e);
    const auto readData = [&] { sink = sink + readAll(data); };
    const auto writeData = [&] {
        for (int k = 0; k < writtenFiles.size(); ++k)
            keep(writtenFiles[k] + ".floor", bytes[k]);
    };
    const Measure save = measure([&] { files.GuardaCatalogo(settings); }, writeData);
    const Measure saveWithReads = measure([&] { files.GuardaCatalogo(settings); }, readData);
    const Measure load = measure([&] { files.CargaCatalogo(); }, readData);
    for (const QString &e : writtenFiles)
        QFile::remove(e + ".floor");
    QFile::remove(otherLog);

    if (own)
        std::printf("Start directory: %s%s\n", qPrintable(d), current ? " (lists read in the current layout)" : "");
    else
        std::printf("Start directory: %d games (%d clones), %d zip files, %d subdirectories, %d pictures\n",
                    kGames, kClonesList, kZipsText, kSubdirectories, kSnapshots);
    std::printf("Catalogue %d games, found %d, zip files %d; best of %d runs\n", st.count(),
                st.emu().lEncontrados, st.emu().lArchivos, kRounds);
    std::printf("%-26s %9s      %-17s %s\n", "step", "time", "I/O floor", "ratio to the floor");
    line("import (both lists)", imp.op, imp.floor);
    line("ROM search (log included)", searching.op, searching.floor);
    line("catalogue save", save.op, save.floor);
    line("catalogue load", load.op, load.floor);
    line("all four", imp.op + searching.op + save.op + load.op,
          imp.floor + searching.floor + save.floor + load.floor);
    std::printf("\nThe save against only reading the files it writes:\n");
    line("catalogue save", saveWithReads.op, saveWithReads.floor);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nPeak memory of the benchmark: %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    return st.count() == (own ? st.count() : kGames) && st.count() > 0 ? 0 : 1;
}
