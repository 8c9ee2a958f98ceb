/*
 * Gathers every text the interface shows in one language, from LanguageTables, DialogTexts,
 * MessageTexts and CurrentMameTexts. These texts are searched for Spanish fragments that must not
 * reach English and for misspellings that must not appear in any language. Chosen texts are also
 * compared with their expected wording, and Asturian captions and buttons are checked to differ
 * from the Spanish or English ones. allTexts dereferences optional lists and dialog pointers, so
 * it is called only with languages 0, 1 and 2.
 */
#include "CurrentMameTexts.h"
#include "DialogTexts.h"
#include "LanguageTables.h"
#include "MessageTexts.h"

#include <QtTest>

// Every text of the interface in the language chosen: no Spanish text
// shows in the English interface, Asturian has its own where the Spanish
// one was left, the Spanish interface keeps its texts, and the typos are
// gone in every language.
class tst_languageleftovers : public QObject
{
    Q_OBJECT

    // Every caption, entry, dialog text, button and message of a language.
    static QStringList allTexts(qint32 lang)
    {
        // captions gives pairs of control name and text; only the text is collected.
        QStringList l;
        for (const auto &c : LanguageTables::captions(lang))
            l << c.second;
        // The counts 1, 2 and 3 fill the ROM count line, and 0, 1 and 5 cover the never-played,
        // once and many forms of the play count. Each optional is dereferenced, so it must exist
        // for the language.
        l << *LanguageTables::resolutionList(lang) << *LanguageTables::displayModeList(lang)
          << *LanguageTables::infoLineText(lang, 1, 2, 3) << *LanguageTables::searchText(lang)
          << *LanguageTables::timesPlayed(lang, 0) << *LanguageTables::timesPlayed(lang, 1)
          << *LanguageTables::timesPlayed(lang, 5) << LanguageTables::clonePrefix(lang);
        // The set-all question is taken both for one section and for all sections, with the title
        // and text of each.
        for (bool allSections : {false, true})
            l << LanguageTables::askSetAll(lang, allSections).title << LanguageTables::askSetAll(lang, allSections).text;
        const DialogTexts::Manage &m = *DialogTexts::manage(lang);
        // Each string field of the manage and info dialogs is named by hand, so a field added to
        // those structs is checked only once it is listed here.
        for (const char16_t *t : {m.title, m.fr_idioma, m.fr_grupos, m.st_nombre, m.cb_nuevo, m.cb_borrar,
                                  m.cb_renombrar, m.cbx_rag, m.cbx_rcv, m.st_zips, m.fr_pantalla, m.cbx_imagen,
                                  m.cbx_visible, m.cbx_buscar, m.cb_generar, m.sMensajeGrupo0, m.maxGroupsMessage,
                                  m.st_exe, m.st_roms, m.st_pics, m.st_rutatemp})
            l << QString::fromUtf16(t);
        const DialogTexts::Info &i = *DialogTexts::info(lang);
        for (const char16_t *t : {i.st_freeware, i.st_mensaje, i.st_irc1, i.st_copypaste, i.emulatorPrefix,
                                  i.st_add1, i.title, i.writtenBy, i.builtWith, i.officialUrl})
            l << QString::fromUtf16(t);
        l << QString::fromUtf16(DialogTexts::keysText(lang)) << DialogTexts::helpLines(lang)
          << DialogTexts::directoryTitle(lang) << DialogTexts::unreadableDirectory(lang)
          << DialogTexts::directoryField(lang) << DialogTexts::missingDirectory(lang)
          << DialogTexts::groupsTitle(lang);
        using B = DialogTexts::Button;
        for (B b : {B::Ok, B::Cancel, B::Yes, B::No, B::Exit})
            l << DialogTexts::button(lang, b);
        // Walks message ids from 0 up to kHowMany, which relies on the ids running without gaps
        // from zero, with kHowMany as their count.
        for (int k = 0; k < int(MessageTexts::Id::kHowMany); ++k)
            l << MessageTexts::text(MessageTexts::Id(k), lang);
        l << CurrentMameTexts::readingDetails(lang);
        return l;
    }

private Q_SLOTS:
    // Each row is named by its fragment; several of them also appear in the misspelling list of
    // noTypos.
    void englishHasNoSpanish_data()
    {
        QTest::addColumn<QString>("rest");
        for (const char *s : {"El juego no se encuentra", "NO EXISTE", "Grupos", "Languaje", "Ruta donde",
                              "Ruta emporal", "Deshablilitar", "Falta implementar", "Jugar", "Acerca de",
                              "Salir", "Existentes", "Borrar", "Renombrar", "Cancelar", "Aceptar", "No encuentro",
                              "Necesito", "No se ha", "juegos", " y 'list"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }
    void englishHasNoSpanish()
    {
        QFETCH(QString, rest);
        // A plain substring search over every English text, so short words such as "juegos" or
        // "Borrar" also match inside longer texts; the offending text is printed on failure.
        for (const QString &t : allTexts(0))
            QVERIFY2(!t.contains(rest), qPrintable(t));
    }

    void noTypos_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("en") << 0;
        QTest::newRow("es") << 1;
        QTest::newRow("ast") << 2;
    }
    // Each language's texts are searched for every misspelling; the accented one is converted from
    // UTF-8 so it matches the stored text.
    void noTypos()
    {
        QFETCH(int, lang);
        for (const QString &t : allTexts(lang))
            for (const char *wrong : {"Languaje", "Ruta emporal", "Deshablilitar", "apliación", "volumne", "Falta implementar"})
                QVERIFY2(!t.contains(QString::fromUtf8(wrong)), qPrintable(t));
    }

    // (language, what, text): the Spanish texts kept, the English and
    // Asturian ones given.
    void ownTexts_data()
    {
        // Each text is looked up while the rows are built, and ownTexts only compares it with the
        // expected wording.
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // cap dereferences the optional caption, so every control named in these rows must have a
        // caption in that language.
        const auto cap = [](int lang, const char *c) { return *LanguageTables::caption(lang, QLatin1String(c)); };
        const auto manage = [](int lang) { return *DialogTexts::manage(lang); };
        const auto u = [](const char16_t *t) { return QString::fromUtf16(t); };
        const auto s = [](const char *t) { return QString::fromUtf8(t); };
        using B = DialogTexts::Button;
        QTest::newRow("es play") << 1 << cap(1, "cb_jugar") << s("Jugar");
        QTest::newRow("ast play") << 2 << cap(2, "cb_jugar") << s("Xugar");
        QTest::newRow("es about") << 1 << cap(1, "cb_info") << s("Acerca de");
        QTest::newRow("ast about") << 2 << cap(2, "cb_info") << s("Tocante a");
        QTest::newRow("ast exit") << 2 << cap(2, "cb_salir") << s("Salir");
        QTest::newRow("en mouse") << 0 << cap(0, "cbx_raton") << s("Disable mouse");
        QTest::newRow("es mouse") << 1 << cap(1, "cbx_raton") << s("Deshabilitar ratón");
        // Index 3 of the display-mode list is the fourth of its five entries, the one for games
        // that do not exist.
        QTest::newRow("es missing") << 1 << LanguageTables::displayModeList(1)->at(3) << s("No Existentes");
        QTest::newRow("ast missing") << 2 << LanguageTables::displayModeList(2)->at(3) << s("Non esistentes");
        QTest::newRow("en language") << 0 << u(manage(0).fr_idioma) << s("Language");
        QTest::newRow("es language") << 1 << u(manage(1).fr_idioma) << s("Idioma");
        QTest::newRow("ast language") << 2 << u(manage(2).fr_idioma) << s("Llingua");
        QTest::newRow("es delete") << 1 << u(manage(1).cb_borrar) << s("Borrar");
        QTest::newRow("ast delete") << 2 << u(manage(2).cb_borrar) << s("Desaniciar");
        QTest::newRow("ast rename") << 2 << u(manage(2).cb_renombrar) << s("Renomar");
        QTest::newRow("es roms path") << 1 << u(manage(1).st_roms) << s("Ruta donde están las ROMS");
        QTest::newRow("en roms path") << 0 << u(manage(0).st_roms) << s("ROMS path");
        QTest::newRow("es temp path") << 1 << u(manage(1).st_rutatemp) << s("Ruta temporal para descomprimir ZIPS");
        QTest::newRow("ast temp path") << 2 << u(manage(2).st_rutatemp) << s("Ruta temporal pa descomprimir ZIPS");
        QTest::newRow("en groups") << 0 << DialogTexts::groupsTitle(0) << s("Groups");
        QTest::newRow("es groups") << 1 << DialogTexts::groupsTitle(1) << s("Grupos");
        QTest::newRow("es cancel") << 1 << DialogTexts::button(1, B::Cancel) << s("Cancelar");
        QTest::newRow("ast cancel") << 2 << DialogTexts::button(2, B::Cancel) << s("Encaboxar");
        QTest::newRow("es yes") << 1 << DialogTexts::button(1, B::Yes) << s("&Sí");
        QTest::newRow("ast no") << 2 << DialogTexts::button(2, B::No) << s("&Non");
        QTest::newRow("en not marked") << 0 << MessageTexts::text(MessageTexts::Id::NotMarked, 0)
                                       << s("The game is not marked as existing");
        QTest::newRow("es not marked") << 1 << MessageTexts::text(MessageTexts::Id::NotMarked, 1)
                                       << s("El juego no se encuentra marcado como existente");
        // Index 5 is the sixth help line, whose key "3" is padded to the description column; index
        // 18 is the volume line with the long numpad key.
        QTest::newRow("ast help") << 2 << DialogTexts::helpLines(2).at(5) << s("3        Meter una moneda");
        QTest::newRow("es help") << 1 << DialogTexts::helpLines(1).at(18) << s("numpad +/-   Ajusta el volumen");
    }
    void ownTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Asturian has a text of its own wherever the design left the Spanish
    // one in the main window's captions and the dialogs' buttons.
    void asturianLeftoversGone()
    {
        // Captions are compared with the Spanish ones, and the Ok, Cancel and No buttons with the
        // English ones.
        for (const char *c : {"cb_info", "cb_jugar", "cbx_raton"})
            QVERIFY2(*LanguageTables::caption(2, QLatin1String(c)) != *LanguageTables::caption(1, QLatin1String(c)), c);
        using B = DialogTexts::Button;
        for (B b : {B::Ok, B::Cancel, B::No})
            QVERIFY(DialogTexts::button(2, b) != DialogTexts::button(0, b));
        QVERIFY(DialogTexts::helpLines(2) != DialogTexts::helpLines(1));
    }
};

// Expands into a main that creates a QCoreApplication and runs each private slot as a test.
QTEST_GUILESS_MAIN(tst_languageleftovers)
#include "tst_languageleftovers.moc"
