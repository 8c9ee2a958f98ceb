#include "CatalogueFiles.h"
#include "Controls.h"
#include "DialogAnswers.h"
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
    struct Mensajero : RecordingMessenger {
        std::function<void()> alMostrar;
        Respuesta muestra(const QString &texto, const QString &titulo, Botones botones, bool pregunta,
                          Respuesta defecto) override
        {
            if (alMostrar)
                alMostrar();
            return RecordingMessenger::muestra(texto, titulo, botones, pregunta, defecto);
        }
    };

    struct Inicio {
        QTemporaryDir dir;
        Mensajero msg;
        RecordingStarter starter;
        RecordingViewer visor;
        std::unique_ptr<SettingsStore> settings;
        std::unique_ptr<TarvelApp> app;
        QString path(const QString &n) const { return dir.filePath(n); }
        void listas()
        {
            TestSupport::escribeArchivo(path("listfull.txt"),
                                        "Name:     Description:\r\n"
                                        "puckman   \"Puck Man (Japan set 1)\"\r\n"
                                        "pacman    \"Pac-Man (Midway)\"\r\n"
                                        "galaga    \"Galaga (Namco rev. B)\"\r\n");
            TestSupport::escribeArchivo(path("listclones.txt"), "Name:    Clone of:\r\npacman   puckman\r\n");
            QDir(dir.path()).mkpath("roms/puckman");
        }
        // With cajasReales the program's own message boxes are shown.
        void arranca(bool cajasReales = false)
        {
            app.reset();
            settings = std::make_unique<SettingsStore>(path("config/Tarvel.ini"));
            app = std::make_unique<TarvelApp>(dir.path(), *settings, cajasReales ? nullptr : &msg, &starter,
                                              &visor);
            app->Load();
        }
        QString ajuste(const QString &clave)
        {
            return QSettings(path("config/Tarvel.ini"), QSettings::IniFormat).value(clave).toString();
        }
    };

private Q_SLOTS:
    void initTestCase() { TestSupport::aislaSettings(); }
    // An earlier test's exit ended every event loop to come; a run of the
    // application's loop lets modal windows run theirs again.
    void init()
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void firstStartImportsSearchesAndSavesAtOnce()
    {
        Inicio i;
        i.listas();
        i.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        i.app = std::make_unique<TarvelApp>(i.dir.path(), *i.settings, &i.msg, &i.starter, &i.visor);
        i.app->Load();
        QVERIFY(i.app->ventana()->isVisible());
        QCOMPARE(i.app->guardados(), 1);
        QVERIFY(QFile::exists(i.path("tarvelg.dat")));
        const QByteArray grupos = TestSupport::leeArchivo(i.path("tarvelp.dat"));
        QCOMPARE(grupos.count('\n'), 9);
        QVERIFY(grupos.startsWith("0~Todos / All~\r\n"));
        QCOMPARE(i.ajuste("status_Game_Actual"), QStringLiteral(" 0"));
        QCOMPARE(i.app->estado().lJuegoActual, 1);
        QCOMPARE(i.app->estado().cantidad(), 3);
        QCOMPARE(i.app->estado().emu().lEncontrados, 2); // puckman and its clone
        QVERIFY(QFile::exists(i.path("_MAMERomSearch.log")));
        QVERIFY(i.visor.abiertos.isEmpty()); // the log is opened by the refresh command only
        QVERIFY(i.msg.mensajes.isEmpty());
        QCOMPARE(control<QLabel>(i.app->ventana(), "st_mame")->text(), QStringLiteral("MAME 36b6"));
        QCOMPARE(i.app->ventana()->windowTitle(), QStringLiteral("The Tarvel 1.12"));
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
        Inicio i;
        TestSupport::escribeArchivo(i.path("listfull.txt"), "Name:             Description:\r\n"
                                                            "puckman           \"Puck Man\"\r\n");
        TestSupport::escribeArchivo(i.path("listclones.txt"), "Name:             Clone of:\r\n");
        const QString mame = i.path("mame");
        TestSupport::escribeArchivo(mame, "#!/bin/sh\n[ \"$1\" = -version ] && echo '0.251 (mame0251)'\n");
        QFile::setPermissions(mame, QFile::permissions(mame) | QFile::ExeOwner);
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("emul_sRutaEXE", mame);
        }
        QtProcessStarter real;
        i.starter.lector = [&real](const RecordingStarter::Inicio &l) {
            return l.argumentos == QStringList{"-version"} ? real.startReading(l.programa, l.argumentos, l.directorio)
                                                          : nullptr;
        };
        i.arranca();
        QVERIFY(i.app->estado().lMameActual);
        auto *etiqueta = control<QLabel>(i.app->ventana(), "st_mame");
        QCOMPARE(etiqueta->text(), QStringLiteral("MAME")); // the start did not wait for the answer
        QTRY_COMPARE(etiqueta->text(), QStringLiteral("MAME 0.251"));
        const auto versiones = std::count_if(i.starter.lecturas.cbegin(), i.starter.lecturas.cend(),
                                             [](const RecordingStarter::Inicio &l) { return l.argumentos == QStringList{"-version"}; });
        QCOMPARE(versiones, 1);
        QCOMPARE(i.starter.lecturas.last().programa, mame);
    }

    void normalStartWithoutSearch()
    {
        Inicio i;
        i.listas();
        i.arranca();
        i.app->salir();
        QFile::remove(i.path("_MAMERomSearch.log"));
        QSettings(i.path("config/Tarvel.ini"), QSettings::IniFormat).setValue("lBuscarAlComenzar", " 0");
        // A game added to MAME's list is not imported when the search at start is off.
        TestSupport::escribeArchivo(i.path("listfull.txt"), "Name:     Description:\r\nnewgame   \"New\"\r\n");
        const QByteArray antes = TestSupport::leeArchivo(i.path("tarvelg.dat"));
        Inicio j;
        QVERIFY(QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini")) ||
                (QDir().mkpath(j.path("config")) && QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini"))));
        for (const char *n : {"tarvelg.dat", "tarvelp.dat", "listfull.txt", "listclones.txt"})
            QFile::copy(i.path(n), j.path(n));
        j.arranca();
        QCOMPARE(j.app->guardados(), 0);
        QCOMPARE(j.app->estado().cantidad(), 3);
        QVERIFY(!QFile::exists(j.path("_MAMERomSearch.log")));
        QCOMPARE(TestSupport::leeArchivo(j.path("tarvelg.dat")), antes);
        QVERIFY(control<QListView>(j.app->ventana(), "lb_juegos")->model()->rowCount() > 0);
    }

    void exitSavesOnce_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("escape") << 0;
        QTest::newRow("exit button") << 1;
        QTest::newRow("window closed") << 2;
    }
    void exitSavesOnce()
    {
        QFETCH(int, como);
        Inicio i;
        i.listas();
        i.arranca();
        const int antes = i.app->guardados();
        w_mame *v = i.app->ventana();
        v->activateWindow();
        if (como == 0)
            QTest::keyClick(control<QListView>(v, "lb_juegos"), Qt::Key_Escape);
        else if (como == 1)
            control<QPushButton>(v, "cb_salir")->click();
        else
            v->close();
        v->close(); // a later close saves nothing more
        control<QPushButton>(v, "cb_jugar")->click(); // nor a play still queued
        QCOMPARE(i.app->guardados() - antes, 1);
        QVERIFY(i.starter.inicios.isEmpty());
        QVERIFY(i.app->terminado());
        QVERIFY(!i.ajuste("Windows/w_mame_w").isEmpty());
    }

    void listsThatCannotBeMadeKeepTheCatalogue()
    {
        Inicio i;
        TestSupport::escribeArchivo(i.path("tarvelg.dat"), "keep~Kept game~my note~\r\n");
        TestSupport::escribeArchivo(i.path("tarvelp.dat"), "0~Todos / All~\r\n");
        i.arranca(); // no lists and no script: the generation says so, then the import
        QCOMPARE(i.msg.mensajes.size(), 2);
        QVERIFY(i.msg.mensajes[0].texto.startsWith("I can't find the file 'tarvelcreatefiles.sh'"));
        QCOMPARE(i.msg.mensajes[1].texto, QStringLiteral("reset_PickGames() listfull.txt not found"));
        QCOMPARE(i.app->estado().cantidad(), 1);
        i.app->salir();
        QVERIFY(TestSupport::leeArchivo(i.path("tarvelg.dat")).startsWith("keep~Kept game~my note~"));
    }

    // A first start (here the group file is missing) whose import gives no
    // catalogue leaves the game file as it was: it is loaded as at a normal
    // start, never replaced by the settings' count of empty records.
    void firstStartWithoutImportKeepsTheCatalogue_data()
    {
        QTest::addColumn<QByteArray>("completa"); // null: no list files at all
        QTest::addColumn<QByteArray>("clones");
        QTest::addColumn<bool>("conCatalogo");
        const QByteArray buena = "Name:     Description:\r\npacman    \"Pac-Man\"\r\n";
        const QByteArray clones = "Name:    Clone of:\r\n";
        QTest::newRow("full list refused") << QByteArray("Name:     Description:\r\n") << clones << true;
        QTest::newRow("clone list refused") << buena << QByteArray("Name:\0\r\n", 8) << true;
        QTest::newRow("no lists") << QByteArray() << QByteArray() << true;
        QTest::newRow("no catalogue either") << QByteArray("Name:     Description:\r\n") << clones << false;
    }
    void firstStartWithoutImportKeepsTheCatalogue()
    {
        QFETCH(QByteArray, completa);
        QFETCH(QByteArray, clones);
        QFETCH(bool, conCatalogo);
        Inicio i;
        if (!completa.isNull()) {
            TestSupport::escribeArchivo(i.path("listfull.txt"), completa);
            TestSupport::escribeArchivo(i.path("listclones.txt"), clones);
        }
        tJuego j;
        j.sIdent = "keep";
        j.sNombre = "Kept game";
        j.sInfo = "my note";
        j.idGrupo = 3;
        j.lVecesJugadas = 7;
        const QByteArray catalogo = CatalogueFiles::lineaJuego(j).toUtf8() + "\r\n";
        if (conCatalogo)
            TestSupport::escribeArchivo(i.path("tarvelg.dat"), catalogo);
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("emul_lCantidad", " 40");
        }
        i.arranca();
        QVERIFY(!i.msg.mensajes.isEmpty()); // the import said what went wrong
        QCOMPARE(i.app->estado().cantidad(), conCatalogo ? 1 : 0);
        QCOMPARE(i.app->guardados(), 1);
        QCOMPARE(TestSupport::leeArchivo(i.path("tarvelg.dat")), conCatalogo ? catalogo : QByteArray());
        QCOMPARE(TestSupport::leeArchivo(i.path("tarvelp.dat")).count('\n'), 9);
        QCOMPARE(i.ajuste("emul_lCantidad"), conCatalogo ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    }

    // A first start whose import works, with a game file but no group file:
    // what the user kept about a game follows it into the new catalogue.
    void firstStartCarriesTheGameFileOver()
    {
        Inicio i;
        TestSupport::escribeArchivo(i.path("listfull.txt"),
                                    "Name:     Description:\r\npacman    \"Pac-Man\"\r\nkeep      \"Kept game\"\r\n");
        TestSupport::escribeArchivo(i.path("listclones.txt"), "Name:    Clone of:\r\n");
        TestSupport::escribeArchivo(i.path("tarvelg.dat"), "keep~Old name~my note~\r\n");
        i.arranca();
        QVERIFY(i.msg.mensajes.isEmpty());
        const AppState &st = i.app->estado();
        QCOMPARE(st.cantidad(), 2);
        QCOMPARE(st.juegos[2].sInfo, QStringLiteral("my note"));
        QCOMPARE(st.juegos[2].sNombre, QStringLiteral("Kept game"));
        QVERIFY(TestSupport::leeArchivo(i.path("tarvelg.dat")).contains("\r\nkeep~Kept game~my note~"));
    }

    // A settings file that is no settings file is set aside; the real
    // message box says so once, Enter closes it, and the exit saves a good file.
    void brokenSettingsAreSetAsideOnce()
    {
        Inicio i;
        i.listas();
        QByteArray basura;
        for (int k = 0; k < 2000; ++k)
            basura += char((k * 131) % 256);
        TestSupport::escribeArchivo(i.path("config/Tarvel.ini"), basura);
        QStringList vistos;
        DialogAnswers respuestas;
        respuestas.setNextAnswerFor<QMessageBox>([&](QMessageBox &caja) {
            vistos << caja.text();
            QTest::keyClick(caja.windowHandle(), Qt::Key_Return);
        });
        i.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        i.app = std::make_unique<TarvelApp>(i.dir.path(), *i.settings); // the real message boxes
        i.app->Load();
        const QStringList apartados = QDir(i.path("config")).entryList({"Tarvel.ini.broken-*"});
        QCOMPARE(apartados.size(), 1);
        QCOMPARE(vistos, QStringList{QStringLiteral("The settings file '%1' could not be read as settings. It was "
                                                    "set aside as '%2'; the program starts from its default "
                                                    "settings.")
                                         .arg(i.path("config/Tarvel.ini"), i.path("config/" + apartados[0]))});
        QCOMPARE(TestSupport::leeArchivo(i.path("config/" + apartados[0])), basura);
        QCOMPARE(i.app->estado().iLenguaje, 0);
        i.app->salir();
        QVERIFY(TestSupport::processEventsUntilIdle());
        QCOMPARE(respuestas.shown, QStringList{"QMessageBox"}); // the saves said nothing
        QCOMPARE(i.ajuste("status_Game_Actual"), QStringLiteral(" 1"));
        Inicio j;
        j.settings = std::make_unique<SettingsStore>(i.path("config/Tarvel.ini"));
        QVERIFY(!j.settings->roto());
    }

    // A damaged list at a start with the search on leaves the catalogue that
    // was there, in memory and on disk.
    void damagedListKeepsTheCatalogueOnDisk_data()
    {
        QTest::addColumn<QByteArray>("lista");
        QTest::newRow("heading only") << QByteArray("Name:     Description:\r\n");
        QTest::newRow("CR line ends") << QByteArray("Name:     Description:\rpacman    \"Pac-Man\"\r");
        QTest::newRow("UTF-16 without mark") << QByteArray("N\0a\0m\0e\0:\0 \0\r\0\n\0", 16);
    }
    void damagedListKeepsTheCatalogueOnDisk()
    {
        QFETCH(QByteArray, lista);
        Inicio i;
        QByteArray completa = "Name:     Description:\r\n";
        for (int k = 1; k <= 300; ++k)
            completa += "g" + QByteArray::number(k).rightJustified(7, '0') + "  \"Game " + QByteArray::number(k)
                        + "\"\r\n";
        TestSupport::escribeArchivo(i.path("listfull.txt"), completa);
        TestSupport::escribeArchivo(i.path("listclones.txt"), "Name:    Clone of:\r\n");
        i.arranca();
        i.app->salir();
        const QByteArray antes = TestSupport::leeArchivo(i.path("tarvelg.dat"));
        QCOMPARE(antes.count('\n'), 300);

        Inicio j;
        for (const char *n : {"tarvelg.dat", "tarvelp.dat", "listclones.txt"})
            QVERIFY(QFile::copy(i.path(n), j.path(n)));
        QDir().mkpath(j.path("config"));
        QVERIFY(QFile::copy(i.path("config/Tarvel.ini"), j.path("config/Tarvel.ini")));
        TestSupport::escribeArchivo(j.path("listfull.txt"), lista);
        j.arranca();
        QCOMPARE(j.msg.mensajes.size(), 1);
        QCOMPARE(j.msg.mensajes[0].texto, QStringLiteral("'listfull.txt' cannot be read as a list written by MAME; "
                                                         "the catalogue stays as it was."));
        QCOMPARE(j.app->estado().cantidad(), 300);
        j.app->salir();
        QCOMPARE(TestSupport::leeArchivo(j.path("tarvelg.dat")), antes);
    }

    // A placement far off every screen, as a hand edit or another monitor
    // left it, comes back on screen and is saved so.
    void offScreenPlacementComesBack()
    {
        Inicio i;
        i.listas();
        {
            QSettings raw(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            raw.setValue("Windows/w_mame_x", "-99999");
            raw.setValue("Windows/w_mame_y", "0");
            raw.setValue("Windows/w_mame_w", "32767");
            raw.setValue("Windows/w_mame_h", "32767");
        }
        i.arranca();
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        w_mame *v = i.app->ventana();
        QVERIFY(zona.contains(QRect(v->pos(), QSize(v->width(), 1))));
        QVERIFY(v->width() <= zona.width() && v->height() <= zona.height());
        i.app->salir();
        QVERIFY(i.ajuste("Windows/w_mame_x").toInt() >= zona.top());
        QVERIFY(i.ajuste("Windows/w_mame_h").toInt() <= zona.height());
    }

    // The count label refreshes without selecting the game again: what the
    // panel holds still belongs to its game, found by short name, and the
    // exit stores it there, not into the game that took its place.
    void refreshKeepsThePanelWithItsGame()
    {
        Inicio i;
        i.listas();
        i.arranca();
        AppState &st = i.app->estado();
        w_mame *v = i.app->ventana();
        v->SeleccionaJuego(st.GetPosOfROM("puckman"));
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), QStringLiteral("puckman"));
        control<QCheckBox>(v, "cbx_cheat")->setChecked(true);
        TestSupport::escribeArchivo(i.path("listfull.txt"),
                                    "Name:     Description:\r\n"
                                    "aaa       \"A first game\"\r\n"
                                    "puckman   \"Puck Man (Japan set 1)\"\r\n"
                                    "pacman    \"Pac-Man (Midway)\"\r\n");
        QTest::mouseClick(control<QLabel>(v, "st_ngames"), Qt::LeftButton);
        QCOMPARE(st.GetPosOfROM("puckman"), 2);
        i.app->salir();
        QCOMPARE(st.juegos[2].iCheat, qint16(1));
        QCOMPARE(st.juegos[1].iCheat, qint16(0));
    }

    // The window is disabled while a refresh rewrites the catalogue; a close
    // request meanwhile neither saves nor ends the program.
    void closingDuringARefreshIsRefused()
    {
        Inicio i;
        i.listas();
        i.arranca();
        w_mame *v = i.app->ventana();
        const int antes = i.app->guardados();
        QFile::remove(i.path("listfull.txt")); // the import reports it mid-refresh
        bool deshabilitada = false;
        i.msg.alMostrar = [&] {
            deshabilitada = !v->isEnabled();
            v->close();
        };
        control<QPushButton>(v, "cb_refresh")->click();
        QVERIFY(deshabilitada);
        QCOMPARE(i.app->guardados(), antes);
        QVERIFY(!i.app->terminado());
        QVERIFY(v->isVisible());
        i.msg.alMostrar = nullptr;
        v->close();
        QCOMPARE(i.app->guardados(), antes + 1);
        QVERIFY(i.app->terminado());
    }

    // The keyboard's way through the real windows: each key press of the main
    // window runs its command once, a modal window opened by the key closes
    // for good, and the focus is back on the game list afterwards.
    void functionKeysActOnce()
    {
        Inicio i;
        i.listas();
        i.arranca(true);
        w_mame *v = i.app->ventana();
        AppState &st = i.app->estado();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        const QString juego = st.juegos[st.lJuegoActual].sIdent;
        DialogAnswers respuestas;
        auto pulsa = [&](Qt::Key tecla, QList<Qt::Key> enLaVentana) {
            respuestas.shown.clear();
            respuestas.setNextKeys(enLaVentana);
            QTest::keyClick(v->windowHandle(), tecla);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(respuestas.pending(), 0);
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
        QVERIFY(respuestas.shown.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        pulsa(Qt::Key_F11, {Qt::Key_Down, Qt::Key_Return}); // from group 0 to group 1
        QCOMPARE(respuestas.shown, QStringList{"w_grupos"});
        QCOMPARE(st.juegos[st.GetPosOfROM(juego)].idGrupo, qint16(1));
        pulsa(Qt::Key_F11, {Qt::Key_F11}); // F11 again closes the picker without a change
        QCOMPARE(respuestas.shown, QStringList{"w_grupos"});
        QCOMPARE(st.juegos[st.GetPosOfROM(juego)].idGrupo, qint16(1));
        pulsa(Qt::Key_F10, {Qt::Key_Escape});
        QCOMPARE(respuestas.shown, QStringList{"w_manejo"});

        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->terminado());
        i.arranca();
        QCOMPARE(i.app->estado().juegos[i.app->estado().GetPosOfROM(juego)].idGrupo, qint16(1));
    }

    // The about box (a modal window) and the key help (a window beside the
    // main one) through the real windows: each closes with Escape, and the
    // keyboard is back on the game list.
    void aboutAndKeyHelpCloseWithEscape()
    {
        Inicio i;
        i.listas();
        i.arranca(true);
        w_mame *v = i.app->ventana();
        QVERIFY(QTest::qWaitForWindowActive(v));
        DialogAnswers respuestas;
        QString titulo;
        respuestas.setNextAnswer([&](QWidget *acerca) {
            titulo = acerca->windowTitle();
            QTest::keyClick(acerca->windowHandle(), Qt::Key_Escape);
        });
        QTest::mouseClick(control<QPushButton>(v, "cb_info"), Qt::LeftButton);
        QCOMPARE(respuestas.shown, QStringList{"w_info"});
        QCOMPARE(titulo, QStringLiteral("The Tarvel Info"));
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));

        QTest::keyClick(v->windowHandle(), Qt::Key_F9);
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != v);
        QWidget *ayuda = QApplication::activeWindow();
        QCOMPARE(ayuda->objectName(), QStringLiteral("w_instruc"));
        QVERIFY(!ayuda->isModal());
        QTest::keyClick(ayuda->windowHandle(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QVERIFY(TestSupport::processEventsUntilIdle());
        QCOMPARE(respuestas.shown, QStringList{"w_info"});
        QVERIFY(i.msg.mensajes.isEmpty());
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->terminado());
    }

    // A key held (or stuck) while the program starts: Escape's auto-repeat
    // reaching the new window does not end the program; a fresh press does.
    void heldEscapeDoesNotEndAFreshStart()
    {
        Inicio i;
        i.listas();
        i.arranca();
        w_mame *v = i.app->ventana();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const int guardados = i.app->guardados();
        const QString esc(QChar(0x1b));
        for (int k = 0; k < 5; ++k)
            qt_handleKeyEvent(v->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, esc, true);
        qt_handleKeyEvent(v->windowHandle(), QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, esc);
        QVERIFY(!i.app->terminado());
        QVERIFY(v->isVisible());
        QCOMPARE(i.app->guardados(), guardados);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->terminado());
        QCOMPARE(i.app->guardados(), guardados + 1);
    }

    // The snapshot window comes after the main window, with the current
    // game's picture; the main window keeps the keyboard (this platform
    // activates every window shown) and the search field gets its clear
    // button once the event loop runs.
    void snapshotAfterTheWindowLeavesItTheKeys()
    {
        Inicio i;
        i.listas();
        QVERIFY(QDir(i.dir.path()).mkpath("pantallas"));
        QImage foto(40, 30, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        QVERIFY(foto.save(i.path("pantallas/puckman.png")));
        i.arranca();
        w_mame *v = i.app->ventana();
        QVERIFY(v->imagen() && v->imagen()->isVisible());
        QCOMPARE(v->imagen()->windowTitle(), QStringLiteral("Puck Man (Japan set 1)"));
        QCOMPARE(v->imagen()->findChild<QLabel *>("img_snap")->pixmap().size(), QSize(40, 30));
        QVERIFY(QTest::qWaitForWindowActive(v));
        QVERIFY(TestSupport::processEventsUntilIdle()); // a late activation of the snapshot window comes now
        QCOMPARE(QApplication::activeWindow(), v);
        QCOMPARE(QApplication::focusWidget(), control<QListView>(v, "lb_juegos"));
        QVERIFY(control<QLineEdit>(v, "sle_buscar")->isClearButtonEnabled());
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.inicios.size(), 1);
        QVERIFY(i.starter.inicios.first().argumentos.contains("puckman"));
    }

    // Right after start the game list has the focus: Enter plays the
    // current game, Space changes nothing.
    void enterPlaysFromTheStart()
    {
        Inicio i;
        i.listas();
        i.arranca();
        w_mame *v = i.app->ventana();
        AppState &st = i.app->estado();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const qint32 actual = st.lJuegoActual;
        QCOMPARE(st.juegos[actual].sIdent, QStringLiteral("puckman"));
        const int guardados = i.app->guardados();
        QTest::keyClick(v->windowHandle(), Qt::Key_Space);
        QVERIFY(i.msg.mensajes.isEmpty());
        QVERIFY(i.starter.inicios.isEmpty());
        QCOMPARE(i.app->guardados(), guardados);
        QCOMPARE(st.lJuegoActual, actual);
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QVERIFY(i.msg.mensajes.isEmpty());
        QCOMPARE(i.starter.inicios.size(), 1);
        QVERIFY(i.starter.inicios.first().argumentos.contains("puckman"));
        QCOMPARE(st.juegos[actual].lVecesJugadas, 1);
    }

    // The play lets the window's events run with the window enabled: an
    // Enter (or a click on the count label, a refresh) that arrives while the
    // emulator is being started after a click on the play button is dropped:
    // one start, one count, one save, no refresh.
    void secondRequestDuringAPlayIsDropped_data()
    {
        QTest::addColumn<bool>("refresco");
        QTest::newRow("Enter") << false;
        QTest::newRow("refresh") << true;
    }
    void secondRequestDuringAPlayIsDropped()
    {
        QFETCH(bool, refresco);
        Inicio i;
        i.listas();
        i.arranca();
        w_mame *v = i.app->ventana();
        AppState &st = i.app->estado();
        QVERIFY(QTest::qWaitForWindowActive(v));
        const qint32 actual = st.lJuegoActual;
        const int guardados = i.app->guardados();
        int durante = 0;
        i.starter.alIniciar = [&](const RecordingStarter::Inicio &) {
            if (durante++ > 0)
                return;
            if (refresco)
                QTest::mouseClick(control<QLabel>(v, "st_ngames"), Qt::LeftButton);
            else
                QTest::keyClick(control<QListView>(v, "lb_juegos"), Qt::Key_Return);
            QVERIFY(TestSupport::processEventsUntilIdle());
        };
        QTest::mouseClick(control<QPushButton>(v, "cb_jugar"), Qt::LeftButton);
        QCOMPARE(durante, 1);
        QCOMPARE(i.starter.inicios.size(), 1);
        QCOMPARE(st.juegos[actual].lVecesJugadas, 1);
        QCOMPARE(i.app->guardados(), guardados + 1);
        QVERIFY(i.visor.abiertos.isEmpty()); // a refresh opens the search log
        QVERIFY(i.msg.mensajes.isEmpty());
        // Once the play is over the next Enter plays again.
        i.starter.alIniciar = nullptr;
        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.inicios.size(), 2);
        QCOMPARE(st.juegos[actual].lVecesJugadas, 2);
    }

    // The search field through the real windows: the typed words find a
    // clone (its parent stays over it), a modal window opened from the field
    // gives the focus back to the list with the words still applied, Enter
    // plays the game found, Escape clears the field and then exits.
    void searchFieldFindsAndPlays()
    {
        Inicio i;
        i.listas();
        i.arranca(true);
        w_mame *v = i.app->ventana();
        AppState &st = i.app->estado();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(v, "sle_buscar"));
        for (char letra : QByteArray("midway"))
            QTest::keyClick(v->windowHandle(), letra);
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2);
        QCOMPARE(st.juegos[st.lJuegoActual].sIdent, QStringLiteral("pacman"));
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), QStringLiteral("pacman"));

        DialogAnswers respuestas;
        respuestas.setNextKeys({Qt::Key_Escape});
        QTest::keyClick(v->windowHandle(), Qt::Key_F11);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(respuestas.shown, QStringList{"w_grupos"});
        QTRY_COMPARE(QApplication::activeWindow(), v);
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        QCOMPARE(control<QLineEdit>(v, "sle_buscar")->text(), QStringLiteral("midway"));
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2);

        QTest::keyClick(v->windowHandle(), Qt::Key_Return);
        QCOMPARE(i.starter.inicios.size(), 1);
        QVERIFY(i.starter.inicios.first().argumentos.contains("pacman"));
        QVERIFY(i.msg.mensajes.isEmpty());

        const int guardados = i.app->guardados();
        QTest::keyClick(v->windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(!i.app->terminado());
        QVERIFY(control<QLineEdit>(v, "sle_buscar")->text().isEmpty());
        QCOMPARE(v->focusWidget(), control<QListView>(v, "lb_juegos"));
        QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
        QVERIFY(i.app->terminado());
        QCOMPARE(i.app->guardados(), guardados + 1);
    }

    // Settings edited by hand that the window cannot show still give a
    // list with games and a game in the panel.
    void badSettingsGiveAUsableList_data()
    {
        QTest::addColumn<QStringList>("ajustes"); // key, value, key, value...
        QTest::newRow("view mode above") << QStringList{"lVisualizarLista", " 9"};
        QTest::newRow("view mode negative") << QStringList{"lVisualizarLista", "-1"};
        QTest::newRow("language") << QStringList{"iLenguaje", " 7"};
        QTest::newRow("current game negative") << QStringList{"status_Game_Actual", "-4"};
        QTest::newRow("current game beyond") << QStringList{"status_Game_Actual", " 9999"};
        const QStringList todos{"lVisualizarLista", " 9", "iLenguaje", "-2", "status_Game_Actual", " 9999"};
        QTest::newRow("all at once") << todos;
        QTest::newRow("all at once, no search at start") << todos + QStringList{"lBuscarAlComenzar", " 0"};
    }
    void badSettingsGiveAUsableList()
    {
        QFETCH(QStringList, ajustes);
        Inicio i;
        i.listas();
        i.arranca();
        i.app->salir();
        {
            QSettings ini(i.path("config/Tarvel.ini"), QSettings::IniFormat);
            for (int k = 0; k + 1 < ajustes.size(); k += 2)
                ini.setValue(ajustes.at(k), ajustes.at(k + 1));
        }
        i.arranca();
        w_mame *v = i.app->ventana();
        const AppState &st = i.app->estado();
        QCOMPARE(control<QListView>(v, "lb_juegos")->model()->rowCount(), 2); // puckman and its clone pacman
        QCOMPARE(control<QLabel>(v, "st_ngames")->text(), QStringLiteral(" 2"));
        QCOMPARE(control<QComboBox>(v, "ddlb_modovis")->currentIndex(), st.lVisualizarLista);
        QVERIFY(st.lVisualizarLista >= 0 && st.lVisualizarLista <= 4);
        QVERIFY(st.lJuegoActual >= 1 && st.lJuegoActual <= st.cantidad());
        QCOMPARE(control<QLabel>(v, "st_sIdent")->text(), st.juegos[st.lJuegoActual].sIdent);
        QVERIFY(!control<QListView>(v, "lb_juegos")->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(control<QPushButton>(v, "cb_jugar")->text(), QStringList({"Play", "Jugar", "Xugar"}).value(st.iLenguaje, "Play"));
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"

