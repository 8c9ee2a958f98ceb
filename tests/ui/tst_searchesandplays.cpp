/*
 * Drives the whole program through TarvelApp, mostly from the keyboard, to test saved searches,
 * favourites and the play history. Startup owns a temporary start directory with list files in a
 * current MAME's layout and a roms folder per game, plus a recording messenger, starter and viewer
 * that collect what would be shown or launched. Calling start again on the same Startup acts as a
 * restart: the old app is destroyed and a new SettingsStore and TarvelApp are built on the same
 * directory, so only what reached the disk comes back. init spins the event loop once before every
 * test.
 */
#include "Controls.h"
#include "DialogAnswers.h"
#include "PlayHistory.h"
#include "Program.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "SettingsStore.h"
#include "TarvelApp.h"
#include "TestSupport.h"
#include "w_mame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using TestSupport::control;

// The saved searches, the favourites and the play history through the
// program as a whole, in a start directory with a current MAME's lists,
// across a restart.
class tst_searchesandplays : public QObject
{
    Q_OBJECT

    struct Startup {
        QTemporaryDir dir;
        RecordingMessenger msg;
        RecordingStarter starter;
        RecordingViewer viewer;
        std::unique_ptr<SettingsStore> settings;
        std::unique_ptr<TarvelApp> app;
        QString path(const QString &n) const { return dir.filePath(n); }
        Startup()
        {
            // Three games and no clones, with CRLF line ends; classicListsShowNone overwrites both
            // files with a different column spacing, after which the lists count as classic.
            TestSupport::writeFile(path("listfull.txt"), "Name:             Description:\r\n"
                                                         "dkong             \"Donkey Kong (US set 1)\"\r\n"
                                                         "galaga            \"Galaga (Namco rev. B)\"\r\n"
                                                         "puckman           \"Puck Man (Japan set 1)\"\r\n");
            TestSupport::writeFile(path("listclones.txt"), "Name:             Clone of:\r\n");
            for (const char *g : {"dkong", "galaga", "puckman"})
                QDir(dir.path()).mkpath(QStringLiteral("roms/") + QLatin1String(g));
        }
        void start()
        {
            // The old app is released first, while the SettingsStore it was given still exists;
            // only then is the store replaced.
            app.reset();
            settings = std::make_unique<SettingsStore>(path("config/Tarvel.ini"));
            app = std::make_unique<TarvelApp>(dir.path(), *settings, &msg, &starter, &viewer);
            // The history path is set before Load, which is where damagedHistoryAtTheStart finds
            // the damaged database.
            app->program().setHistoryPath(path("data/plays.sqlite"));
            app->Load();
        }
        w_mame *window() const { return app->window(); }
        // The ident of the game at lJuegoActual, which follows the line current in the list.
        QString current() { return app->state().games[app->state().lJuegoActual].sIdent; }
    };

    // toLatin1 gives 0 for characters outside Latin-1, so callers pass plain ASCII text such as
    // the searches here.
    static void typeText(QWindow *w, const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(w, c.toLatin1());
    }
    // Opens the drop-down from the keyboard and picks its entry k.
    static void pickWithKeys(QComboBox *box, int k)
    {
        QTest::keyClick(box, Qt::Key_Down);
        // The popup must be open after the first key, so the following keys go to its list view
        // rather than to the box.
        QVERIFY(box->view()->isVisible());
        // Home first, so k counts from the first entry whatever entry was current.
        QTest::keyClick(box->view(), Qt::Key_Home);
        for (int n = 0; n < k; ++n)
            QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        // Return takes the highlighted entry and closes the popup.
        QVERIFY(!box->view()->isVisible());
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::isolateSettings(); }
    void init()
    {
        // Runs the event loop once and leaves it at once, so posted events left by the previous
        // test are handled before this one starts.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // From the keyboard: a search typed, Tab to the drop-down, its save
    // entry, a name typed into the real dialog; Ctrl+D marks a favourite; a
    // play is recorded and shown beside the details. After a restart the
    // saved search, the favourite and the play are there, and the built-in
    // entries show them.
    void savedSearchesFavouritesAndPlaysAcrossARestart()
    {
        Startup i;
        i.start();
        w_mame *v = i.window();
        // The list files written by Startup are a current MAME's, so the drop-down is shown.
        QVERIFY(i.app->state().mameIsCurrent);
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto *box = control<QComboBox>(v, "savedSearches");
        auto *field = control<QLineEdit>(v, "searchField");
        auto *list = control<QListView>(v, "lb_juegos");
        QVERIFY(box->isVisible());
        // Beside the field, within the list's width.
        QVERIFY(field->geometry().right() < box->geometry().left());
        QCOMPARE(box->geometry().right(), list->geometry().right());
        QCOMPARE(box->itemText(0), QStringLiteral("Favourites"));
        // Between Favourites and the save entry come Last played, Most played and Most time, so
        // the first saved search lands at index 4.
        QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Save this search…"));

        // Ctrl+F puts the focus in the search field; typing filters the list until galaga is
        // current.
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        typeText(v->windowHandle(), "galaga");
        QCOMPARE(i.current(), QStringLiteral("galaga"));
        QTest::keyClick(v->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        {
            DialogAnswers answers;
            // The next dialog gets these keys, typing mine and Return, and its class is recorded
            // in shown; the answers only apply inside this block.
            answers.setNextKeys({Qt::Key_M, Qt::Key_I, Qt::Key_N, Qt::Key_E, Qt::Key_Return});
            pickWithKeys(box, box->count() - 1);
            QCOMPARE(answers.shown, QStringList{"QInputDialog"});
        }
        // A saved search is stored as name, tab, search text and CRLF.
        QCOMPARE(TestSupport::readFile(i.path("searches.txt")), QByteArray("mine\tgalaga\r\n"));
        QCOMPARE(box->currentText(), QStringLiteral("mine"));

        // A favourite, and a play of an hour and a minute.
        QTest::keyClick(v->windowHandle(), Qt::Key_D, Qt::ControlModifier);
        // Ctrl+D writes the current game to favourites.txt.
        QCOMPARE(TestSupport::readFile(i.path("favourites.txt")), QByteArray("galaga\r\n"));
        list->setFocus();
        // Return with the list focused starts the game; the starter keeps the start and the
        // callback to run at its end, and launches nothing.
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.starts.size(), 1);
        QCOMPARE(i.starter.finishes.size(), 1);
        ProcessStarter::Ending end;
        // 3660000 ms is 61 minutes, which the details show as 1 h 01 min.
        end.ranMs = 3660000;
        // Calling the stored callback reports the end of the play as the program would receive it.
        i.starter.finishes.first()(end);
        QVERIFY2(control<QLabel>(v, "detailsLabel")->text().contains("1 play, 1 h 01 min, "),
                 qPrintable(control<QLabel>(v, "detailsLabel")->text()));
        // No message was raised on the way.
        QVERIFY(i.msg.messages.isEmpty());

        // Another search; then the saved one picked again.
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        // After Escape in the field the box shows no entry.
        QCOMPARE(box->currentIndex(), -1);
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(v->windowHandle(), Qt::Key_Tab);
        // Entry 4 is mine; picking it fills the field with its search and hands the focus to the
        // list.
        pickWithKeys(box, 4);
        QCOMPARE(field->text(), QStringLiteral("galaga"));
        QCOMPARE(QApplication::focusWidget(), list);

        // The restart.
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape); // the list has the focus: exit
        // finished reports that the app has closed, so start can build it again.
        QVERIFY(i.app->finished());
        i.start();
        v = i.window();
        QVERIFY(QTest::qWaitForWindowActive(v));
        // The window was rebuilt, so each control is looked up again.
        box = control<QComboBox>(v, "savedSearches");
        field = control<QLineEdit>(v, "searchField");
        list = control<QListView>(v, "lb_juegos");
        // The saved search, the favourite and the play total all came back from disk.
        QCOMPARE(box->itemText(4), QStringLiteral("mine"));
        QVERIFY(i.app->state().favourites.contains("galaga"));
        QCOMPARE(i.app->state().playTotals.find("galaga")->playedMs, 3660000);
        box->setFocus();
        // Favourites writes the word favourites into the field and leaves only galaga in the list.
        pickWithKeys(box, 0); // favourites
        QCOMPARE(field->text(), QStringLiteral("favourites"));
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(i.current(), QStringLiteral("galaga"));
        box->setFocus();
        // Last played lists the one game played so far.
        pickWithKeys(box, 1); // last played
        QCOMPARE(field->text(), QStringLiteral("played:last"));
        QCOMPARE(list->model()->rowCount(), 1);
        QVERIFY(i.msg.messages.isEmpty());
    }

    // The drop-down's entries in the interface language; the user's own
    // searches keep their names.
    void captionsInEachLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QStringList>("entries");
        // The first string is the box's placeholder, the rest its entries in order; mine is the
        // user's search and keeps its name in every language.
        QTest::newRow("English") << 0
                                 << QStringList{"Saved searches", "Favourites", "Last played", "Most played",
                                                "Most time", "mine", "Save this search…"};
        QTest::newRow("Spanish") << 1
                                 << QStringList{"Búsquedas guardadas", "Favoritos", "Jugados últimamente",
                                                "Más jugados", "Más tiempo jugados", "mine", "Guardar esta búsqueda…"};
        QTest::newRow("Asturian") << 2
                                  << QStringList{"Guetes guardaes", "Favoritos", "Xugaos caberamente", "Más xugaos",
                                                 "Más tiempu xugaos", "mine", "Guardar esta gueta…"};
    }
    void captionsInEachLanguage()
    {
        QFETCH(int, lang);
        QFETCH(QStringList, entries);
        Startup i;
        TestSupport::writeFile(i.path("searches.txt"), "mine\tgalaga\r\n");
        i.start();
        // The state's language and the window's are both set, the second through PonIdioma, before
        // the captions are read.
        i.app->state().iLenguaje = lang;
        i.window()->PonIdioma(lang);
        auto *box = control<QComboBox>(i.window(), "savedSearches");
        QStringList shown{box->placeholderText()};
        for (int k = 0; k < box->count(); ++k)
            shown.append(box->itemText(k));
        QCOMPARE(shown, entries);
    }

    // Classic lists: no drop-down, the field keeps the list's whole width.
    void classicListsShowNone()
    {
        Startup i;
        // A different column spacing from Startup's lists, after which mameIsCurrent is false.
        TestSupport::writeFile(i.path("listfull.txt"), "Name:     Description:\r\n"
                                                       "galaga    \"Galaga (Namco rev. B)\"\r\n");
        TestSupport::writeFile(i.path("listclones.txt"), "Name:    Clone of:\r\n");
        TestSupport::writeFile(i.path("searches.txt"), "mine\tgalaga\r\n");
        i.start();
        QVERIFY(!i.app->state().mameIsCurrent);
        QVERIFY(!control<QComboBox>(i.window(), "savedSearches")->isVisible());
        QCOMPARE(control<QLineEdit>(i.window(), "searchField")->width(),
                 control<QListView>(i.window(), "lb_juegos")->width());
        // Even with searches.txt present, no saved search is loaded and no play history is opened
        // or created.
        QVERIFY(i.app->state().savedSearches.isEmpty());
        QVERIFY(!i.app->program().history());
        QVERIFY(!QFile::exists(i.path("data/plays.sqlite")));
    }

    // A damaged play history at the start: told once, set aside, the start
    // goes on and the catalogue is written as ever.
    void damagedHistoryAtTheStart()
    {
        Startup i;
        // A text file where the database should be.
        TestSupport::writeFile(i.path("data/plays.sqlite"), "no database at all\n");
        i.start();
        QVERIFY(i.window()->isVisible());
        // Exactly one message, whose text says the file was set aside.
        QCOMPARE(i.msg.messages.size(), 1);
        QVERIFY2(i.msg.messages.first().text.contains("set aside"), qPrintable(i.msg.messages.first().text));
        // tarvelg.dat is still written, with all three games.
        QVERIFY(QFile::exists(i.path("tarvelg.dat")));
        QCOMPARE(i.app->state().count(), 3);
        // A new writable history takes the damaged one's place.
        QVERIFY(i.app->program().history()->writable());
        QDir data(i.path("data"));
        // The damaged file is kept in data under a name with a .broken- suffix, exactly one of
        // them.
        QCOMPARE(data.entryList({"plays.sqlite.broken-*"}, QDir::Files).size(), 1);
    }
};

QTEST_MAIN(tst_searchesandplays)
#include "tst_searchesandplays.moc"
