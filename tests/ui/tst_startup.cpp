#include "CatalogueFiles.h"
#include "Controls.h"
#include "DialogAnswers.h"
#include "FirstStartTexts.h"
#include "SettingsStore.h"
#include "TarvelApp.h"
#include "QtProcessStarter.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "TestSupport.h"
#include "w_imagen.h"
#include "w_mame.h"

#include <QPointer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QListView>
#include <QSettings>
#include <QWindow>
#include <QPushButton>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using TestSupport::control;

// The program started as a whole in a temporary start directory, with
// recording seams and a settings file of its own.
class tst_startup : public QObject
{
    Q_OBJECT

    // Runs a step of the test while a message is on view.
    struct StartupMessenger : RecordingMessenger {
        std::function<void()> onShow;
        Answer display(const QString &text, const QString &title, Buttons buttons, bool question,
                          Answer defaultButton) override
        {
            if (onShow)
                onShow();
            return RecordingMessenger::display(text, title, buttons, question, defaultButton);
        }
    };

    struct Startup {
        QTemporaryDir dir;
        StartupMessenger msg;
        RecordingStarter starter;
        RecordingViewer viewer;
        std::unique_ptr<SettingsStore> settings;
        std::unique_ptr<TarvelApp> app;
        QString path(const QString &n) const { return dir.filePath(n); }
        void lists()
        {
            TestSupport::writeFile(path("listfull.txt"),
                                        "Name:     Description:\r\n"
                                        "puckman   \"Puck Man (Japan set 1)\"\r\n"
                                        "pacman    \"Pac-Man (Midway)\"\r\n"
                                        "galaga    \"Galaga (Namco rev. B)\"\r\n");
            TestSupport::writeFile(path("listclones.txt"), "Name:    Clone of:\r\npacman   puckman\r\n");
            QDir(dir.path()).mkpath("roms/puckman");
        }
        // With realBoxes the program's own message boxes are shown.
        void start(bool realBoxes = false)
        {
            app.reset();
            settings = std::make_unique<SettingsStore>(path("config/Tarvel.ini"));
            app = std::make_unique<TarvelApp>(dir.path(), *settings, realBoxes ? nullptr : &msg, &starter,
                                              &viewer);
            app->Load();
        }
        QString setting(const QString &key)
        {
            return QSettings(path("config/Tarvel.ini"), QSettings::IniFormat).value(key).toString();
        }
    };

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }
    // An earlier test's exit ended every event loop to come; a run of the
    // application's loop lets modal windows run theirs again.
    void init()
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void firstStartImportsSearchesAndSavesAtOnce()
    {
        Startup i;
        i.lists();
        i.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        i.app = std::make_unique<TarvelApp>(i.dir.path(), *i.settings, &i.msg, &i.starter, &i.viewer);
        i.app->Load();
        QVERIFY(i.app->window()->isVisible());
        QCOMPARE(i.app->saved(), 1);
        QVERIFY(QFile::exists(i.path("tarvelg.dat")));
        const QByteArray groups = TestSupport::readFile(i.path("tarvelp.dat"));
        QCOMPARE(groups.count('\n'), 9);
        QVERIFY(groups.startsWith("0~Todos / All~\r\n"));
        QCOMPARE(i.setting("status_Game_Actual"), QStringLiteral(" 0"));
        QCOMPARE(i.app->state().lJuegoActual, 1);
        QCOMPARE(i.app->state().count(), 3);
        QCOMPARE(i.app->state().emu().lEncontrados, 2); // puckman and its clone
        QVERIFY(QFile::exists(i.path("_MAMERomSearch.log")));
        QVERIFY(i.viewer.opened.isEmpty()); // the log is opened by the refresh command only
        QVERIFY(i.msg.messages.isEmpty());
        QCOMPARE(control<QLabel>(i.app->window(), "st_mame")->text(), QStringLiteral("MAME 36b6"));
        QCOMPARE(i.app->window()->windowTitle(), QStringLiteral("The Tarvel 1.12"));
        // The splash is off the screen, its window still there a moment for
        // those who saw it appear, then gone.
        const auto splash = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("w_intro"))
                    return w;
            return static_cast<QWidget *>(nullptr);
        };
        QVERIFY(splash());
        QVERIFY(!splash()->isVisible());
        QVERIFY(splash()->windowHandle() && splash()->windowHandle()->handle());
        QTRY_VERIFY_WITH_TIMEOUT(!splash(), 5000);
    }

    // With a current MAME's lists the label names the MAME that answered
    // -version, asked once the window is on view; the classic lists keep
    // the profile's name (firstStartImportsSearchesAndSavesAtOnce).
    void labelNamesTheMameFound()
    {
        Startup i;
        TestSupport::writeFile(i.path("listfull.txt"), "Name:             Description:\r\n"
                                                            "puckman           \"Puck Man\"\r\n");
        TestSupport::writeFile(i.path("listclones.txt"), "Name:             Clone of:\r\n");
        const QString mame = i.path("mame");
        TestSupport::writeFile(mame, "#!/bin/sh\n[ \"$1\" = -version ] && echo '0.251 (mame0251)'\n");
        QFile::setPermissions(mame, QFile::permissions(mame) | QFile::ExeOwner);
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("emul_sRutaEXE", mame);
        }
        QtProcessStarter actualValue;
        i.starter.reader = [&actualValue](const RecordingStarter::Startup &l) {
            return l.args == QStringList{"-version"} ? actualValue.startReading(l.program, l.args, l.directory)
                                                          : nullptr;
        };
        i.start();
        QVERIFY(i.app->state().mameIsCurrent);
        auto *label = control<QLabel>(i.app->window(), "st_mame");
        QCOMPARE(label->text(), QStringLiteral("MAME")); // the start did not wait for the answer
        QTRY_COMPARE(label->text(), QStringLiteral("MAME 0.251"));
        const auto versionReads = std::count_if(i.starter.reads.cbegin(), i.starter.reads.cend(),
                                             [](const RecordingStarter::Startup &l) { return l.args == QStringList{"-version"}; });
        QCOMPARE(versionReads, 1);
        QCOMPARE(i.starter.reads.last().program, mame);
    }

    void normalStartWithoutSearch()
    {
        Startup i;
        i.lists();
        i.start();
        i.app->quit();
        QFile::remove(i.path("_MAMERomSearch.log"));
        QSettings(i.path("config/Tarvel.ini"), QSettings::IniFormat).setValue("lBuscarAlComenzar", " 0");
        // A game added to MAME's list is not imported when the search at start is off.
        TestSupport::writeFile(i.path("listfull.txt"), "Name:     Description:\r\nnewgame   \"New\"\r\n");
        const QByteArray before = TestSupport::readFile(i.path("tarvelg.dat"));
        Startup j;
        QVERIFY(QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini")) ||
                (QDir().mkpath(j.path("config")) && QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini"))));
        for (const char *n : {"tarvelg.dat", "tarvelp.dat", "listfull.txt", "listclones.txt"})
            QFile::copy(i.path(n), j.path(n));
        j.start();
        QCOMPARE(j.app->saved(), 0);
        QCOMPARE(j.app->state().count(), 3);
        QVERIFY(!QFile::exists(j.path("_MAMERomSearch.log")));
        QCOMPARE(TestSupport::readFile(j.path("tarvelg.dat")), before);
        QVERIFY(control<QListView>(j.app->window(), "lb_juegos")->model()->rowCount() > 0);
    }

    void exitSavesOnce_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape") << 0;
        QTest::newRow("exit button") << 1;
        QTest::newRow("window closed") << 2;
    }
    void exitSavesOnce()
    {
        QFETCH(int, how);
        Startup i;
        i.lists();
        i.start();
        const int before = i.app->saved();
        w_mame *v = i.app->window();
        v->activateWindow();
        if (how == 0)
            QTest::keyClick(control<QListView>(v, "lb_juegos"), Qt::Key_Escape);
        else if (how == 1)
            control<QPushButton>(v, "cb_salir")->click();
        else
            v->close();
        v->close(); // a later close saves nothing more
        control<QPushButton>(v, "cb_jugar")->click(); // nor a play still queued
        QCOMPARE(i.app->saved() - before, 1);
        QVERIFY(i.starter.starts.isEmpty());
        QVERIFY(i.app->finished());
        QVERIFY(!i.setting("Windows/w_mame_w").isEmpty());
    }

    // A first start in an empty directory beside a current MAME: the
    // program runs the list script itself against a stand-in MAME, waits
    // for it under the splash, reads the lists, and tells where it looked
    // for ROM sets when it found none. A MAME that fails is said once, in
    // the user's language, and nothing asks the user to confirm.
    void firstStartWaitsForTheLists_data()
    {
        QTest::addColumn<bool>("works");
        QTest::addColumn<int>("language");
        QTest::newRow("lists made, English") << true << 0;
        QTest::newRow("lists made, Asturian") << true << 2;
        QTest::newRow("MAME fails, Spanish") << false << 1;
    }
    void firstStartWaitsForTheLists()
    {
        QFETCH(bool, works);
        QFETCH(int, language);
        Startup i;
        QVERIFY(QFile::copy(QStringLiteral(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh"),
                            i.path("tarvelcreatefiles.sh")));
        const QString mame = i.path("fakemame");
        TestSupport::writeFile(mame, works ? "#!/bin/sh\ncase \"$1\" in\n"
                                             "-listfull) printf 'Name:             Description:\\n"
                                             "pong              \"Pong (Rev E)\"\\n' ;;\n"
                                             "-listclones) printf 'Name:            Clone of:\\n' ;;\n"
                                             "*) exit 1 ;;\nesac\n"
                                           : "#!/bin/sh\nexit 2\n");
        QFile(mame).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(i.path("config"));
        QSettings s(i.path("config/Tarvel.ini"), QSettings::IniFormat);
        s.setValue("emul_sRutaEXE", mame);
        s.setValue("iLenguaje", language);
        s.sync();
        // The list script really runs; MAME's details are not asked for here.
        QtProcessStarter real;
        i.starter.reader = [&real](const RecordingStarter::Startup &st) -> std::unique_ptr<QProcess> {
            if (st.program != "/bin/sh")
                return nullptr;
            return real.startReading(st.program, st.args, st.directory);
        };
        // The user's MAME settings of this test: its own ROM folder, under a home of its own.
        TestSupport::writeFile(i.path("ini/mame.ini"), ("rompath $HOME/mame/roms\nsnapshot_directory ~/snap\n"));
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(i.path("home")));
        i.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        i.app = std::make_unique<TarvelApp>(i.dir.path(), *i.settings, &i.msg, &i.starter, &i.viewer);
        i.app->state().mameIniPath = {i.path("ini")};
        i.app->Load();
        qputenv("HOME", home);
        QVERIFY(i.app->window()->isVisible());
        QCOMPARE(i.app->saved(), 1);
        if (works) {
            QCOMPARE(i.app->state().count(), 1);
            QVERIFY(i.app->state().mameIsCurrent);
            // MAME's folders were made, and the user is told where the ROM sets go.
            QVERIFY(QFileInfo(i.path("home/mame/roms")).isDir());
            QVERIFY(QFileInfo(i.path("home/snap")).isDir());
            QCOMPARE(i.msg.messages.size(), 1);
            QCOMPARE(i.msg.messages[0].text,
                     FirstStartTexts::noRomsFound(language, {i.dir.path(), i.path("home/mame/roms")}));
        } else {
            QCOMPARE(i.app->state().count(), 0);
            QCOMPARE(i.msg.messages.size(), 1);
            QCOMPARE(i.msg.messages[0].text,
                     FirstStartTexts::listsFailed(language, FirstStartTexts::ListsFailure::ExitCode, "2"));
        }
        for (const auto &m : std::as_const(i.msg.messages))
            QCOMPARE(m.buttons, Messenger::Buttons::Ok);
    }

    void listsThatCannotBeMadeKeepTheCatalogue()
    {
        Startup i;
        TestSupport::writeFile(i.path("tarvelg.dat"), "keep~Kept game~my note~\r\n");
        TestSupport::writeFile(i.path("tarvelp.dat"), "0~Todos / All~\r\n");
        // No lists and no script: the program waits for no one, says once
        // what failed in the user's language, and imports nothing.
        i.start();
        QCOMPARE(i.msg.messages.size(), 1);
        QCOMPARE(i.msg.messages[0].text,
                 FirstStartTexts::listsFailed(0, FirstStartTexts::ListsFailure::NoScript, "tarvelcreatefiles.sh"));
        QCOMPARE(i.app->state().count(), 1);
        i.app->quit();
        QVERIFY(TestSupport::readFile(i.path("tarvelg.dat")).startsWith("keep~Kept game~my note~"));
    }

    // A first start (here the group file is missing) whose import gives no
    // catalogue leaves the game file as it was: it is loaded as at a normal
    // start, never replaced by the settings' count of empty records.
    void firstStartWithoutImportKeepsTheCatalogue_data()
    {
        QTest::addColumn<QByteArray>("fullList"); // null: no list files at all
        QTest::addColumn<QByteArray>("clones");
        QTest::addColumn<bool>("withCatalogue");
        const QByteArray good = "Name:     Description:\r\npacman    \"Pac-Man\"\r\n";
        const QByteArray clones = "Name:    Clone of:\r\n";
        QTest::newRow("full list refused") << QByteArray("Name:     Description:\r\n") << clones << true;
        QTest::newRow("clone list refused") << good << QByteArray("Name:\0\r\n", 8) << true;
        QTest::newRow("no lists") << QByteArray() << QByteArray() << true;
        QTest::newRow("no catalogue either") << QByteArray("Name:     Description:\r\n") << clones << false;
    }
    void firstStartWithoutImportKeepsTheCatalogue()
    {
        QFETCH(QByteArray, fullList);
        QFETCH(QByteArray, clones);
        QFETCH(bool, withCatalogue);
        Startup i;
        if (!fullList.isNull()) {
            TestSupport::writeFile(i.path("listfull.txt"), fullList);
            TestSupport::writeFile(i.path("listclones.txt"), clones);
        }
        tJuego j;
        j.sIdent = "keep";
        j.sNombre = "Kept game";
        j.sInfo = "my note";
        j.idGrupo = 3;
        j.lVecesJugadas = 7;
        const QByteArray catalogue = CatalogueFiles::gameLine(j).toUtf8() + "\r\n";
        if (withCatalogue)
            TestSupport::writeFile(i.path("tarvelg.dat"), catalogue);
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("emul_lCantidad", " 40");
        }
        i.start();
        QVERIFY(!i.msg.messages.isEmpty()); // the import said what went wrong
        QCOMPARE(i.app->state().count(), withCatalogue ? 1 : 0);
        QCOMPARE(i.app->saved(), 1);
        QCOMPARE(TestSupport::readFile(i.path("tarvelg.dat")), withCatalogue ? catalogue : QByteArray());
        QCOMPARE(TestSupport::readFile(i.path("tarvelp.dat")).count('\n'), 9);
        QCOMPARE(i.setting("emul_lCantidad"), withCatalogue ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    }

    // A first start whose import works, with a game file but no group file:
    // what the user kept about a game follows it into the new catalogue.
    void firstStartCarriesTheGameFileOver()
    {
        Startup i;
        TestSupport::writeFile(i.path("listfull.txt"),
                                    "Name:     Description:\r\npacman    \"Pac-Man\"\r\nkeep      \"Kept game\"\r\n");
        TestSupport::writeFile(i.path("listclones.txt"), "Name:    Clone of:\r\n");
        TestSupport::writeFile(i.path("tarvelg.dat"), "keep~Old name~my note~\r\n");
        i.start();
        QVERIFY(i.msg.messages.isEmpty());
        const AppState &st = i.app->state();
        QCOMPARE(st.count(), 2);
        QCOMPARE(st.games[2].sInfo, QStringLiteral("my note"));
        QCOMPARE(st.games[2].sNombre, QStringLiteral("Kept game"));
        QVERIFY(TestSupport::readFile(i.path("tarvelg.dat")).contains("\r\nkeep~Kept game~my note~"));
    }

    // A settings file that is no settings file is set aside; the actualValue
    // message box says so once, Enter closes it, and the exit saves a good file.
    void brokenSettingsAreSetAsideOnce()
    {
        Startup i;
        i.lists();
        QByteArray garbage;
        for (int k = 0; k < 2000; ++k)
            garbage += char((k * 131) % 256);
        TestSupport::writeFile(i.path("config/Tarvel.ini"), garbage);
        QStringList seen;
        DialogAnswers answers;
        answers.setNextAnswerFor<QMessageBox>([&](QMessageBox &box) {
            seen << box.text();
            QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        });
        i.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        i.app = std::make_unique<TarvelApp>(i.dir.path(), *i.settings); // the actualValue message boxes
        i.app->Load();
        const QStringList setAside = QDir(i.path("config")).entryList({"Tarvel.ini.broken-*"});
        QCOMPARE(setAside.size(), 1);
        QCOMPARE(seen, QStringList{QStringLiteral("The settings file '%1' could not be read as settings. It was "
                                                    "set aside as '%2'; the program starts from its default "
                                                    "settings.")
                                         .arg(i.path("config/Tarvel.ini"), i.path("config/" + setAside[0]))});
        QCOMPARE(TestSupport::readFile(i.path("config/" + setAside[0])), garbage);
        QCOMPARE(i.app->state().iLenguaje, 0);
        i.app->quit();
        QVERIFY(TestSupport::processEventsUntilIdle());
        QCOMPARE(answers.shown, QStringList{"QMessageBox"}); // the saves said nothing
        QCOMPARE(i.setting("status_Game_Actual"), QStringLiteral(" 1"));
        Startup j;
        j.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        QVERIFY(!j.settings->brokenPath());
    }

    // A damaged list at a start with the search on leaves the catalogue that
    // was there, in memory and on disk.
    void damagedListKeepsTheCatalogueOnDisk_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("heading only") << QByteArray("Name:     Description:\r\n");
        QTest::newRow("CR line ends") << QByteArray("Name:     Description:\rpacman    \"Pac-Man\"\r");
        QTest::newRow("UTF-16 without mark") << QByteArray("N\0a\0m\0e\0:\0 \0\r\0\n\0", 16);
    }
    void damagedListKeepsTheCatalogueOnDisk()
    {
        QFETCH(QByteArray, list);
        Startup i;
        QByteArray fullList = "Name:     Description:\r\n";
        for (int k = 1; k <= 300; ++k)
            fullList += "g" + QByteArray::number(k).rightJustified(7, '0') + "  \"Game " + QByteArray::number(k)
                        + "\"\r\n";
        TestSupport::writeFile(i.path("listfull.txt"), fullList);
        TestSupport::writeFile(i.path("listclones.txt"), "Name:    Clone of:\r\n");
        i.start();
        i.app->quit();
        const QByteArray before = TestSupport::readFile(i.path("tarvelg.dat"));
        QCOMPARE(before.count('\n'), 300);

        Startup j;
        for (const char *n : {"tarvelg.dat", "tarvelp.dat", "listclones.txt"})
            QVERIFY(QFile::copy(i.path(n), j.path(n)));
        QDir().mkpath(j.path("config"));
        QVERIFY(QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini")));
        TestSupport::writeFile(j.path("listfull.txt"), list);
        j.start();
        QCOMPARE(j.msg.messages.size(), 1);
        QCOMPARE(j.msg.messages[0].text, QStringLiteral("'listfull.txt' cannot be read as a list written by MAME; "
                                                         "the catalogue stays as it was."));
        QCOMPARE(j.app->state().count(), 300);
        j.app->quit();
        QCOMPARE(TestSupport::readFile(j.path("tarvelg.dat")), before);
    }

    // A placement far off every screen, as a hand edit or another monitor
    // left it, comes back on screen and is saved so.
    void offScreenPlacementComesBack()
    {
        Startup i;
        i.lists();
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("Windows/w_mame_x", "-99999");
            raw.setValue("Windows/w_mame_y", "0");
            raw.setValue("Windows/w_mame_w", "32767");
            raw.setValue("Windows/w_mame_h", "32767");
        }
        i.start();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        w_mame *v = i.app->window();
        QVERIFY(area.contains(QRect(v->pos(), QSize(v->width(), 1))));
        QVERIFY(v->width() <= area.width() && v->height() <= area.height());
        i.app->quit();
        QVERIFY(i.setting("Windows/w_mame_x").toInt() >= area.top());
        QVERIFY(i.setting("Windows/w_mame_h").toInt() <= area.height());
    }

    // The count label refreshes without selecting the game again: what the
    // panel holds still belongs to its game, found by short name, and the
    // exit stores it there, not into the game that took its place.
    void refreshKeepsThePanelWithItsGame()
    {
        Startup i;
        i.lists();
        i.start();
        AppState &st = i.app->state();
        w_mame *v = i.app->window();
        v->SeleccionaJuego(st.GetPosOfROM("puckman"));
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), QStringLiteral("puckman"));
        control<QCheckBox>(v, "cbx_cheat")->setChecked(true);
        TestSupport::writeFile(i.path("listfull.txt"),
                                    "Name:     Description:\r\n"
                                    "aaa       \"A first game\"\r\n"
                                    "puckman   \"Puck Man (Japan set 1)\"\r\n"
                                    "pacman    \"Pac-Man (Midway)\"\r\n");
        QTest::mouseClick(control<QLabel>(v, "st_ngames"), Qt::LeftButton);
        QCOMPARE(st.GetPosOfROM("puckman"), 2);
        i.app->quit();
        QCOMPARE(st.games[2].iCheat, qint16(1));
        QCOMPARE(st.games[1].iCheat, qint16(0));
    }

    // The window is disabled while a refresh rewrites the catalogue; a close
    // request meanwhile neither saves nor ends the program.
    void closingDuringARefreshIsRefused()
    {
        Startup i;
        i.lists();
        i.start();
        w_mame *v = i.app->window();
        const int before = i.app->saved();
        QFile::remove(i.path("listfull.txt")); // the import reports it mid-refresh
        bool disabled = false;
        i.msg.onShow = [&] {
            disabled = !v->isEnabled();
            v->close();
        };
        control<QPushButton>(v, "cb_refresh")->click();
        QVERIFY(disabled);
        QCOMPARE(i.app->saved(), before);
        QVERIFY(!i.app->finished());
        QVERIFY(v->isVisible());
        i.msg.onShow = nullptr;
        v->close();
        QCOMPARE(i.app->saved(), before + 1);
        QVERIFY(i.app->finished());
    }

    // The keyboard's way through the actualValue windows: each key press of the main
    // window runs its command once, a modal window opened by the key closes
    // for good, and the focus is back on the game list afterwards.
    void functionKeysActOnce()
    {
        Startup i;
        i.lists();
        i.start(true);
        w_mame *v = i.app->window();
        AppState &st = i.app->state();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        const QString game = st.games[st.lJuegoActual].sIdent;
        DialogAnswers answers;
        auto press = [&](Qt::Key key, QList<Qt::Key> inTheWindow) {
            answers.shown.clear();
            answers.setNextKeys(inTheWindow);
            QTest::keyClick(v->windowHandle(), key);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(answers.pending(), 0);
            // The list takes the focus as soon as the window is active again.
            QTRY_COMPARE(QApplication::activeWindow(), v);
            QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
            // A second window, if one were coming, comes now, and fails
            // the test as a window nobody answers.
            QVERIFY(TestSupport::processEventsUntilIdle());
            QVERIFY(!QApplication::activeModalWidget());
        };

        // A function key without a command shows nothing.
        QTest::keyClick(v->windowHandle(), Qt::Key_F5);
        QVERIFY(TestSupport::processEventsUntilIdle());
        QVERIFY(answers.shown.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        press(Qt::Key_F11, {Qt::Key_Down, Qt::Key_Return}); // from group 0 to group 1
        QCOMPARE(answers.shown, QStringList{"w_grupos"});
        QCOMPARE(st.games[st.GetPosOfROM(game)].idGrupo, qint16(1));
        press(Qt::Key_F11, {Qt::Key_F11}); // F11 again closes the picker without a change
        QCOMPARE(answers.shown, QStringList{"w_grupos"});
        QCOMPARE(st.games[st.GetPosOfROM(game)].idGrupo, qint16(1));
        press(Qt::Key_F10, {Qt::Key_Escape});
        QCOMPARE(answers.shown, QStringList{"w_manejo"});

        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->finished());
        i.start();
        QCOMPARE(i.app->state().games[i.app->state().GetPosOfROM(game)].idGrupo, qint16(1));
    }

    // The about box (a modal window) and the key help (a window beside the
    // main one) through the actualValue windows: each closes with Escape, and the
    // keyboard is back on the game list.
    void aboutAndKeyHelpCloseWithEscape()
    {
        Startup i;
        i.lists();
        i.start(true);
        w_mame *v = i.app->window();
        QVERIFY(QTest::qWaitForWindowActive(v));
        DialogAnswers answers;
        QString title;
        answers.setNextAnswer([&](QWidget *aboutBox) {
            title = aboutBox->windowTitle();
            QTest::keyClick(aboutBox->windowHandle(), Qt::Key_Escape);
        });
        QTest::mouseClick(control<QPushButton>(v, "cb_info"), Qt::LeftButton);
        QCOMPARE(answers.shown, QStringList{"w_info"});
        QCOMPARE(title, QStringLiteral("The Tarvel Info"));
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));

        QTest::keyClick(v->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != v);
        QWidget *helpText = QApplication::activeWindow();
        QCOMPARE(helpText->objectName(), QStringLiteral("w_instruc"));
        QVERIFY(!helpText->isModal());
        QTest::keyClick(helpText->windowHandle(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QVERIFY(TestSupport::processEventsUntilIdle());
        QCOMPARE(answers.shown, QStringList{"w_info"});
        QVERIFY(i.msg.messages.isEmpty());
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->finished());
    }

    // A key held (or stuck) while the program starts: Escape's auto-repeat
    // reaching the new window does not end the program; a fresh press does.
    void heldEscapeDoesNotEndAFreshStart()
    {
        Startup i;
        i.lists();
        i.start();
        w_mame *v = i.app->window();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const int saved = i.app->saved();
        const QString esc(QChar(0x1b));
        for (int k = 0; k < 5; ++k)
            qt_handleKeyEvent(v->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, esc, true);
        qt_handleKeyEvent(v->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, esc);
        QVERIFY(!i.app->finished());
        QVERIFY(v->isVisible());
        QCOMPARE(i.app->saved(), saved);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->finished());
        QCOMPARE(i.app->saved(), saved + 1);
    }

    // The snapshot window comes after the main window, with the current
    // game's picture; the main window keeps the keyboard (this platform
    // activates every window shown) and the search field gets its clear
    // button once the event loop runs.
    void snapshotAfterTheWindowLeavesItTheKeys()
    {
        Startup i;
        i.lists();
        QVERIFY(QDir(i.dir.path()).mkpath("pantallas"));
        QImage snap(40, 30, QImage::Format_RGB32);
        snap.fill(Qt::darkCyan);
        QVERIFY(snap.save(i.path("pantallas/puckman.png")));
        i.start();
        w_mame *v = i.app->window();
        QVERIFY(v->picture() && v->picture()->isVisible());
        QCOMPARE(v->picture()->windowTitle(), QStringLiteral("Puck Man (Japan set 1)"));
        QCOMPARE(v->picture()->findChild<QLabel *>("img_snap")->pixmap().size(), QSize(40, 30));
        QVERIFY(QTest::qWaitForWindowActive(v));
        QVERIFY(TestSupport::processEventsUntilIdle()); // a late activation of the snapshot window comes now
        QCOMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QVERIFY(control<QLineEdit>(v, "searchField")->isClearButtonEnabled());
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.starts.size(), 1);
        QVERIFY(i.starter.starts.first().args.contains("puckman"));
    }

    // Right after start the game list has the focus: Enter plays the
    // current game, Space changes nothing.
    void enterPlaysFromTheStart()
    {
        Startup i;
        i.lists();
        i.start();
        w_mame *v = i.app->window();
        AppState &st = i.app->state();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const qint32 current = st.lJuegoActual;
        QCOMPARE(st.games[current].sIdent, QStringLiteral("puckman"));
        const int saved = i.app->saved();
        QTest::keyClick(v->windowHandle(), Qt::Key_Space);
        QVERIFY(i.msg.messages.isEmpty());
        QVERIFY(i.starter.starts.isEmpty());
        QCOMPARE(i.app->saved(), saved);
        QCOMPARE(st.lJuegoActual, current);
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QVERIFY(i.msg.messages.isEmpty());
        QCOMPARE(i.starter.starts.size(), 1);
        QVERIFY(i.starter.starts.first().args.contains("puckman"));
        QCOMPARE(st.games[current].lVecesJugadas, 1);
    }

    // The play lets the window's events run with the window enabled: an
    // Enter (or a click on the count label, a refresh) that arrives while the
    // emulator is being started after a click on the play button is dropped:
    // one start, one count, one save, no refresh.
    void secondRequestDuringAPlayIsDropped_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("Enter") << false;
        QTest::newRow("refresh") << true;
    }
    void secondRequestDuringAPlayIsDropped()
    {
        QFETCH(bool, refresh);
        Startup i;
        i.lists();
        i.start();
        w_mame *v = i.app->window();
        AppState &st = i.app->state();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const qint32 current = st.lJuegoActual;
        const int saved = i.app->saved();
        int during = 0;
        i.starter.onStart = [&](const RecordingStarter::Startup &) {
            if (during++ > 0)
                return;
            if (refresh)
                QTest::mouseClick(control<QLabel>(v, "st_ngames"), Qt::LeftButton);
            else
                QTest::keyClick(control<QListView>(v, "lb_juegos"), Qt::Key_Return);
            QVERIFY(TestSupport::processEventsUntilIdle());
        };
        QTest::mouseClick(control<QPushButton>(v, "cb_jugar"), Qt::LeftButton);
        QCOMPARE(during, 1);
        QCOMPARE(i.starter.starts.size(), 1);
        QCOMPARE(st.games[current].lVecesJugadas, 1);
        QCOMPARE(i.app->saved(), saved + 1);
        QVERIFY(i.viewer.opened.isEmpty()); // a refresh opens the search log
        QVERIFY(i.msg.messages.isEmpty());
        // Once the play is over the next Enter plays again.
        i.starter.onStart = nullptr;
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.starts.size(), 2);
        QCOMPARE(st.games[current].lVecesJugadas, 2);
    }

    // The search field through the actualValue windows: the typed words find a
    // clone (its parent stays over it), a modal window opened from the field
    // gives the focus back to the list with the words still applied, Enter
    // plays the game found, Escape clears the field and then exits.
    void searchFieldFindsAndPlays()
    {
        Startup i;
        i.lists();
        i.start(true);
        w_mame *v = i.app->window();
        AppState &st = i.app->state();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(v, "searchField"));
        for (char letter : QByteArray("midway"))
            QTest::keyClick(v->windowHandle(), letter);
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2);
        QCOMPARE(st.games[st.lJuegoActual].sIdent, QStringLiteral("pacman"));
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), QStringLiteral("pacman"));

        DialogAnswers answers;
        answers.setNextKeys({Qt::Key_Escape});
        QTest::keyClick(v->windowHandle(), Qt::Key_F11);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(answers.shown, QStringList{"w_grupos"});
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        QCOMPARE(control<QLineEdit>(v, "searchField")->text(), QStringLiteral("midway"));
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2);

        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.starts.size(), 1);
        QVERIFY(i.starter.starts.first().args.contains("pacman"));
        QVERIFY(i.msg.messages.isEmpty());

        const int saved = i.app->saved();
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(!i.app->finished());
        QVERIFY(control<QLineEdit>(v, "searchField")->text().isEmpty());
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->finished());
        QCOMPARE(i.app->saved(), saved + 1);
    }

    // Settings edited by hand that the window cannot show still give a
    // list with games and a game in the panel.
    void badSettingsGiveAUsableList_data()
    {
        QTest::addColumn<QStringList>("settingsFile"); // key, value, key, value...
        QTest::newRow("view mode above") << QStringList{"lVisualizarLista", " 9"};
        QTest::newRow("view mode negative") << QStringList{"lVisualizarLista", "-1"};
        QTest::newRow("language") << QStringList{"iLenguaje", " 7"};
        QTest::newRow("current game negative") << QStringList{"status_Game_Actual", "-4"};
        QTest::newRow("current game beyond") << QStringList{"status_Game_Actual", " 9999"};
        const QStringList all{"lVisualizarLista", " 9", "iLenguaje", "-2", "status_Game_Actual", " 9999"};
        QTest::newRow("all at once") << all;
        QTest::newRow("all at once, no search at start") << all + QStringList{"lBuscarAlComenzar", " 0"};
    }
    void badSettingsGiveAUsableList()
    {
        QFETCH(QStringList, settingsFile);
        Startup i;
        i.lists();
        i.start();
        i.app->quit();
        {
            QSettings ini(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            for (int k = 0; k + 1 < settingsFile.size(); k += 2)
                ini.setValue(settingsFile.at(k), settingsFile.at(k + 1));
        }
        i.start();
        w_mame *v = i.app->window();
        const AppState &st = i.app->state();
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2); // puckman and its clone pacman
        QCOMPARE(control<QLabel>(v, "st_ngames")->text(), QStringLiteral(" 2"));
        QCOMPARE(control<QComboBox>(v, "ddlb_modovis")->currentIndex(), st.lVisualizarLista);
        QVERIFY(st.lVisualizarLista >= 0 && st.lVisualizarLista <= 4);
        QVERIFY(st.lJuegoActual >= 1 && st.lJuegoActual <= st.count());
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), st.games[st.lJuegoActual].sIdent);
        QVERIFY(!control<QListView>(v, "lb_juegos")->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(control<QPushButton>(v, "cb_jugar")->text(), QStringList({"Play", "Jugar", "Xugar"}).value(st.iLenguaje, "Play"));
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"

