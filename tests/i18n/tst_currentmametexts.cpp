/*
 * Checks the texts shown for the emulator's machine data in each interface language, by index: 0
 * English, 1 Spanish, 2 Asturian, going by the row names. It covers driver status words, the
 * one-line details summary, and the log note written when machine details could not be read or
 * saved. For status, an unknown word or language index returns the word unchanged.
 */
#include "CurrentMameTexts.h"

#include <QtTest>

class tst_currentmametexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The driver's status in each language; what MAME may add later, and a
    // language the program does not speak, keep MAME's own word.
    void status_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("en good") << 0 << "good" << "good";
        QTest::newRow("es imperfect") << 1 << "imperfect" << "imperfecto";
        QTest::newRow("ast good") << 2 << "good" << "bonu";
        QTest::newRow("ast preliminary") << 2 << "preliminary" << "preliminar";
        QTest::newRow("unknown word") << 1 << "protection" << "protection";
        QTest::newRow("unknown language") << 5 << "good" << "good";
    }
    void status()
    {
        QFETCH(int, idioma);
        QFETCH(QString, word);
        QFETCH(QString, text);
        QCOMPARE(CurrentMameTexts::status(idioma, word), text);
    }

    void detailsLine()
    {
        // Fields are joined with " · ", and an empty one is dropped together with its separator,
        // so a missing maker gives "1980 · bueno". The status word is translated, and an
        // all-default details value yields an empty string.
        QCOMPARE(CurrentMameTexts::details(0, {"1981", "Namco", "imperfect", 0}),
                 QString::fromUtf8("1981 · Namco · imperfect"));
        QCOMPARE(CurrentMameTexts::details(1, {"1980", "", "good", 0}), QString::fromUtf8("1980 · bueno"));
        QCOMPARE(CurrentMameTexts::details(0, {}), QString());
    }

    // The log speaks English and Spanish (Asturian reads the Spanish one).
    void logNote()
    {
        using CurrentMameTexts::Failure;
        QCOMPARE(CurrentMameTexts::logNote(0, Failure::ExitCode, "3"),
                 QStringLiteral("Machine details were not read (the emulator ended with exit code 3): "
                                "devices and BIOS sets stay among the games."));
        // Language 2 gets the Spanish note because only English and Spanish logs exist. Language 3
        // gets an empty string rather than a fallback, as does Failure::None.
        QCOMPARE(CurrentMameTexts::logNote(2, Failure::NoEmulator, QString()),
                 QString::fromUtf8("No se han leído los detalles de las máquinas (no se ha indicado el "
                                   "ejecutable del emulador): los dispositivos y las BIOS siguen entre los juegos."));
        // The reason passed in appears in parentheses right after the file name.
        QVERIFY(CurrentMameTexts::logNote(0, Failure::NotSaved, "Disk full").startsWith(
            "Machine details could not be saved to 'listinfo.txt' (Disk full)"));
        QCOMPARE(CurrentMameTexts::logNote(0, Failure::None, QString()), QString());
        QCOMPARE(CurrentMameTexts::logNote(3, Failure::ExitCode, "3"), QString());
    }
};

QTEST_GUILESS_MAIN(tst_currentmametexts)
#include "tst_currentmametexts.moc"
