/*
 * Checks NumberText's readers of catalogue numbers against a table of edge cases and against a
 * reference model, and checks appendPlain against plain. The reference model, viaDecimal, takes
 * the general decimal reading, rounds it and clamps it to the target type. read16 and read32 must
 * match both the table and the model on thousands of random texts. The expected values encode the
 * rules: leading blanks are skipped, reading stops at the first character that cannot continue the
 * number, ties round to even, and results saturate instead of wrapping.
 */
#include "NumberText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

class tst_numbertext : public QObject
{
    Q_OBJECT

    template <typename T>
    static T viaDecimal(QStringView t)
    {
        // nearbyint uses the current rounding mode, by default nearest with ties to even, so 2.5
        // gives 2 and 3.5 gives 4, as the table expects.
        const double v = std::nearbyint(NumberText::decimal(t));
        // A NaN reading counts as 0, the same result the table gives for texts with no number.
        if (std::isnan(v))
            return 0;
        // Clamping is done in double before the conversion, so an out-of-range value never
        // overflows T: 40000 read as qint16 becomes 32767.
        return T(qBound(double(std::numeric_limits<T>::min()), v, double(std::numeric_limits<T>::max())));
    }

private Q_SLOTS:
    // The catalogue files' numbers: what each edge reads as in a 16-bit and a 32-bit field.
    void catalogueNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n16");
        QTest::addColumn<int>("n32");
        // Each row is named by its own text, so a failure reports the input that caused it.
        const auto row = [](const char *text, int n16, int n32) {
            QTest::newRow(text) << QString::fromUtf8(text) << n16 << n32;
        };
        row("", 0, 0);
        row(" ", 0, 0);
        row("-0", 0, 0);
        row("+5", 5, 5);
        row("+", 0, 0);
        row("-", 0, 0);
        row("  -12  ", -12, -12);
        row("12x", 12, 12);
        row("x12", 0, 0);
        // Only spaces are skipped before the number; a leading tab ends the reading at once,
        // giving 0.
        row("\t5", 0, 0);
        row("1 2", 1, 1);
        row("- 5", 0, 0);
        row("+-5", 0, 0);
        // No exponent or hex prefix is understood: "1e5" stops after the 1, and "0x10" stops after
        // the 0.
        row("1e5", 1, 1);
        row("0x10", 0, 0);
        row("\u0661\u0662", 0, 0);  // digits of another script
        row("\uff11\uff12", 0, 0);  // full-width digits
        row("2.5", 2, 2);
        // Ties round to even in both directions: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
        row("3.5", 4, 4);
        row("-2.5", -2, -2);
        row("+3.5", 4, 4);
        row("0.5", 0, 0);
        row(".6", 1, 1);
        row("-.6", -1, -1);
        row(".", 0, 0);
        row("12.", 12, 12);
        row("-7.", -7, -7);
        row("12.7x", 13, 13);
        row("1.4999999999", 1, 1);
        row("32767", 32767, 32767);
        row("32768", 32767, 32768);
        row("-32769", -32768, -32769);
        // Rounding comes before clamping: 32767.5 rounds to 32768, which the 16-bit field clamps
        // to 32767 while the 32-bit field keeps it.
        row("32767.5", 32767, 32768);
        row("32766.5", 32766, 32766);
        row("2147483648", 32767, 2147483647);
        row("-2147483649", -32768, int(-2147483648LL));
        row("2147483646.5", 32767, 2147483646);
        // Runs of nines past 18 digits still saturate at the field's limit instead of wrapping.
        row("999999999999999999", 32767, 2147483647);      // 18 digits
        row("9999999999999999999", 32767, 2147483647);     // 19
        row("-9999999999999999999", -32768, int(-2147483648LL));
        // Leading zeros make these texts longer than 18 digits, yet they read as the small values
        // after them.
        row("0000000000000000009", 9, 9);
        row("000000000000000000000000012", 12, 12);
        row("00000000000000000000000001.5", 2, 2);
        row("99999999999999999999999999999999999999999999999999.5", 32767, 2147483647);
    }
    void catalogueNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, n16);
        QFETCH(int, n32);
        QCOMPARE(int(NumberText::read16(text)), n16);
        QCOMPARE(int(NumberText::read32(text)), n32);
    }

    // The integer reading agrees with the general decimal reader on any text.
    void integerPathAgreesWithDecimal()
    {
        // A fixed seed makes any failing text come back on every run.
        QRandomGenerator r(2024);
        // Mixed texts, and long runs of digits around the integer's 18-digit limit.
        const QString mix = QStringLiteral("  -+.0123456789x");
        const QString figures = QStringLiteral("01234567899999.");
        for (int k = 0; k < 20000; ++k) {
            const QString &letters = k % 2 ? figures : mix;
            QString t = k % 3 ? QString() : QStringLiteral("-");
            // Odd k draws up to 25 characters from figures, to reach past the 18-digit limit; even
            // k draws up to 11 from mix; every third text starts with '-'.
            const int longName = int(r.bounded(k % 2 ? 26 : 12));
            for (int c = 0; c < longName; ++c)
                t += letters.at(r.bounded(int(letters.size())));
            QCOMPARE(NumberText::read16(t), viaDecimal<qint16>(t));
            QCOMPARE(NumberText::read32(t), viaDecimal<qint32>(t));
        }
    }

    void plainNumbersAppended_data()
    {
        QTest::addColumn<qint64>("n");
        for (qint64 n : {qint64(0), qint64(7), qint64(-12), qint64(32767), qint64(-32768),
                         qint64(2147483647), qint64(-2147483648LL), std::numeric_limits<qint64>::min()})
            QTest::newRow(QByteArray::number(n).constData()) << n;
    }
    // appendPlain must keep the bytes already in the array and append exactly plain(n), including
    // for the qint64 minimum, whose magnitude does not fit in qint64.
    void plainNumbersAppended()
    {
        QFETCH(qint64, n);
        QByteArray b("~");
        NumberText::appendPlain(b, n);
        QCOMPARE(b, "~" + NumberText::plain(n).toLatin1());
    }
};

QTEST_MAIN(tst_numbertext)
#include "tst_numbertext.moc"
