/*
 * Checks StartupCheck::CompruebaArchivos, which counts the required files missing from
 * st.sRutaInicial and calls generateList when the two list files are missing. The generateList
 * hook is replaced by lambdas that record the call or create the lists. The count is taken after
 * generation, so lists made by the hook count as present. The games data file is looked for under
 * the name and directory in st.sArchivoDataJuegos.
 */
#include "AppState.h"
#include "StartupCheck.h"
#include "TestSupport.h"

#include <QtTest>

class tst_startup_check : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void counts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("gamesData");
        QTest::addColumn<int>("missingCount");
        QTest::addColumn<bool>("genera");
        // The four required files: tarvelg.dat, tarvelp.dat, listfull.txt and listclones.txt.
        QTest::newRow("all there") << QStringList{"tarvelg.dat", "tarvelp.dat", "listfull.txt", "listclones.txt"}
                                   << "tarvelg.dat" << 0 << false;
        QTest::newRow("only the lists") << QStringList{"listfull.txt", "listclones.txt"} << "tarvelg.dat" << 2
                                        << false;
        QTest::newRow("lists in capitals") << QStringList{"tarvelg.dat", "tarvelp.dat", "LISTFULL.TXT", "listclones.txt"}
                                           << "tarvelg.dat" << 0 << false;
        // An empty directory misses all four files, and it is the only row whose missing lists
        // trigger generation.
        QTest::newRow("empty directory") << QStringList{} << "tarvelg.dat" << 4 << true;
        // The catalogue kept elsewhere is found where the settings put it.
        QTest::newRow("catalogue elsewhere") << QStringList{"tarvelp.dat", "listfull.txt", "listclones.txt", "sub/g.dat"}
                                             << "sub/g.dat" << 0 << false;
        // Once the settings point the catalogue to sub/g.dat, a tarvelg.dat at the top no longer
        // counts, so one file is missing.
        QTest::newRow("fixed name no longer enough") << QStringList{"tarvelg.dat", "tarvelp.dat", "listfull.txt",
                                                                    "listclones.txt"}
                                                     << "sub/g.dat" << 1 << false;
    }
    void counts()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, gamesData);
        QFETCH(int, missingCount);
        QFETCH(bool, genera);
        QTemporaryDir dir;
        for (const QString &a : files)
            TestSupport::writeFile(dir.filePath(a), "x");
        AppState st;
        st.sRutaInicial = dir.path();
        st.sArchivoDataJuegos = gamesData;
        StartupCheck c(st);
        bool generated = false;
        // The hook only records that it was called, so no list is really created.
        c.generateList = [&] { generated = true; };
        QCOMPARE(int(c.CompruebaArchivos()), missingCount);
        QCOMPARE(generated, genera);
    }

    void generatedListsAreSeen()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        StartupCheck c(st);
        c.generateList = [&] {
            TestSupport::writeFile(dir.filePath("listfull.txt"), "x");
            TestSupport::writeFile(dir.filePath("listclones.txt"), "x");
        };
        // The hook creates both lists before the count, so only the two .dat files are missing.
        QCOMPARE(int(c.CompruebaArchivos()), 2);
        QVERIFY(c.listsPresent());
        // The missing names are joined by " ; ", which also precedes the first name.
        QCOMPARE(c.missing(), QStringLiteral(" ; tarvelg.dat ; tarvelp.dat"));
    }

    void listWithDirectoryPartGeneratesEveryTime()
    {
        QTemporaryDir dir;
        TestSupport::writeFile(dir.filePath("listfull.txt"), "x");
        TestSupport::writeFile(dir.filePath("listclones.txt"), "x");
        AppState st;
        st.sRutaInicial = dir.path();
        // A list name with a directory part calls the hook even though listfull.txt and
        // listclones.txt are at the top.
        st.emu().sArchivoConROMS = "lists/listfull.txt";
        StartupCheck c(st);
        int times = 0;
        c.generateList = [&] { ++times; };
        c.CompruebaArchivos();
        // One call to CompruebaArchivos calls the hook exactly once.
        QCOMPARE(times, 1);
    }
};

QTEST_MAIN(tst_startup_check)
#include "tst_startup_check.moc"
