/*
 * Checks MessageTexts::text and textOrEnglish over every id below Id::kHowMany: each has non-empty
 * text in languages 0 to 2 and empty text outside that range, and an unknown language falls back
 * to language 0.
 */
#include "MessageTexts.h"

#include <QtTest>

class tst_messagetexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every message has its three languages; others get none, or English.
    void everyMessageInThreeLanguages()
    {
        using MessageTexts::Id;
        for (int k = 0; k < int(Id::kHowMany); ++k) {
            const Id id = Id(k);
            for (int lang = 0; lang <= 2; ++lang)
                QVERIFY2(!MessageTexts::text(id, lang).isEmpty(), qPrintable(QString::number(k)));
            QVERIFY(MessageTexts::text(id, 3).isEmpty());
            QVERIFY(MessageTexts::text(id, -1).isEmpty());
            // Language 7 lies outside 0..2, so textOrEnglish must give exactly what language 0
            // gives.
            QCOMPARE(MessageTexts::textOrEnglish(id, 7), MessageTexts::text(id, 0));
        }
        QCOMPARE(MessageTexts::text(Id::Loading, 2), QStringLiteral("Iguando ROMS..."));
    }
};

QTEST_MAIN(tst_messagetexts)
#include "tst_messagetexts.moc"
