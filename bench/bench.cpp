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

constexpr int kJuegos = 5000;
constexpr int kClones = 2000;
constexpr int kZips = 3000;
constexpr int kSubdirs = 200;
constexpr int kFotos = 1000;
int kVueltas = 15;

class Silencio : public Messenger
{
public:
    Respuesta muestra(const QString &texto, const QString &, Botones, bool, Respuesta d) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(texto));
        return d;
    }
};

QString ident(int i) { return QStringLiteral("g%1").arg(i, 7, 10, QLatin1Char('0')); }

void escribe(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size())
        qFatal("cannot write %s", qPrintable(ruta));
}

// Games 1..3000 are parents; 3001..5000 clones, spread over the first 1000
// parents. Zip files: 2000 in roms/ (parents, some clones, some unknown),
// 1000 in zips/ (half already in roms/). Subdirectories in roms/, pictures
// in pantallas/ (a tenth of them match no game).
void preparaInicio(const QString &d)
{
    const int padres = kJuegos - kClones;
    QByteArray completa = "Name:     Description:\r\n";
    QByteArray clones = "Name:    Clone of:\r\n";
    for (int i = 1; i <= kJuegos; ++i) {
        completa += ident(i).toLatin1() + "  \"Game number " + QByteArray::number(kJuegos - i)
                    + " (set " + QByteArray::number(i % 7) + ")\"\r\n";
        if (i > padres)
            clones += ident(i).toLatin1() + " " + ident(1 + (i - padres - 1) % 1000).toLatin1()
                      + "\r\n";
    }
    escribe(d + "/listfull.txt", completa);
    escribe(d + "/listclones.txt", clones);

    QDir raiz(d);
    for (const char *s : {"roms", "zips", "pantallas"})
        raiz.mkpath(QString::fromLatin1(s));
    for (int z = 1; z <= 2000; ++z) {
        QString nombre = z <= 1700 ? ident(z * 3 / 2 % padres + 1)            // parents
                         : z <= 1900 ? ident(padres + z - 1700)              // clones
                                     : QStringLiteral("unknown%1").arg(z);   // no game
        escribe(d + "/roms/" + nombre + ".zip", QByteArray());
    }
    for (int z = 1; z <= kZips - 2000; ++z)
        escribe(d + "/zips/" + ident(z * 3 % padres + 1) + ".zip", QByteArray());
    for (int s = 1; s <= kSubdirs; ++s)
        raiz.mkpath(QStringLiteral("roms/") + (s % 4 ? ident(s * 11 % padres + 1) : QStringLiteral("dir%1").arg(s)));
    for (int f = 1; f <= kFotos; ++f)
        escribe(d + "/pantallas/" + (f % 10 ? ident(f * 5) : QStringLiteral("other%1").arg(f)) + ".png",
                QByteArray());
}

// The best of several runs of an operation and of its floor, in
// milliseconds; the two alternate so that both see the same machine load.
struct Medida {
    double op, suelo;
};
Medida mide(const std::function<void()> &paso, const std::function<void()> &suelo)
{
    std::vector<double> t, s;
    const auto reloj = [](const std::function<void()> &f) {
        QElapsedTimer r;
        r.start();
        f();
        return double(r.nsecsElapsed()) / 1e6;
    };
    for (int v = 0; v < kVueltas; ++v) {
        s.push_back(reloj(suelo));
        t.push_back(reloj(paso));
    }
    return {*std::min_element(t.begin(), t.end()), *std::min_element(s.begin(), s.end())};
}

QByteArray leeBytes(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ruta));
    return f.readAll();
}

qsizetype leeTodo(const QStringList &archivos)
{
    qsizetype n = 0;
    for (const QString &a : archivos) {
        QFile f(a);
        if (f.open(QIODevice::ReadOnly))
            n += f.readAll().count('\n');
    }
    return n;
}

// Every name of each directory, as a listing must produce it.
qsizetype listaTodo(const QStringList &dirs)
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

void guarda(const QString &ruta, const QByteArray &datos)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit())
        qFatal("cannot write %s", qPrintable(ruta));
}

// A file of these bytes created with its first part through a temporary
// file, the rest appended.
void guardaYAgrega(const QString &ruta, const QByteArray &datos, qsizetype primera)
{
    guarda(ruta, datos.left(primera));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(datos.mid(primera)) != datos.size() - primera)
        qFatal("cannot append to %s", qPrintable(ruta));
}

// A classic list rewritten in the wide columns of a current MAME's lists.
void ensancha(const QString &de, const QString &a, const char *segunda, int columna)
{
    const QStringList lineas = QString::fromUtf8(leeBytes(de)).split(QLatin1Char('\n'));
    QByteArray out = "Name:             " + QByteArray(segunda) + "\r\n";
    for (qsizetype k = 1; k < lineas.size(); ++k) {
        QString l = lineas[k];
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        const QString corto = l.left(8).trimmed();
        if (!corto.isEmpty())
            out += (corto.leftJustified(17) + QLatin1Char(' ') + l.mid(columna).trimmed()).toUtf8() + "\r\n";
    }
    escribe(a, out);
}

void linea(const char *que, double ms, double suelo)
{
    std::printf("%-26s %9.2f ms   floor %8.2f ms   ratio %6.1f\n", que, ms, suelo, ms / suelo);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool actual = args.removeAll(QStringLiteral("--current")) > 0;
    const qsizetype r = args.indexOf(QStringLiteral("--runs"));
    if (r >= 0 && r + 1 < args.size()) {
        kVueltas = qMax(1, args.at(r + 1).toInt());
        args.remove(r, 2);
    }
    QTemporaryDir tmp;
    if (!tmp.isValid())
        qFatal("no temporary directory");
    const bool propio = !args.isEmpty();
    const QString d = propio ? QDir(args.first()).absolutePath() : tmp.path();
    if (!propio)
        preparaInicio(d);

    AppState st;
    st.sRutaInicial = d;
    st.emu().sRutaZIPS = QStringLiteral("zips/");
    if (propio) {
        st.emu().sRutaZIPS = QDir(d).exists(QStringLiteral("altzips")) ? QStringLiteral("altzips/")
                             : QDir(d).exists(QStringLiteral("zips")) ? QStringLiteral("zips/")
                                                                     : QStringLiteral("roms/");
    }
    if (actual) {
        ensancha(d + "/listfull.txt", d + "/listfull.current.txt", "Description:", 10);
        ensancha(d + "/listclones.txt", d + "/listclones.current.txt", "Clone of:", 9);
        st.emu().sArchivoConROMS = QStringLiteral("listfull.current.txt");
        st.emu().sArchivoConClones = QStringLiteral("listclones.current.txt");
    }
    st.sArchivoDataJuegos = d + "/tarvelg.dat";
    st.sArchivoDataGrupos = d + "/tarvelp.dat";
    Silencio msg;
    NullProgress prog;
    SettingsStore settings(d + "/Tarvel.ini");
    volatile qsizetype sumidero = 0;

    const QStringList listas = {st.resuelve(st.emu().sArchivoConROMS), st.resuelve(st.emu().sArchivoConClones)};
    const QStringList dirs = {d, st.resuelve(st.emu().sRutaROMS), st.resuelve(st.emu().sRutaZIPS),
                              st.resuelve(st.emu().sRutaPICS)};

    ListImport importa(st, msg, prog);
    const Medida imp = mide([&] { importa.mame_ImportaLista(); },
                            [&] { sumidero = sumidero + leeTodo(listas); });

    RomSearch busca(st, msg, prog);
    busca.mame_BuscaROMS(); // the floor writes a log like this one
    const QByteArray log = leeBytes(busca.rutaLog());
    const QString otroLog = d + "/floor.log";
    const Medida bus = mide([&] { busca.mame_BuscaROMS(); }, [&] {
        sumidero = sumidero + listaTodo(dirs);
        guardaYAgrega(otroLog, log, log.indexOf("--------------------"));
    });

    CatalogueFiles archivos(st, msg, prog, &CatalogueMessages::texto);
    archivos.GruposPorDefecto();
    archivos.GuardaCatalogo(settings); // the floors read and write what the save writes
    const QStringList datos = {st.sArchivoDataJuegos, st.sArchivoDataGrupos};
    const QStringList escritos = {st.sArchivoDataJuegos, st.sArchivoDataGrupos, settings.archivo()};
    QList<QByteArray> bytes;
    for (const QString &e : escritos)
        bytes << leeBytes(e);
    const auto leeDatos = [&] { sumidero = sumidero + leeTodo(datos); };
    const auto escribeDatos = [&] {
        for (int k = 0; k < escritos.size(); ++k)
            guarda(escritos[k] + ".floor", bytes[k]);
    };
    const Medida gua = mide([&] { archivos.GuardaCatalogo(settings); }, escribeDatos);
    const Medida guaLectura = mide([&] { archivos.GuardaCatalogo(settings); }, leeDatos);
    const Medida car = mide([&] { archivos.CargaCatalogo(); }, leeDatos);
    for (const QString &e : escritos)
        QFile::remove(e + ".floor");
    QFile::remove(otroLog);

    if (propio)
        std::printf("Start directory: %s%s\n", qPrintable(d), actual ? " (lists read in the current layout)" : "");
    else
        std::printf("Start directory: %d games (%d clones), %d zip files, %d subdirectories, %d pictures\n",
                    kJuegos, kClones, kZips, kSubdirs, kFotos);
    std::printf("Catalogue %d games, found %d, zip files %d; best of %d runs\n", st.cantidad(),
                st.emu().lEncontrados, st.emu().lArchivos, kVueltas);
    std::printf("%-26s %9s      %-17s %s\n", "step", "time", "I/O floor", "ratio to the floor");
    linea("import (both lists)", imp.op, imp.suelo);
    linea("ROM search (log included)", bus.op, bus.suelo);
    linea("catalogue save", gua.op, gua.suelo);
    linea("catalogue load", car.op, car.suelo);
    linea("all four", imp.op + bus.op + gua.op + car.op,
          imp.suelo + bus.suelo + gua.suelo + car.suelo);
    std::printf("\nThe save against only reading the files it writes:\n");
    linea("catalogue save", guaLectura.op, guaLectura.suelo);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("\nPeak memory of the benchmark: %.1f MiB\n", double(uso.ru_maxrss) / 1024.0);
    return st.cantidad() == (propio ? st.cantidad() : kJuegos) && st.cantidad() > 0 ? 0 : 1;
}
