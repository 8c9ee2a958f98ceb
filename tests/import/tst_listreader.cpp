#include "ListReader.h"
#include "TestSupport.h"
#include "TextFiles.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

// The list reader decodes lines in place; read to the end, it gives the
// lines of the whole file decoded at once.
class tst_listreader : public QObject
{
    Q_OBJECT

private:
    // The whole file decoded: UTF-16 after its mark, else UTF-8 when all of
    // it is UTF-8 (a leading mark dropped), else Windows-1252; cut at LF,
    // one CR before it dropped.
    static QStringList everything(const QByteArray &b)
    {
        if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF"))
            return TextFiles::splitLines(
                QStringDecoder(b.startsWith("\xFF") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE)(b));
        return TextFiles::splitLines(TextFiles::decode(b));
    }

private Q_SLOTS:
    void readsAsDecodedWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray longOnes; // lines across the reader's 64 KiB blocks
        for (int i = 0; longOnes.size() < 200000; ++i)
            longOnes += "g" + QByteArray::number(i) + "     \"Caf\xc3\xa9 " + QByteArray::number(i) + "\"\r\n";
        QByteArray endless(70000, 'x'); // a block with no line end
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("CR LF, LF, no end") << QByteArray("a\r\nb\n\r\nc\rd\r\r\nlast");
        QTest::newRow("UTF-8 mark, and one further on") << QByteArray("\xEF\xBB\xBFone\r\n\xEF\xBB\xBFtwo\r\n");
        QTest::newRow("UTF-8 over blocks") << longOnes;
        QTest::newRow("not UTF-8 in the last block") << longOnes + "last \"Espa\xf1" "a\"\r\n";
        QTest::newRow("not UTF-8 in the first line") << "\xf1" + longOnes;
        QTest::newRow("a line longer than a block") << "first\r\n" + endless + "\xc3\xa9\r\nend\r\n";
        QTest::newRow("a Windows-1252 mark") << QByteArray("\xEF\xBB\xBF" "one\r\n\xff\r\n");
        QTest::newRow("NUL") << QByteArray("a\0b\r\nc\r\n", 8);
        QStringEncoder le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QStringEncoder be(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        const QString text = QStringLiteral("Name: x\r\npac \"Espa\u00f1a\"\r\nlast");
        QTest::newRow("UTF-16 LE") << QByteArray(le(text));
        QTest::newRow("UTF-16 BE") << QByteArray(be(text));
    }
    void readsAsDecodedWhole()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("l.txt"), bytes);
        ListReader r;
        QVERIFY(r.open(dir.filePath("l.txt")));
        QStringList lines, kept;
        std::vector<ListReader::Piece> pieces;
        do {
            lines.clear();
            pieces.clear();
            QStringView l;
            while (r.next(l)) {
                lines << l.toString();
                pieces.push_back(r.keep(l)); // kept pieces outlive the line buffer
            }
        } while (r.restart());
        for (const ListReader::Piece &p : pieces) {
            kept << r.text(p);
            QVERIFY(r.equals(p, kept.last()));
        }
        QCOMPARE(lines, everything(bytes));
        QCOMPARE(kept, lines);
        QCOMPARE(r.hasNul(), everything(bytes).join(QLatin1Char('\n')).contains(QChar(0)));
    }
};

QTEST_GUILESS_MAIN(tst_listreader)
#include "tst_listreader.moc"
