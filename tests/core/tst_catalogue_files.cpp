/*
 * Tests how CatalogueFiles saves and loads the two catalogue files of an AppState: the game file
 * and the group file. Each test fills the state or writes file bytes in a temporary start
 * directory, then calls CargaCatalogo or GuardaCatalogo with a SettingsStore. It then compares the
 * records, the bytes written and what the recording messenger and progress captured. The cases
 * cover the record line format and escaping, encoding detection, malformed input, records parked
 * beyond the table size, and fallback files under HOME when a place cannot be read or written.
 * They also cover full disks, unwritable settings, and two running copies naming one file. Several
 * tests replace HOME, so each fallback path must be computed while the intended HOME is set, and
 * HOME is restored afterwards.
 */
#include "AppState.h"
#include "Blanks.h"
#include "CatalogueFallback.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "SettingsStore.h"
#include "StartupCheck.h"
#include "TestSupport.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// Qt Test runs each private slot below as one test case, after initTestCase; a slot with a
// matching _data slot runs once per data row.
class tst_catalogue_files : public QObject
{
    Q_OBJECT

    struct Fixture {
        // Removed with the Fixture, so every test gets an empty start directory of its own.
        QTemporaryDir dir;
        AppState st;
        RecordingMessenger msg;
        RecordingProgress prog;
        // Declared after st, msg and prog, so those three exist before cf is built from them;
        // moving this line above them would hand cf unconstructed members.
        CatalogueFiles cf{st, msg, prog, &CatalogueMessages::text};
        // The start directory is the temporary one, so the plain names tarvelg.dat and tarvelp.dat
        // used by load() are the files the loader finds there.
        Fixture() { st.sRutaInicial = dir.path(); }
        QString path(const QString &n) const { return dir.filePath(n); }
        // Both files written, then loaded.
        void load(const QByteArray &games, const QByteArray &groups = QByteArray())
        {
            TestSupport::writeFile(path("tarvelg.dat"), games);
            // Written even when empty, so the group file exists with no rows rather than being
            // absent; absence would add "not found" messages to tests that check for none.
            TestSupport::writeFile(path("tarvelp.dat"), groups);
            cf.CargaCatalogo();
        }
    };

    // A running copy of the program: its state in a start directory.
    struct InstalledCopy {
        AppState st;
        RecordingMessenger msg;
        RecordingProgress prog;
        // Same declaration order as in Fixture; an InstalledCopy stands for one run, and
        // destroying it ends that run, which twoCopiesNeverWriteOneCatalogue relies on.
        CatalogueFiles cf{st, msg, prog, &CatalogueMessages::text};
        explicit InstalledCopy(const QString &start) { st.sRutaInicial = start; }
    };
    // A home directory of the test's own: the fallback place is under it.
    struct OtherHome {
        QTemporaryDir dir;
        // Read during member initialisation, before the constructor body changes HOME, so the
        // destructor puts back the value the test started with.
        QByteArray before = qgetenv("HOME");
        OtherHome() { qputenv("HOME", dir.path().toLocal8Bit()); }
        ~OtherHome() { qputenv("HOME", before); }
    };

private Q_SLOTS:
    // Runs once before the first test case, so no case reads or writes the real user settings.
    void initTestCase() { TestSupport::isolateSettings(); }

    // A record with only ident and name set shows the default line: empty texts stay empty and
    // every numeric field is written as 0.
    void freshRecordLine()
    {
        tJuego j;
        j.sIdent = "galaga";
        j.sNombre = "Galaga (Namco rev. B)";
        const QString l = CatalogueFiles::gameLine(j);
        // Forty-seven separators with one at the very end means every field is closed by a tilde;
        // split('~') then gives 48 pieces, the last one empty.
        QCOMPARE(l.count('~'), 47);
        QVERIFY(l.endsWith('~'));
        QCOMPARE(l, QStringLiteral("galaga~Galaga (Namco rev. B)~~0~0~0~~~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~0~"
                                   "0~0~0~0~0~~0~0~0~0~0~~0~0~0~0~0~~0~0~0~0~0~"));
        // The changed fields land at fixed places: volume at index 46, times played at 26 and the
        // info text at 2, where its surrounding blanks are trimmed.
        j.iVolumen = -12;
        j.lVecesJugadas = 1234;
        j.sInfo = "  note  ";
        const QStringList f = CatalogueFiles::gameLine(j).split('~');
        QCOMPARE(f.at(46), QStringLiteral("-12"));
        QCOMPARE(f.at(26), QStringLiteral("1234"));
        QCOMPARE(f.at(2), QStringLiteral("note"));
    }

    // U+FEFF inside the file is text: a record line that starts with one
    // keeps it in its short name, in its line and through a save; only at
    // the very start of the file is it a byte-order mark.
    void markInsideTheFileIsText()
    {
        Fixture f;
        // The second line begins with the three UTF-8 bytes of U+FEFF; they are not at the file
        // start, so they stay in that record's ident.
        f.load("a~x~\r\n\xEF\xBB\xBF (Uid)~y~\r\n");
        QCOMPARE(f.st.count(), 2);
        QCOMPARE(f.st.games[2].sIdent, QStringLiteral("\uFEFF (Uid)"));
        // gameLine writes the character back unescaped, as the same three bytes before the first
        // separator.
        QVERIFY(CatalogueFiles::gameLine(f.st.games[2]).toUtf8().startsWith("\xEF\xBB\xBF (Uid)~y~"));
        SettingsStore s(f.path("t.ini"));
        QVERIFY(f.cf.GuardaCatalogo(s));
        const QByteArray written = TestSupport::readFile(f.path("tarvelg.dat"));
        QVERIFY(written.contains("\r\n\xEF\xBB\xBF (Uid)~y~"));
        Fixture g;
        // Reloading the saved bytes gives the same ident, so a save and a load keep the character.
        g.load(written);
        QCOMPARE(g.st.games[2].sIdent, f.st.games[2].sIdent);
        Fixture h;
        // Two marks at the file start: the first is dropped as the byte-order mark, the second
        // stays as text in record 1.
        h.load("\xEF\xBB\xBF\xEF\xBB\xBF (Uid)~y~\r\n");
        QCOMPARE(h.st.games[1].sIdent, QStringLiteral("\uFEFF (Uid)"));
    }

    // Plain texts are copied several characters at a time: a character to
    // escape or beyond ASCII is found wherever it stands, and the text is
    // written as the escaping gives it.
    void textFieldsEscapedAtAnyPosition()
    {
        const QString plainText = QStringLiteral("abcdefghijklmnopqrstu");
        // Specials are tilde, CR, LF, ampersand, two characters beyond ASCII, DEL and a space;
        // each is placed at every position of names of several lengths.
        for (const QChar special : {QChar(u'~'), QChar(u'\r'), QChar(u'\n'), QChar(u'&'), QChar(u'\u00f1'),
                                     QChar(u'\u20ac'), QChar(u'\x7f'), QChar(u' ')}) {
            // The lengths sit just below, at and above 8 and 16, plus 1 and the full 21, so a
            // special character falls on both sides of each such length.
            for (int longName : {1, 7, 8, 9, 16, 17, 21}) {
                for (int position = 0; position < longName; ++position) {
                    tJuego j;
                    j.sIdent = plainText.left(longName);
                    j.sIdent[position] = special;
                    j.sNombre = j.sIdent;
                    const QByteArray line = CatalogueFiles::gameLine(j).toUtf8();
                    // The expected text is built the same way the line should be: blanks trimmed,
                    // then escaped. A space at either end is trimmed away; for length 1, the
                    // expected text is empty and the line starts "~~".
                    const QByteArray expected = CatalogueFiles::escape(trimBlanks(j.sIdent)).toUtf8();
                    // The ident and the name are the first two fields, so both must appear
                    // escaped, each followed by its separator.
                    QVERIFY2(line.startsWith(expected + '~' + expected + '~'), line.left(60).constData());
                }
            }
        }
    }

    void separaCampos_data()
    {
        // text is split on '~'; n is the field count SeparaCampos returns; last is the text of
        // field n, counted from 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("last");
        // An empty text still counts as one empty field.
        QTest::newRow("empty") << "" << 1 << "";
        QTest::newRow("no separator") << "abc" << 1 << "abc";
        // A trailing separator opens one more field, so "a~b~" has three fields, the third empty.
        QTest::newRow("ends in separator") << "a~b~" << 3 << "";
        // 120 separators, yet the count stops at 100 and field 100 holds only "x", not the rest of
        // the line.
        QTest::newRow("99 separators") << QString("x~").repeated(120) << 100 << "x";
    }
    void separaCampos()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, last);
        FieldSplitter fs;
        // Slot 5 is preset, so the case can show that a split with fewer fields leaves later slots
        // as they were; a caller that reuses a FieldSplitter must not trust fields past the
        // returned count.
        fs.asCampos[5] = "old";
        QCOMPARE(fs.SeparaCampos(text, '~'), n);
        QCOMPARE(fs.field(n), last);
        if (n < 5)
            QCOMPARE(fs.field(5), QStringLiteral("old")); // unreached slots keep their text
    }

    void roundTripIsByteExact()
    {
        Fixture f;
        for (int i = 1; i <= 70; ++i) {
            tJuego j;
            j.sIdent = QStringLiteral("game%1").arg(i);
            // Names mix non-ASCII text, a tilde and quotes, so both escaping and UTF-8 pass
            // through the save and the load.
            j.sNombre = QStringLiteral("Juego ñ %1 ~ \"quoted\"").arg(i);
            // Record 3's info holds a CR LF pair, a tilde and the literal text "&#126;", which
            // must come back as text and not turn into a tilde on reading.
            j.sInfo = i == 3 ? QStringLiteral("line1\r\nline2 ~ &#126; & done") : QString();
            j.sClonDe = i % 3 ? QString() : QStringLiteral("game1");
            // qint16(-i % 33) gives values from 0 down to -32, so negative volumes are written and
            // read back.
            j.iVolumen = qint16(-i % 33);
            j.lVecesJugadas = i * 1000;
            j.lBeam = 125;
            j.sResX = "640";
            j.idGrupo = qint16(i % 9);
            f.st.games.assign(i, j);
        }
        // The save writes as many records as lCantidad says, here all 70.
        f.st.emu().lCantidad = 70;
        // A second CatalogueFiles on the same state is used only to fill the default groups; the
        // state, not the object, carries the result.
        CatalogueFiles(f.st, f.msg, f.prog, &CatalogueMessages::text).GruposPorDefecto();
        f.st.groups[10].idGrupo = 9;
        // A 45-character name: the group file holds only its first 40 characters, as checked
        // below.
        f.st.groups[10].setName(QString(45, 'g'));
        f.st.lGruposCantidad = 10;
        SettingsStore s(f.path("t.ini"));
        QVERIFY(f.cf.GuardaCatalogo(s));
        const QByteArray g1 = TestSupport::readFile(f.path("tarvelg.dat"));
        const QByteArray p1 = TestSupport::readFile(f.path("tarvelp.dat"));
        QVERIFY(g1.endsWith("~\r\n"));
        QCOMPARE(g1.count('\n'), 70);
        QVERIFY(p1.startsWith("0~Todos / All~\r\n1~Del Espacio, Disparos~\r\n"));
        QVERIFY(p1.contains("9~" + QByteArray(40, 'g') + "~\r\n"));

        Fixture g;
        // With a count of 0, the load still reads every line of the file and sets the count
        // itself.
        g.st.emu().lCantidad = 0; // lost settings: the whole file is still read
        QVERIFY(QFile::copy(f.path("tarvelg.dat"), g.path("tarvelg.dat")));
        QVERIFY(QFile::copy(f.path("tarvelp.dat"), g.path("tarvelp.dat")));
        g.cf.CargaCatalogo();
        QCOMPARE(g.st.count(), 70);
        QCOMPARE(g.st.lGruposCantidad, 10);
        QCOMPARE(g.st.games[3].sInfo, QStringLiteral("line1\r\nline2 ~ &#126; & done"));
        QCOMPARE(g.st.games[5].sNombre, f.st.games[5].sNombre);
        QCOMPARE(g.st.GetPosOfROM("game70"), 70);
        // A clean load of well-formed files reports nothing.
        QVERIFY(g.msg.messages.isEmpty());
        // Progress counts down every 32 records and is emptied at the end.
        QCOMPARE(g.prog.n1s, (QStringList{" 39", " 7", ""}));
        SettingsStore s2(g.path("t.ini"));
        QVERIFY(g.cf.GuardaCatalogo(s2));
        // Saving what was loaded gives the first save's bytes exactly, for both files.
        QCOMPARE(TestSupport::readFile(g.path("tarvelg.dat")), g1);
        QCOMPARE(TestSupport::readFile(g.path("tarvelp.dat")), p1);
    }

    // Catalogue files as the program writes them (escapes, UTF-8, a clone,
    // negative numbers) read into the same records and save byte for byte.
    void fixtureReadsAndSavesByteExact()
    {
        Fixture f;
        for (const char *n : {"tarvelg.dat", "tarvelp.dat"}) {
            // TARVEL_TEST_DATA is the build's test-data directory; the copies go into the
            // fixture's start directory.
            QVERIFY(QFile::copy(QStringLiteral(TARVEL_TEST_DATA "/core/") + n, f.path(n)));
            // QFile::copy carries over the source permissions, so the copies are made
            // owner-writable for the save below to replace them.
            QFile(f.path(n)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const QByteArray g = TestSupport::readFile(f.path("tarvelg.dat"));
        const QByteArray p = TestSupport::readFile(f.path("tarvelp.dat"));
        // The fixture files hold five records and ten groups.
        f.st.emu().lCantidad = 5;
        f.cf.CargaCatalogo();
        QCOMPARE(f.st.count(), 5);
        QCOMPARE(f.st.lGruposCantidad, 10);
        // Record 2 is a clone of pacman with a negative volume and resolution fields 400 and 300.
        const tJuego &puckman = f.st.games[2];
        QCOMPARE(puckman.sClonDe, QStringLiteral("pacman"));
        QCOMPARE(puckman.iVolumen, qint16(-12));
        QCOMPARE(puckman.sResX + "x" + puckman.sResY, QStringLiteral("400x300"));
        // The info text is stored with escapes for the tilde and the line break, while a literal
        // "&#126;" in it stays as text.
        QCOMPARE(f.st.games[3].sInfo, QStringLiteral("a ~ tilde, a line\r\nbreak and &#126; text"));
        QCOMPARE(f.st.games[3].lVecesJugadas, 1234);
        QCOMPARE(f.st.games[4].sNombre, QString::fromUtf8("Pac-Man (Espa\xc3\xb1" "a) \xe2\x80\x93 \xe6\xbc\xa2"));
        // Group names are read with padding, so the name is trimmed before the comparison.
        QCOMPARE(f.st.NombreDeGrupo(9).trimmed(), QString::fromUtf8("Mis favoritos ~ \xc3\xb1"));
        SettingsStore s(f.path("t.ini"));
        QVERIFY(f.cf.GuardaCatalogo(s));
        QCOMPARE(TestSupport::readFile(f.path("tarvelg.dat")), g);
        QCOMPARE(TestSupport::readFile(f.path("tarvelp.dat")), p);
    }

    void legacyTextWithoutEscapesReadsAsBefore()
    {
        // Text with no escape the writer produces stays as it is: "&amp;" is not decoded and a
        // backslash path is untouched.
        QCOMPARE(CatalogueFiles::unescape("R&D #1 &amp; c:\\roms"), QStringLiteral("R&D #1 &amp; c:\\roms"));
        // A lone ampersand followed by letters is not escaped, so older files without escapes read
        // and save unchanged.
        QCOMPARE(CatalogueFiles::escape("R&D"), QStringLiteral("R&D"));
        // Texts that look like escapes, or end in a partial one, survive escape followed by
        // unescape.
        for (const QString &s : {QStringLiteral("a&#38;b"), QStringLiteral("~&#10;\n"), QStringLiteral("&&#")})
            QCOMPARE(CatalogueFiles::unescape(CatalogueFiles::escape(s)), s);
    }

    void malformedFilesLoad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("count");
        // volume, times and group are read from the record at position count, the last one loaded.
        QTest::addColumn<int>("volume");   // of the last record read
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("group");
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0 << 0;
        // A line with fewer fields loads as a record whose missing numbers are 0.
        QTest::newRow("short line") << QByteArray("a~b~~1~\r\n") << 1 << 0 << 0 << 0;
        // The second line is short; its numbers must be 0 and not the 7s left from the full line
        // before it, so each line starts from cleared fields.
        QTest::newRow("short line after full one")
            << (QByteArray("a~A~~") + QByteArray("7~").repeated(44) + "\r\nb~B~\n") << 2 << 0 << 0 << 0;
        // "a~A~~" plus 44 sevens makes exactly 47 fields; the extra 123, -5 and x after them are
        // ignored.
        QTest::newRow("fields past the 47th")
            << (QByteArray("a~A~~") + QByteArray("7~").repeated(44) + "123~-5~x\r\n") << 1 << 7 << 7 << 7;
        // Eleven nines clamp to the field's range: 32767 for the 16-bit volume and group,
        // 2147483647 for times played.
        QTest::newRow("saturates") << (QByteArray("a~A~~") + QByteArray("99999999999~").repeated(44))
                                   << 1 << 32767 << 2147483647 << 32767;
        // -70000 clamps to -32768 in the 16-bit fields but fits the times-played field unchanged.
        QTest::newRow("negative saturates") << (QByteArray("a~A~~") + QByteArray("-70000~").repeated(44))
                                            << 1 << -32768 << -70000 << -32768;
        // More digits than a double holds: still saturated, never read as 0.
        QTest::newRow("hundreds of digits") << (QByteArray("a~A~~") + (QByteArray(400, '9') + "~").repeated(44))
                                            << 1 << 32767 << 2147483647 << 32767;
        // The negative bound -2147483648 is built through a long long and then cast, so the
        // literal itself is not a negation of an out-of-range int.
        QTest::newRow("hundreds of digits negative")
            << (QByteArray("a~A~~") + ("-" + QByteArray(400, '9') + "~").repeated(44)) << 1 << -32768
            << int(-2147483648LL) << -32768;
        // Fields 4 to 25 hold 2.5, field 26 holds 3.5 and fields 27 to 47 hold -2.5x. Halves round
        // to even: 3.5 gives group 4, -2.5 gives -2, and the trailing x is ignored.
        QTest::newRow("halves to even and fractions")
            << (QByteArray("a~A~~") + QByteArray("2.5~").repeated(22) + "3.5~" + QByteArray("-2.5x~").repeated(21))
            << 1 << -2 << -2 << 4;
        // The length 13 is given explicitly because the bytes contain NULs; the line loads as one
        // record with numbers 0.
        QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe~\x01\x80~\x00~7~\r\n", 13) << 1 << 0 << 0 << 0;
        // A single megabyte field with no separator is still one record.
        QTest::newRow("megabyte line") << QByteArray(1 << 20, 'x') << 1 << 0 << 0 << 0;
        // A CR followed by text is part of the field when the file has line feeds, so the file
        // gives one record.
        QTest::newRow("lone CR is no line end") << QByteArray("a~A~~1~\rb~B~\r\n") << 1 << 0 << 0 << 0;
        // No line feed at all: a file saved with lone carriage returns (an
        // old Mac editor), never by this program; read as one line, each save
        // would have kept one game of it.
        QTest::newRow("CR-only line ends")
            << (QByteArray("a~A~\rb~B~\r") + "c~C~~" + QByteArray("7~").repeated(44) + "\r") << 3 << 7 << 7 << 7;
    }
    void malformedFilesLoad()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, count);
        QFETCH(int, volume);
        QFETCH(int, times);
        QFETCH(int, group);
        Fixture f;
        // The group file's rows test whole-number reading of group ids: "x" is not a number, " 3 "
        // has blanks around its digits.
        f.load(content, "x~Name~\r\n 3 ~Three~\r\n");
        QCOMPARE(f.st.count(), count);
        if (count > 0) {
            const tJuego &j = f.st.games[count];
            QCOMPARE(int(j.iVolumen), volume);
            QCOMPARE(int(j.lVecesJugadas), times);
            QCOMPARE(int(j.idGrupo), group);
            // Only for the rounding row: the first fields hold 2.5, and the scanline field is one
            // of them.
            if (QByteArray(QTest::currentDataTag()).startsWith("halves"))
                QCOMPARE(int(j.iNoScanlines), 2); // 2.5 rounds to the even 2
        }
        // Both group rows are kept even though the first id did not parse.
        QCOMPARE(f.st.lGruposCantidad, 2);
        QCOMPARE(f.st.groups[1].idGrupo, 0); // not a whole number
        QCOMPARE(f.st.groups[2].idGrupo, 3); // blanks around the digits
        QVERIFY(f.msg.messages.isEmpty());
    }

    // The file is read field by field, but decoded as one text: UTF-8 only
    // when all of it is (a byte-order mark at its start is no text), else
    // Windows-1252 from its first line on.
    void encodingsReadAsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resX");   // a trimmed field
        QTest::addColumn<QString>("info");   // with escapes
        // One non-ASCII character, built from its UTF-8 bytes, used to form the expected texts.
        const QString e = QString::fromUtf8("\xc3\xa9");
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9~Caf\xe9 \x80~~0~0~0~ \xf1 ~\r\n") << 1 << "caf" + e
            << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac") << QString::fromUtf8("\xc3\xb1") << QString();
        QTest::newRow("byte-order mark at the start")
            << QByteArray("\xef\xbb\xbfpacman~Caf\xc3\xa9~&#126; caf\xc3\xa9~0~0~0~ x ~\r\n") << 1 << "pacman"
            << "Caf" + e << "x" << "~ caf" + e;
        QTest::newRow("byte-order mark starting a later line")
            << QByteArray("a~A~\r\n\xef\xbb\xbf" "b~B~\r\n") << 2 << QString(QChar(0xfeff)) + "b" << "B" << QString()
            << QString();
        QTest::newRow("UTF-8 but for the last line")
            << QByteArray("caf\xc3\xa9~Caf\xc3\xa9~\r\nx~\xff~\r\n") << 1 << QString::fromUtf8("caf\xc3\x83\xc2\xa9")
            << QString::fromUtf8("Caf\xc3\x83\xc2\xa9") << QString() << QString();
    }
    void encodingsReadAsTheWholeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, record);
        QFETCH(QString, ident);
        QFETCH(QString, name);
        QFETCH(QString, resX);
        QFETCH(QString, info);
        Fixture f;
        // load() also writes an empty group file, so only the game file's decoding is tested here.
        f.load(content);
        const tJuego &j = f.st.games[record];
        QCOMPARE(j.sIdent, ident);
        QCOMPARE(j.sNombre, name);
        QCOMPARE(j.sResX, resX);
        QCOMPARE(j.sInfo, info);
    }

    // The texts of a load share memory: each one changes alone and outlives
    // the others and the table.
    void loadedTextsChangeAlone()
    {
        Fixture f;
        f.load("a~Alpha~~\r\nb~Beta~~\r\nc~Gamma~~\r\n");
        // A copy of record 2's name, taken before the other texts change, used to show it stays
        // valid after the table is cleared.
        QString beta = f.st.games[2].sNombre;
        f.st.games[1].sNombre.append(" and more"); // where Beta's text follows
        f.st.games[3].sNombre[0] = QLatin1Char('g');
        // Renaming record 2 must leave the ident lookup of the other records intact, as the
        // GetPosOfROM check on "c" shows.
        f.st.games.setIdent(2, QStringLiteral("bb"));
        QCOMPARE(f.st.games[1].sNombre, QStringLiteral("Alpha and more"));
        QCOMPARE(f.st.games[2].sNombre, QStringLiteral("Beta"));
        QCOMPARE(f.st.games[3].sNombre, QStringLiteral("gamma"));
        QCOMPARE(f.st.GetPosOfROM("c"), 3);
        // After clear, indexing record 1 is still allowed and gives an empty record.
        f.st.games.clear();
        beta.append(QString(100, QLatin1Char('!'))); // the last text left
        QCOMPARE(beta, "Beta" + QString(100, QLatin1Char('!')));
        QVERIFY(f.st.games[1].sNombre.isEmpty());
    }

    // A game file of any length loads whole and is saved whole: the lines
    // past the table's size are parked. The group file keeps its 100 rows.
    void limits()
    {
        Fixture f;
        QByteArray games, groups;
        // Two lines more than the table holds, so the loader must park the extra ones rather than
        // drop them.
        const int total = GameCatalogue::kMaxGames + 2;
        for (int i = 1; i <= total; ++i)
            games += "g" + QByteArray::number(i) + "~N~\r\n";
        // 120 group rows, of which the group table keeps the first 100; slots count from 1 and ids
        // from 0, so slot 100 holds id 99.
        for (int i = 0; i < 120; ++i)
            groups += QByteArray::number(i) + "~G~\r\n";
        TestSupport::writeFile(f.path("tarvelg.dat"), games);
        TestSupport::writeFile(f.path("tarvelp.dat"), groups);
        f.cf.CargaCatalogo();
        QCOMPARE(f.st.count(), GameCatalogue::kMaxGames);
        QCOMPARE(f.st.games[GameCatalogue::kMaxGames].sIdent, QStringLiteral("g%1").arg(GameCatalogue::kMaxGames));
        // parked is counted from 0: parked[0] is line kMaxGames + 1 and parked[1] is the last
        // line.
        QCOMPARE(f.st.parked.size(), size_t(2));
        QCOMPARE(f.st.parked[1].sIdent, QStringLiteral("g%1").arg(total));
        QCOMPARE(f.st.lGruposCantidad, 100);
        QCOMPARE(f.st.groups[100].idGrupo, 99);

        SettingsStore settings(f.path("Tarvel.ini"));
        QVERIFY(f.cf.GuardaCatalogo(settings));
        const QByteArray written = TestSupport::readFile(f.path("tarvelg.dat"));
        // The written file has every game line plus one marker line, so total + 1 line feeds.
        QCOMPARE(written.count('\n'), total + 1);
        // The marker comes straight after the last table record and is followed by the first
        // parked record, line total - 1.
        QVERIFY(written.contains("~\r\n#parked\r\ng" + QByteArray::number(total - 1) + "~N~"));
    }

    // Parked records follow the catalogue after their marker line and read
    // back as they were; without any the file holds no marker.
    void parkedRecordsFollowTheCatalogue()
    {
        Fixture f;
        // The positional arguments of putGame are as that helper defines them; only the idents and
        // names are relied on below.
        TestSupport::putGame(f.st, 1, "pacman", "Pac-Man", 1, 0, "puckman");
        TestSupport::putGame(f.st, 2, "galaga", "Galaga", 0, 0, QString());
        f.st.emu().lCantidad = 2;
        tJuego a;
        a.sIdent = "dkong";
        a.sInfo = "best ~ game\nof all";
        a.lVecesJugadas = 12;
        tJuego b;
        b.sIdent = "pong";
        b.idGrupo = 3;
        // Two parked records, one with a tilde and a line feed in its info.
        f.st.parked = {a, b};
        f.cf.GruposPorDefecto();
        SettingsStore settings(f.path("Tarvel.ini"));
        QVERIFY(f.cf.GuardaCatalogo(settings));
        const QByteArray written = TestSupport::readFile(f.path("tarvelg.dat"));
        const QList<QByteArray> lines = written.split('\n');
        // Two table records, the marker, two parked records, and the empty piece after the final
        // line feed.
        QCOMPARE(lines.size(), 6); // and the empty piece after the last line end
        QVERIFY(lines[0].startsWith("pacman~"));
        QCOMPARE(lines[2], QByteArray("#parked\r"));
        // A parked record is written like any other: empty name, tilde as "&#126;", line feed as
        // "&#10;".
        QVERIFY(lines[3].startsWith("dkong~~best &#126; game&#10;of all~"));

        Fixture g;
        QVERIFY(QFile::copy(f.path("tarvelg.dat"), g.path("tarvelg.dat")));
        QVERIFY(QFile::copy(f.path("tarvelp.dat"), g.path("tarvelp.dat")));
        g.cf.CargaCatalogo();
        QCOMPARE(g.st.count(), 2);
        QCOMPARE(g.st.games[2], f.st.games[2]);
        QCOMPARE(g.st.parked, f.st.parked);
        // A lookup returns 0 when the ident is not in the table; parked records are not searched.
        QCOMPARE(g.st.GetPosOfROM("dkong"), 0); // not in the catalogue
        SettingsStore others(g.path("Tarvel.ini"));
        QVERIFY(g.cf.GuardaCatalogo(others));
        // Saving the reloaded state gives the same bytes, so parked records keep their order and
        // content.
        QCOMPARE(TestSupport::readFile(g.path("tarvelg.dat")), written);

        g.st.parked.clear();
        QVERIFY(g.cf.GuardaCatalogo(others));
        // With nothing parked, the marker line is left out.
        QVERIFY(!TestSupport::readFile(g.path("tarvelg.dat")).contains("#parked"));
    }

    void readFallsBackToStartDirectoryOnce()
    {
        Fixture f;
        // The game file is named at a path that does not exist; only the start directory's
        // tarvelg.dat does.
        f.st.sArchivoDataJuegos = f.path("elsewhere/mine.dat");
        f.st.sArchivoDataGrupos = "missing.dat";
        TestSupport::writeFile(f.path("tarvelg.dat"), "a~A~\r\n");
        f.cf.CargaCatalogo();
        // After reading from the start directory, the setting is rewritten to the plain file name.
        QCOMPARE(f.st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"));
        QCOMPARE(f.st.count(), 1);
        // No group file is found at either place, so there are no groups.
        QCOMPARE(f.st.lGruposCantidad, 0);
        QCOMPARE(f.msg.messages.size(), 3);
        QCOMPARE(f.msg.messages[0].text,
                 QStringLiteral("I need the 'tarvelg.dat' in the same directory as the application."));
        QCOMPARE(f.msg.messages[1].text,
                 QStringLiteral("I need the 'tarvelp.dat' in the same directory as the application."));
        QVERIFY(f.msg.messages[2].text.contains("tarvelp.dat"));
    }

    // A save on a disk that is full, or fills up halfway: every file that
    // could not be written keeps its old bytes, and the message names it with
    // the system's reason, in the user's language.
    void fullDiskKeepsTheOldFiles_data()
    {
        QTest::addColumn<qint64>("freeSlots");
        QTest::addColumn<int>("messages");
        QTest::newRow("full") << qint64(0) << 2;
        // freeSlots is the room left by fillDisk; the small group file still fits, so one message.
        QTest::newRow("nearly full") << qint64(8192) << 1; // the small group file still fits
    }
    void fullDiskKeepsTheOldFiles()
    {
        QFETCH(qint64, freeSlots);
        QFETCH(int, messages);
        Fixture f;
        const QString disk = f.path("disk");
        QDir().mkpath(disk);
        // An empty reason means the small disk was mounted; otherwise the case is skipped, for
        // example where mounting is not permitted.
        const QString reason = TestSupport::mountDisk(disk, 256);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        const QByteArray home = qgetenv("HOME");
        QDir().mkpath(disk + "/home");
        // HOME is moved onto the same disk, so the fallback place fills up too and cannot take the
        // save.
        qputenv("HOME", (disk + "/home").toLocal8Bit()); // the fallback place is just as full
        // Computed after HOME moves, since the fallback path depends on HOME.
        const QString fallback = CatalogueFallback::file(f.dir.path(), disk + "/tarvelg.dat");
        QVERIFY(fallback.startsWith(disk + "/home/"));
        // The fallback folder is made in advance, so its save fails for lack of space, not for a
        // missing folder.
        QVERIFY(QDir().mkpath(QFileInfo(fallback).absolutePath()));
        f.st.sArchivoDataJuegos = disk + "/tarvelg.dat";
        f.st.sArchivoDataGrupos = disk + "/tarvelp.dat";
        for (int i = 1; i <= 300; ++i)
            TestSupport::putGame(f.st, i, QStringLiteral("game%1").arg(i), QStringLiteral("Game number %1").arg(i), 1);
        f.st.emu().lCantidad = 300;
        f.cf.GruposPorDefecto();
        bool ok = false;
        QByteArray games, groups, settingsFile, gamesAfter, groupsAfter, settingsAfter;
        {
            SettingsStore s(disk + "/Tarvel.ini");
            // The first save has room; its bytes are the baseline the failed save must leave in
            // place.
            QVERIFY(f.cf.GuardaCatalogo(s));
            games = TestSupport::readFile(disk + "/tarvelg.dat");
            groups = TestSupport::readFile(disk + "/tarvelp.dat");
            settingsFile = TestSupport::readFile(disk + "/Tarvel.ini");
            TestSupport::fillDisk(disk, freeSlots);
            for (int i = 1; i <= 300; ++i)
                f.st.games[i].sInfo = QString(100, 'i');
            // A changed current game makes the settings differ, so an unchanged settings file
            // shows they were not written.
            f.st.lJuegoActual = 42;
            ok = f.cf.GuardaCatalogo(s);
            gamesAfter = TestSupport::readFile(disk + "/tarvelg.dat");
            groupsAfter = TestSupport::readFile(disk + "/tarvelp.dat");
            settingsAfter = TestSupport::readFile(disk + "/Tarvel.ini");
            // The filler is removed before the SettingsStore is destroyed, while the disk is still
            // mounted.
            QFile::remove(disk + "/filler"); // nothing left pending for the store's end
        }
        // Unmounting and restoring HOME come before the checks, because a failed QVERIFY or
        // QCOMPARE returns from the test at once.
        TestSupport::unmountDisk(disk);
        qputenv("HOME", home);
        QVERIFY(!ok);
        QCOMPARE(gamesAfter, games);
        // With room left, the group file may have been replaced; on a full disk it must be
        // unchanged.
        QVERIFY(groupsAfter == groups || freeSlots > 0);
        QCOMPARE(settingsAfter, settingsFile); // not written after a failed catalogue file
        QCOMPARE(f.msg.messages.size(), messages);
        const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
        // The message names the chosen file and the fallback, each with the system's text for
        // ENOSPC.
        QCOMPARE(f.msg.messages[0].text, QStringLiteral("Could not save '%1' (%2) nor '%3' (%2).")
                                              .arg(disk + "/tarvelg.dat", noSpace, fallback));
        if (messages > 1)
            QVERIFY(f.msg.messages[1].text.contains(disk + "/tarvelp.dat"));
    }

    void settingsThatCannotBeWrittenAreReported()
    {
        Fixture f;
        // Language 1 gives the Spanish texts checked below.
        f.st.iLenguaje = 1;
        f.st.emu().lCantidad = 1;
        f.st.games.setIdent(1, "a");
        // A 2000-character path makes the settings larger than the 1024-byte limit set below.
        f.st.emu().sRutaEXE = QString(2000, 'x'); // the settings outgrow the limit
        SettingsStore s(f.path("t.ini"));
        // Active for the rest of the test, so any file write past 1024 bytes fails with EFBIG.
        TestSupport::FileSizeLimit limit(1024);
        QVERIFY(!f.cf.GuardaCatalogo(s));
        QCOMPARE(f.msg.messages.size(), 1);
        QCOMPARE(f.msg.messages[0].text, QStringLiteral("No se han podido guardar los ajustes en '%1' (%2).")
                                              .arg(f.path("t.ini"), QString::fromLocal8Bit(std::strerror(EFBIG))));
        // The small catalogue file is still saved; only the settings fail.
        QVERIFY(TestSupport::readFile(f.path("tarvelg.dat")).startsWith("a~"));
        // The settings file is not created at all, and the save returns false.
        QVERIFY(!QFile::exists(f.path("t.ini")));
    }

    // A file on disk that the load could not read is never written over:
    // its catalogue was not in memory. The save goes to the fallback place,
    // and the load says why in the user's language.
    void unreadableFileIsNotWrittenOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("game file") << QStringLiteral("tarvelg.dat");
        QTest::newRow("group file") << QStringLiteral("tarvelp.dat");
    }
    void unreadableFileIsNotWrittenOver()
    {
        QFETCH(QString, name);
        Fixture f;
        QTemporaryDir home;
        const QByteArray homeBefore = qgetenv("HOME");
        // HOME points to a temporary folder so the fallback file lands there.
        qputenv("HOME", home.path().toLocal8Bit());
        f.st.iLenguaje = 1;
        const QByteArray own = "mine~My own notes~\r\n";
        // Both files hold the same small content; only the one named in the data row is made
        // unreadable.
        TestSupport::writeFile(f.path("tarvelg.dat"), own);
        TestSupport::writeFile(f.path("tarvelp.dat"), own);
        bool ok = false;
        {
            // The read block covers both the load and the save, so the save also sees the file as
            // unreadable.
            TestSupport::NoRead noRead(f.path(name));
            f.cf.CargaCatalogo();
            f.st.emu().lCantidad = 1;
            f.st.games.setIdent(1, "new");
            SettingsStore s(f.path("t.ini"));
            ok = f.cf.GuardaCatalogo(s);
        }
        // Computed before HOME is restored, since the fallback path depends on it.
        const QString fallback = CatalogueFallback::file(f.dir.path(), f.path(name));
        qputenv("HOME", homeBefore);
        QVERIFY(ok);
        // The unreadable file keeps its bytes; the save went to the fallback file instead.
        QCOMPARE(TestSupport::readFile(f.path(name)), own);
        // The fallback is not the file name directly under HOME but a path below it.
        QVERIFY(!QFile::exists(home.filePath(name)));
        QVERIFY(QFile::exists(fallback));
        QVERIFY(fallback.startsWith(home.path() + "/"));
        const QString &path = name == QLatin1String("tarvelg.dat") ? f.st.sArchivoDataJuegos : f.st.sArchivoDataGrupos;
        // The setting keeps the plain name, so a later run looks for the file where it was chosen.
        QCOMPARE(path, name);
        QCOMPARE(f.msg.messages.size(), 3);
        const QString permission = QString::fromLocal8Bit(std::strerror(EACCES));
        // messages[1] reports the read failure with the system's EACCES text and says the file
        // will not be written over.
        QCOMPARE(f.msg.messages[1].text,
                 QStringLiteral("No se ha podido leer '%1' (%2); no se escribirá encima.").arg(f.path(name), permission));
        QVERIFY(f.msg.messages[2].text.startsWith(
            QStringLiteral("No se ha podido guardar '%1' (%2). En esta sesión se ha guardado como '%3',")
                .arg(f.path(name), permission, fallback)));
    }

    // A file that cannot be written where the settings name it goes to the
    // start directory's fallback place for this run: said once, the
    // settings still name the chosen file.
    void writeFallsBackForThisRunThenReports()
    {
        OtherHome ownHome;
        Fixture f;
        f.st.emu().lCantidad = 1;
        f.st.games.setIdent(1, "a");
        // The folder nodir is never made, so writing the chosen file fails.
        const QString chosenPath = f.path("nodir/tarvelg.dat");
        f.st.sArchivoDataJuegos = chosenPath;
        SettingsStore s(f.path("t.ini"));
        QVERIFY(f.cf.GuardaCatalogo(s));
        const QString fallback = CatalogueFallback::file(f.dir.path(), chosenPath);
        QVERIFY(fallback.startsWith(ownHome.dir.path() + "/"));
        // The setting still names the chosen file, not the fallback.
        QCOMPARE(f.st.sArchivoDataJuegos, chosenPath);
        QVERIFY(TestSupport::readFile(fallback).startsWith("a~"));
        QVERIFY(!QFile::exists(ownHome.dir.filePath("tarvelg.dat")));
        QCOMPARE(f.msg.messages.size(), 1);
        QVERIFY(f.msg.messages[0].text.startsWith(QStringLiteral("Could not save '%1' (").arg(chosenPath)));
        QVERIFY(f.msg.messages[0].text.contains(QStringLiteral("For this run it was saved as '%1'").arg(fallback)));
        {
            // The inner scope closes this QSettings before the next save writes to the same file.
            QSettings raw(f.path("t.ini"), QSettings::IniFormat);
            QCOMPARE(raw.value("sArchivoDataJuegos").toString(), chosenPath);
        }
        // The run's next save goes there again, unsaid.
        f.st.games.setIdent(1, "b");
        // A second save in the same run goes to the fallback again, with no new message.
        QVERIFY(f.cf.GuardaCatalogo(s));
        QCOMPARE(f.msg.messages.size(), 1);
        QVERIFY(TestSupport::readFile(fallback).startsWith("b~"));

        // Both places fail: one message, no settings written, old file kept.
        Fixture g;
        TestSupport::writeFile(g.path("afile"), "x");
        // HOME points below a regular file, so the fallback folder cannot be made; OtherHome still
        // restores the first HOME when the test ends.
        qputenv("HOME", g.path("afile/home").toLocal8Bit()); // no fallback folder can be made
        TestSupport::writeFile(g.path("tarvelp.dat"), "old\r\n");
        // Only the group file is named in the missing folder; the game file keeps its default name
        // in the start directory.
        g.st.sArchivoDataGrupos = g.path("nodir/tarvelp.dat");
        SettingsStore s2(g.path("t.ini"));
        g.st.emu().lCantidad = 1;
        g.st.games.setIdent(1, "kept");
        QVERIFY(!g.cf.GuardaCatalogo(s2));
        QCOMPARE(g.msg.messages.size(), 1);
        QVERIFY(TestSupport::readFile(g.path("tarvelg.dat")).startsWith("kept~")); // the other file is saved
        QVERIFY(g.msg.messages[0].text.startsWith("Could not save '" + g.path("nodir/tarvelp.dat")));
        QVERIFY(!QFile::exists(g.path("t.ini")));
        // The tarvelp.dat in the start directory is not the chosen file and keeps its old bytes.
        QCOMPARE(TestSupport::readFile(g.path("tarvelp.dat")), QByteArray("old\r\n"));
    }

    // A start in a read-only directory saves in that directory's own
    // fallback place and says so in the user's language; the settings keep
    // naming the chosen files, so a start in another directory reads its
    // own catalogue, and a later start in the read-only one finds what the
    // first saved.
    void readOnlyStartDirectoryKeepsItsOwnFallback_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("savedValue");
        QTest::addColumn<QString>("readBack");
        // Each row gives the language number and the two sentences expected in that language, with
        // the file path in place of %1.
        QTest::newRow("English") << 0 << QStringLiteral("For this run it was saved as '%1'")
                                 << QStringLiteral("This run reads and saves '%1'");
        QTest::newRow("Spanish") << 1 << QStringLiteral("En esta sesión se ha guardado como '%1'")
                                 << QStringLiteral("Esta sesión lee y guarda '%1'");
        QTest::newRow("Asturian") << 2 << QStringLiteral("Nesta sesión guardóse como '%1'")
                                  << QStringLiteral("Esta sesión llee y guarda '%1'");
    }
    void readOnlyStartDirectoryKeepsItsOwnFallback()
    {
        QFETCH(int, language);
        QFETCH(QString, savedValue);
        QFETCH(QString, readBack);
        OtherHome ownHome;
        // The settings file sits in a folder of its own, so every copy below shares one set of
        // settings.
        QTemporaryDir readOnly, writable, settingsFile;
        const QString ini = settingsFile.filePath("Tarvel.ini");
        const QString games = CatalogueFallback::file(readOnly.path(), readOnly.filePath("tarvelg.dat"));
        const QString groups = CatalogueFallback::file(readOnly.path(), readOnly.filePath("tarvelp.dat"));
        QVERIFY(games.startsWith(ownHome.dir.path() + "/"));
        // The game and group fallback files of one start directory share a folder.
        QCOMPARE(QFileInfo(games).absolutePath(), QFileInfo(groups).absolutePath());
        // A different start directory gets a different fallback folder, so two installed copies
        // never read each other's fallback.
        QVERIFY(QFileInfo(games).absolutePath() != QFileInfo(
                    CatalogueFallback::file(writable.path(), writable.filePath("tarvelg.dat"))).absolutePath());
        // The writable directory's own catalogue: Pong played twice.
        tJuego pong;
        pong.sIdent = "pong";
        pong.sNombre = "Pong";
        pong.lVecesJugadas = 2;
        // The writable directory's game file, held to compare byte for byte at the end.
        const QByteArray own = CatalogueFiles::gameLine(pong).toUtf8() + "\r\n";
        TestSupport::writeFile(writable.filePath("tarvelg.dat"), own);
        TestSupport::writeFile(writable.filePath("tarvelp.dat"), "0~Todos / All~\r\n");
        const QString permission = QString::fromLocal8Bit(std::strerror(EACCES));

        {
            // The read-only block covers the whole first run, including its save.
            TestSupport::NoWrite noWrite(readOnly.path());
            InstalledCopy c(readOnly.path());
            c.st.iLenguaje = language;
            pong.lVecesJugadas = 3;
            c.st.games.assign(1, pong);
            c.st.emu().lCantidad = 1;
            c.cf.GruposPorDefecto();
            SettingsStore s(ini);
            QVERIFY(c.cf.GuardaCatalogo(s));
            // The setting keeps the plain file name even though the files went to the fallback
            // place.
            QCOMPARE(c.st.sArchivoDataJuegos, QStringLiteral("tarvelg.dat"));
            QCOMPARE(c.msg.messages.size(), 1); // both files in one message
            const QString text = c.msg.messages[0].text;
            QVERIFY2(text.contains(QStringLiteral("'%1' (%2)").arg(readOnly.filePath("tarvelg.dat"), permission)),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("'%1' (%2)").arg(readOnly.filePath("tarvelp.dat"), permission)));
            QVERIFY(text.contains(savedValue.arg(games)));
            QVERIFY(text.contains(savedValue.arg(groups)));
        }
        // Nothing was written in the read-only directory or directly under HOME.
        QVERIFY(!QFile::exists(readOnly.filePath("tarvelg.dat")));
        QVERIFY(!QFile::exists(ownHome.dir.filePath("tarvelg.dat")));
        QVERIFY(TestSupport::readFile(games).startsWith("pong~Pong~"));
        QVERIFY(TestSupport::readFile(groups).startsWith("0~Todos / All~\r\n"));
        {
            QSettings raw(ini, QSettings::IniFormat);
            QCOMPARE(raw.value("sArchivoDataJuegos").toString(), QStringLiteral("tarvelg.dat"));
            QCOMPARE(raw.value("sArchivoDataGrupos").toString(), QStringLiteral("tarvelp.dat"));
        }

        // Another start directory, writable: its own catalogue, byte for byte.
        {
            InstalledCopy c(writable.path());
            SettingsStore s(ini);
            // The second run reads the shared settings, which name plain files, so it loads the
            // catalogue of its own start directory.
            s.datos_lee(c.st);
            QVERIFY(StartupCheck(c.st).cataloguePresent());
            c.cf.CargaCatalogo();
            QCOMPARE(c.st.count(), 1);
            QCOMPARE(c.st.games[1].lVecesJugadas, 2);
            QVERIFY(c.cf.GuardaCatalogo(s));
            // Its save gives no messages and leaves its own file unchanged, so the first run's
            // fallback did not leak into it.
            QVERIFY(c.msg.messages.isEmpty());
            QCOMPARE(TestSupport::readFile(writable.filePath("tarvelg.dat")), own);
        }

        // A later start in the read-only directory reads what the first saved.
        {
            TestSupport::NoWrite noWrite(readOnly.path());
            InstalledCopy c(readOnly.path());
            SettingsStore s(ini);
            // The third run, back in the read-only directory, gets the language the first run
            // saved.
            s.datos_lee(c.st);
            QCOMPARE(c.st.iLenguaje, language);
            QVERIFY(StartupCheck(c.st).cataloguePresent());
            c.cf.CargaCatalogo();
            QCOMPARE(c.st.count(), 1);
            QCOMPARE(c.st.games[1].lVecesJugadas, 3);
            QCOMPARE(c.msg.messages.size(), 1);
            // The one message says this run reads and saves the fallback files.
            QVERIFY2(c.msg.messages[0].text.contains(readBack.arg(games)), qPrintable(c.msg.messages[0].text));
            QVERIFY(c.msg.messages[0].text.contains(readBack.arg(groups)));
            c.st.games[1].lVecesJugadas = 4;
            QVERIFY(c.cf.GuardaCatalogo(s));
            // The save in the same run adds no message.
            QCOMPARE(c.msg.messages.size(), 1); // said once in a run
        }
        // Built after the read-only block ends, with its start directory switched to writable, so
        // the fallback file is read by its absolute name; 4 shows the last save reached it.
        InstalledCopy c(readOnly.path());
        c.st.sRutaInicial = writable.path(); // read the fallback file as a file of its own
        c.st.sArchivoDataJuegos = games;
        c.cf.loadGamesFile();
        QCOMPARE(c.st.games[1].lVecesJugadas, 4);
    }

    // Two running copies that name one catalogue file (by the same path or
    // through a link): the first to write holds it for its run, the other
    // writes nothing, says so once and writes once the first has ended.
    void twoCopiesNeverWriteOneCatalogue_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same path") << false;
        QTest::newRow("through a link") << true;
    }
    void twoCopiesNeverWriteOneCatalogue()
    {
        QFETCH(bool, throughLink);
        OtherHome ownHome;
        // One folder holds the shared files; a and b are the two copies' start directories.
        QTemporaryDir shared, a, b;
        const QString games = shared.filePath("tarvelg.dat"), groups = shared.filePath("tarvelp.dat");
        QString otherPath = shared.path();
        if (throughLink) {
            // With the link, the second copy names the same files through a path in its own
            // directory.
            otherPath = b.filePath("link");
            QVERIFY(QFile::link(shared.path(), otherPath));
        }
        // On the heap so the first copy's run can end midway through the test.
        auto first = std::make_unique<InstalledCopy>(a.path());
        InstalledCopy second(b.path());
        first->st.sArchivoDataJuegos = games;
        first->st.sArchivoDataGrupos = groups;
        second.st.sArchivoDataJuegos = otherPath + "/tarvelg.dat";
        second.st.sArchivoDataGrupos = otherPath + "/tarvelp.dat";
        for (InstalledCopy *c : {first.get(), &second}) {
            c->st.emu().lCantidad = 1;
            c->cf.GruposPorDefecto();
        }
        first->st.games.setIdent(1, "first");
        second.st.games.setIdent(1, "second");
        SettingsStore s1(a.filePath("t.ini")), s2(b.filePath("t.ini"));
        // The first copy to write holds the files for its run.
        QVERIFY(first->cf.GuardaCatalogo(s1));
        // The second writes neither file, creates no settings file, and returns false.
        QVERIFY(!second.cf.GuardaCatalogo(s2));
        QVERIFY(TestSupport::readFile(games).startsWith("first~"));
        QVERIFY(!QFile::exists(b.filePath("t.ini")));
        QCOMPARE(second.msg.messages.size(), 1);
        const QString text = second.msg.messages[0].text;
        // The one message names the files by the paths the second copy uses, link or not.
        QVERIFY2(text.contains(QStringLiteral("'%1' is being written by another running copy")
                                    .arg(second.st.sArchivoDataJuegos)), qPrintable(text));
        QVERIFY(text.contains(second.st.sArchivoDataGrupos));
        QVERIFY(first->msg.messages.isEmpty());
        // Neither copy falls back: no file written elsewhere.
        QVERIFY(!QFile::exists(CatalogueFallback::file(b.path(), second.st.sArchivoDataJuegos)));

        // A repeated attempt still fails and adds no message.
        QVERIFY(!second.cf.GuardaCatalogo(s2));
        QCOMPARE(second.msg.messages.size(), 1);
        first->st.games.setIdent(1, "again");
        // The holding copy can keep saving during its run.
        QVERIFY(first->cf.GuardaCatalogo(s1));
        QVERIFY(TestSupport::readFile(games).startsWith("again~"));

        // Ending the first copy's run releases its hold, so the second copy's next save succeeds,
        // with no new message.
        first.reset();
        QVERIFY(second.cf.GuardaCatalogo(s2));
        QVERIFY(TestSupport::readFile(games).startsWith("second~"));
        QCOMPARE(second.msg.messages.size(), 1);
    }
};

// QTEST_MAIN builds the application object and runs every test slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_catalogue_files)
#include "tst_catalogue_files.moc"
