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

// Bitwise CRC-32 as the zip format needs it: start at all ones, shift each byte through the
// reflected polynomial bit by bit, and invert at the end. The mask 0u - (c & 1u) is all ones when
// the low bit is set and zero otherwise, so the polynomial is XORed in without a branch.
quint32 crc32(const QByteArray &data)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A member of a zip file: stored (uncompressed), made on host (3 Unix,
// 0 MS-DOS, 2 VMS) with Unix mode bits.
struct ZipMember {
    QByteArray name;
    QByteArray data;
    // The high byte of the central header's "version made by"; it tells unzip how to read the mode
    // bits.
    quint8 host = 3;
    // Octal Unix mode, stored in the upper 16 bits of the external attributes; with a link mode,
    // the member's data is the link's target.
    quint32 modo = 0100644; // a plain file; 0120777 a link to data
};

// Builds a whole zip in memory: a local header and the data for each member, then the central
// directory pointing back at each local header, then the end record with the entry counts and the
// directory's size and offset. Every member is stored, so the compressed and uncompressed sizes
// are both the data's size.
QByteArray zipDe(const QList<ZipMember> &members)
{
    QByteArray zip;
    QDataStream o(&zip, QIODevice::WriteOnly);
    // The zip format stores every number little-endian.
    o.setByteOrder(QDataStream::LittleEndian);
    // The fields a local header and a central header share, in order: flags, method 0 (stored),
    // time, date, CRC, both sizes, name length and an empty extra field.
    const auto header = [&](const ZipMember &m) {
        o << quint16(0) << quint16(0) << quint16(0) << quint16(0x21) << crc32(m.data)
          << quint32(m.data.size()) << quint32(m.data.size()) << quint16(m.name.size()) << quint16(0);
    };
    QList<quint32> positions;
    for (const ZipMember &m : members) {
        // Offset of this member's local header, written into its central entry later.
        positions.append(quint32(zip.size()));
        o << quint32(0x04034b50) << quint16(10);
        header(m);
        o.writeRawData(m.name.constData(), int(m.name.size()));
        o.writeRawData(m.data.constData(), int(m.data.size()));
    }
    // The central directory starts where the last member's data ends.
    const quint32 central = quint32(zip.size());
    for (qsizetype k = 0; k < members.size(); ++k) {
        const ZipMember &m = members.at(k);
        // Version made by: the host in the high byte, 20 in the low one; then the version needed
        // to extract.
        o << quint32(0x02014b50) << quint16(quint16(m.host) << 8 | 20) << quint16(10);
        header(m);
        // Comment length, disk number and internal attributes are zero; the external attributes
        // carry the Unix mode in their top half; then the local header's offset.
        o << quint16(0) << quint16(0) << quint16(0) << quint32(m.modo << 16) << positions.at(k);
        o.writeRawData(m.name.constData(), int(m.name.size()));
    }
    const quint32 centralSize = quint32(zip.size()) - central;
    // One disk only, so the entries on this disk and the entries in total are the same count.
    o << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(members.size())
      << quint16(members.size()) << centralSize << central << quint16(0);
    return zip;
}

// A zip of one ordinary member, made on a Unix host with mode 0100644.
QByteArray singleZip(const QByteArray &name, const QByteArray &data)
{
    return zipDe({{name, data}});
}

// Stands in for the emulator: records its arguments and whether the game's
// files were unpacked when it started.
const char *const kEmulator = "#!/bin/sh\n"
                              "d=$(dirname \"$0\")\n"
                              ": > \"$d/args.txt\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/args.txt\"; done\n"
                              "if [ -f \"$TARVEL_GAMEDIR/rom.bin\" ]; then echo seen; else echo missing; fi"
                              " > \"$d/seen.txt\"\n";

// Every entry under dir (links not followed) with a file's contents, but
// for the paths left out.
QMap<QString, QByteArray> snapshot(const QString &dir, const QStringList &leftOutNames)
{
    // Keys are paths relative to dir; a value is "link" and the target for a link, the bytes for a
    // file, "dir" for a directory, so two snapshots are equal only if no entry was added, removed,
    // changed or turned into a link.
    QMap<QString, QByteArray> r;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi = it.nextFileInfo();
        const QString rel = QDir(dir).relativeFilePath(fi.filePath());
        if (leftOutNames.contains(rel))
            continue;
        r.insert(rel, fi.isSymLink() ? "link " + fi.symLinkTarget().toUtf8()
                      : fi.isFile()  ? TestSupport::readFile(fi.filePath())
                                     : QByteArray("dir"));
    }
    return r;
}

} // namespace

// Needed so that QList<ZipMember> can be a column type in hostileArchives_data().
Q_DECLARE_METATYPE(ZipMember)

class tst_autozip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Compares the written launcher byte for byte: it refuses a zip whose listing holds an
    // absolute name, a ".." part or a link; unpacks only into a game directory it made itself
    // (propio=0); searches again for links after unpacking; runs each emulator word in single
    // quotes; and removes only a directory it made.
    void content()
    {
        QTemporaryDir root;
        AppState st;
        // The script keeps these paths relative ('roms/galaga'), so it must run with the start
        // directory as its working directory, as the running tests do.
        st.sRutaInicial = root.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("/d/zips");
        // The command line is split into words here; each word reaches the script in single
        // quotes.
        QVERIFY(AutoZipLauncher::mame_GeneraLanzadorZIP(st, "galaga", "mame galaga -soundcard 0"));
        const QString path = root.filePath("roms/mlnch.sh");
        QCOMPARE(AutoZipLauncher::scriptPath(st), path);
        const QByteArray expected =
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
        QCOMPARE(TestSupport::readFile(path), expected);

        // A trailing separator is not doubled; a second write replaces the first.
        st.sRutaTempZIP = QStringLiteral("roms\\");
        st.emu().sRutaZIPS = QStringLiteral("zips/");
        QVERIFY(AutoZipLauncher::mame_GeneraLanzadorZIP(st, "pacman", "mame pacman"));
        const QList<QByteArray> lines = TestSupport::readFile(path).split('\n');
        // Splitting on the line break leaves one empty piece after the last ended line.
        QCOMPARE(lines.size(), 26); // 25 lines, each ended
        QVERIFY(lines.at(5).contains("mkdir -p 'roms/pacman'"));
        QVERIFY(lines.at(6).contains("unzip -o -q 'zips/pacman.zip' -d 'roms/pacman'"));
        // Nothing of the first write is left in the file.
        QVERIFY(!TestSupport::readFile(path).contains("galaga"));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("ident");
        QTest::newRow("empty") << "";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
    }
    // The game directory is removed after the game: it must name a
    // directory of its own inside the temporary directory.
    void refusedNames()
    {
        QFETCH(QString, ident);
        QTemporaryDir root;
        AppState st;
        st.sRutaInicial = root.path();
        QString error;
        // The fourth argument receives the reason; no script file is written at all.
        QVERIFY(!AutoZipLauncher::mame_GeneraLanzadorZIP(st, ident, "mame x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(AutoZipLauncher::scriptPath(st)));
    }

    // Each row gives the game name, the temporary, zip and emulator folders relative to the start
    // directory, the emulator's extra arguments, and whether the game directory already exists as
    // the user's. The hostile row puts quotes, separators, command substitutions and a line break
    // into every one of them; any of them run as shell code would leave a file named PWNED.
    void execution_data()
    {
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("tempPath");
        QTest::addColumn<QString>("zips");
        QTest::addColumn<QString>("emulatorDir");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("existedBefore");

        QTest::newRow("plain") << "galaga" << "roms" << "zips" << "emu" << QStringList{"-soundcard", "0"}
                               << false;
        QTest::newRow("hostile names")
            << "a'b c;touch PWNED $(touch PWNED)`touch PWNED`"
            << "tmp 'x'; $(touch PWNED)" << "zips \"q\";touch PWNED" << "emu $(touch PWNED)'; x"
            << QStringList{"$(touch PWNED)", "a;touch PWNED", "it's", "two  blanks", "\"", "$HOME",
                           "line\nbreak"}
            << false;
        // Names beginning with '-' check that no command of the script reads them as options.
        QTest::newRow("leading dash") << "-rf" << "-tmp" << "-zips" << "emu" << QStringList{} << false;
        QTest::newRow("user's own directory") << "galaga" << "roms" << "zips" << "emu"
                                              << QStringList{"-x"} << true;
    }
    void execution()
    {
        QFETCH(QString, ident);
        QFETCH(QString, tempPath);
        QFETCH(QString, zips);
        QFETCH(QString, emulatorDir);
        QFETCH(QStringList, args);
        QFETCH(bool, existedBefore);
        // The script unpacks with unzip; without it nothing here can run.
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");

        QTemporaryDir root;
        AppState st;
        st.sRutaInicial = root.path();
        st.sRutaTempZIP = tempPath;
        st.emu().sRutaZIPS = zips;
        const QString emulator = root.filePath(emulatorDir + "/emu.sh");
        TestSupport::writeFile(emulator, kEmulator);
        QVERIFY(QFile::setPermissions(emulator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        TestSupport::writeFile(st.resolve(AutoZipLauncher::zipDir(st) + ident + ".zip"),
                                    singleZip("rom.bin", "ROMDATA"));
        const QString game = QDir::cleanPath(st.resolve(AutoZipLauncher::tempDir(st) + ident));
        if (existedBefore)
            TestSupport::writeFile(game + "/mine.txt", "user data");

        // The first word is the program; the rest, starting with the game name, become its
        // arguments.
        QVERIFY(AutoZipLauncher::write(st, ident, QStringList{emulator, ident} + args));
        QProcess sh;
        sh.setWorkingDirectory(root.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVEL_GAMEDIR", game);
        sh.setProcessEnvironment(env);
        // The script's other branch waits in read; a null input ends that read at once instead of
        // hanging the test.
        sh.setStandardInputFile(QProcess::nullDevice());
        // mark() is the first argument the script compares; with it the unpack-and-run branch is
        // taken.
        sh.start("/bin/sh", {AutoZipLauncher::scriptPath(st), AutoZipLauncher::mark()});
        // At most 20 seconds; a run that does not end fails here instead of hanging.
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitCode(), 0);
        const QByteArray output = sh.readAllStandardOutput();
        QVERIFY(output.contains("The Tarvel AutoZIP Launcher. Finalizado"));

        QStringList received = QString::fromUtf8(TestSupport::readFile(root.filePath(
                                                      emulatorDir + "/args.txt")))
                                    .split('\n');
        // args.txt ends with a line break, so the split leaves an empty last piece.
        received.removeLast();
        QStringList expectedValues = QStringList{ident} + args;
        // The stand-in writes one argument a line: a line break splits one.
        expectedValues = expectedValues.join('\n').split('\n');
        QCOMPARE(received, expectedValues);

        // Searched everywhere under the start directory, hidden entries included.
        QDirIterator it(root.path(), {"PWNED"}, QDir::AllEntries | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QVERIFY2(!it.hasNext(), "a word of the data ran as a command");

        const QByteArray seenText = TestSupport::readFile(root.filePath(emulatorDir + "/seen.txt"));
        if (existedBefore) {
            QCOMPARE(seenText, QByteArray("missing\n"));
            QCOMPARE(TestSupport::readFile(game + "/mine.txt"), QByteArray("user data"));
            QVERIFY(!QFile::exists(game + "/rom.bin"));
        } else {
            QCOMPARE(seenText, QByteArray("seen\n"));
            QVERIFY(!QFileInfo::exists(game));
            QVERIFY(QDir(QFileInfo(game).absolutePath()).exists()); // only the game's own
        }
    }

    void hostileArchives_data()
    {
        // @OUT@ stands for a directory beside the temporary one.
        QTest::addColumn<QList<ZipMember>>("members");
        // Each row gives the members of galaga.zip and whether the script must refuse it: climbing
        // names, an absolute name, backslash separators, links followed by entries written through
        // or over them, and a link from a VMS host; the last row must be accepted.
        QTest::addColumn<bool>("refused");
        const ZipMember rom{"rom.bin", "ROMDATA"};
        const quint32 linkMode = 0120777;
        QTest::newRow("dot dot") << QList<ZipMember>{rom, {"../../escaped", "X"}} << true;
        QTest::newRow("dot dot inside") << QList<ZipMember>{rom, {"sub/../../../escaped", "X"}} << true;
        QTest::newRow("absolute") << QList<ZipMember>{rom, {"@OUT@/escaped", "X"}} << true;
        // Host 0 and mode 0: no Unix mode, so only the backslashes in the name can give it away.
        QTest::newRow("backslash dot dot") << QList<ZipMember>{rom, {"..\\..\\escaped", "X", 0, 0}} << true;
        QTest::newRow("link, then a file through it")
            << QList<ZipMember>{rom, {"lnk", "@OUT@", 3, linkMode}, {"lnk/escaped", "X"}} << true;
        QTest::newRow("relative link, then a file through it")
            << QList<ZipMember>{rom, {"lnk", "../../outside", 3, linkMode}, {"lnk/escaped", "X"}} << true;
        QTest::newRow("link, then a file of its name")
            << QList<ZipMember>{rom, {"lnk", "@OUT@/victim", 3, linkMode}, {"lnk", "PWN"}} << true;
        QTest::newRow("link, then a directory of its name")
            << QList<ZipMember>{rom, {"d", "@OUT@", 3, linkMode}, {"d/", "", 3, 040755}} << true;
        // The listing shows no link for this host; unzip still makes one.
        QTest::newRow("link from a VMS host") << QList<ZipMember>{rom, {"lnk", "@OUT@", 2, linkMode}} << true;
        // Neither "..x", "a..b", "..." nor "x.." is a whole ".." part, so none of these names
        // matches the script's pattern.
        QTest::newRow("dots in names") << QList<ZipMember>{rom, {"..x/a..b/...", "X"}, {"x..", "X"}} << false;
    }
    // A zip whose entries climb out of the game directory or link out of it
    // writes nothing outside it and removes nothing outside it.
    void hostileArchives()
    {
        QFETCH(QList<ZipMember>, members);
        QFETCH(bool, refused);
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");

        QTemporaryDir root;
        AppState st;
        st.sRutaInicial = root.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("zips");
        // The folder of the victim file, beside roms; @OUT@ in names and link targets becomes its
        // absolute path.
        const QString leftOutNames = root.filePath("outside");
        TestSupport::writeFile(leftOutNames + "/victim", "orig");
        const QString emulator = root.filePath("emu/emu.sh");
        TestSupport::writeFile(emulator, kEmulator);
        QVERIFY(QFile::setPermissions(emulator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // roms exists beforehand, so the only directory the script may make is roms/galaga.
        QVERIFY(QDir().mkpath(root.filePath("roms")));
        for (ZipMember &m : members) {
            m.name.replace("@OUT@", leftOutNames.toUtf8());
            m.data.replace("@OUT@", leftOutNames.toUtf8());
        }
        TestSupport::writeFile(root.filePath("zips/galaga.zip"), zipDe(members));
        QVERIFY(AutoZipLauncher::write(st, "galaga", {emulator, "galaga"}));
        const QStringList ownFiles{"roms/mlnch.sh", "emu/args.txt", "emu/seen.txt"};
        // Taken after the zip and the script are written and before the run.
        const QMap<QString, QByteArray> before = snapshot(root.path(), ownFiles);

        QProcess sh;
        sh.setWorkingDirectory(root.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVEL_GAMEDIR", root.filePath("roms/galaga"));
        sh.setProcessEnvironment(env);
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", {AutoZipLauncher::scriptPath(st), AutoZipLauncher::mark()});
        QVERIFY(sh.waitForFinished(20000));

        // Equal snapshots mean nothing outside the game directory was written, changed or removed,
        // outside/victim included.
        QCOMPARE(snapshot(root.path(), ownFiles), before);
        QVERIFY(!QFileInfo::exists(root.filePath("roms/galaga")));
        // QFileInfo::exists follows links and is false for a link to nothing, so a left-over link
        // needs this check as well.
        QVERIFY(!QFileInfo(root.filePath("roms/galaga")).isSymLink());
        if (refused) {
            // A refused zip stops with status 1 before the emulator starts, whether the listing
            // caught it or the search for links after unpacking; in both cases no game directory
            // is left.
            QCOMPARE(sh.exitCode(), 1);
            QVERIFY(sh.readAllStandardError().contains("ZIP refused"));
            QVERIFY(!QFile::exists(root.filePath("emu/args.txt"))); // the emulator was not started
        } else {
            QCOMPARE(sh.exitCode(), 0);
            QCOMPARE(TestSupport::readFile(root.filePath("emu/seen.txt")), QByteArray("seen\n"));
        }
    }

    // Each row gives the temporary folder and the quoted removal expected. An empty folder means
    // the start directory /s, and a relative folder keeps a ./ prefix, so "-x" gives
    // './-x/galaga', which rm cannot take for an option.
    void removesOnlyItsOwn_data()
    {
        QTest::addColumn<QString>("tempPath");
        QTest::addColumn<QString>("removed");
        QTest::newRow("start directory") << "" << "rm -rf '/s/galaga';";
        QTest::newRow("root") << "/" << "rm -rf '/galaga';";
        QTest::newRow("dot") << "." << "rm -rf './galaga';";
        QTest::newRow("leading dash") << "-x" << "rm -rf './-x/galaga';";
    }
    // The removal names the game's own directory, never the temporary
    // directory itself nor an empty path.
    void removesOnlyItsOwn()
    {
        QFETCH(QString, tempPath);
        QFETCH(QString, removed);
        AppState st;
        st.sRutaInicial = QStringLiteral("/s");
        st.sRutaTempZIP = tempPath;
        // lines() gives the script's lines without writing a file.
        const QStringList lines = AutoZipLauncher::lines(st, "galaga", {"mame", "galaga"});
        const QStringList removals = lines.filter("rm -rf");
        QCOMPARE(removals.size(), 2); // after the game, and for a link found unpacked
        for (const QString &l : removals)
            QVERIFY2(l.contains(removed), qPrintable(l));
    }

    // A game directory that is a link (to anywhere) is the user's: nothing
    // is unpacked through it and it is not removed.
    void directoryThatIsALink()
    {
        if (QStandardPaths::findExecutable("unzip").isEmpty())
            QSKIP("unzip is not installed");
        QTemporaryDir root;
        AppState st;
        st.sRutaInicial = root.path();
        st.sRutaTempZIP = QStringLiteral("roms");
        st.emu().sRutaZIPS = QStringLiteral("zips");
        TestSupport::writeFile(root.filePath("outside/victim"), "orig");
        TestSupport::writeFile(root.filePath("zips/galaga.zip"), singleZip("rom.bin", "ROMDATA"));
        QVERIFY(QDir().mkpath(root.filePath("roms")));
        // roms/galaga is a link to the outside folder before the script runs; the script's -L test
        // counts it as existing, so propio is 1.
        QVERIFY(QFile::link(root.filePath("outside"), root.filePath("roms/galaga")));
        const QString emulator = root.filePath("emu/emu.sh");
        TestSupport::writeFile(emulator, kEmulator);
        QVERIFY(QFile::setPermissions(emulator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(AutoZipLauncher::write(st, "galaga", {emulator, "galaga"}));
        QProcess sh;
        sh.setWorkingDirectory(root.path());
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", {AutoZipLauncher::scriptPath(st), AutoZipLauncher::mark()});
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitCode(), 0);
        // The link is still there and its target holds only the victim, unchanged: nothing was
        // unpacked through it and nothing removed behind it.
        QVERIFY(QFileInfo(root.filePath("roms/galaga")).isSymLink());
        QCOMPARE(QDir(root.filePath("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"victim"});
        QCOMPARE(TestSupport::readFile(root.filePath("outside/victim")), QByteArray("orig"));
    }

    void withoutMark_data()
    {
        QTest::addColumn<QStringList>("args");
        // Runs without the mark: with no argument at all or with another word first.
        QTest::newRow("none") << QStringList{};
        QTest::newRow("other word") << QStringList{"ok"};
    }
    // The script takes its other branch: it prints the notice in both languages, waits in read
    // (ended here by the null input) and leaves without starting the emulator or making the game
    // directory.
    void withoutMark()
    {
        QFETCH(QStringList, args);
        QTemporaryDir root;
        AppState st;
        st.sRutaInicial = root.path();
        const QString emulator = root.filePath("emu/emu.sh");
        TestSupport::writeFile(emulator, kEmulator);
        QVERIFY(QFile::setPermissions(emulator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(AutoZipLauncher::write(st, "galaga", {emulator, "galaga"}));
        QProcess sh;
        sh.setWorkingDirectory(root.path());
        sh.setStandardInputFile(QProcess::nullDevice());
        sh.start("/bin/sh", QStringList{AutoZipLauncher::scriptPath(st)} + args);
        QVERIFY(sh.waitForFinished(20000));
        const QByteArray output = sh.readAllStandardOutput();
        QVERIFY(output.contains("Este programa es de uso interno por The TARVEL\n"));
        QVERIFY(output.contains("This program is for internal use only by The TARVEL\n"));
        QVERIFY(!QFile::exists(root.filePath("emu/args.txt")));
        QVERIFY(!QFile::exists(root.filePath("roms/galaga")));
    }
};

QTEST_GUILESS_MAIN(tst_autozip)
#include "tst_autozip.moc"
