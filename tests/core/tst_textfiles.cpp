#include "FileLines.h"
#include "TestSupport.h"
#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

// Whole-file writes that fail on the way: the old file stays whole and the
// caller learns the system's reason. Files read in place read as whole files.
class tst_textfiles : public QObject
{
    Q_OBJECT

    static QString razon(int e) { return QString::fromLocal8Bit(std::strerror(e)); }
    static QByteArray datos(int n)
    {
        QByteArray b;
        b.reserve(n);
        for (int i = 0; b.size() < n; ++i)
            b += "line " + QByteArray::number(i) + "~x~\r\n";
        b.truncate(n);
        return b;
    }
    // The file holds its old bytes and nothing else was left beside it.
    static void soloElViejo(const QString &dir, const QByteArray &viejo)
    {
        QCOMPARE(TestSupport::leeArchivo(dir + "/tarvelg.dat"), viejo);
        QStringList otros = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        otros.removeAll(QStringLiteral("tarvelg.dat"));
        otros.removeAll(QStringLiteral("filler"));
        QCOMPARE(otros, QStringList());
    }

private Q_SLOTS:
    void tamanos_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::newRow("small, held in the buffer until the flush") << 3000;
        QTest::newRow("large, written at once") << 1000000;
    }

    // A device that is always full: the seam that every save goes through.
    void vuelcaDaLaRazon_data() { tamanos_data(); }
    void vuelcaDaLaRazon()
    {
        QFETCH(int, bytes);
        QFile lleno(QStringLiteral("/dev/full"));
        if (!lleno.open(QIODevice::WriteOnly))
            QSKIP("no /dev/full here");
        QString error;
        QVERIFY(!TextFiles::vuelca(lleno, datos(bytes), &error));
        QCOMPARE(error, razon(ENOSPC));
    }

    void limiteDeTamano_data() { tamanos_data(); }
    void limiteDeTamano()
    {
        QFETCH(int, bytes);
        QTemporaryDir dir;
        const QByteArray viejo = "old~\r\n";
        TestSupport::escribeArchivo(dir.filePath("tarvelg.dat"), viejo);
        QString error;
        {
            TestSupport::LimiteDeArchivo limite(1024);
            QVERIFY(!TextFiles::escribeBytes(dir.filePath("tarvelg.dat"), datos(bytes), &error));
        }
        QCOMPARE(error, razon(EFBIG));
        soloElViejo(dir.path(), viejo);
        QVERIFY(TextFiles::escribeBytes(dir.filePath("tarvelg.dat"), datos(bytes), &error));
        QCOMPARE(TestSupport::leeArchivo(dir.filePath("tarvelg.dat")), datos(bytes));
    }

    // A real file system that fills up: full before the save, and nearly full
    // so that the save fails halfway.
    void discoLleno_data()
    {
        QTest::addColumn<qint64>("libres");
        QTest::addColumn<int>("bytes");
        QTest::newRow("full, small file") << qint64(0) << 3000;
        QTest::newRow("full, large file") << qint64(0) << 200000;
        QTest::newRow("nearly full") << qint64(16384) << 200000;
    }
    void discoLleno()
    {
        QFETCH(qint64, libres);
        QFETCH(int, bytes);
        QTemporaryDir base;
        const QString dir = base.filePath("disk");
        QDir().mkpath(dir);
        const QString motivo = TestSupport::montaDisco(dir, 512);
        if (!motivo.isEmpty())
            QSKIP(qPrintable(motivo));
        const QByteArray viejo = datos(20000);
        TestSupport::escribeArchivo(dir + "/tarvelg.dat", viejo);
        TestSupport::llenaDisco(dir, libres);
        QString error;
        const bool ok = TextFiles::escribeBytes(dir + "/tarvelg.dat", datos(bytes), &error);
        const QStringList quedan = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        const QByteArray ahora = TestSupport::leeArchivo(dir + "/tarvelg.dat");
        TestSupport::desmontaDisco(dir);
        QVERIFY(!ok);
        QCOMPARE(error, razon(ENOSPC));
        QCOMPARE(ahora, viejo);
        QCOMPARE(quedan, (QStringList{"filler", "tarvelg.dat"}));
    }

    // A file read in place gives the lines, and the texts, that the whole file
    // decoded gives: one encoding for the whole file, the same line ends, a
    // byte-order mark dropped at the start only.
    void lineasComoElTextoEntero_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("LF, CR LF, blank, last line without end") << QByteArray("a~b~\nc~\r\n\r\nd");
        QTest::newRow("CR at the very end") << QByteArray("a\r\nb\r");
        QTest::newRow("lone CR") << QByteArray("a\rb\r\n");
        QTest::newRow("UTF-8") << QByteArray("Espa\xc3\xb1" "a~\r\n\xe2\x82\xac\r\n");
        QTest::newRow("mark at the start and inside") << QByteArray("\xef\xbb\xbf" "a\r\n\xef\xbb\xbf" "b\r\n");
        QTest::newRow("mark alone") << QByteArray("\xef\xbb\xbf");
        QTest::newRow("Windows-1252") << QByteArray("Espa\xf1" "a~\x80\r\nok\r\n");
        QTest::newRow("UTF-8 up to a late byte") << (QByteArray("\xc3\xb1\r\n").repeated(1000) + "\xff\r\n");
        QTest::newRow("mark, then no UTF-8") << QByteArray("\xef\xbb\xbf" "a\xe9\r\n");
        QTest::newRow("sequence cut at the end") << QByteArray("a\r\n\xc3");
        QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5);
    }
    void lineasComoElTextoEntero()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("tarvelg.dat");
        TestSupport::escribeArchivo(ruta, bytes);
        QString entero;
        QVERIFY(TextFiles::leeTexto(ruta, entero));
        QStringList esperadas;
        QStringView l;
        for (qsizetype pos = 0; TextFiles::siguienteLinea(entero, pos, l);)
            esperadas << l.toString();
        FileLines f;
        QVERIFY(f.abre(ruta));
        QStringList leidas;
        QByteArrayView b;
        while (f.siguiente(b))
            leidas << f.texto(b).toString();
        QCOMPARE(leidas, esperadas);
    }

    void lineasDeArchivoQueFalta()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("missing.dat");
        QString texto, error, errorEntero;
        QVERIFY(!TextFiles::leeTexto(ruta, texto, &errorEntero));
        FileLines f;
        TestSupport::escribeArchivo(dir.filePath("other.dat"), "x\r\n");
        QVERIFY(f.abre(dir.filePath("other.dat")));
        QVERIFY(!f.abre(ruta, &error));
        QCOMPARE(error, errorEntero);
        QByteArrayView b;
        QVERIFY(!f.siguiente(b)); // nothing left of the file opened before
    }
};

QTEST_GUILESS_MAIN(tst_textfiles)
#include "tst_textfiles.moc"
