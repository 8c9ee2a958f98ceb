/*
 * Tests ListImport::mame_ImportaLista, which reads a full list and a clone list into AppState's
 * 1-based games table and returns 1 when it takes them or 0 when a list is missing or refused. The
 * helpers write list files with CRLF line ends into a temporary start directory, or point the
 * emulator settings at fixture files. RecordingMessenger and RecordingProgress capture the
 * messages and the counters shown while reading. The cases cover the classic and current column
 * layouts chosen from each list's heading, encodings, per-layout game limits, parking of games cut
 * by the limit, and user data that follows the short name and survives a refused list.
 */
#include "AppState.h"
#include "ListImport.h"
#include "TestSupport.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

// Import of MAME's full game list and clone list into the catalogue.
class tst_listimport : public QObject
{
    Q_OBJECT

private:
    static QString data(const QString &file)
    {
        // TARVEL_TEST_DATA is a build-time path; the callers use its classic and current fixture
        // folders.
        return QStringLiteral(TARVEL_TEST_DATA "/import/") + file;
    }
    // A state whose list files are the given ones (relative to the start dir).
    static void prepareLists(AppState &st, const QString &dir, const QByteArray &fullList,
                              const QByteArray &clones)
    {
        st.sRutaInicial = dir;
        // Bytes are written as given, so callers can pass damaged, UTF-16 or empty contents; an
        // empty array still leaves a file that exists.
        TestSupport::writeFile(dir + QStringLiteral("/listfull.txt"), fullList);
        TestSupport::writeFile(dir + QStringLiteral("/listclones.txt"), clones);
    }
    // A state that reads one of the fixture pairs ("classic" or "current").
    static void useFixture(AppState &st, const QString &dir, const QString &streaming)
    {
        st.sRutaInicial = dir;
        // With these set, the lists come from the fixture files and not from sRutaInicial, and the
        // progress text names this full path.
        st.emu().sArchivoConROMS = data(streaming + QStringLiteral("/listfull.txt"));
        st.emu().sArchivoConClones = data(streaming + QStringLiteral("/listclones.txt"));
    }
    static QByteArray list(const QStringList &lines)
    {
        // Every line, the last one included, ends in CRLF; list({"h"}) is a heading with no
        // entries under it.
        return lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }

    void currentFormat_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("current");
        // Description: starts at index 18 in the current heading and 19 one row below, both
        // current; at 10 (classic) or 6 the heading is not current, nor is a game line, another
        // second word or an empty line.
        QTest::newRow("current MAME") << "Name:             Description:" << true;
        QTest::newRow("older MAME, classic column") << "Name:     Description:" << false;
        QTest::newRow("one column further") << "Name:      Description:" << true;
        QTest::newRow("narrower") << "Name: Description:" << false;
        QTest::newRow("a game line") << "pacman             \"Pac-Man\"" << false;
        QTest::newRow("other second word") << "Name:             Year:" << false;
        QTest::newRow("empty") << "" << false;
    }
    void currentFormat()
    {
        QFETCH(QString, header);
        QFETCH(bool, current);
        QCOMPARE(ListImport::isCurrentFormat(header), current);
    }

    void classicLayout()
    {
        QTemporaryDir dir;
        AppState st;
        useFixture(st, dir.path(), QStringLiteral("classic"));
        // These values are set first so the import can be seen to reset lEncontrados and
        // mameIsCurrent while leaving lArchivos untouched.
        st.emu().lEncontrados = 7;
        st.emu().lArchivos = 3;
        st.mameIsCurrent = true;
        RecordingMessenger msg;
        RecordingProgress prog;
        ListImport imp(st, msg, prog);
        QCOMPARE(imp.mame_ImportaLista(), qint16(1));
        QVERIFY(msg.messages.isEmpty());
        QCOMPARE(st.mameIsCurrent, false);
        QCOMPARE(st.count(), 9);
        QCOMPARE(st.emu().lEncontrados, 0);
        QCOMPARE(st.emu().lArchivos, 3);

        struct Expected {
            const char *ident, *name, *clone;
        };
        const Expected expectedValues[] = {
            {"pacman", "Pac-Man (Midway)", ""},
            {"puckman", "PuckMan (Japan set 1)", "pacman"},
            {"galaga", "Galaga (Namco)", ""},
            {"galagao", "Galaga (Namco, older)", "galaga"}, // the later line wins
            {"mslug", "Metal Slug", ""},                    // neogeo in any case: a parent
            {"longname", "Nine characters", "pacman"},      // cut to 8 characters
            {"early", "arly piece", ""},                    // piece begins before character 11
            {"empty", "", ""},                              // two-character piece
            {"espana", "Pac-Man (Espa\u00f1a)", ""},        // Windows-1252 list
        };
        // The table is 1-based: entries 1..9 follow the full list's order, and each parent comes
        // from the clone list.
        for (int i = 1; i <= 9; ++i) {
            const Expected &e = expectedValues[i - 1];
            QCOMPARE(st.games[i].sIdent, QString::fromUtf8(e.ident));
            QCOMPARE(st.games[i].sNombre, QString::fromUtf8(e.name));
            QCOMPARE(st.games[i].sClonDe, QString::fromUtf8(e.clone));
        }

        // Only the last info line is checked; it names the full path taken from the emulator
        // settings.
        QCOMPARE(prog.infos.last(),
                 QStringLiteral("Exploring game list in '") + st.emu().sArchivoConROMS + "'");
        QCOMPARE(prog.n1, QString());
        // n2s records every value shown in the second counter: first an empty reset, then "C n"
        // once per game read, then the clone-phase values.
        QStringList n2 = {QString()};
        for (int n = 1; n <= 9; ++n)
            n2 << QStringLiteral("C ") + QString::number(n);
        // Each accepted clone line shows the index found for the previous
        // clone name; the repeated galagao line reuses its lookup.
        n2 << " 0" << " 2" << " 4" << " 4" << " 0";
        QCOMPARE(prog.n2s, n2);
        // 14 is the nine game counts plus the five clone values recorded above.
        QVERIFY(prog.pumps >= 14);
    }

    // A splash that repaints now and then is given a counter only when it
    // would show it, and the last counts before the final repaint.
    void throttledProgressEndsOnTheLastCount()
    {
        // due() always returning false models a splash that never asks for a repaint; pumpNow()
        // records the counter each time the importer forces one.
        struct SlowProgress : RecordingProgress {
            bool due() const override { return false; }
            void pumpNow() override { atEnd << n2; }
            QStringList atEnd;
        };
        QTemporaryDir dir;
        AppState st;
        useFixture(st, dir.path(), QStringLiteral("classic"));
        RecordingMessenger msg;
        SlowProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        // With no repaint due, only the reset, the last game count and the last clone value are
        // set; atEnd shows two forced repaints, one after each phase.
        QCOMPARE(prog.n2s, (QStringList{QString(), "C 9", " 0"}));
        QCOMPARE(prog.atEnd, (QStringList{"C 9", " 0"}));
    }

    void currentLayout()
    {
        QTemporaryDir dir;
        AppState st;
        useFixture(st, dir.path(), QStringLiteral("current"));
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        // The current fixture's wide heading turns mameIsCurrent on; it holds 25 games.
        QCOMPARE(st.mameIsCurrent, true);
        QCOMPARE(st.count(), 25);
        QCOMPARE(st.games[1].sIdent, QStringLiteral("1942"));
        QCOMPARE(st.games[1].sNombre, QStringLiteral("1942 (Revision B)"));
        // GetPosOfROM gives the 1-based index of a short name, and 0 when the name is not in the
        // catalogue.
        const int mslug2 = st.GetPosOfROM(QStringLiteral("mslug2"));
        QCOMPARE(st.games[mslug2].sNombre,
                 QStringLiteral("Metal Slug 2 - Super Vehicle-001/II (NGM-2410 ~ NGH-2410)"));
        // Names longer than the column push the description to the right.
        const int longName = st.GetPosOfROM(QStringLiteral("elan_eu3a05commonsys"));
        QVERIFY(longName > 0);
        QCOMPARE(st.games[longName].sNombre, QStringLiteral("Elan EU3A05/EU3A14 Common System"));
        const int xavix = st.GetPosOfROM(QStringLiteral("xavix_mtrk_wheel"));
        QCOMPARE(st.games[xavix].sNombre,
                 QStringLiteral("XaviX / Radica Monster Truck Steering Wheel"));
        // Each pair holds a short name and its expected parent; an empty parent means the clone
        // list gives that game none.
        const QString pares[][2] = {{"pacman", "puckman"}, {"puckmod", "puckman"},
                                    {"makaimur", "gng"},   {"galagao", "galaga"},
                                    {"1942a", "1942"},     {"puckman", ""},
                                    {"mspacman", ""}};
        for (const auto &p : pares)
            QCOMPARE(st.games[st.GetPosOfROM(p[0])].sClonDe, p[1]);
    }

    // The columns are taken from each list's own heading.
    void layoutPerHeading_data()
    {
        QTest::addColumn<QString>("fullHeader");
        QTest::addColumn<QString>("fullLine");
        QTest::addColumn<QString>("clonesHeader");
        QTest::addColumn<QString>("lineClone");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("clone");
        QTest::addColumn<QString>("parent");
        // The classic layout cuts the name to 8 characters, so starforce becomes starforc and the
        // classic clone line finds it.
        QTest::newRow("older MAME keeps the classic columns")
            << "Name:     Description:" << "starforce \"Star Force\""
            << "Name:    Clone of:" << "starforc pacman"
            << "starforc" << "Star Force" << false << "starforc" << "pacman";
        // The wide full list keeps starforce whole, so the classic clone line's starforc matches
        // no game and game 2 stays without a parent.
        QTest::newRow("wide full list, classic clone list")
            << "Name:             Description:" << "starforce         \"Star Force\""
            << "Name:    Clone of:" << "starforc pacman"
            << "starforce" << "Star Force" << true << "" << "";
        QTest::newRow("wide both")
            << "Name:             Description:" << "starforceb        \"Star Force (b)\""
            << "Name:            Clone of:" << "starforceb       pacman"
            << "starforceb" << "Star Force (b)" << true << "starforceb" << "pacman";
        // A 16-character name fits the wide columns of both lists whole.
        QTest::newRow("16 characters")
            << "Name:             Description:" << "abcdefghijklmnop  \"Sixteen\""
            << "Name:            Clone of:" << "abcdefghijklmnop pacman"
            << "abcdefghijklmnop" << "Sixteen" << true << "abcdefghijklmnop" << "pacman";
    }
    void layoutPerHeading()
    {
        QFETCH(QString, fullHeader);
        QFETCH(QString, fullLine);
        QFETCH(QString, clonesHeader);
        QFETCH(QString, lineClone);
        QFETCH(QString, ident);
        QFETCH(QString, name);
        QFETCH(bool, current);
        QFETCH(QString, clone);
        QFETCH(QString, parent);
        QTemporaryDir dir;
        AppState st;
        // pacman always comes first, so the line under test lands at index 2.
        prepareLists(st, dir.path(),
                      list({fullHeader, "pacman             \"Pac-Man\"", fullLine}),
                      list({clonesHeader, lineClone}));
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.mameIsCurrent, current);
        QCOMPARE(st.count(), 2);
        QCOMPARE(st.games[2].sIdent, ident);
        QCOMPARE(st.games[2].sNombre, name);
        if (!clone.isEmpty())
            QCOMPARE(st.games[st.GetPosOfROM(clone)].sClonDe, parent);
        else
            QCOMPARE(st.games[2].sClonDe, QString());
    }

    void headingText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << 0 << "Exploring game list in 'listfull.txt'";
        QTest::newRow("Spanish") << 1 << "Explorando lista de juegos en 'listfull.txt'";
        QTest::newRow("Asturian") << 2 << "Esplorando la llista de xuegos en 'listfull.txt'";
        // A language outside 0..2 shows an empty heading here, whereas the refusal message falls
        // back to English.
        QTest::newRow("other") << 7 << "";
    }
    void headingText()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        AppState st;
        // Read from the start directory, the heading shows only the file name, unlike the full
        // fixture path in classicLayout.
        prepareLists(st, dir.path(), list({"h", "pacman    \"Pac-Man\""}), list({"h"}));
        st.iLenguaje = language;
        RecordingMessenger msg;
        RecordingProgress prog;
        ListImport(st, msg, prog).mame_ImportaLista();
        QCOMPARE(prog.infos, QStringList{text});
    }

    void missingFullList()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        // One game with a note: a missing full list must keep it and its note, yet lEncontrados is
        // still reset to 0.
        st.games.setIdent(1, QStringLiteral("old"));
        st.games[1].sInfo = QStringLiteral("note");
        st.emu().lCantidad = 1;
        st.emu().lEncontrados = 1;
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(0));
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].text,
                 QStringLiteral("reset_PickGames() listfull.txt not found"));
        QCOMPARE(msg.messages[0].title, QString());
        QCOMPARE(st.count(), 1);
        QCOMPARE(st.games[1].sIdent, QStringLiteral("old"));
        QCOMPARE(st.games[1].sInfo, QStringLiteral("note"));
        QCOMPARE(st.emu().lEncontrados, 0);
    }

    void missingCloneList()
    {
        QTemporaryDir dir;
        AppState st;
        prepareLists(st, dir.path(), list({"h", "pacman    \"Pac-Man\"", "puckman   \"Puck\""}),
                      QByteArray());
        // Only the clone list is missing: the full list is still taken, so puckman gets its new
        // name and loses its old parent, though the call returns 0 with one message.
        QFile::remove(dir.path() + QStringLiteral("/listclones.txt"));
        st.games.setIdent(2, QStringLiteral("puckman"));
        st.games[2].sClonDe = QStringLiteral("pacman");
        st.emu().lCantidad = 2;
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(0));
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].text,
                 QStringLiteral("reset_PickGames() listclones.txt not found"));
        QCOMPARE(st.count(), 2);
        QCOMPARE(st.games[2].sNombre, QStringLiteral("Puck"));
        QCOMPARE(st.games[2].sClonDe, QString());
    }

    // A catalogue of games that a damaged list must leave as it was.
    static void catalogueOf(AppState &st, int n)
    {
        // Games 1..n get distinct names, two numeric fields cycling by i % 3 and i % 5, a parent
        // of game1 on every fourth game, a note and a play count, so any change shows in the
        // comparison.
        for (int i = 1; i <= n; ++i) {
            TestSupport::putGame(st, i, QStringLiteral("game%1").arg(i), QStringLiteral("Game %1").arg(i),
                                  qint16(i % 3), qint16(i % 5), i % 4 ? QString() : QStringLiteral("game1"));
            st.games[i].sInfo = QStringLiteral("note %1").arg(i);
            st.games[i].lVecesJugadas = i;
        }
        st.emu().lCantidad = n;
    }
    static QByteArray utf16(const QByteArray &utf8, bool bigEndian, bool mark)
    {
        // WriteBom puts a byte-order mark first; without it the bytes are bare UTF-16, which the
        // rows below expect to be refused.
        QStringEncoder e(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                         mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return e(QString::fromUtf8(utf8));
    }
    static QByteArray garbage()
    {
        // A fixed seed makes the 40000 junk bytes the same on every run; each byte is the top byte
        // of the 32-bit state, which wraps on overflow.
        QByteArray b;
        quint32 x = 12345;
        for (int i = 0; i < 40000; ++i) {
            x = x * 1103515245u + 12345u;
            b += char(x >> 24);
        }
        return b;
    }

    void damagedListKeepsTheCatalogue_data()
    {
        const QByteArray fullList = list({"Name:     Description:", "pacman    \"Pac-Man\"",
                                           "galaga    \"Galaga\""});
        const QByteArray clones = list({"Name:    Clone of:", "puckman  pacman"});
        QTest::addColumn<QByteArray>("fullList");
        QTest::addColumn<QByteArray>("clones");
        QTest::addColumn<QString>("refused");
        // Each row damages one list, and refused names the file the message must blame; even a
        // heading with no games, CR-only line ends or one NUL in a game line is enough for
        // refusal.
        QTest::newRow("heading only") << list({"Name:     Description:"}) << clones << "listfull.txt";
        QTest::newRow("empty file") << QByteArray() << clones << "listfull.txt";
        QTest::newRow("CR line ends") << QByteArray(fullList).replace("\r\n", "\r") << clones << "listfull.txt";
        QTest::newRow("binary junk") << garbage() << clones << "listfull.txt";
        QTest::newRow("UTF-16 without mark") << utf16(fullList, false, false) << clones << "listfull.txt";
        QTest::newRow("NUL in a game line") << QByteArray(fullList).replace("Galaga", QByteArray("Gal\0ga", 6))
                                            << clones << "listfull.txt";
        QTest::newRow("clone list of junk") << fullList << garbage() << "listclones.txt";
        QTest::newRow("clone list UTF-16 without mark") << fullList << utf16(clones, true, false)
                                                        << "listclones.txt";
    }
    void damagedListKeepsTheCatalogue()
    {
        QFETCH(QByteArray, fullList);
        QFETCH(QByteArray, clones);
        QFETCH(QString, refused);
        QTemporaryDir dir;
        AppState st;
        // before is built the same way and never imported, so it serves as the reference for games
        // 1..300.
        catalogueOf(st, 300);
        st.mameIsCurrent = true;
        st.iLenguaje = 0;
        AppState before;
        catalogueOf(before, 300);
        prepareLists(st, dir.path(), fullList, clones);
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(0));
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].text, QStringLiteral("'%1' cannot be read as a list written by MAME; the "
                                                       "catalogue stays as it was.").arg(refused));
        QCOMPARE(st.count(), 300);
        // The refusal must also leave the current-layout flag set as it was before the call.
        QCOMPARE(st.mameIsCurrent, true);
        for (int i = 1; i <= 300; ++i)
            QCOMPARE(st.games[i], before.games[i]);
        // The short-name lookup still answers from the old catalogue, with game300 at its old
        // place.
        QCOMPARE(st.GetPosOfROM("game300"), 300);
    }

    void refusalSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Spanish") << 1 << "'listfull.txt' no se puede leer como una lista escrita por MAME; "
                                         "el catálogo se queda como estaba.";
        QTest::newRow("Asturian") << 2 << "'listfull.txt' nun se pue lleer como una llista escrita por MAME; "
                                          "el catálogu queda como taba.";
        // Language 9 is none of those translated, so the English text is used.
        QTest::newRow("other") << 9 << "'listfull.txt' cannot be read as a list written by MAME; the "
                                       "catalogue stays as it was.";
    }
    void refusalSpeaksTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QTemporaryDir dir;
        AppState st;
        st.iLenguaje = language;
        // A heading with no games under it is enough to refuse listfull.txt.
        prepareLists(st, dir.path(), list({"Name:     Description:"}), list({"h"}));
        RecordingMessenger msg;
        NullProgress prog;
        ListImport(st, msg, prog).mame_ImportaLista();
        QCOMPARE(msg.messages.size(), 1);
        QCOMPARE(msg.messages[0].text, text);
    }

    // A Windows shell redirect writes lists in UTF-16 with a byte-order mark.
    void utf16WithMark_data()
    {
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("little endian") << false;
        QTest::newRow("big endian") << true;
    }
    void utf16WithMark()
    {
        QFETCH(bool, bigEndian);
        QTemporaryDir dir;
        AppState st;
        QStringList l = {"Name:             Description:", "pacman            \"Pac-Man (Espa\u00f1a)\"",
                         "puckman           \"Puck Man\""};
        for (int i = 3; i <= 3000; ++i) // lines cut between the reader's blocks
            l << QStringLiteral("g%1          \"Game \u00e9 %1\"").arg(i, 7, 10, QLatin1Char('0'));
        const QByteArray fullList = list(l);
        // Both files carry a mark in the same byte order, and the wide headings make the import
        // current.
        prepareLists(st, dir.path(), utf16(fullList, bigEndian, true),
                      utf16(list({"Name:            Clone of:", "puckman          pacman"}), bigEndian, true));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QVERIFY(msg.messages.isEmpty());
        QCOMPARE(st.mameIsCurrent, true);
        QCOMPARE(st.count(), 3000);
        // Each of the 2998 padded names must come back with its é intact; %1 is zero-padded to 7
        // digits, so 3 gives 0000003.
        for (int i = 3; i <= 3000; ++i)
            QCOMPARE(st.games[i].sNombre, QStringLiteral("Game \u00e9 %1").arg(i, 7, 10, QLatin1Char('0')));
        QCOMPARE(st.games[1].sNombre, QStringLiteral("Pac-Man (Espa\u00f1a)"));
        QCOMPARE(st.games[2].sClonDe, QStringLiteral("pacman"));
    }

    // The full list is read only up to the line of the last game taken: what
    // follows (here bytes that would refuse the list or change its encoding)
    // is never read. The limit is the state's, not the reader's.
    void readingStopsAtTheLastGame_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<int>("count");
        // With limit 2000 and 2000 games, reading stops before the NUL or Windows-1252 tail; with
        // 5000 the 4000 skipped lines run out, the NUL line is read and the list is refused,
        // leaving count 0.
        QTest::newRow("NUL after the limit") << 2000 << QByteArray("zz      \"\0\"\r\n", 14) << 2000;
        QTest::newRow("Windows-1252 after the limit") << 2000 << QByteArray("zz        \"Espa\xf1" "a\"\r\n") << 2000;
        QTest::newRow("lower limit") << 10 << QByteArray("zz      \"\0\"\r\n", 14) << 10;
        QTest::newRow("limit not reached: the tail is read") << 5000 << QByteArray("zz      \"\0\"\r\n", 14) << 0;
    }
    void readingStopsAtTheLastGame()
    {
        QFETCH(int, limit);
        QFETCH(QByteArray, rest);
        QFETCH(int, count);
        QTemporaryDir dir;
        AppState st;
        st.lMaxJuegos = limit;
        QStringList l{QStringLiteral("Name:     Description:")};
        for (int i = 1; i <= 2000; ++i)
            l << QStringLiteral("g%1  \"Caf\u00e9 %2\"").arg(i, 7, 10, QLatin1Char('0')).arg(i);
        // Far beyond the first block that the reader decodes.
        for (int i = 0; i < 4000; ++i)
            l << QStringLiteral("          \"no short name, skipped\"");
        prepareLists(st, dir.path(), list(l) + rest, list({"h"}));
        RecordingMessenger msg;
        NullProgress prog;
        ListImport(st, msg, prog).mame_ImportaLista();
        QCOMPARE(st.count(), count);
        // Only a taken list is checked further: the last game kept is named Café and its number,
        // e.g. Café 10 for the lower limit.
        if (count > 0) {
            QVERIFY(msg.messages.isEmpty());
            QCOMPARE(st.games[count].sNombre, QStringLiteral("Caf\u00e9 %1").arg(count));
        }
    }

    // A list taken for UTF-8 until a later block shows otherwise is read
    // again from its first line as Windows-1252, as if decoded whole.
    void encodingDecidedOverWhatIsRead()
    {
        QTemporaryDir dir;
        AppState st;
        QByteArray fullList = "Name:     Description:\r\n"
                              "first     \"Caf\xc3\xa9\"\r\n"; // valid UTF-8, two bytes
        for (int i = 1; i <= 4000; ++i) // beyond the first block that the reader decodes
            fullList += "g" + QByteArray::number(i).rightJustified(7, '0') + "  \"Game\"\r\n";
        fullList += "last      \"Espa\xf1" "a\"\r\n"; // not UTF-8
        prepareLists(st, dir.path(), fullList, list({"h"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        // 4002 is the first line, the 4000 numbered lines and the last line.
        QCOMPARE(st.count(), 4002);
        // The bytes C3 A9 are valid UTF-8, but the last line's F1 is not, so the whole file is
        // read as Windows-1252 and the first name becomes the two characters Ã and ©.
        QCOMPARE(st.games[1].sNombre, QStringLiteral("Caf\u00c3\u00a9"));
        QCOMPARE(st.games[4002].sNombre, QStringLiteral("Espa\u00f1a"));
        // g0000001 is second, right after first, so re-reading from the first line kept the order.
        QCOMPARE(st.GetPosOfROM("g0000001"), 2);
    }

    // Current lists quote every full name; only those quotes are dropped.
    // The classic layout drops its two delimiters whatever they are.
    void nameQuotes_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("name");
        const QString current = QStringLiteral("Name:             Description:");
        const QString classic = QStringLiteral("Name:     Description:");
        QTest::newRow("current, quoted") << current << "\"Pac-Man\"" << "Pac-Man";
        QTest::newRow("current, no quotes") << current << "Pac-Man" << "Pac-Man";
        QTest::newRow("current, opening quote only") << current << "\"Pac-Man" << "Pac-Man";
        QTest::newRow("current, closing quote only") << current << "Pac-Man\"" << "Pac-Man";
        // The current layout drops a leading and a trailing quote each only when present, so only
        // the outer pair goes and the inner quotes stay; the classic layout drops the first and
        // last character whatever they are.
        QTest::newRow("current, quotes inside") << current << "\"\"Q\" Man\"" << "\"Q\" Man";
        QTest::newRow("current, two characters") << current << "ab" << "ab";
        QTest::newRow("classic, quoted") << classic << "\"Pac-Man\"" << "Pac-Man";
        QTest::newRow("classic, other delimiters") << classic << "[Pac-Man]" << "Pac-Man";
    }
    void nameQuotes()
    {
        QFETCH(QString, header);
        QFETCH(QString, piece);
        QFETCH(QString, name);
        QTemporaryDir dir;
        AppState st;
        // The padding puts the piece at the Description: column: its index minus the six
        // characters of pacman, i.e. 12 for current and 4 for classic.
        const QString padding(header.indexOf(QLatin1String("Description:")) - 6, QLatin1Char(' '));
        prepareLists(st, dir.path(), list({header, "pacman" + padding + piece}), list({"h"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.games[1].sNombre, name);
    }

    // The classic layout takes 5000 games; a current MAME's list every game,
    // up to its own limit.
    void limitPerLayout_data()
    {
        // widthPx picks the current heading and wider columns; currentLimit goes into
        // maxGamesCurrentMame.
        QTest::addColumn<bool>("widthPx");
        QTest::addColumn<int>("currentLimit");
        QTest::addColumn<int>("count");
        QTest::newRow("classic") << false << GameCatalogue::kMaxGames << 5000;
        QTest::newRow("current") << true << GameCatalogue::kMaxGames << 5003;
        QTest::newRow("current past its limit") << true << 5001 << 5001;
    }
    void limitPerLayout()
    {
        QFETCH(bool, widthPx);
        QFETCH(int, currentLimit);
        QFETCH(int, count);
        QTemporaryDir dir;
        AppState st;
        st.maxGamesCurrentMame = currentLimit;
        const QString column = widthPx ? QStringLiteral("%1          ") : QStringLiteral("%1 ");
        QStringList l{widthPx ? QStringLiteral("Name:             Description:") : QStringLiteral("Name:     Description:")};
        for (int i = 1; i <= 5003; ++i)
            l << column.arg(QStringLiteral("g%1").arg(i, 7, 10, QLatin1Char('0'))) + QStringLiteral("\"Game %1\"").arg(i);
        const QString clones = widthPx ? QStringLiteral("Name:             Clone of:") : QStringLiteral("h");
        // The clone line for g0005001 has a game to attach to only when 5001 or more are taken;
        // the one for g0004999 always has one.
        prepareLists(st, dir.path(), list(l),
                      list({clones, column.arg("g0005001") + "g0000001", column.arg("g0004999") + "g0000001"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QVERIFY(msg.messages.isEmpty());
        QCOMPARE(st.count(), count);
        QCOMPARE(st.games[count].sIdent, QStringLiteral("g%1").arg(count, 7, 10, QLatin1Char('0')));
        // 0 here means the game past the limit is not in the catalogue.
        QCOMPARE(st.GetPosOfROM(QStringLiteral("g0005001")), count >= 5001 ? 5001 : 0);
        QCOMPARE(st.games[4999].sClonDe, QStringLiteral("g0000001"));
    }

    // Games that a full list pushes past the limit keep what the user keeps
    // about them, parked, until a list takes them back; a list below the
    // limit parks nothing.
    void cutGamesAreParkedUntilTheyComeBack()
    {
        QTemporaryDir dir;
        AppState st;
        // Limit 3 and four old games: alpha has plays, beta a note, and the fourth record a group.
        st.lMaxJuegos = 3;
        const QStringList oldOnes = {"alpha", "beta", "gamma", "delta"};
        for (int i = 1; i <= oldOnes.size(); ++i)
            TestSupport::putGame(st, i, oldOnes[i - 1], "Old", 1, 0, QString());
        st.games[1].lVecesJugadas = 5;
        st.games[2].sInfo = QStringLiteral("note");
        st.games[4].idGrupo = 2; // gamma holds nothing of the user's
        st.emu().lCantidad = 4;
        RecordingMessenger msg;
        NullProgress prog;
        const auto importLists = [&](const QStringList &games) {
            QStringList l{QStringLiteral("Name:     Description:")};
            for (const QString &j : games)
                l << j.leftJustified(10) + QStringLiteral("\"") + j + QStringLiteral("\"");
            prepareLists(st, dir.path(), list(l), list({"h"}));
            QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        };
        const auto parked = [&] {
            QStringList n;
            for (const tJuego &j : st.parked)
                n << j.sIdent;
            return n;
        };

        // new1, alpha and beta fill the three places; gamma and delta are cut, and only delta,
        // which carries a group, is parked.
        importLists({"new1", "alpha", "beta", "gamma", "delta"});
        QCOMPARE(st.count(), 3);
        QCOMPARE(parked(), QStringList{"delta"});
        QCOMPARE(st.parked[0].idGrupo, qint16(2));

        // alpha is now third and keeps its 5 plays; beta is cut as well and is parked beside
        // delta.
        importLists({"new1", "new2", "alpha", "beta", "delta"}); // still cut: both wait
        QCOMPARE(parked(), (QStringList{"beta", "delta"}));
        QCOMPARE(st.games[3].lVecesJugadas, 5);

        // Two games are under the limit: both parked games come back with their group and note,
        // and nothing stays parked.
        importLists({"delta", "beta"});
        QVERIFY(st.parked.empty());
        QCOMPARE(st.count(), 2);
        QCOMPARE(st.games[1].idGrupo, qint16(2));
        QCOMPARE(st.games[2].sInfo, QStringLiteral("note"));
        // The name is the list's description, which for these lines is the short name itself.
        QCOMPARE(st.games[2].sNombre, QStringLiteral("beta"));

        // A list that fills the table is not read further: taken as cut.
        importLists({"x", "y", "z"});
        // x, y and z fill every place, so delta and beta are parked again, in their catalogue
        // order.
        QCOMPARE(parked(), (QStringList{"delta", "beta"}));
        QVERIFY(msg.messages.isEmpty());
    }

    // What the user keeps about a game follows its short name, not its place.
    void userDataFollowsShortName()
    {
        QTemporaryDir dir;
        AppState st;
        const QStringList oldOnes = {"alpha", "beta", "gamma", "beta"};
        for (int i = 1; i <= oldOnes.size(); ++i) {
            // Every field gets a value tied to the record number i, so each moved field shows
            // which old record it came from.
            tJuego j;
            j.sIdent = oldOnes[i - 1];
            j.sNombre = QStringLiteral("old name");
            j.sClonDe = QStringLiteral("x");
            j.sInfo = QStringLiteral("note %1").arg(i);
            j.iExiste = 1;
            j.lVecesJugadas = 10 * i;
            j.idGrupo = qint16(i);
            j.iVolumen = qint16(-i);
            j.sJoy = QStringLiteral("joy%1").arg(i);
            j.iReservado2 = qint16(i);
            st.games.assign(i, j);
        }
        st.emu().lCantidad = oldOnes.size();
        // A record beyond the count is outside the catalogue: not a source.
        tJuego leftOutNames;
        leftOutNames.sIdent = QStringLiteral("newgame");
        leftOutNames.lVecesJugadas = 99;
        // This record shares the name newgame with a list entry but lies past lCantidad 4, so the
        // imported newgame starts blank.
        st.games.assign(5, leftOutNames);
        prepareLists(st, dir.path(),
                      list({"h", "newgame   \"New\"", "gamma     \"Gamma\"", "alpha     \"Alpha\"",
                             "beta      \"Beta\""}),
                      list({"h", "beta     alpha"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.count(), 4);

        tJuego freshGame;
        freshGame.sIdent = QStringLiteral("newgame");
        freshGame.sNombre = QStringLiteral("New");
        // A game with no old record gets only its short name and description; every other field
        // equals a fresh tJuego.
        QCOMPARE(st.games[1], freshGame);
        const struct {
            int pos, old;
            const char *ident, *name, *clone;
        } cases[] = {{2, 3, "gamma", "Gamma", ""}, {3, 1, "alpha", "Alpha", ""},
                     {4, 2, "beta", "Beta", "alpha"}}; // the first of two records named beta
        for (const auto &c : cases) {
            const tJuego &j = st.games[c.pos];
            QCOMPARE(j.sIdent, QString::fromLatin1(c.ident));
            QCOMPARE(j.sNombre, QString::fromLatin1(c.name));
            QCOMPARE(j.sClonDe, QString::fromLatin1(c.clone));
            // iExiste goes back to 0 on import, while every other user field comes from the old
            // record with the same short name.
            QCOMPARE(j.iExiste, qint16(0));
            QCOMPARE(j.sInfo, QStringLiteral("note %1").arg(c.old));
            QCOMPARE(j.lVecesJugadas, 10 * c.old);
            QCOMPARE(j.idGrupo, qint16(c.old));
            QCOMPARE(j.iVolumen, qint16(-c.old));
            QCOMPARE(j.sJoy, QStringLiteral("joy%1").arg(c.old));
            QCOMPARE(j.iReservado2, qint16(c.old));
        }
        QCOMPARE(st.games[5].lVecesJugadas, 99); // beyond the count: kept as it was
    }

    void sameListTwiceKeepsEverything()
    {
        QTemporaryDir dir;
        AppState st;
        useFixture(st, dir.path(), QStringLiteral("current"));
        RecordingMessenger msg;
        NullProgress prog;
        ListImport imp(st, msg, prog);
        imp.mame_ImportaLista();
        for (int i = 1; i <= st.count(); ++i) {
            st.games[i].sInfo = QStringLiteral("info %1").arg(i);
            st.games[i].iCheat = 1;
            st.games[i].lVecesJugadas = i;
            st.games[i].iExiste = 2;
        }
        // before holds copies of the edited records so the second import can be compared field by
        // field.
        AppState before;
        for (int i = 1; i <= st.count(); ++i)
            before.games.assign(i, st.games[i]);
        // Importing the same list again must change nothing except iExiste, which is reset to 0.
        imp.mame_ImportaLista();
        for (int i = 1; i <= st.count(); ++i) {
            tJuego expected = before.games[i];
            expected.iExiste = 0;
            QCOMPARE(st.games[i], expected);
        }
    }
};

QTEST_MAIN(tst_listimport)
#include "tst_listimport.moc"
