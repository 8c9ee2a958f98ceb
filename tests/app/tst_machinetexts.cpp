// The texts and pictures of the current game beside a current MAME: found
// where the user's MAME's ini says, the parent's when the game has none.
#include "AppState.h"
#include "ArtworkFiles.h"
#include "MachineTexts.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ZipMaker.h"

namespace {

void copyFixture(const char *name, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    QVERIFY(QFile::copy(QStringLiteral(TARVEL_TEST_DATA "/texts/") + QLatin1String(name), to));
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

class tst_MachineTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void artworkFromFoldersAndZips();
    void artworkZipThatIsNoZip();
    void textsWithParentFallback();
    void rebuiltOnlyOnChange();
    void classicListsShowNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_st;
};

void tst_MachineTexts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_st = std::make_unique<AppState>();
    m_st->setDefaults();
    m_st->sRutaInicial = m_dir->filePath("start");
    QDir().mkpath(m_st->sRutaInicial);
    m_st->mameIsCurrent = true;
    m_st->mameIniPath = {m_dir->filePath("ini")};
    QDir().mkpath(m_dir->filePath("ini"));
    TestSupport::putGame(*m_st, 1, "puckman", "PuckMan", 1);
    TestSupport::putGame(*m_st, 2, "pacman", "Pac-Man", 1, 1, "puckman");
    TestSupport::putGame(*m_st, 3, "galaga", "Galaga", 1);
    m_st->emu().lCantidad = 3;
}

void tst_MachineTexts::artworkFromFoldersAndZips()
{
    // ui.ini: flyers in two folders of the user's ($HOME and "~"), titles unset.
    const QString art = m_dir->filePath("art");
    TestSupport::writeFile(m_dir->filePath("ini/ui.ini"),
                           QStringLiteral("flyers_directory  %1/flyers;%1/none\n").arg(art).toUtf8());
    QDir().mkpath(art + "/flyers");
    TestSupport::writeFile(art + "/flyers/puckman.png", "parent's flyer");
    QVERIFY(ZipMaker::make(art + "/flyers.zip", {{"pacman.png", "clone's flyer"}}));
    // The start directory's own titles folder, as a zip inside it.
    QDir().mkpath(m_st->sRutaInicial + "/titles");
    QVERIFY(ZipMaker::make(m_st->sRutaInicial + "/titles/titles.zip", {{"titles/PuckMan.PNG", "title"}}));

    ArtworkFiles files(*m_st);
    files.reload();
    QCOMPARE(files.folders(ArtworkKind::Flyer).first(), art + "/flyers");

    // The clone: its own picture in the zip, then the parent's in the folder.
    ArtworkFiles::Found f = files.find(ArtworkKind::Flyer, 2);
    QCOMPARE(f.pictures.size(), 2);
    QCOMPARE(f.pictures[0].file, art + "/flyers.zip");
    QCOMPARE(f.pictures[0].entry, QStringLiteral("pacman.png"));
    QCOMPARE(f.pictures[1].file, art + "/flyers/puckman.png");
    QByteArray bytes;
    QVERIFY(files.read(f.pictures[0], bytes));
    QCOMPARE(bytes, QByteArray("clone's flyer"));

    // The clone has no title: the parent's, from the zip in the start directory's folder.
    f = files.find(ArtworkKind::Title, 2);
    QCOMPARE(f.pictures.size(), 1);
    QCOMPARE(f.pictures[0].file, m_st->sRutaInicial + "/titles/titles.zip");
    QVERIFY(files.read(f.pictures[0], bytes));
    QCOMPARE(bytes, QByteArray("title"));

    // A game without any: nothing, and no note.
    QVERIFY(files.find(ArtworkKind::Flyer, 3).isEmpty());
    QVERIFY(files.find(ArtworkKind::Cabinet, 1).isEmpty());

    // The zip changes on disk: its directory is read again.
    QVERIFY(ZipMaker::make(art + "/flyers.zip", {{"galaga.png", "galaga's"}}));
    QFile z(art + "/flyers.zip");
    QVERIFY(z.open(QIODevice::ReadWrite));
    QVERIFY(z.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    z.close();
    QCOMPARE(files.find(ArtworkKind::Flyer, 3).pictures.size(), 1);
}

void tst_MachineTexts::artworkZipThatIsNoZip()
{
    QDir().mkpath(m_st->sRutaInicial + "/cabinets");
    TestSupport::writeFile(m_st->sRutaInicial + "/cabinets.zip", "not a zip");
    TestSupport::writeFile(m_st->sRutaInicial + "/cabinets/galaga.png", "cabinet");
    ArtworkFiles files(*m_st);
    files.reload();
    const ArtworkFiles::Found f = files.find(ArtworkKind::Cabinet, 3);
    QCOMPARE(f.pictures.size(), 1); // the folder's picture still shows
    QCOMPARE(f.unreadable.size(), 1);
    QCOMPARE(f.unreadable[0].first, m_st->sRutaInicial + "/cabinets.zip");
    QVERIFY(!f.unreadable[0].second.isEmpty());
    // A game with nothing else: the note only.
    const ArtworkFiles::Found other = files.find(ArtworkKind::Cabinet, 1);
    QVERIFY(other.pictures.isEmpty());
    QCOMPARE(other.unreadable.size(), 1);
}

void tst_MachineTexts::textsWithParentFallback()
{
    TestSupport::writeFile(m_dir->filePath("ini/ui.ini"),
                           QStringLiteral("historypath  %1\n").arg(m_dir->filePath("dats")).toUtf8());
    copyFixture("history.xml", m_dir->filePath("dats/history.xml"));
    copyFixture("mameinfo.dat", m_dir->filePath("dats/mameinfo.dat"));
    copyFixture("command.dat", m_st->sRutaInicial + "/command.dat"); // the start directory's

    MachineTexts texts(*m_st, m_dir->filePath("cache/texts.sqlite"));
    QSignalSpy ready(&texts, &MachineTexts::ready);
    texts.refresh();
    QVERIFY(texts.building());
    QVERIFY(ready.wait(20000));
    QVERIFY(!texts.building());
    QCOMPARE(texts.failure(), QString());
    QCOMPARE(texts.file(MachineTextIndex::Source::Commands), m_st->sRutaInicial + "/command.dat");

    // puckman has its own; pacman (a clone) has its own history too.
    auto t = texts.forGame(1);
    QVERIFY(t[0].text.startsWith("- TECHNICAL -"));
    QCOMPARE(t[0].parent, QString());
    QVERIFY(t[1].text.startsWith("Pac-Man machine info."));
    QVERIFY(t[2].text.isEmpty());
    // A clone without a text of its own shows the parent's, and says so.
    t = texts.forName("pacmanf", "puckman");
    QVERIFY(t[0].text.startsWith("- TECHNICAL -"));
    QCOMPARE(t[0].parent, QStringLiteral("puckman"));
    t = texts.forName("sf2ua", "sf2");
    QVERIFY(t[2].text.contains("Hadouken"));
    QCOMPARE(t[2].parent, QStringLiteral("sf2"));
    QVERIFY(t[0].text.isEmpty());
    t = texts.forGame(3);
    QCOMPARE(t[1].text, QStringLiteral("Galaga info."));
}

void tst_MachineTexts::rebuiltOnlyOnChange()
{
    copyFixture("history.xml", m_st->sRutaInicial + "/history.xml");
    const QString db = m_dir->filePath("cache/texts.sqlite");
    {
        MachineTexts texts(*m_st, db);
        texts.refresh();
        QVERIFY(texts.building());
        texts.wait();
        QVERIFY(!texts.forGame(1)[0].text.isEmpty());
    }
    // The next run: nothing to build.
    MachineTexts texts(*m_st, db);
    QSignalSpy ready(&texts, &MachineTexts::ready);
    texts.refresh();
    QVERIFY(!texts.building());
    QVERIFY(!texts.forGame(1)[0].text.isEmpty());
    // The file changes: built again.
    copyFixture("history-damaged.xml", m_st->sRutaInicial + "/history.xml");
    texts.refresh();
    QVERIFY(texts.building());
    QVERIFY(ready.wait(20000));
    QVERIFY(texts.forGame(1)[0].text.isEmpty());
    QVERIFY(texts.outcome(MachineTextIndex::Source::History).damaged);
}

void tst_MachineTexts::classicListsShowNothing()
{
    copyFixture("history.xml", m_st->sRutaInicial + "/history.xml");
    m_st->mameIsCurrent = false;
    MachineTexts texts(*m_st, m_dir->filePath("cache/texts.sqlite"));
    texts.refresh();
    QVERIFY(!texts.anyFile());
    QVERIFY(!texts.building());
    QVERIFY(texts.forGame(1)[0].text.isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath("cache/texts.sqlite")));
}

QTEST_GUILESS_MAIN(tst_MachineTexts)
#include "tst_machinetexts.moc"
