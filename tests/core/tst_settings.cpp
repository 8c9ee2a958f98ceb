#include "AppState.h"
#include "PathHelpers.h"
#include "SettingsStore.h"
#include "TestSupport.h"

#include <QtTest>

class tst_settings : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString ini() const { return m_dir.filePath("Tarvel.ini"); }

private Q_SLOTS:
    void init() { QFile::remove(ini()); }

    void freshUserKeepsStartValues()
    {
        AppState st;
        SettingsStore s(ini());
        s.datos_lee(st);
        QCOMPARE(st.iLenguaje, 0);
        QCOMPARE(st.lGrupoEnCurso, 0);
        QCOMPARE(st.lJuegoActual, 1);
        QCOMPARE(st.MostrarImagen, 1);
        QCOMPARE(st.SiempreVisible, 1);
        QCOMPARE(st.lVisualizarLista, 0);
        QCOMPARE(st.lBuscarAlComenzar, 1);
        QCOMPARE(st.lEmuladorEnCurso, 1);
        QCOMPARE(st.sRutaTempZIP, QStringLiteral("roms"));
        QCOMPARE(st.emu().sRutaZIPS, QStringLiteral("roms/"));
    }

    void writesTheTwentyTwoKeysInTheirForms()
    {
        AppState st;
        st.lJuegoActual = 12;
        st.lGrupoEnCurso = -1;
        st.emu().lCantidad = 5000;
        st.emu().sRutaROMS = "  /games/roms/  ";
        {
            SettingsStore s(ini());
            s.datos_escribe(st);
        }
        const QByteArray texto = TestSupport::leeArchivo(ini());
        QVERIFY(texto.startsWith("[General]"));
        QVERIFY(texto.contains("status_Game_Actual=\" 12\""));
        QVERIFY(texto.contains("status_GrupoEnCurso=-1\n"));
        QVERIFY(texto.contains("emul_lCantidad=\" 5000\""));
        QVERIFY(texto.contains("Emulador_1_lCantidad=\" 5000\""));
        QVERIFY(texto.contains("emul_sRutaROMS=/games/roms/\n"));
        QVERIFY(texto.contains("iLenguaje=\" 0\""));
        QSettings raw(ini(), QSettings::IniFormat);
        QCOMPARE(raw.allKeys().size(), 22);
        QCOMPARE(raw.value("status_Game_Actual").toString(), QStringLiteral(" 12"));
    }

    void readsStringsUntrimmedAndSkipsBadNumbers()
    {
        {
            QSettings raw(ini(), QSettings::IniFormat);
            raw.setValue("emul_sRutaROMS", "  roms2/ ");
            raw.setValue("status_Game_Actual", "abc");     // not a number: kept
            raw.setValue("iLenguaje", " 70000");           // not 16-bit: kept
            raw.setValue("lVisualizarLista", " 3 ");       // blanks around: fine
            raw.setValue("status_GrupoEnCurso", "XXXX");   // counts as missing
            raw.setValue("status_EEC", " 7");              // only profile 1 exists
            raw.setValue("Emulador_1_lCantidad", " 9");
            raw.setValue("emul_lCantidad", " 99999");      // later key wins, clamped
            raw.setValue("MostrarImagen", " 0");
        }
        AppState st;
        st.lGrupoEnCurso = 4;
        SettingsStore s(ini());
        s.datos_lee(st);
        QCOMPARE(st.emu().sRutaROMS, QStringLiteral("  roms2/ "));
        QCOMPARE(st.lJuegoActual, 1);
        QCOMPARE(st.iLenguaje, 0);
        QCOMPARE(st.lVisualizarLista, 3);
        QCOMPARE(st.lGrupoEnCurso, 4);
        QCOMPARE(st.lEmuladorEnCurso, 1);
        QCOMPARE(st.emu().lCantidad, 5000);
        QCOMPARE(st.MostrarImagen, 0);
        QString v;
        QCOMPARE(s.LeeDato("General", "status_GrupoEnCurso", v), -1);
        QCOMPARE(v, QString());
        QCOMPARE(s.LeeDato("General", "nothere", v), -1);
        QCOMPARE(s.LeeDato("General", "lVisualizarLista", v), 1);
        QCOMPARE(v, QStringLiteral(" 3 "));
    }

    void placementPairsTopWithX()
    {
        {
            SettingsStore s(ini());
            s.GuardaVentana("w_mame", QRect(10, 20, 300, 200)); // left 10, top 20
        }
        QSettings raw(ini(), QSettings::IniFormat);
        QCOMPARE(raw.value("Windows/w_mame_x").toString(), QStringLiteral("20"));
        QCOMPARE(raw.value("Windows/w_mame_y").toString(), QStringLiteral("10"));
        raw.setValue("Windows/w_only_x", "5");
        raw.setValue("Windows/w_only_y", "6");
        raw.sync();
        SettingsStore s(ini());
        QRect g(0, 0, 111, 222);
        s.RestauraVentana("w_mame", g);
        QCOMPARE(g, QRect(10, 20, 300, 200));
        QRect h(0, 0, 111, 222);
        s.RestauraVentana("w_only", h); // position only: designed size stays
        QCOMPARE(h, QRect(6, 5, 111, 222));
    }

    void pathHelpers()
    {
        using namespace PathHelpers;
        QCOMPARE(NombreDeRuta("listfull.txt"), QStringLiteral("listfull.txt"));
        QCOMPARE(NombreDeRuta("a/b/"), QString());
        QCOMPARE(NombreDeRuta("c:\\dir\\x.txt"), QStringLiteral("x.txt"));
        QCOMPARE(NombreDeRuta("/home/u/x.txt"), QStringLiteral("x.txt"));
        QCOMPARE(AgregaBarra("roms"), QStringLiteral("roms/"));
        QCOMPARE(AgregaBarra("roms/"), QStringLiteral("roms/"));
        QCOMPARE(AgregaBarra("roms\\"), QStringLiteral("roms\\"));
        QVERIFY(ExisteEnLista({"a.txt", "LISTFULL.TXT"}, "listfull.txt"));
        QVERIFY(!ExisteEnLista({"a.txt"}, "listfull.txt"));
    }
};

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
