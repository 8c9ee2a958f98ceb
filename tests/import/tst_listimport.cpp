#include "AppState.h"
#include "ListImport.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

// Import of MAME's full game list and clone list into the catalogue.
class tst_listimport : public QObject
{
    Q_OBJECT

private:
    static QString datos(const QString &archivo)
    {
        return QStringLiteral(TARVEL_TEST_DATA "/import/") + archivo;
    }
    // A state whose list files are the given ones (relative to the start dir).
    static void preparaListas(AppState &st, const QString &dir, const QByteArray &completa,
                              const QByteArray &clones)
    {
        st.sRutaInicial = dir;
        TestSupport::escribeArchivo(dir + QStringLiteral("/listfull.txt"), completa);
        TestSupport::escribeArchivo(dir + QStringLiteral("/listclones.txt"), clones);
    }
    // A state that reads one of the fixture pairs ("classic" or "current").
    static void usaFixture(AppState &st, const QString &dir, const QString &par)
    {
        st.sRutaInicial = dir;
        st.emu().sArchivoConROMS = datos(par + QStringLiteral("/listfull.txt"));
        st.emu().sArchivoConClones = datos(par + QStringLiteral("/listclones.txt"));
    }
    static QByteArray lista(const QStringList &lineas)
    {
        return lineas.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    }

private Q_SLOTS:
    void initTestCase() { TestSupport::aislaSettings(); }

    void formatoActual_data()
    {
        QTest::addColumn<QString>("cabecera");
        QTest::addColumn<bool>("actual");
        QTest::newRow("current MAME") << "Name:             Description:" << true;
        QTest::newRow("older MAME, classic column") << "Name:     Description:" << false;
        QTest::newRow("one column further") << "Name:      Description:" << true;
        QTest::newRow("narrower") << "Name: Description:" << false;
        QTest::newRow("a game line") << "pacman             \"Pac-Man\"" << false;
        QTest::newRow("other second word") << "Name:             Year:" << false;
        QTest::newRow("empty") << "" << false;
    }
    void formatoActual()
    {
        QFETCH(QString, cabecera);
        QFETCH(bool, actual);
        QCOMPARE(ListImport::esFormatoActual(cabecera), actual);
    }

    void classicLayout()
    {
        QTemporaryDir dir;
        AppState st;
        usaFixture(st, dir.path(), QStringLiteral("classic"));
        st.emu().lEncontrados = 7;
        st.emu().lArchivos = 3;
        st.lMameActual = true;
        RecordingMessenger msg;
        RecordingProgress prog;
        ListImport imp(st, msg, prog);
        QCOMPARE(imp.mame_ImportaLista(), qint16(1));
        QVERIFY(msg.mensajes.isEmpty());
        QCOMPARE(st.lMameActual, false);
        QCOMPARE(st.cantidad(), 9);
        QCOMPARE(st.emu().lEncontrados, 0);
        QCOMPARE(st.emu().lArchivos, 3);

        struct Esperado {
            const char *ident, *nombre, *clon;
        };
        const Esperado esperados[] = {
            {"pacman", "Pac-Man (Midway)", ""},
            {"puckman", "PuckMan (Japan set 1)", "pacman"},
            {"galaga", "Galaga (Namco)", ""},
            {"galagao", "Galaga (Namco, older)", "galaga"}, // the later line wins
            {"mslug", "Metal Slug", ""},                    // neogeo in any case: a parent
            {"longname", "Nine characters", "pacman"},      // cut to 8 characters
            {"early", "arly piece", ""},                    // piece begins before character 11
            {"empty", "", ""},                              // two-character piece
            {"espana", "Pac-Man (Espa\u00f1a)", ""},        // Windows-1252 list
        };
        for (int i = 1; i <= 9; ++i) {
            const Esperado &e = esperados[i - 1];
            QCOMPARE(st.juegos[i].sIdent, QString::fromUtf8(e.ident));
            QCOMPARE(st.juegos[i].sNombre, QString::fromUtf8(e.nombre));
            QCOMPARE(st.juegos[i].sClonDe, QString::fromUtf8(e.clon));
        }

        QCOMPARE(prog.infos.last(),
                 QStringLiteral("Exploring game list in '") + st.emu().sArchivoConROMS + "'");
        QCOMPARE(prog.n1, QString());
        QStringList n2 = {QString()};
        for (int n = 1; n <= 9; ++n)
            n2 << QStringLiteral("C ") + QString::number(n);
        // Each accepted clone line shows the index found for the previous
        // clone name; the repeated galagao line reuses its lookup.
        n2 << " 0" << " 2" << " 4" << " 4" << " 0";
        QCOMPARE(prog.n2s, n2);
        QVERIFY(prog.pumps >= 14);
    }

    void currentLayout()
    {
        QTemporaryDir dir;
        AppState st;
        usaFixture(st, dir.path(), QStringLiteral("current"));
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.lMameActual, true);
        QCOMPARE(st.cantidad(), 25);
        QCOMPARE(st.juegos[1].sIdent, QStringLiteral("1942"));
        QCOMPARE(st.juegos[1].sNombre, QStringLiteral("1942 (Revision B)"));
        const int mslug2 = st.GetPosOfROM(QStringLiteral("mslug2"));
        QCOMPARE(st.juegos[mslug2].sNombre,
                 QStringLiteral("Metal Slug 2 - Super Vehicle-001/II (NGM-2410 ~ NGH-2410)"));
        // Names longer than the column push the description to the right.
        const int largo = st.GetPosOfROM(QStringLiteral("elan_eu3a05commonsys"));
        QVERIFY(largo > 0);
        QCOMPARE(st.juegos[largo].sNombre, QStringLiteral("Elan EU3A05/EU3A14 Common System"));
        const int xavix = st.GetPosOfROM(QStringLiteral("xavix_mtrk_wheel"));
        QCOMPARE(st.juegos[xavix].sNombre,
                 QStringLiteral("XaviX / Radica Monster Truck Steering Wheel"));
        const QString pares[][2] = {{"pacman", "puckman"}, {"puckmod", "puckman"},
                                    {"makaimur", "gng"},   {"galagao", "galaga"},
                                    {"1942a", "1942"},     {"puckman", ""},
                                    {"mspacman", ""}};
        for (const auto &p : pares)
            QCOMPARE(st.juegos[st.GetPosOfROM(p[0])].sClonDe, p[1]);
    }

    // The columns are taken from each list's own heading.
    void layoutPerHeading_data()
    {
        QTest::addColumn<QString>("cabeceraCompleta");
        QTest::addColumn<QString>("lineaCompleta");
        QTest::addColumn<QString>("cabeceraClones");
        QTest::addColumn<QString>("lineaClon");
        QTest::addColumn<QString>("ident");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("actual");
        QTest::addColumn<QString>("clon");
        QTest::addColumn<QString>("padre");
        QTest::newRow("older MAME keeps the classic columns")
            << "Name:     Description:" << "starforce \"Star Force\""
            << "Name:    Clone of:" << "starforc pacman"
            << "starforc" << "Star Force" << false << "starforc" << "pacman";
        QTest::newRow("wide full list, classic clone list")
            << "Name:             Description:" << "starforce         \"Star Force\""
            << "Name:    Clone of:" << "starforc pacman"
            << "starforce" << "Star Force" << true << "" << "";
        QTest::newRow("wide both")
            << "Name:             Description:" << "starforceb        \"Star Force (b)\""
            << "Name:            Clone of:" << "starforceb       pacman"
            << "starforceb" << "Star Force (b)" << true << "starforceb" << "pacman";
        QTest::newRow("16 characters")
            << "Name:             Description:" << "abcdefghijklmnop  \"Sixteen\""
            << "Name:            Clone of:" << "abcdefghijklmnop pacman"
            << "abcdefghijklmnop" << "Sixteen" << true << "abcdefghijklmnop" << "pacman";
    }
    void layoutPerHeading()
    {
        QFETCH(QString, cabeceraCompleta);
        QFETCH(QString, lineaCompleta);
        QFETCH(QString, cabeceraClones);
        QFETCH(QString, lineaClon);
        QFETCH(QString, ident);
        QFETCH(QString, nombre);
        QFETCH(bool, actual);
        QFETCH(QString, clon);
        QFETCH(QString, padre);
        QTemporaryDir dir;
        AppState st;
        preparaListas(st, dir.path(),
                      lista({cabeceraCompleta, "pacman             \"Pac-Man\"", lineaCompleta}),
                      lista({cabeceraClones, lineaClon}));
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.lMameActual, actual);
        QCOMPARE(st.cantidad(), 2);
        QCOMPARE(st.juegos[2].sIdent, ident);
        QCOMPARE(st.juegos[2].sNombre, nombre);
        if (!clon.isEmpty())
            QCOMPARE(st.juegos[st.GetPosOfROM(clon)].sClonDe, padre);
        else
            QCOMPARE(st.juegos[2].sClonDe, QString());
    }

    void headingText_data()
    {
        QTest::addColumn<int>("lenguaje");
        QTest::addColumn<QString>("texto");
        QTest::newRow("English") << 0 << "Exploring game list in 'listfull.txt'";
        QTest::newRow("Spanish") << 1 << "Explorando lista de juegos en 'listfull.txt'";
        QTest::newRow("Asturian") << 2 << "Explorando lista de juegos en 'listfull.txt'";
        QTest::newRow("other") << 7 << "";
    }
    void headingText()
    {
        QFETCH(int, lenguaje);
        QFETCH(QString, texto);
        QTemporaryDir dir;
        AppState st;
        preparaListas(st, dir.path(), lista({"h", "pacman    \"Pac-Man\""}), lista({"h"}));
        st.iLenguaje = lenguaje;
        RecordingMessenger msg;
        RecordingProgress prog;
        ListImport(st, msg, prog).mame_ImportaLista();
        QCOMPARE(prog.infos, QStringList{texto});
    }

    void missingFullList()
    {
        QTemporaryDir dir;
        AppState st;
        st.sRutaInicial = dir.path();
        st.juegos.setIdent(1, QStringLiteral("old"));
        st.juegos[1].sInfo = QStringLiteral("note");
        st.emu().lCantidad = 1;
        st.emu().lEncontrados = 1;
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(0));
        QCOMPARE(msg.mensajes.size(), 1);
        QCOMPARE(msg.mensajes[0].texto,
                 QStringLiteral("reset_PickGames() No se ha encontrado listfull.txt"));
        QCOMPARE(msg.mensajes[0].titulo, QString());
        QCOMPARE(st.cantidad(), 1);
        QCOMPARE(st.juegos[1].sIdent, QStringLiteral("old"));
        QCOMPARE(st.juegos[1].sInfo, QStringLiteral("note"));
        QCOMPARE(st.emu().lEncontrados, 0);
    }

    void missingCloneList()
    {
        QTemporaryDir dir;
        AppState st;
        preparaListas(st, dir.path(), lista({"h", "pacman    \"Pac-Man\"", "puckman   \"Puck\""}),
                      QByteArray());
        QFile::remove(dir.path() + QStringLiteral("/listclones.txt"));
        st.juegos.setIdent(2, QStringLiteral("puckman"));
        st.juegos[2].sClonDe = QStringLiteral("pacman");
        st.emu().lCantidad = 2;
        RecordingMessenger msg;
        RecordingProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(0));
        QCOMPARE(msg.mensajes.size(), 1);
        QCOMPARE(msg.mensajes[0].texto,
                 QStringLiteral("reset_PickGames() No se ha encontrado listclones.txt"));
        QCOMPARE(st.cantidad(), 2);
        QCOMPARE(st.juegos[2].sNombre, QStringLiteral("Puck"));
        QCOMPARE(st.juegos[2].sClonDe, QString());
    }

    void limitOf5000()
    {
        QTemporaryDir dir;
        AppState st;
        QStringList l{QStringLiteral("Name:     Description:")};
        for (int i = 1; i <= 5003; ++i)
            l << QStringLiteral("g%1 \"Game %1\"").arg(i, 7, 10, QLatin1Char('0'));
        preparaListas(st, dir.path(), lista(l),
                      lista({"h", "g0005001 g0000001", "g0004999 g0000001"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.cantidad(), 5000);
        QCOMPARE(st.juegos[5000].sIdent, QStringLiteral("g0005000"));
        QCOMPARE(st.GetPosOfROM(QStringLiteral("g0005001")), 0);
        QCOMPARE(st.juegos[4999].sClonDe, QStringLiteral("g0000001"));
    }

    // What the user keeps about a game follows its short name, not its place.
    void userDataFollowsShortName()
    {
        QTemporaryDir dir;
        AppState st;
        const QStringList viejos = {"alpha", "beta", "gamma", "beta"};
        for (int i = 1; i <= viejos.size(); ++i) {
            tJuego j;
            j.sIdent = viejos[i - 1];
            j.sNombre = QStringLiteral("old name");
            j.sClonDe = QStringLiteral("x");
            j.sInfo = QStringLiteral("note %1").arg(i);
            j.iExiste = 1;
            j.lVecesJugadas = 10 * i;
            j.idGrupo = qint16(i);
            j.iVolumen = qint16(-i);
            j.sJoy = QStringLiteral("joy%1").arg(i);
            j.iReservado2 = qint16(i);
            st.juegos.assign(i, j);
        }
        st.emu().lCantidad = viejos.size();
        // A record beyond the count is outside the catalogue: not a source.
        tJuego fuera;
        fuera.sIdent = QStringLiteral("newgame");
        fuera.lVecesJugadas = 99;
        st.juegos.assign(5, fuera);
        preparaListas(st, dir.path(),
                      lista({"h", "newgame   \"New\"", "gamma     \"Gamma\"", "alpha     \"Alpha\"",
                             "beta      \"Beta\""}),
                      lista({"h", "beta     alpha"}));
        RecordingMessenger msg;
        NullProgress prog;
        QCOMPARE(ListImport(st, msg, prog).mame_ImportaLista(), qint16(1));
        QCOMPARE(st.cantidad(), 4);

        tJuego nuevo;
        nuevo.sIdent = QStringLiteral("newgame");
        nuevo.sNombre = QStringLiteral("New");
        QCOMPARE(st.juegos[1], nuevo);
        const struct {
            int pos, viejo;
            const char *ident, *nombre, *clon;
        } casos[] = {{2, 3, "gamma", "Gamma", ""}, {3, 1, "alpha", "Alpha", ""},
                     {4, 2, "beta", "Beta", "alpha"}}; // the first of two records named beta
        for (const auto &c : casos) {
            const tJuego &j = st.juegos[c.pos];
            QCOMPARE(j.sIdent, QString::fromLatin1(c.ident));
            QCOMPARE(j.sNombre, QString::fromLatin1(c.nombre));
            QCOMPARE(j.sClonDe, QString::fromLatin1(c.clon));
            QCOMPARE(j.iExiste, qint16(0));
            QCOMPARE(j.sInfo, QStringLiteral("note %1").arg(c.viejo));
            QCOMPARE(j.lVecesJugadas, 10 * c.viejo);
            QCOMPARE(j.idGrupo, qint16(c.viejo));
            QCOMPARE(j.iVolumen, qint16(-c.viejo));
            QCOMPARE(j.sJoy, QStringLiteral("joy%1").arg(c.viejo));
            QCOMPARE(j.iReservado2, qint16(c.viejo));
        }
        QCOMPARE(st.juegos[5].lVecesJugadas, 99); // beyond the count: kept as it was
    }

    void sameListTwiceKeepsEverything()
    {
        QTemporaryDir dir;
        AppState st;
        usaFixture(st, dir.path(), QStringLiteral("current"));
        RecordingMessenger msg;
        NullProgress prog;
        ListImport imp(st, msg, prog);
        imp.mame_ImportaLista();
        for (int i = 1; i <= st.cantidad(); ++i) {
            st.juegos[i].sInfo = QStringLiteral("info %1").arg(i);
            st.juegos[i].iCheat = 1;
            st.juegos[i].lVecesJugadas = i;
            st.juegos[i].iExiste = 2;
        }
        AppState antes;
        for (int i = 1; i <= st.cantidad(); ++i)
            antes.juegos.assign(i, st.juegos[i]);
        imp.mame_ImportaLista();
        for (int i = 1; i <= st.cantidad(); ++i) {
            tJuego esperado = antes.juegos[i];
            esperado.iExiste = 0;
            QCOMPARE(st.juegos[i], esperado);
        }
    }
};

QTEST_MAIN(tst_listimport)
#include "tst_listimport.moc"
