/*
 * Checks the dialog texts per language. The keys help lines keep their descriptions in one column,
 * and languages 0 to 2 each have their own texts. Indexes outside that range give null pointers or
 * an empty list, except directoryTitle, which falls back to the Spanish title.
 */
#include "DialogTexts.h"

#include <QtTest>

class tst_dialogtexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysColumn_data();
    void keysColumn();
    void languages();
};

void tst_dialogtexts::keysColumn_data()
{
    QTest::addColumn<int>("lang");
    QTest::newRow("en") << 0;
    QTest::newRow("es") << 1;
    QTest::newRow("ast") << 2;
}

void tst_dialogtexts::keysColumn()
{
    QFETCH(int, lang);
    const QStringList l = DialogTexts::helpLines(lang);
    // Each language gives exactly 21 help lines; the numbers below count lines from 1, so i - 1 is
    // the list index, and the failing line is printed to find a misaligned translation.
    QCOMPARE(l.size(), 21);
    // Descriptions start in column 10 after the key and its blanks.
    for (int i : {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 21}) {
        const QString line = l.at(i - 1);
        QVERIFY2(line.at(8) == QLatin1Char(' ') && line.at(9) != QLatin1Char(' '), qPrintable(line));
    }
    // The tenth line continues the line before it: nine blanks, then text in the description
    // column.
    QVERIFY(l.at(9).startsWith(QString(9, QLatin1Char(' '))) && l.at(9).at(9) != QLatin1Char(' '));
    // The fifteenth line's key is the single character U+00BA followed by seven blanks, so its
    // description starts at index 8 rather than 9.
    QVERIFY(l.at(14).startsWith(QStringLiteral("\u00BA       ")) && l.at(14).at(8) != QLatin1Char(' '));
    // The key "numpad +/-" is ten characters, too long for the column, so three blanks place the
    // description at index 13; the next line uses the same key.
    QVERIFY(l.at(18).startsWith(QStringLiteral("numpad +/-   ")) && l.at(18).at(13) != QLatin1Char(' '));
    QVERIFY(l.at(19).startsWith(QStringLiteral("numpad +/-   ")));
    // The second line is a rule of 16 dashes under the title.
    QCOMPARE(l.at(1), QStringLiteral("----------------"));
}

void tst_dialogtexts::languages()
{
    QVERIFY(DialogTexts::helpLines(2) != DialogTexts::helpLines(1));
    QVERIFY(DialogTexts::helpLines(3).isEmpty());
    QCOMPARE(DialogTexts::helpLines(0).first(),
             QStringLiteral("The last refresh ROMS log is in _RomSearchLog.txt"));
    QCOMPARE(QString::fromUtf16(DialogTexts::keysText(2)), QStringLiteral("Tecles"));
    QVERIFY(!DialogTexts::keysText(-1) && !DialogTexts::manage(3) && !DialogTexts::info(3));
    QCOMPARE(QString::fromUtf16(DialogTexts::info(2)->st_freeware), QStringLiteral("Esti programa ye freeware"));
    QCOMPARE(QString::fromUtf16(DialogTexts::info(0)->st_fechas), QStringLiteral("Dec, 1997 - Oct, 1999"));
    QCOMPARE(QString::fromUtf16(DialogTexts::info(2)->st_fechas), QStringLiteral("Dic, 1997 - Oct, 1999"));
    QCOMPARE(QString::fromUtf16(DialogTexts::manage(1)->sMensajeGrupo0),
             QStringLiteral("El grupo 0 no se puede borrar"));
    QCOMPARE(DialogTexts::directoryTitle(0), QStringLiteral("Directory selection"));
    QCOMPARE(DialogTexts::directoryTitle(1), QStringLiteral("Selección de directorio"));
    QCOMPARE(DialogTexts::directoryTitle(2), QStringLiteral("Esbilla de direutoriu"));
    QCOMPARE(DialogTexts::directoryTitle(7), QStringLiteral("Selección de directorio"));
}

QTEST_GUILESS_MAIN(tst_dialogtexts)
#include "tst_dialogtexts.moc"
