#include "AppState.h"
#include "Controls.h"
#include "MameLocator.h"
#include "SettingsStore.h"
#include "TarvelApp.h"
#include "RecordingStarter.h"
#include "RecordingViewer.h"
#include "TestSupport.h"
#include "w_mame.h"
#include "w_manejo.h"

#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// PATH for one test, put back afterwards.
class PathDeTest
{
public:
    explicit PathDeTest(const QString &path) : m_antes(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathDeTest() { qputenv("PATH", m_antes); }

private:
    QByteArray m_antes;
};

QString ponMame(const QString &dir, bool ejecutable = true)
{
    const QString ruta = QDir(dir).filePath("mame");
    TestSupport::escribeArchivo(ruta, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(ruta, ejecutable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           : QFile::ReadOwner | QFile::WriteOwner);
    return ruta;
}

} // namespace

// The MAME the user has takes the place of the profile's start value, which
// names an executable no Linux system has.
class tst_mamelocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestSupport::aislaSettings(); }

    void adopta_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<bool>("exeEnInicio"); // the start value exists in the start directory
        QTest::addColumn<int>("enPath");       // 0 none, 1 executable, 2 a file that is not executable
        QTest::addColumn<bool>("enOtros");
        QTest::addColumn<QString>("esperado"); // "path", "otros" or "igual"
        const QString defecto = QStringLiteral("pmame36a.exe");
        QTest::newRow("the search path comes first") << defecto << false << 1 << true << "path";
        QTest::newRow("Debian's games directory") << defecto << false << 0 << true << "otros";
        QTest::newRow("no MAME anywhere") << defecto << false << 0 << false << "igual";
        QTest::newRow("not executable") << defecto << false << 2 << false << "igual";
        QTest::newRow("start value is there") << defecto << true << 1 << true << "igual";
        QTest::newRow("chosen by the user") << "/opt/mame/mame" << false << 1 << true << "igual";
    }
    void adopta()
    {
        QFETCH(QString, exe);
        QFETCH(bool, exeEnInicio);
        QFETCH(int, enPath);
        QFETCH(bool, enOtros);
        QFETCH(QString, esperado);
        QTemporaryDir inicio, bin, otros;
        const QString enBin = enPath ? ponMame(bin.path(), enPath == 1) : QString();
        const QString enOtrosDir = enOtros ? ponMame(otros.path()) : QString();
        if (exeEnInicio)
            TestSupport::escribeArchivo(inicio.filePath(exe), "#!/bin/sh\n");
        PathDeTest path(bin.path());
        AppState st;
        st.sRutaInicial = inicio.path();
        st.emu().sRutaEXE = exe;
        const bool adoptado = MameLocator::adopta(st, {otros.path()});
        const QString previsto = esperado == "path" ? enBin : esperado == "otros" ? enOtrosDir : exe;
        QCOMPARE(st.emu().sRutaEXE, previsto);
        QCOMPARE(adoptado, esperado != "igual");
    }

    // A first start with nothing configured: the list script is given the
    // MAME found, the settings keep it, the properties dialog shows it, and
    // Enter plays the game with the same executable.
    void firstStartListsAndPlaysWithTheSameMame()
    {
        QTemporaryDir bin, dir;
        const QString mame = ponMame(bin.path());
        PathDeTest path(bin.path());
        QDir(dir.path()).mkpath("roms/pong");
        QVERIFY(QFile::copy(TARVEL_SOURCE_DIR "/resources/startdir/tarvelcreatefiles.sh",
                            dir.filePath("tarvelcreatefiles.sh")));
        SettingsStore settings(dir.filePath("config/Tarvel.ini"));
        RecordingMessenger msg;
        msg.setNextAnswer(Messenger::Respuesta::Ok); // OK once the lists are made
        RecordingViewer visor;
        RecordingStarter starter;
        starter.alIniciar = [&](const RecordingStarter::Inicio &) {
            // What the script has the emulator write.
            TestSupport::escribeArchivo(dir.filePath("listfull.txt"),
                                        "Name:             Description:\n"
                                        "pong              \"Pong (Rev E) [TTL]\"\n");
            TestSupport::escribeArchivo(dir.filePath("listclones.txt"), "Name:            Clone of:\n");
        };
        TarvelApp app(dir.path(), settings, &msg, &starter, &visor);
        app.Load();
        QCOMPARE(starter.inicios.size(), 1);
        QVERIFY(starter.inicios[0].argumentos.contains(mame));
        QCOMPARE(QSettings(dir.filePath("config/Tarvel.ini"), QSettings::IniFormat).value("emul_sRutaEXE").toString(),
                 mame);
        {
            w_manejo d(app.estado(), settings, msg, app.ventana());
            QCOMPARE(d.sle_exe->text(), mame);
        }
        w_mame *v = app.ventana();
        v->activateWindow();
        QTest::keyClick(TestSupport::control<QListView>(v, "lb_juegos"), Qt::Key_Return);
        QCOMPARE(starter.inicios.size(), 2);
        QCOMPARE(starter.inicios[1].programa, mame);
        QCOMPARE(starter.inicios[1].argumentos.value(0), QStringLiteral("pong"));
        QCOMPARE(starter.inicios[1].directorio, dir.path());
        app.salir();
    }
};

QTEST_MAIN(tst_mamelocator)
#include "tst_mamelocator.moc"
