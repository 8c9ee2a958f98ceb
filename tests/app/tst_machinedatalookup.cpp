// The user's own folders of the machines' texts and pictures: searched
// before MAME's, what the properties dialog says was found, and the keys
// they are kept under in the settings.
#include "AppState.h"
#include "ArtworkFiles.h"
#include "MachineDataLookup.h"
#include "MachineTexts.h"
#include "SettingsStore.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ZipMaker.h"

// Each test runs on the temporary directory and state that init makes anew, so files written by
// one test never reach another.
class tst_MachineDataLookup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void userFolderSearchedFirst();
    void foundOfEachKind_data();
    void foundOfEachKind();
    void settingsKeys();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_st;
};

// Runs before every test: a fresh temporary directory holds the start directory with empty history
// and flyers folders, an ini folder and the user's "mine" folder, and the catalogue holds puckman
// at index 1.
void tst_MachineDataLookup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_st = std::make_unique<AppState>();
    m_st->setDefaults();
    m_st->sRutaInicial = m_dir->filePath("start");
    // With this false no text files are used at all (see classicListsShowNothing), so every lookup
    // here needs it true.
    m_st->mameIsCurrent = true;
    m_st->mameIniPath = {m_dir->filePath("ini")};
    QDir().mkpath(m_dir->filePath("ini"));
    QDir().mkpath(m_st->sRutaInicial + "/history");
    QDir().mkpath(m_st->sRutaInicial + "/flyers");
    QDir().mkpath(m_dir->filePath("mine"));
    TestSupport::putGame(*m_st, 1, "puckman", "PuckMan", 1);
    m_st->emu().lCantidad = 1;
}

void tst_MachineDataLookup::userFolderSearchedFirst()
{
    // MAME's own default folders hold a history.xml and a flyer; the user's
    // folder holds others, which win.
    const QString start = m_st->sRutaInicial;
    const QString mine = m_dir->filePath("mine");
    TestSupport::writeFile(start + "/history/history.xml", "<history/>");
    TestSupport::writeFile(mine + "/history.xml", "<history/>");
    TestSupport::writeFile(start + "/flyers/puckman.png", "MAME's");
    TestSupport::writeFile(mine + "/puckman.png", "mine");
    // Entry 0 is the history file; settingsKeys shows it is stored under the key "history".
    const int history = 0;
    const int flyers = MachineDataFolders::entry(ArtworkKind::Flyer);

    // refresh may build the text index in the background; wait blocks until that is done, so
    // file() below reports the settled result.
    MachineTexts texts(*m_st, m_dir->filePath("cache.sqlite"));
    texts.refresh();
    texts.wait();
    // With no user folder set yet, the history file is the one in the start directory's history
    // folder.
    QCOMPARE(texts.file(MachineTextIndex::Source::History), start + "/history/history.xml");
    ArtworkFiles art(*m_st);
    art.reload();
    QCOMPARE(art.find(ArtworkKind::Flyer, 1).pictures.first().file, start + "/flyers/puckman.png");

    m_st->dataFolders.setFolder(history, mine);
    // With start at <d>/start, "../mine" resolves to <d>/mine, the same folder given as an
    // absolute path for history.
    m_st->dataFolders.setFolder(flyers, "../mine"); // from the start directory
    texts.refresh();
    texts.wait();
    // For texts the user's file takes the place of the default one, while for pictures both are
    // found, the user's first.
    QCOMPARE(texts.file(MachineTextIndex::Source::History), mine + "/history.xml");
    art.reload();
    const ArtworkFiles::Found f = art.find(ArtworkKind::Flyer, 1);
    QCOMPARE(f.pictures.size(), 2);
    QCOMPARE(f.pictures[0].file, mine + "/puckman.png");
    QCOMPARE(f.pictures[1].file, start + "/flyers/puckman.png");
    // The user's folder, resolved to its absolute form, is listed exactly once among the flyer
    // folders.
    QCOMPARE(art.folders(ArtworkKind::Flyer).count(mine), 1);
}

void tst_MachineDataLookup::foundOfEachKind_data()
{
    // A {d} in a row is replaced by the temporary directory's path when the test runs, since that
    // path is known only then.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("userFolder");
    QTest::addColumn<QString>("made"); // a file made, from the test's directory
    QTest::addColumn<QString>("found");
    const int covers = MachineDataFolders::entry(ArtworkKind::Cover);
    const int marquees = MachineDataFolders::entry(ArtworkKind::Marquee);
    // Entries 0, 1 and 2 are the history, mameinfo and command files; a text entry counts as found
    // only when the file itself exists, as the "no text file" row shows.
    QTest::newRow("command.dat in the user's folder") << 2 << "{d}/mine" << "mine/command.dat" << "{d}/mine/command.dat";
    // An empty user folder falls back to the file in the start directory.
    QTest::newRow("mameinfo.dat in the start directory") << 1 << "" << "start/mameinfo.dat" << "{d}/start/mameinfo.dat";
    QTest::newRow("no text file") << 0 << "{d}/mine" << "" << "";
    // For a picture entry an existing folder is enough, even an empty one.
    QTest::newRow("a folder that exists") << marquees << "{d}/mine" << "" << "{d}/mine";
    // A user folder that does not exist gives the default flyers folder that init created.
    QTest::newRow("MAME's default folder") << MachineDataFolders::entry(ArtworkKind::Flyer) << "{d}/none" << ""
                                           << "{d}/start/flyers";
    // The covers folder itself is missing, but a zip of the same name beside it counts as found.
    QTest::newRow("only the zip beside the folder") << covers << "{d}/art/covers" << "art/covers.zip"
                                                    << "{d}/art/covers.zip";
    // init makes no covers folder, so with no user folder there is nothing to report.
    QTest::newRow("nothing") << covers << "" << "" << "";
}

void tst_MachineDataLookup::foundOfEachKind()
{
    QFETCH(int, entry);
    QFETCH(QString, userFolder);
    QFETCH(QString, made);
    QFETCH(QString, found);
    const QString d = m_dir->path();
    if (!made.isEmpty()) {
        // The file's parent folder is made first, e.g. <d>/art for art/covers.zip.
        QDir().mkpath(QFileInfo(m_dir->filePath(made)).absolutePath());
        if (made.endsWith(".zip"))
            QVERIFY(ZipMaker::make(m_dir->filePath(made), {{"x.png", "x"}}));
        else
            TestSupport::writeFile(m_dir->filePath(made), "$info=x\n$mame\nx\n$end\n");
    }
    MachineDataFolders user;
    // replace changes the fetched copy in place; an empty value stays empty, so no user folder is
    // set for that row.
    user.setFolder(entry, userFolder.replace("{d}", d));
    // found takes the defaults from the state but the user folders from this separate object, not
    // from the state's own dataFolders.
    QCOMPARE(MachineDataLookup::found(*m_st, user, entry), found.replace("{d}", d));
}

void tst_MachineDataLookup::settingsKeys()
{
    SettingsStore settings(m_dir->filePath("Tarvel.ini"));
    MachineDataFolders f;
    // Nothing set: nothing written.
    f.write(settings);
    // With every folder unset, no MachineData section or key is written at all.
    QVERIFY(!settings.text().contains("MachineData"));
    // The blanks around the path are dropped on writing: the key reads back as "/data/dats".
    f.setFolder(0, " /data/dats ");
    f.setFolder(MachineDataFolders::entry(ArtworkKind::ControlPanel), "cp");
    f.write(settings);
    QString v;
    // LeeDato returns 1 for a key that is present, even when empty, and -1 for one that is absent.
    QCOMPARE(settings.LeeDato("MachineData", "history", v), 1);
    QCOMPARE(v, QStringLiteral("/data/dats"));
    QCOMPARE(settings.LeeDato("MachineData", "cpanels", v), 1);
    QCOMPARE(v, QStringLiteral("cp"));
    QCOMPARE(settings.LeeDato("MachineData", "covers", v), -1);
    // A folder cleared empties its key; the others stay unwritten.
    f.setFolder(0, QString());
    f.write(settings);
    QCOMPARE(settings.LeeDato("MachineData", "history", v), 1);
    QVERIFY(v.isEmpty());
    QCOMPARE(settings.LeeDato("MachineData", "mameinfo", v), -1);
    MachineDataFolders back;
    back.read(settings);
    // Reading back what was written gives the cleared history and "cp" exactly as f holds them.
    QCOMPARE(back, f);
    QStringList keys;
    for (int e = 0; e < MachineDataFolders::kEntries; ++e)
        keys << MachineDataFolders::settingsKey(e);
    // removeDuplicates returns how many it dropped, so 0 proves that each entry has its own key.
    QCOMPARE(keys.removeDuplicates(), 0);
    // Keys are plural folder-style names: Title maps to "titles", as ControlPanel maps to
    // "cpanels" above.
    QCOMPARE(MachineDataFolders::settingsKey(MachineDataFolders::entry(ArtworkKind::Title)), QStringLiteral("titles"));
}

QTEST_MAIN(tst_MachineDataLookup)
#include "tst_machinedatalookup.moc"
