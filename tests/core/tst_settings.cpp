/*
 * Tests SettingsStore, which reads an INI settings file into an AppState and writes it back, and
 * also tests the PathHelpers name functions. Each test gets a fresh Tarvel.ini path in one
 * temporary directory kept for the whole run. Values are often written through a raw QSettings in
 * an inner scope, so they reach the disk before a SettingsStore opens the file. The tests check
 * three things: bad values keep the start values, written bytes match Qt's own INI writer, and a
 * failed write or a broken file never costs the user the last good file.
 */
#include "AppState.h"
#include "PathHelpers.h"
#include "SettingsStore.h"
#include "TestSupport.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

class tst_settings : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // m_dir lives as long as the test object, so every test function shares this one path.
    QString ini() const { return m_dir.filePath("Tarvel.ini"); }

private Q_SLOTS:
    // init runs before each test function, so every test starts with no settings file, which
    // freshUserKeepsStartValues relies on.
    void init() { QFile::remove(ini()); }

    void freshUserKeepsStartValues()
    {
        AppState st;
        SettingsStore s(ini());
        // With no file, reading must leave each of these start values as it was.
        s.datos_lee(st);
        QCOMPARE(st.iLenguaje, 0);
        QCOMPARE(st.lGrupoEnCurso, 0);
        QCOMPARE(st.lJuegoActual, 1);
        QCOMPARE(st.MostrarImagen, 1);
        QCOMPARE(st.SiempreVisible, 1);
        QCOMPARE(st.lVisualizarLista, 0);
        QCOMPARE(st.lBuscarAlComenzar, 1);
        QCOMPARE(st.lEmuladorEnCurso, 1);
        QCOMPARE(st.sRutaTempZIP, QStringLiteral("roms"));
        QCOMPARE(st.emu().sRutaZIPS, QStringLiteral("roms/"));
    }

    // Non-negative numbers are written with a leading blank, which puts them in quotes, while -1
    // is written bare. lCantidad is written under both the emul_ key and the Emulador_1_ key, and
    // the ROM path is trimmed on the way out.
    void writesTheTwentyTwoKeysInTheirForms()
    {
        AppState st;
        st.lJuegoActual = 12;
        st.lGrupoEnCurso = -1;
        st.emu().lCantidad = 5000;
        st.emu().sRutaROMS = "  /games/roms/  ";
        {
            // The store sits in its own scope so its write is finished before the file is read.
            SettingsStore s(ini());
            s.datos_escribe(st);
        }
        const QByteArray text = TestSupport::readFile(ini());
        QVERIFY(text.startsWith("[General]"));
        QVERIFY(text.contains("status_Game_Actual=\" 12\""));
        QVERIFY(text.contains("status_GrupoEnCurso=-1\n"));
        QVERIFY(text.contains("emul_lCantidad=\" 5000\""));
        QVERIFY(text.contains("Emulador_1_lCantidad=\" 5000\""));
        QVERIFY(text.contains("emul_sRutaROMS=/games/roms/\n"));
        QVERIFY(text.contains("iLenguaje=\" 0\""));
        QSettings raw(ini(), QSettings::IniFormat);
        // Exactly 22 keys; an extra or missing key fails here.
        QCOMPARE(raw.allKeys().size(), 22);
        QCOMPARE(raw.value("status_Game_Actual").toString(), QStringLiteral(" 12"));
    }

    void readsStringsUntrimmedAndSkipsBadNumbers()
    {
        {
            // The raw writer is scoped so its destructor flushes the values before SettingsStore
            // reads them.
            QSettings raw(ini(), QSettings::IniFormat);
            raw.setValue("emul_sRutaROMS", "  roms2/ ");
            raw.setValue("status_Game_Actual", "abc");     // not a number: kept
            raw.setValue("iLenguaje", " 70000");           // not 16-bit: kept
            raw.setValue("lVisualizarLista", " 3 ");       // blanks around: fine
            raw.setValue("status_GrupoEnCurso", "XXXX");   // counts as missing
            raw.setValue("status_EEC", " 7");              // only profile 1 exists
            raw.setValue("Emulador_1_lCantidad", " 9");
            raw.setValue("emul_lCantidad", " 999999");     // later key wins, clamped
            raw.setValue("MostrarImagen", " 0");
        }
        AppState st;
        // A start value other than the default shows that a "XXXX" value leaves the field
        // untouched instead of resetting it.
        st.lGrupoEnCurso = 4;
        SettingsStore s(ini());
        s.datos_lee(st);
        QCOMPARE(st.emu().sRutaROMS, QStringLiteral("  roms2/ "));
        QCOMPARE(st.lJuegoActual, 1);
        QCOMPARE(st.iLenguaje, 0);
        QCOMPARE(st.lVisualizarLista, 3);
        QCOMPARE(st.lGrupoEnCurso, 4);
        QCOMPARE(st.lEmuladorEnCurso, 1);
        // Of the two lCantidad keys, the later one (999999) wins and is clamped to
        // GameCatalogue::kMaxGames.
        QCOMPARE(st.emu().lCantidad, GameCatalogue::kMaxGames);
        QCOMPARE(st.MostrarImagen, 0);
        QString v;
        // LeeDato returns -1 with an empty value both for "XXXX" and for an absent key, and 1 with
        // the raw, untrimmed text when the key is present.
        QCOMPARE(s.LeeDato("General", "status_GrupoEnCurso", v), -1);
        QCOMPARE(v, QString());
        QCOMPARE(s.LeeDato("General", "nothere", v), -1);
        QCOMPARE(s.LeeDato("General", "lVisualizarLista", v), 1);
        QCOMPARE(v, QStringLiteral(" 3 "));
    }

    void placementPairsTopWithX()
    {
        {
            SettingsStore s(ini());
            // The store writes top as _x and left as _y; reading swaps them back, so QRect(10, 20,
            // ...) round-trips.
            s.GuardaVentana("w_mame", QRect(10, 20, 300, 200)); // left 10, top 20
        }
        QSettings raw(ini(), QSettings::IniFormat);
        QCOMPARE(raw.value("Windows/w_mame_x").toString(), QStringLiteral("20"));
        QCOMPARE(raw.value("Windows/w_mame_y").toString(), QStringLiteral("10"));
        raw.setValue("Windows/w_only_x", "5");
        raw.setValue("Windows/w_only_y", "6");
        raw.sync();
        SettingsStore s(ini());
        QRect g(0, 0, 111, 222);
        s.RestauraVentana("w_mame", g);
        QCOMPARE(g, QRect(10, 20, 300, 200));
        QRect h(0, 0, 111, 222);
        // With only the two position keys present, w_only_y = 6 becomes left and w_only_x = 5
        // becomes top, and the size passed in (111 x 222) is kept.
        s.RestauraVentana("w_only", h); // position only: designed size stays
        QCOMPARE(h, QRect(6, 5, 111, 222));
    }

    // The store writes the file itself (so that a failed write keeps the old
    // one) exactly as Qt's own INI writer lays it out, and Qt reads every
    // value back unchanged.
    void writesTheFileAsQtDoes()
    {
        // The values cover INI-special characters, control characters, NUL, non-ASCII text, blanks
        // at the ends, sectioned keys and a lone surrogate, so every escaping rule of the format
        // is exercised.
        const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
        const QList<QPair<QString, QString>> values = {
            {"iLenguaje", " 0"}, {"status_GrupoEnCurso", "-1"}, {"empty", ""}, {"comma", "a,b"},
            {"semicolon", "a;b"}, {"equals", "a=b"}, {"at", "@x"}, {"atat", "@@x"},
            {"quotes", "\"q\" it's"}, {"backslash", "c:\\roms\\"}, {"controls", "t\tn\nr\ra\ab\bf\fv\v"},
            {"hexAfterEscape", QString("\x01") + "1bz"}, {"nul", QString(QChar(0)) + "12"},
            {"unicode", QString::fromUtf8("Espa\xc3\xb1" "a \xe6\xbc\xa2") + emoji}, {"del", "a\x7f"},
            {"trail", "x "}, {"both", "  x  "}, {"XXXX", "XXXX"}, {"hash", "#x"}, {"Zeta", "z"},
            {"Windows/w_mame_x", "20"}, {"Windows/w b%/c", "k"}, {"Aa/k", "1"},
            {QString::fromUtf8("cl\xc3\xa9") + emoji, "u"},
            // Half a surrogate pair is written as the replacement character,
            // which keeps the escape before it apart from the "b".
            {"halfPair", QString("\x06") + QChar(0xDB6D) + "b"},
        };
        const QString ours = m_dir.filePath("ours.ini");
        const QString deQt = m_dir.filePath("qt.ini");
        QFile::remove(ours);
        QFile::remove(deQt);
        {
            SettingsStore s(ours);
            QSettings q(deQt, QSettings::IniFormat);
            for (const auto &[k, v] : values) {
                // A key is split at its first '/' into section and name, and a key with no slash
                // goes to General, matching where QSettings puts the same key.
                const qsizetype titleBar = k.indexOf('/');
                s.GrabaDato(titleBar < 0 ? "General" : k.left(titleBar), titleBar < 0 ? k : k.mid(titleBar + 1), v);
                q.setValue(k, v);
            }
            // sync must report success before the bytes are compared; a silent write failure would
            // otherwise show up only as a mismatch.
            QVERIFY(s.sync());
        }
        QCOMPARE(TestSupport::readFile(ours), TestSupport::readFile(deQt));
        QSettings readBack(ours, QSettings::IniFormat);
        for (const auto &[k, v] : values)
            QCOMPARE(readBack.value(k).toString(), QString(v).replace(QChar(0xDB6D), QChar::ReplacementCharacter));
        // An equal count shows that no two keys merged and none was lost.
        QCOMPARE(readBack.allKeys().size(), values.size());
    }

    // A settings file that earlier versions wrote (through Qt's own INI
    // writer) is read as before and written back byte for byte.
    void earlierFileReadAndWrittenUnchanged()
    {
        const QString file = m_dir.filePath("earlier.ini");
        QFile::remove(file);
        QVERIFY(QFile::copy(TARVEL_TEST_DATA "/core/Tarvel.ini", file));
        // Makes the copy writable by its owner, since datos_escribe has to replace it.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray original = TestSupport::readFile(file);
        AppState st;
        {
            SettingsStore s(file);
            s.datos_lee(st);
            QCOMPARE(st.iLenguaje, 1);
            QCOMPARE(st.emu().sRutaROMS, QString::fromUtf8("/home/jos\xc3\xa9/mame roms/"));
            QCOMPARE(st.emu().sRutaZIPS, QStringLiteral("zips; old, new/"));
            QCOMPARE(st.emu().lCantidad, 5);
            QRect g(0, 0, 10, 10);
            s.RestauraVentana("w_mame", g);
            // A negative left (-8) is restored as it was stored.
            QCOMPARE(g, QRect(-8, 120, 590, 382));
            QVERIFY(s.datos_escribe(st));
        }
        // Reading the older file and writing it back must give the same bytes.
        QCOMPARE(TestSupport::readFile(file), original);
    }

    // A full disk (here: a file size limit) fails the write and keeps the
    // previous settings file whole.
    void failedWriteKeepsTheOldFile()
    {
        AppState st;
        st.lJuegoActual = 12;
        {
            SettingsStore s(ini());
            QVERIFY(s.datos_escribe(st));
        }
        const QByteArray old = TestSupport::readFile(ini());
        st.lJuegoActual = 13;
        // A 4000-character path makes the new file larger than the 1024-byte limit set below.
        st.emu().sRutaROMS = QString(4000, 'r');
        {
            // The limit lasts only for this scope, so reading the file back afterwards is
            // unaffected.
            TestSupport::FileSizeLimit limit(1024);
            SettingsStore s(ini());
            QVERIFY(!s.datos_escribe(st));
            // The store's error text is the system message for EFBIG, the error a write past the
            // size limit produces.
            QCOMPARE(s.error(), QString::fromLocal8Bit(std::strerror(EFBIG)));
        }
        QCOMPARE(TestSupport::readFile(ini()), old);
        AppState readBack;
        SettingsStore(ini()).datos_lee(readBack);
        // A new store still reads the old value 12, not 13.
        QCOMPARE(readBack.lJuegoActual, 12);
    }

    void brokenFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("brokenPath");
        // 600 fixed bytes, the same on every run, that are not a valid INI file.
        QByteArray garbage;
        for (int i = 0; i < 600; ++i)
            garbage += char((i * 7919) % 256);
        QTest::newRow("binary junk") << garbage << true;
        QTest::newRow("unclosed section") << QByteArray("[General\niLenguaje=1\n") << true;
        QTest::newRow("control character") << QByteArray("[General]\niLenguaje=\x1b 1\n") << true;
        // A Windows-1252 byte and a line with no key are tolerated, not treated as a broken file.
        QTest::newRow("Windows-1252 text") << QByteArray("[General]\r\nemul_sRutaROMS=espa\xf1" "a/\r\n") << false;
        QTest::newRow("no key at all") << QByteArray("a note\n") << false;
    }
    void brokenFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, brokenPath);
        QTemporaryDir dir;
        const QString file = dir.filePath("Tarvel.ini");
        TestSupport::writeFile(file, content);
        AppState st;
        SettingsStore s(file);
        st.lJuegoActual = 7;
        // Reading only flags the file; it neither moves nor changes it.
        s.datos_lee(st);
        QCOMPARE(s.brokenPath(), brokenPath);
        // Reading alone (as a start that ends early does) leaves the file where it is.
        QVERIFY(QDir(dir.path()).entryList({"Tarvel.ini.broken-*"}).isEmpty());
        QCOMPARE(TestSupport::readFile(file), content);
        if (!brokenPath) {
            QVERIFY(s.setAsidePath().isEmpty());
            return;
        }
        QCOMPARE(st.lJuegoActual, 7); // the start values stay
        // The first write moves the broken file aside and then saves, so the start value 7 is what
        // the next read finds.
        QVERIFY(s.datos_escribe(st)); // the first write sets it aside, and saves work from now on
        const QStringList setAside = QDir(dir.path()).entryList({"Tarvel.ini.broken-*"});
        QCOMPARE(setAside.size(), 1);
        QCOMPARE(s.setAsidePath(), dir.filePath(setAside.first()));
        // The set-aside name is the file name plus ".broken-", eight digits, a dash and six
        // digits.
        QVERIFY(QRegularExpression("^Tarvel\\.ini\\.broken-\\d{8}-\\d{6}$").match(setAside.first()).hasMatch());
        QCOMPARE(TestSupport::readFile(s.setAsidePath()), content);
        SettingsStore other(file);
        // Once the new file is written, a fresh store no longer finds the file broken.
        QVERIFY(!other.brokenPath());
        AppState readBack;
        other.datos_lee(readBack);
        QCOMPARE(readBack.lJuegoActual, 7);
    }

    // A settings file that is there but cannot be read is set aside too:
    // the first save must not replace the user's settings with the start values.
    void unreadableFileIsSetAside()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Tarvel.ini");
        const QByteArray own("[General]\nemul_sRutaROMS=/my/roms/\n");
        TestSupport::writeFile(file, own);
        QString setAsidePath;
        {
            // The file cannot be read while noRead is in scope; it is readable again for the
            // checks after the scope ends.
            TestSupport::NoRead noRead(file);
            SettingsStore s(file);
            AppState st;
            s.datos_lee(st);
            QVERIFY(s.brokenPath());
            QVERIFY(s.datos_escribe(st));
            setAsidePath = s.setAsidePath();
        }
        QVERIFY(!setAsidePath.isEmpty());
        QCOMPARE(TestSupport::readFile(setAsidePath), own);
        // The user's ROM path is kept only in the set-aside copy; the new file holds the start
        // values.
        QVERIFY(!TestSupport::readFile(file).contains("/my/roms/"));
    }

    void pathHelpers()
    {
        using namespace PathHelpers;
        // NombreDeRuta keeps what follows the last '/' or '\', which is empty when the path ends
        // in a separator.
        QCOMPARE(NombreDeRuta("listfull.txt"), QStringLiteral("listfull.txt"));
        QCOMPARE(NombreDeRuta("a/b/"), QString());
        QCOMPARE(NombreDeRuta("c:\\dir\\x.txt"), QStringLiteral("x.txt"));
        QCOMPARE(NombreDeRuta("/home/u/x.txt"), QStringLiteral("x.txt"));
        // AgregaBarra appends '/' only when the path does not already end in '/' or '\'.
        QCOMPARE(AgregaBarra("roms"), QStringLiteral("roms/"));
        QCOMPARE(AgregaBarra("roms/"), QStringLiteral("roms/"));
        QCOMPARE(AgregaBarra("roms\\"), QStringLiteral("roms\\"));
        // ExisteEnLista compares names without regard to case.
        QVERIFY(ExisteEnLista({"a.txt", "LISTFULL.TXT"}, "listfull.txt"));
        QVERIFY(!ExisteEnLista({"a.txt"}, "listfull.txt"));
    }
};

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
