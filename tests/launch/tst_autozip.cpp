#include "AppState.h"
#include "AutoZipLauncher.h"
#include "TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

quint32 crc32(const QByteArray &datos)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : datos) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A member of a zip file: stored (uncompressed), made on host (3 Unix,
// 0 MS-DOS, 2 VMS) with Unix mode bits.
struct Miembro {
    QByteArray nombre;
    QByteArray datos;
    quint8 host = 3;
    quint32 modo = 0100644; // a plain file; 0120777 a link to datos
};

QByteArray zipDe(const QList<Miembro> &miembros)
{
    QByteArray zip;
    QDataStream o(&zip, QIODevice::WriteOnly);
    o.setByteOrder(QDataStream::LittleEndian);
    const auto cabecera = [&](const Miembro &m) {
        o << quint16(0) << quint16(0) << quint16(0) << quint16(0x21) << crc32(m.datos)
          << quint32(m.datos.size()) << quint32(m.datos.size()) << quint16(m.nombre.size()) << quint16(0);
    };
    QList<quint32> posiciones;
    for (const Miembro &m : miembros) {
        posiciones.append(quint32(zip.size()));
        o << quint32(0x04034b50) << quint16(10);
        cabecera(m);
        o.writeRawData(m.nombre.constData(), int(m.nombre.size()));
        o.writeRawData(m.datos.constData(), int(m.datos.size()));
    }
    const quint32 central = quint32(zip.size());
    for (qsizetype k = 0; k < miembros.size(); ++k) {
        const Miembro &m = miembros.at(k);
        o << quint32(0x02014b50) << quint16(quint16(m.host) << 8 | 20) << quint16(10);
        cabecera(m);
        o << quint16(0) << quint16(0) << quint16(0) << quint32(m.modo << 16) << posiciones.at(k);
        o.writeRawData(m.nombre.constData(), int(m.nombre.size()));
    }
    const quint32 tamano = quint32(zip.size()) - central;
    o << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(miembros.size())
      << quint16(miembros.size()) << tamano << central << quint16(0);
    return zip;
}

QByteArray zipDeUno(const QByteArray &nombre, const QByteArray &datos)
{
    return zipDe({{nombre, datos}});
}

// Stands in for the emulator: records its arguments and whether the game's
// files were unpacked when it started.
const char *const kEmulador = "#!/bin/sh\n"
                              "d=$(dirname \"$0\")\n"
                              ": > \"$d/args.txt\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/args.txt\"; done\n"
                              "if [ -f \"$TARVEL_GAMEDIR/rom.bin\" ]; then echo seen; else echo missing; fi"
                              " > \"$d/seen.txt\"\n";

// Every entry under dir (links not followed) with a file's contents, but
// for the paths left out.
QMap<QString, QByteArray> instantanea(const QString &dir, const QStringList &fuera)
{
    QMap<QString, QByteArray> r;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        const QString rel = QDir(dir).relativeFilePath(fi.filePath());
        if (fuera.contains(rel))
            continue;
        r.insert(rel, fi.isSymLink() ? "link " + fi.symLinkTarget().toUtf8()
                      : fi.isFile()  ? TestSupport::leeArchivo(fi.filePath())
                                     : QByteArray("dir"));
    }
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Miembro)

class tst_autozip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contenido()
    {
        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("/d/zips");
        QVERIFY(AutoZipLauncher::mame_GeneraLanzadorZIP(st, "galaga", "mame galaga -soundcard 0"));
        const QString ruta = raiz.filePath("roms/mlnch.sh");
        QCOMPARE(AutoZipLauncher::rutaScript(st), ruta);
        const QByteArray esperado =
            "#!/bin/sh\n"
            "if [ \"$1\" = 'tarvel-autozip' ]; then\n"
            "# Fichero BAT generado por THE TARVEL, FrontEnd Para MAME\n"
            "echo The Tarvel AutoZIP Launcher\n"
            "if unzip -Z1 '/d/zips/galaga.zip' 2>/dev/null | grep -qE '^[/\\\\]|(^|[/\\\\])\\.\\.([/\\\\]|$)'"
            " || unzip -Zs '/d/zips/galaga.zip' 2>/dev/null | grep -q '^l'; then echo 'The Tarvel AutoZIP"
            " Launcher. ZIP refused: an entry is a link or leaves the game folder' >&2; exit 1; fi\n"
            "if [ -e 'roms/galaga' ] || [ -L 'roms/galaga' ]; then propio=1; else propio=0;"
            " mkdir -p 'roms/galaga'; fi\n"
            "if [ \"$propio\" = 0 ]; then unzip -o -q '/d/zips/galaga.zip' -d 'roms/galaga'; fi\n"
            "if [ \"$propio\" = 0 ] && [ -n \"$(find 'roms/galaga' -type l)\" ]; then rm -rf 'roms/galaga';"
            " echo 'The Tarvel AutoZIP Launcher. ZIP refused: an entry is a link or leaves the game folder' >&2;"
            " exit 1; fi\n"
            "'mame' 'galaga' '-soundcard' '0'\n"
            "echo The Tarvel AutoZIP Launcher. Finalizando\n"
            "if [ \"$propio\" = 0 ]; then rm -rf 'roms/galaga'; fi\n"
            "echo The Tarvel AutoZIP Launcher. Finalizado\n"
            "else\n"
            "# error\n"
            "echo Este programa es de uso interno por The TARVEL\n"
            "echo Ejecuta TARVEL.EXE para cargar el FrontEnd.\n"
            "echo\n"
            "echo This program is for internal use only by The TARVEL\n"
            "echo Execute TARVEL.EXE to start FrontEnd\n"
            "echo\n"
            "echo\n"
            "read tecla\n"
            "fi\n"
            "exit\n"
            "\n";
        QCOMPARE(TestSupport::leeArchivo(ruta), esperado);

        // A trailing separator is not doubled; a second write replaces the first.
        st.sRutaTempZIP = QStringLiteral("roms\\");
        st.emu().sRutaZIPS = QStringLiteral("zips/");
        QVERIFY(AutoZipLauncher::mame_GeneraLanzadorZIP(st, "pacman", "mame pacman"));
        const QList<QByteArray> lineas = TestSupport::leeArchivo(ruta).split('\n');
        QCOMPARE(lineas.size(), 26); // 25 lines, each ended
        QVERIFY(lineas.at(5).contains("mkdir -p 'roms/pacman'"));
        QVERIFY(lineas.at(6).contains("unzip -o -q 'zips/pacman.zip' -d 'roms/pacman'"));
        QVERIFY(!TestSupport::leeArchivo(ruta).contains("galaga"));
    }

    void nombresRechazados_data()
    {
        QTest::addColumn<QString>("ident");
        QTest::newRow("empty") << "";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
    }
    // The game directory is removed after the game: it must name a
    // directory of its own inside the temporary directory.
    void nombresRechazados()
    {
        QFETCH(QString, ident);
        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        QString error;
        QVERIFY(!AutoZipLauncher::mame_GeneraLanzadorZIP(st, ident, "mame x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(AutoZipLauncher::rutaScript(st)));
    }

    void ejecucion_data()
    {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("temporal");
        QTest::addColumn<QString>("zips");
        QTest::addColumn<QString>("dirEmulador");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("yaExistia");

        QTest::newRow("plain") << "galaga" << "roms" << "zips" << "emu" << QStringList{"-soundcard", "0"}
                               << false;
        QTest::newRow("hostile names")
            << "a'b c;touch PWNED $(touch PWNED)`touch PWNED`"
            << "tmp 'x'; $(touch PWNED)" << "zips \"q\";touch PWNED" << "emu $(touch PWNED)'; x"
            << QStringList{"$(touch PWNED)", "a;touch PWNED", "it's", "two  blanks", "\"", "$HOME",
                           "line\nbreak"}
            << false;
        QTest::newRow("leading dash") << "-rf" << "-tmp" << "-zips" << "emu" << QStringList{} << false;
        QTest::newRow("user's own directory") << "galaga" << "roms" << "zips" << "emu"
                                              << QStringList{"-x"} << true;
    }
    void ejecucion()
    {
        QFETCH(QString, ident);
        QFETCH(QString, temporal);
        QFETCH(QString, zips);
        QFETCH(QString, dirEmulador);
        QFETCH(QStringList, argumentos);
        QFETCH(bool, yaExistia);
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");

        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        st.sRutaTempZIP = temporal;
        st.emu().sRutaZIPS = zips;
        const QString emulador = raiz.filePath(dirEmulador + "/emu.sh");
        TestSupport::escribeArchivo(emulador, kEmulador);
        QVERIFY(QFile::setPermissions(emulador, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        TestSupport::escribeArchivo(st.resuelve(AutoZipLauncher::dirZips(st) + ident + ".zip"),
                                    zipDeUno("rom.bin", "ROMDATA"));
        const QString juego = QDir::cleanPath(st.resuelve(AutoZipLauncher::dirTemporal(st) + ident));
        if (yaExistia)
            TestSupport::escribeArchivo(juego + "/mine.txt", "user data");

        QVERIFY(AutoZipLauncher::escribe(st, ident, QStringList{emulador, ident} + argumentos));
        QProcess sh;
        sh.setWorkingDirectory(raiz.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVEL_GAMEDIR", juego);
        sh.setProcessEnvironment(env);
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", {AutoZipLauncher::rutaScript(st), AutoZipLauncher::marca()});
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitCode(), 0);
        const QByteArray salida = sh.readAllStandardOutput();
        QVERIFY(salida.contains("The Tarvel AutoZIP Launcher. Finalizado"));

        QStringList recibidos = QString::fromUtf8(TestSupport::leeArchivo(raiz.filePath(
                                                      dirEmulador + "/args.txt")))
                                    .split('\n');
        recibidos.removeLast();
        QStringList esperados = QStringList{ident} + argumentos;
        // The stand-in writes one argument a line: a line break splits one.
        esperados = esperados.join('\n').split('\n');
        QCOMPARE(recibidos, esperados);

        QDirIterator it(raiz.path(), {"PWNED"}, QDir::AllEntries | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QVERIFY2(!it.hasNext(), "a word of the data ran as a command");

        const QByteArray visto = TestSupport::leeArchivo(raiz.filePath(dirEmulador + "/seen.txt"));
        if (yaExistia) {
            QCOMPARE(visto, QByteArray("missing\n"));
            QCOMPARE(TestSupport::leeArchivo(juego + "/mine.txt"), QByteArray("user data"));
            QVERIFY(!QFile::exists(juego + "/rom.bin"));
        } else {
            QCOMPARE(visto, QByteArray("seen\n"));
            QVERIFY(!QFileInfo::exists(juego));
            QVERIFY(QDir(QFileInfo(juego).absolutePath()).exists()); // only the game's own
        }
    }

    void archivosHostiles_data()
    {
        // @OUT@ stands for a directory beside the temporary one.
        QTest::addColumn<QList<Miembro>>("miembros");
        QTest::addColumn<bool>("rechazado");
        const Miembro rom{"rom.bin", "ROMDATA"};
        const quint32 enlace = 0120777;
        QTest::newRow("dot dot") << QList<Miembro>{rom, {"../../escaped", "X"}} << true;
        QTest::newRow("dot dot inside") << QList<Miembro>{rom, {"sub/../../../escaped", "X"}} << true;
        QTest::newRow("absolute") << QList<Miembro>{rom, {"@OUT@/escaped", "X"}} << true;
        QTest::newRow("backslash dot dot") << QList<Miembro>{rom, {"..\\..\\escaped", "X", 0, 0}} << true;
        QTest::newRow("link, then a file through it")
            << QList<Miembro>{rom, {"lnk", "@OUT@", 3, enlace}, {"lnk/escaped", "X"}} << true;
        QTest::newRow("relative link, then a file through it")
            << QList<Miembro>{rom, {"lnk", "../../outside", 3, enlace}, {"lnk/escaped", "X"}} << true;
        QTest::newRow("link, then a file of its name")
            << QList<Miembro>{rom, {"lnk", "@OUT@/victim", 3, enlace}, {"lnk", "PWN"}} << true;
        QTest::newRow("link, then a directory of its name")
            << QList<Miembro>{rom, {"d", "@OUT@", 3, enlace}, {"d/", "", 3, 040755}} << true;
        // The listing shows no link for this host; unzip still makes one.
        QTest::newRow("link from a VMS host") << QList<Miembro>{rom, {"lnk", "@OUT@", 2, enlace}} << true;
        QTest::newRow("dots in names") << QList<Miembro>{rom, {"..x/a..b/...", "X"}, {"x..", "X"}} << false;
    }
    // A zip whose entries climb out of the game directory or link out of it
    // writes nothing outside it and removes nothing outside it.
    void archivosHostiles()
    {
        QFETCH(QList<Miembro>, miembros);
        QFETCH(bool, rechazado);
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");

        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("zips");
        const QString fuera = raiz.filePath("outside");
        TestSupport::escribeArchivo(fuera + "/victim", "orig");
        const QString emulador = raiz.filePath("emu/emu.sh");
        TestSupport::escribeArchivo(emulador, kEmulador);
        QVERIFY(QFile::setPermissions(emulador, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(raiz.filePath("roms")));
        for (Miembro &m : miembros) {
            m.nombre.replace("@OUT@", fuera.toUtf8());
            m.datos.replace("@OUT@", fuera.toUtf8());
        }
        TestSupport::escribeArchivo(raiz.filePath("zips/galaga.zip"), zipDe(miembros));
        QVERIFY(AutoZipLauncher::escribe(st, "galaga", {emulador, "galaga"}));
        const QStringList propios{"roms/mlnch.sh", "emu/args.txt", "emu/seen.txt"};
        const QMap<QString, QByteArray> antes = instantanea(raiz.path(), propios);

        QProcess sh;
        sh.setWorkingDirectory(raiz.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVEL_GAMEDIR", raiz.filePath("roms/galaga"));
        sh.setProcessEnvironment(env);
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", {AutoZipLauncher::rutaScript(st), AutoZipLauncher::marca()});
        QVERIFY(sh.waitForFinished(20000));

        QCOMPARE(instantanea(raiz.path(), propios), antes);
        QVERIFY(!QFileInfo::exists(raiz.filePath("roms/galaga")));
        QVERIFY(!QFileInfo(raiz.filePath("roms/galaga")).isSymLink());
        if (rechazado) {
            QCOMPARE(sh.exitCode(), 1);
            QVERIFY(sh.readAllStandardError().contains("ZIP refused"));
            QVERIFY(!QFile::exists(raiz.filePath("emu/args.txt"))); // the emulator was not started
        } else {
            QCOMPARE(sh.exitCode(), 0);
            QCOMPARE(TestSupport::leeArchivo(raiz.filePath("emu/seen.txt")), QByteArray("seen\n"));
        }
    }

    void borraSoloElSuyo_data()
    {
        QTest::addColumn<QString>("temporal");
        QTest::addColumn<QString>("borrado");
        QTest::newRow("start directory") << "" << "rm -rf '/s/galaga';";
        QTest::newRow("root") << "/" << "rm -rf '/galaga';";
        QTest::newRow("dot") << "." << "rm -rf './galaga';";
        QTest::newRow("leading dash") << "-x" << "rm -rf './-x/galaga';";
    }
    // The removal names the game's own directory, never the temporary
    // directory itself nor an empty path.
    void borraSoloElSuyo()
    {
        QFETCH(QString, temporal);
        QFETCH(QString, borrado);
        AppState st;
        st.sRutaInicial = QStringLiteral("/s");
        st.sRutaTempZIP = temporal;
        const QStringList lineas = AutoZipLauncher::lineas(st, "galaga", {"mame", "galaga"});
        const QStringList borran = lineas.filter("rm -rf");
        QCOMPARE(borran.size(), 2); // after the game, and for a link found unpacked
        for (const QString &l : borran)
            QVERIFY2(l.contains(borrado), qPrintable(l));
    }

    // A game directory that is a link (to anywhere) is the user's: nothing
    // is unpacked through it and it is not removed.
    void directorioQueEsEnlace()
    {
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");
        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("zips");
        TestSupport::escribeArchivo(raiz.filePath("outside/victim"), "orig");
        TestSupport::escribeArchivo(raiz.filePath("zips/galaga.zip"), zipDeUno("rom.bin", "ROMDATA"));
        QVERIFY(QDir().mkpath(raiz.filePath("roms")));
        QVERIFY(QFile::link(raiz.filePath("outside"), raiz.filePath("roms/galaga")));
        const QString emulador = raiz.filePath("emu/emu.sh");
        TestSupport::escribeArchivo(emulador, kEmulador);
        QVERIFY(QFile::setPermissions(emulador, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(AutoZipLauncher::escribe(st, "galaga", {emulador, "galaga"}));
        QProcess sh;
        sh.setWorkingDirectory(raiz.path());
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", {AutoZipLauncher::rutaScript(st), AutoZipLauncher::marca()});
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitCode(), 0);
        QVERIFY(QFileInfo(raiz.filePath("roms/galaga")).isSymLink());
        QCOMPARE(QDir(raiz.filePath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"victim"});
        QCOMPARE(TestSupport::leeArchivo(raiz.filePath("outside/victim")), QByteArray("orig"));
    }

    void sinMarca_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("other word") << QStringList{"ok"};
    }
    void sinMarca()
    {
        QFETCH(QStringList, argumentos);
        QTemporaryDir raiz;
        AppState st;
        st.sRutaInicial = raiz.path();
        const QString emulador = raiz.filePath("emu/emu.sh");
        TestSupport::escribeArchivo(emulador, kEmulador);
        QVERIFY(QFile::setPermissions(emulador, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(AutoZipLauncher::escribe(st, "galaga", {emulador, "galaga"}));
        QProcess sh;
        sh.setWorkingDirectory(raiz.path());
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", QStringList{AutoZipLauncher::rutaScript(st)} + argumentos);
        QVERIFY(sh.waitForFinished(20000));
        const QByteArray salida = sh.readAllStandardOutput();
        QVERIFY(salida.contains("Este programa es de uso interno por The TARVEL\n"));
        QVERIFY(salida.contains("This program is for internal use only by The TARVEL\n"));
        QVERIFY(!QFile::exists(raiz.filePath("emu/args.txt")));
        QVERIFY(!QFile::exists(raiz.filePath("roms/galaga")));
    }
};

QTEST_GUILESS_MAIN(tst_autozip)
#include "tst_autozip.moc"
