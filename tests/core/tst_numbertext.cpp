#include "NumberText.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

class tst_numbertext : public QObject
{
    Q_OBJECT

    template <typename T>
    static T porDecimal(QStringView t)
    {
        const double v = std::nearbyint(NumberText::decimal(t));
        if (std::isnan(v))
            return 0;
        return T(qBound(double(std::numeric_limits<T>::min()), v, double(std::numeric_limits<T>::max())));
    }

private Q_SLOTS:
    // The catalogue files' numbers: what each edge reads as in a 16-bit and a 32-bit field.
    void catalogueNumbers_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("n16");
        QTest::addColumn<int>("n32");
        const auto fila = [](const char *texto, int n16, int n32) {
            QTest::newRow(texto) << QString::fromUtf8(texto) << n16 << n32;
        };
        fila("", 0, 0);
        fila(" ", 0, 0);
        fila("-0", 0, 0);
        fila("+5", 5, 5);
        fila("+", 0, 0);
        fila("-", 0, 0);
        fila("  -12  ", -12, -12);
        fila("12x", 12, 12);
        fila("x12", 0, 0);
        fila("\t5", 0, 0);
        fila("1 2", 1, 1);
        fila("- 5", 0, 0);
        fila("+-5", 0, 0);
        fila("1e5", 1, 1);
        fila("0x10", 0, 0);
        fila("\u0661\u0662", 0, 0);  // digits of another script
        fila("\uff11\uff12", 0, 0);  // full-width digits
        fila("2.5", 2, 2);
        fila("3.5", 4, 4);
        fila("-2.5", -2, -2);
        fila("+3.5", 4, 4);
        fila("0.5", 0, 0);
        fila(".6", 1, 1);
        fila("-.6", -1, -1);
        fila(".", 0, 0);
        fila("12.", 12, 12);
        fila("-7.", -7, -7);
        fila("12.7x", 13, 13);
        fila("1.4999999999", 1, 1);
        fila("32767", 32767, 32767);
        fila("32768", 32767, 32768);
        fila("-32769", -32768, -32769);
        fila("32767.5", 32767, 32768);
        fila("32766.5", 32766, 32766);
        fila("2147483648", 32767, 2147483647);
        fila("-2147483649", -32768, int(-2147483648LL));
        fila("2147483646.5", 32767, 2147483646);
        fila("999999999999999999", 32767, 2147483647);      // 18 digits
        fila("9999999999999999999", 32767, 2147483647);     // 19
        fila("-9999999999999999999", -32768, int(-2147483648LL));
        fila("0000000000000000009", 9, 9);
        fila("000000000000000000000000012", 12, 12);
        fila("00000000000000000000000001.5", 2, 2);
        fila("99999999999999999999999999999999999999999999999999.5", 32767, 2147483647);
    }
    void catalogueNumbers()
    {
        QFETCH(QString, texto);
        QFETCH(int, n16);
        QFETCH(int, n32);
        QCOMPARE(int(NumberText::lee16(texto)), n16);
        QCOMPARE(int(NumberText::lee32(texto)), n32);
    }

    // The integer reading agrees with the general decimal reader on any text.
    void integerPathAgreesWithDecimal()
    {
        QRandomGenerator r(2024);
        // Mixed texts, and long runs of digits around the integer's 18-digit limit.
        const QString mezcla = QStringLiteral("  -+.0123456789x");
        const QString cifras = QStringLiteral("01234567899999.");
        for (int k = 0; k < 20000; ++k) {
            const QString &letras = k % 2 ? cifras : mezcla;
            QString t = k % 3 ? QString() : QStringLiteral("-");
            const int largo = int(r.bounded(k % 2 ? 26 : 12));
            for (int c = 0; c < largo; ++c)
                t += letras.at(r.bounded(int(letras.size())));
            QCOMPARE(NumberText::lee16(t), porDecimal<qint16>(t));
            QCOMPARE(NumberText::lee32(t), porDecimal<qint32>(t));
        }
    }

    void plainNumbersAppended_data()
    {
        QTest::addColumn<qint64>("n");
        for (qint64 n : {qint64(0), qint64(7), qint64(-12), qint64(32767), qint64(-32768),
                         qint64(2147483647), qint64(-2147483648LL), std::numeric_limits<qint64>::min()})
            QTest::newRow(QByteArray::number(n).constData()) << n;
    }
    void plainNumbersAppended()
    {
        QFETCH(qint64, n);
        QByteArray b("~");
        NumberText::agregaPlano(b, n);
        QCOMPARE(b, "~" + NumberText::plano(n).toLatin1());
    }
};

QTEST_MAIN(tst_numbertext)
#include "tst_numbertext.moc"
