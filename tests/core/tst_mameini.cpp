/*
 * Tests MameIni and MameFolders. MameIni is built on a home directory and takes ini text through
 * merge, where later lines replace earlier ones. It answers value, contains and paths; paths
 * splits a value on ';' and expands "~" and environment variables. load reads mame.ini and ui.ini
 * from a list of inipath directories, and defaultInipath gives that list. MameFolders::adopt
 * copies folders from the ini into AppState and makes the user's missing ones.
 */
#include "AppState.h"
#include "MameFolders.h"
#include "MameIni.h"

#include <QTemporaryDir>
#include <QtTest>

// The user's MAME settings as MAME reads them: the parsing of one file, the
// expansion of path lists, and the user's file over the system's.
class tst_mameini : public QObject
{
    Q_OBJECT

    static bool write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        // Succeeds only when the file opens and every byte is written.
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        // Adds one data row. Key and value pass through fromUtf8, so "ñ" arrives intact.
        const auto row = [](const char *name, const char *text, const char *key, bool present, const char *value) {
            QTest::newRow(name) << QByteArray(text) << QString::fromUtf8(key) << present << QString::fromUtf8(value);
        };
        row("plain", "rompath  /a/roms\n", "rompath", true, "/a/roms");
        row("tab", "rompath\t/a\n", "rompath", true, "/a");
        row("last line without newline", "x 1\nrompath /a", "rompath", true, "/a");
        row("crlf", "rompath /a\r\nx 1\r\n", "rompath", true, "/a");
        row("leading blanks", "   rompath   /a   \n", "rompath", true, "/a");
        row("comment line", "# rompath /a\n", "rompath", false, "");
        row("indented comment", "   #rompath /a\n", "rompath", false, "");
        row("comment after value", "rompath /a # roms\n", "rompath", true, "/a");
        // A '#' ends the value even with no blank before it.
        row("hash glued to value", "rompath /a#b\n", "rompath", true, "/a");
        row("blank lines", "\n\n  \nrompath /a\n\n", "rompath", true, "/a");
        row("quoted", "snapshot_directory \"/my snap\"\n", "snapshot_directory", true, "/my snap");
        row("quoted hash", "snapshot_directory \"/a#b\" # c\n", "snapshot_directory", true, "/a#b");
        // An unclosed quote stays in the value as written.
        row("quote open", "snapshot_directory \"/a\n", "snapshot_directory", true, "\"/a");
        row("lone quote", "snapshot_directory \"\n", "snapshot_directory", true, "\"");
        row("empty quotes", "snapshot_directory \"\"\n", "snapshot_directory", true, "");
        // A name with nothing after it is not an entry, while a name followed by blanks is present
        // with an empty value.
        row("name only", "rompath\n", "rompath", false, "");
        row("name and blanks", "rompath   \n", "rompath", true, "");
        row("later line wins", "rompath /a\nrompath /b\n", "rompath", true, "/b");
        // Names are matched with their case.
        row("case of names", "RomPath /a\n", "rompath", false, "");
        row("utf-8", "rompath /juegos/ñ\n", "rompath", true, "/juegos/ñ");
        // The explicit length of 17 keeps the bytes after the NUL. The NUL ends that line's value,
        // and the next row shows the following line is still read.
        QTest::newRow("nul byte ends the line") << QByteArray("rompath /a\0b\nx 1\n", 17) << "rompath" << true << "/a";
        QTest::newRow("line after a nul") << QByteArray("rompath /a\0b\nx 1\n", 17) << "x" << true << "1";
    }
    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        // value returns an empty string for an absent key, which is why the absent rows expect "".
        MameIni ini(QStringLiteral("/home/u"));
        ini.merge(text);
        QCOMPARE(ini.contains(key), present);
        QCOMPARE(ini.value(key), value);
    }

    void paths_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, const char *value, QStringList expected) {
            QTest::newRow(name) << QString::fromUtf8(value) << expected;
        };
        row("debian", "$HOME/mame/roms;/usr/local/share/games/mame/roms;/usr/share/games/mame/roms",
            {"/home/u/mame/roms", "/usr/local/share/games/mame/roms", "/usr/share/games/mame/roms"});
        row("braces", "${HOME}/snap", {"/home/u/snap"});
        row("tilde in every entry", "~/a;~/b;~", {"/home/u/a", "/home/u/b", "/home/u"});
        // Only a "~" standing alone or followed by "/" is expanded, so "~bob" stays as written.
        row("tilde of another user", "~bob/a", {"~bob/a"});
        row("tilde inside", "/a/~/b", {"/a/~/b"});
        // Empty entries are dropped, wherever they fall.
        row("empty entries", ";;/a;;;/b;", {"/a", "/b"});
        row("blank entries", " ; /a ;", {"/a"});
        row("relative", "roms", {"roms"});
        // An unset variable expands to nothing, leaving "/x".
        row("unset variable", "$TARVEL_UNSET_FOR_TEST/x", {"/x"});
        row("set variable", "$TARVEL_SET_FOR_TEST/x", {"/v/x"});
        // A variable name stops at a character that cannot belong to it, here '.' and '-'. So
        // "$HOME.d" becomes "/home/u.d".
        row("variable name ends", "$HOME.d/$HOME-x", {"/home/u.d//home/u-x"});
        row("dollar alone", "/a/$/b$", {"/a/$/b$"});
        row("brace not closed", "/a/${HOME", {"/a/${HOME"});
        row("nothing", "", {});
    }
    void paths()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        // Both variables are set again for each row, so no row depends on another.
        qputenv("TARVEL_SET_FOR_TEST", "/v");
        qunsetenv("TARVEL_UNSET_FOR_TEST");
        MameIni ini(QStringLiteral("/home/u"));
        // Each value is written as a rompath line and read back through paths.
        ini.merge("rompath " + value.toUtf8() + '\n');
        QCOMPARE(ini.paths(QStringLiteral("rompath")), expected);
    }

    // The directories of inipath as Debian's MAME has them: the user's files
    // over the system's key by key, ui.ini read as well, missing files none.
    void load_data()
    {
        QTest::addColumn<QByteArray>("userMame");
        QTest::addColumn<QByteArray>("userUi");
        QTest::addColumn<QByteArray>("systemMame");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QByteArray none;
        // sys stands for the system's mame.ini. A row's user files stay null unless the row
        // supplies them.
        const QByteArray sys = "rompath $HOME/mame/roms;/usr/share/games/mame/roms\n"
                               "snapshot_directory $HOME/.mame/snap\n";
        QTest::newRow("system only") << none << none << sys << "rompath"
                                     << "$HOME/mame/roms;/usr/share/games/mame/roms";
        QTest::newRow("user overrides") << QByteArray("rompath ~/r\n") << none << sys << "rompath" << "~/r";
        QTest::newRow("user leaves the rest") << QByteArray("rompath ~/r\n") << none << sys
                                              << "snapshot_directory" << "$HOME/.mame/snap";
        QTest::newRow("ui.ini") << none << QByteArray("historypath ~/h\n") << sys << "historypath" << "~/h";
        // With no files at all, value is empty.
        QTest::newRow("no files") << none << none << none << "rompath" << "";
        QTest::newRow("user only") << QByteArray("rompath /r\n") << none << none << "rompath" << "/r";
    }
    void load()
    {
        QFETCH(QByteArray, userMame);
        QFETCH(QByteArray, userUi);
        QFETCH(QByteArray, systemMame);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString home = tmp.path() + QStringLiteral("/home");
        const QString system = tmp.path() + QStringLiteral("/etc");
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.mame")) && QDir().mkpath(system));
        // isNull rather than isEmpty, so the null "none" means the file is not written at all.
        if (!userMame.isNull())
            QVERIFY(write(home + QStringLiteral("/.mame/mame.ini"), userMame));
        if (!userUi.isNull())
            QVERIFY(write(home + QStringLiteral("/.mame/ui.ini"), userUi));
        if (!systemMame.isNull())
            QVERIFY(write(system + QStringLiteral("/mame.ini"), systemMame));
        // "$HOME/.mame" is expanded against home, while system is given as an absolute path.
        const MameIni ini = MameIni::load(home, {QStringLiteral("$HOME/.mame"), system});
        QCOMPARE(ini.value(key), value);
    }

    // The user's MAME's folders replace the profile's start values beside a
    // current MAME only; folders the user chose stay; the user's own
    // missing folders are made.
    void adoptFolders_data()
    {
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("pics");
        QTest::addColumn<QStringList>("romFolders"); // %1 = home
        QTest::addColumn<QString>("snapFolder");
        const QStringList mame{"%1/mame/roms", "/usr/share/games/mame/roms"};
        // "roms/" and "pantallas/" are the profile's start values. Changing sRutaROMS stops the
        // rom folders from being adopted, changing sRutaPICS stops the snapshot folder, and
        // current false adopts neither.
        QTest::newRow("nothing set") << true << "roms/" << "pantallas/" << mame << "%1/.mame/snap";
        QTest::newRow("classic lists") << false << "roms/" << "pantallas/" << QStringList() << "";
        QTest::newRow("roms chosen") << true << "/srv/roms" << "pantallas/" << QStringList() << "%1/.mame/snap";
        QTest::newRow("pictures chosen") << true << "roms/" << "pics/" << mame << "";
    }
    void adoptFolders()
    {
        QFETCH(bool, current);
        QFETCH(QString, roms);
        QFETCH(QString, pics);
        QFETCH(QStringList, romFolders);
        QFETCH(QString, snapFolder);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at the temporary directory only for the call to adopt, and is restored
        // before any check can return early.
        qputenv("HOME", QFile::encodeName(home.path()));
        AppState st;
        st.mameIsCurrent = current;
        st.emu().sRutaROMS = roms;
        st.emu().sRutaPICS = pics;
        MameIni ini(home.path());
        ini.merge("rompath $HOME/mame/roms;/usr/share/games/mame/roms\nsnapshot_directory ~/.mame/snap\n");
        MameFolders::adopt(st, ini);
        qputenv("HOME", oldHome);
        // The expected folders hold "%1" for the home, filled in with arg.
        for (QString &f : romFolders)
            f = f.arg(home.path());
        QCOMPARE(st.mameRomFolders, romFolders);
        QCOMPARE(st.mameSnapshotFolder, snapFolder.arg(home.path()));
        // The user's own folders are made; the system's are left alone.
        QCOMPARE(QFileInfo(home.path() + "/mame/roms").isDir(), !romFolders.isEmpty());
        QCOMPARE(QFileInfo(home.path() + "/.mame/snap").isDir(), !snapFolder.isEmpty());
    }

    void defaultInipath()
    {
        // The tests' environment names a place without settings; a user's does not.
        const QByteArray tests = qgetenv("TARVEL_MAME_INIPATH");
        // qScopeGuard puts the variable back even when a QCOMPARE returns early.
        qunsetenv("TARVEL_MAME_INIPATH");
        const auto restore = qScopeGuard([&] { qputenv("TARVEL_MAME_INIPATH", tests); });
        // Unset, the default is the user's ".mame" followed by "/etc/mame".
        QCOMPARE(MameIni::defaultInipath(QStringLiteral("/home/u")),
                 QStringList({"/home/u/.mame", "/etc/mame"}));
        // When set, the variable replaces the default list, with "~" expanded and empty entries
        // dropped.
        qputenv("TARVEL_MAME_INIPATH", "~/own;;/opt/mame/ini");
        QCOMPARE(MameIni::defaultInipath(QStringLiteral("/home/u")),
                 QStringList({"/home/u/own", "/opt/mame/ini"}));
        qunsetenv("TARVEL_MAME_INIPATH");
        QTemporaryDir tmp;
        QVERIFY(QDir().mkpath(tmp.path() + QStringLiteral("/.mame")));
        QVERIFY(write(tmp.path() + QStringLiteral("/.mame/mame.ini"), "snapshot_directory ~/s\n"));
        // Called with the home alone, load takes the default list, which after the unset starts
        // with the temporary ".mame". There "~" expands against that home.
        const MameIni ini = MameIni::load(tmp.path());
        QCOMPARE(ini.paths(QStringLiteral("snapshot_directory")), QStringList{tmp.path() + QStringLiteral("/s")});
    }
};

QTEST_GUILESS_MAIN(tst_mameini)
#include "tst_mameini.moc"
