/*
 * Checks the main window's per-language tables. These are captions by control name, the translated
 * resolution and display-mode lists, the language-free fixed lists, the ROM count line, the
 * play-count text and the search placeholder. PonIdioma gathers all of these into one Texts value
 * from a language index and a tEmulador whose counts feed the count line. Indexes outside 0 to 2
 * give empty or absent entries, while fixed lists stay filled. InfoLine reports whether a text
 * differs from the last one given, so a repeated count line is written once.
 */
#include "InfoLine.h"
#include "LanguageTables.h"
#include "tEmulador.h"

#include <QSet>
#include <QtTest>

class tst_LanguageTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void captionSetIsComplete();
    void languageLists_data();
    void languageLists();
    void fixedLists();
    void countLine_data();
    void countLine();
    void playCount_data();
    void playCount();
    void searchPlaceholder();
    void languageOutsideRange_data();
    void languageOutsideRange();
    void infoLineWritesOnlyChanges();
    void sameLanguageTwiceWritesCountLineOnce();
};

// Rows name the language by index (0 English, 1 Spanish, 2 Asturian); the loop adds two captions
// that read the same in all three.
void tst_LanguageTables::captions_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en about") << 0 << "cb_info" << "About";
    QTest::newRow("en settings") << 0 << "cb_prefs" << "F10 Settings";
    QTest::newRow("es group") << 1 << "cb_grupo" << "F11 Asignar a un grupo";
    QTest::newRow("es mouse") << 1 << "cbx_raton" << QString::fromUtf8("Deshabilitar ratón");
    QTest::newRow("ast mouse") << 2 << "cbx_raton" << QString::fromUtf8("Desactivar el mur");
    QTest::newRow("es scroll") << 1 << "cbx_vis_lin" << "Subir lineas";
    QTest::newRow("ast scroll") << 2 << "cbx_vis_lin" << QString::fromUtf8("Subir línies");
    QTest::newRow("en ror") << 0 << "cbx_vis_ror" << "Rotate 90' right";
    QTest::newRow("en rol") << 0 << "cbx_vis_rol" << "Rotate 90' left";
    QTest::newRow("es rol") << 1 << "cbx_vis_rol" << "Rotar 90' izquierda";
    QTest::newRow("ast volume") << 2 << "st_txtvolume" << "Jolgoriu";
    QTest::newRow("ast stretch") << 2 << "cbx_stretch" << "No espachurrar";
    QTest::newRow("ast more") << 2 << "fr_vga" << QString::fromUtf8("Más coses");
    QTest::newRow("es cheat") << 1 << "cbx_cheat" << "Modo 'Cheat'";
    QTest::newRow("ast synced") << 2 << "cbx_alwayssynced" << "Siempre sincronizau";
    QTest::newRow("ast sound") << 2 << "cbx_sound" << "Activau";
    QTest::newRow("es beam") << 1 << "st_beam" << "Grosor";
    QTest::newRow("es refresh") << 1 << "cb_refresh" << "Refrescar ROMs";
    QTest::newRow("ast refresh") << 2 << "cb_refresh" << "Rebuscar ROMs";
    for (int l = 0; l < 3; ++l) {
        QTest::addRow("antialias %d", l) << l << "cbx_res_vector" << "Anti Aliasing";
        QTest::addRow("triple %d", l) << l << "cbx_triplebuffer" << "Triple buffer";
    }
}

void tst_LanguageTables::captions()
{
    QFETCH(int, lang);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    QCOMPARE(LanguageTables::caption(lang, control).value_or(QStringLiteral("<none>")), expected);
    const auto all = LanguageTables::captions(lang);
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const auto &c) { return c.first == control; });
    QVERIFY(it != all.end());
    QCOMPARE(it->second, expected);
}

void tst_LanguageTables::captionSetIsComplete()
{
    for (int l = 0; l < 3; ++l) {
        const auto c = LanguageTables::captions(l);
        // Each language has 35 captions with distinct names and non-empty texts, always starting
        // with cb_info and ending with cb_refresh.
        QCOMPARE(c.size(), 35);
        QSet<QString> names;
        for (const auto &p : c) {
            names.insert(p.first);
            QVERIFY2(!p.second.isEmpty(), qPrintable(p.first));
        }
        QCOMPARE(names.size(), 35);
        QCOMPARE(c.first().first, QStringLiteral("cb_info"));
        QCOMPARE(c.last().first, QStringLiteral("cb_refresh"));
    }
    // Captions fixed in every language are not re-worded.
    QVERIFY(!LanguageTables::caption(0, QStringLiteral("cb_info2")));
    // fixedCaptions holds name and text pairs shared by every language; cb_info2 is kept there and
    // is not returned by caption.
    const auto fixed = LanguageTables::fixedCaptions();
    QVERIFY(fixed.contains(qMakePair(QStringLiteral("cb_info2"), QStringLiteral("F9 Info"))));
    QVERIFY(fixed.contains(qMakePair(QStringLiteral("Command8"), QStringLiteral("ALL"))));
    QVERIFY(fixed.contains(qMakePair(QStringLiteral("cb_setall"), QStringLiteral("SET ALL"))));
}

void tst_LanguageTables::languageLists_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QStringList>("res");
    QTest::addColumn<QStringList>("modovis");
    // Only the first and last entries are translated; the seven resolutions between them read the
    // same in every language.
    const QStringList middle = {"320 x 240", "512 x 384", "640 x 480", "800 x 600", "1024 x 768",
                               "1280 x 1024", "NTSC 288 x 224"};
    QTest::newRow("en") << 0 << (QStringList{"Default"} + middle + QStringList{"Other..."})
                        << QStringList{"Existing games", "Normal dir. games", "Alternate dir. games",
                                       "Non existing games", "All games"};
    QTest::newRow("es") << 1 << (QStringList{"Por defecto"} + middle + QStringList{"Otra..."})
                        << QStringList{"Existentes", "En dir. normal", "En dir. alternativo",
                                       "No Existentes", "Todos"};
    QTest::newRow("ast") << 2 << (QStringList{"Por defectu"} + middle + QStringList{"Otra..."})
                         << QStringList{"Existentes", "Nel dir. normal", "Nel dir. alternativu",
                                        "Non esistentes", "Todos"};
}

void tst_LanguageTables::languageLists()
{
    QFETCH(int, lang);
    QFETCH(QStringList, res);
    QFETCH(QStringList, modovis);
    // value() needs the optional list to be present, which holds for languages 0 to 2.
    QCOMPARE(LanguageTables::resolutionList(lang).value(), res);
    QCOMPARE(LanguageTables::displayModeList(lang).value(), modovis);
}

void tst_LanguageTables::fixedLists()
{
    // These lists take no language index and read the same in every language.
    QCOMPARE(LanguageTables::vesaList(),
             (QStringList{"Auto", "VESA 1", "VESA 2b", "VESA 2.1", "VESA 3"}));
    QCOMPARE(LanguageTables::freqList(), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(LanguageTables::fpsList(),
             (QStringList{"Normal (60fps)", "1/2 (30fps)", "1/3 (20fps)", "(10fps)"}));
    QCOMPARE(LanguageTables::monitorList(), (QStringList{"Standard", "NTSC", "Pal", "Arcade"}));
    const QStringList sound = LanguageTables::soundList();
    QCOMPARE(sound.size(), 7);
    QCOMPARE(sound.at(3), QStringLiteral("UltraSound MAX CS4231"));
    QCOMPARE(sound.last(), QStringLiteral("Ensoniq Sound Scape"));
    const QStringList joy = LanguageTables::joystickList();
    QCOMPARE(joy.size(), 21);
    QCOMPARE(joy.first(), QStringLiteral("None"));
    QCOMPARE(joy.at(11), QStringLiteral("GamePadPro"));
    QCOMPARE(joy.last(), QStringLiteral("N64LPT3"));
    QCOMPARE(LanguageTables::sampleBitsList(), (QStringList{"8 bits", "16 bits"}));
    QCOMPARE(LanguageTables::sampleFreqList(), (QStringList{"44100", "22050", "11025"}));
}

void tst_LanguageTables::countLine_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("expected");
    // Numbers take a sign slot: a blank before zero or a positive number and the minus sign before
    // a negative one. So 1234 gives " 1234" and -1 gives "-1"; the same slot explains the blanks
    // after "(of" and "[".
    QTest::newRow("en example") << 0 << 1234 << 2000 << 300
                                << " 1234 ROMS found in your system (of 2000) [ 300 ZIP files with no-clone name]";
    QTest::newRow("en zeros") << 0 << 0 << 0 << 0
                              << " 0 ROMS found in your system (of 0) [ 0 ZIP files with no-clone name]";
    QTest::newRow("es") << 1 << 5 << 10 << 2
                        << " 5 ROMS encontradas en tu sistema (de 10) [ 2 archivos ZIP con el nombre de la ROM no-clon]";
    // The Asturian line has no closing bracket.
    QTest::newRow("ast") << 2 << 5 << 10 << 2
                         << " 5 ROMS encontraes en el sistema (de 10) [ 2 archivos ZIP con el nombre de la ROM no-clon";
    QTest::newRow("negative") << 0 << -1 << 3 << 0
                              << "-1 ROMS found in your system (of 3) [ 0 ZIP files with no-clone name]";
}

// The count line is built twice: directly from the three numbers, and through PonIdioma from the
// tEmulador fields lEncontrados, lCantidad and lArchivos. Both must give the same text.
void tst_LanguageTables::countLine()
{
    QFETCH(int, lang);
    QFETCH(int, found);
    QFETCH(int, count);
    QFETCH(int, files);
    QFETCH(QString, expected);
    QCOMPARE(LanguageTables::infoLineText(lang, found, count, files).value(), expected);
    tEmulador emu;
    emu.lEncontrados = found;
    emu.lCantidad = count;
    emu.lArchivos = files;
    QCOMPARE(LanguageTables::PonIdioma(lang, emu).st_info.value(), expected);
}

void tst_LanguageTables::playCount_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("expected");
    // Zero and one have sentences of their own; other counts use the numeric form with the same
    // sign slot, so -2 follows "Played" with no blank.
    QTest::newRow("en 0") << 0 << 0 << "Never played";
    QTest::newRow("en 1") << 0 << 1 << "Played only one time";
    QTest::newRow("en 5") << 0 << 5 << "Played 5 times";
    QTest::newRow("en -2") << 0 << -2 << "Played-2 times";
    QTest::newRow("es 0") << 1 << 0 << QString::fromUtf8("Sin jugar todavía");
    QTest::newRow("es 1") << 1 << 1 << "Jugado solo una vez";
    QTest::newRow("es 12") << 1 << 12 << "Jugado 12 veces";
    QTest::newRow("ast 0") << 2 << 0 << QString::fromUtf8("Entovía nun se jugó");
    QTest::newRow("ast 1") << 2 << 1 << "Jugau una vez solu";
    QTest::newRow("ast 2") << 2 << 2 << "Jugau 2 veces";
}

void tst_LanguageTables::playCount()
{
    QFETCH(int, lang);
    QFETCH(int, times);
    QFETCH(QString, expected);
    QCOMPARE(LanguageTables::timesPlayed(lang, times).value(), expected);
}

void tst_LanguageTables::searchPlaceholder()
{
    // A default tEmulador is enough, since only the search placeholder is read here.
    tEmulador emu;
    QCOMPARE(LanguageTables::PonIdioma(0, emu).searchField.value(), QStringLiteral("Search"));
    QCOMPARE(LanguageTables::PonIdioma(1, emu).searchField.value(), QStringLiteral("Buscar"));
    QCOMPARE(LanguageTables::PonIdioma(2, emu).searchField.value(), QStringLiteral("Guetar"));
}

void tst_LanguageTables::languageOutsideRange_data()
{
    QTest::addColumn<int>("lang");
    // Values below and just above the valid range, and one far above it.
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
    QTest::newRow("65536") << 65536;
}

void tst_LanguageTables::languageOutsideRange()
{
    QFETCH(int, lang);
    tEmulador emu;
    // PonIdioma accepts any index; outside 0 to 2 the captions are empty and each optional text is
    // absent.
    const LanguageTables::Texts t = LanguageTables::PonIdioma(lang, emu);
    QVERIFY(t.captions.isEmpty());
    QVERIFY(!t.ddlb_res);
    QVERIFY(!t.ddlb_modovis);
    QVERIFY(!t.st_info);
    QVERIFY(!t.searchField);
    // The language-free lists are still filled.
    QCOMPARE(t.ddlb_joy.size(), 21);
    QCOMPARE(t.ddlb_vesa.size(), 5);
    // The single lookups agree with PonIdioma: no caption, no play-count text and an empty clone
    // prefix.
    QVERIFY(!LanguageTables::caption(lang, QStringLiteral("cb_info")));
    QVERIFY(!LanguageTables::timesPlayed(lang, 3));
    QVERIFY(LanguageTables::clonePrefix(lang).isEmpty());
    // The confirmation question is never blank: it falls back to English.
    QCOMPARE(LanguageTables::askSetAll(lang, true).title, QStringLiteral("Fix all settings"));
}

void tst_LanguageTables::infoLineWritesOnlyChanges()
{
    InfoLine line;
    // A new InfoLine starts with "E" as its last text, so giving "E" first reports no change while
    // an empty text does.
    QCOMPARE(line.last(), QStringLiteral("E"));
    QVERIFY(!line.PonInfo(QStringLiteral("E")));
    QVERIFY(line.PonInfo(QString()));
    QVERIFY(!line.PonInfo(QString()));
    // PonInfo returns true only when the text differs from the last one, comparing
    // case-sensitively, and the new text becomes the last one.
    QVERIFY(line.PonInfo(QStringLiteral("abc")));
    QVERIFY(!line.PonInfo(QStringLiteral("abc")));
    QVERIFY(line.PonInfo(QStringLiteral("ABC"))); // case counts
    QCOMPARE(line.last(), QStringLiteral("ABC"));
    // reset forgets the last text, so the same text counts as a change again.
    line.reset();
    QVERIFY(line.PonInfo(QStringLiteral("ABC")));
}

void tst_LanguageTables::sameLanguageTwiceWritesCountLineOnce()
{
    tEmulador emu;
    emu.lCantidad = 20;
    emu.lEncontrados = 7;
    InfoLine line;
    // Two builds from the same language and counts are equal, so the second count line reports no
    // change. Raising lEncontrados from 7 to 8 changes the line, and it is reported again.
    const auto a = LanguageTables::PonIdioma(1, emu);
    const auto b = LanguageTables::PonIdioma(1, emu);
    QCOMPARE(a.captions, b.captions);
    QCOMPARE(a.ddlb_res, b.ddlb_res);
    QVERIFY(line.PonInfo(*a.st_info));
    QVERIFY(!line.PonInfo(*b.st_info));
    emu.lEncontrados = 8;
    QVERIFY(line.PonInfo(*LanguageTables::PonIdioma(1, emu).st_info));
}

// Expands into a main that runs the slots without creating any application object.
QTEST_APPLESS_MAIN(tst_LanguageTables)
#include "tst_languagetables.moc"
