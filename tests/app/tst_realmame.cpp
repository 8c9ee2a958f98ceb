#include "AppState.h"
#include "CommandLine.h"
#include "PlayCommand.h"
#include "MainView.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const kMame = "/usr/games/mame";

// Runs the program and waits for it, keeping what it said: the real MAME
// must be seen to end well.
class StarterQueEspera : public ProcessStarter
{
public:
    explicit StarterQueEspera(const QString &home) : m_home(home) {}
    bool startDetached(const QString &programa, const QStringList &argumentos,
                       const QString &directorio, QString *error) override
    {
        return ejecuta(programa, argumentos, directorio, error);
    }
    bool ejecuta(const QString &programa, const QStringList &argumentos, const QString &directorio,
                 QString *error = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home);
        env.insert("XDG_RUNTIME_DIR", m_home);
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(directorio);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(programa, argumentos);
        if (!p.waitForStarted(10000)) {
            if (error)
                *error = p.errorString();
            return false;
        }
        if (!p.waitForFinished(90000)) {
            p.kill();
            p.waitForFinished();
            salida = "timed out";
            codigo = -1;
            return true;
        }
        salida = QString::fromLocal8Bit(p.readAll());
        codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return true;
    }
    // Whether MAME ran the machine and turned down none of the options.
    bool todoAceptado() const
    {
        return codigo == 0 && !salida.contains("Error:") && !salida.contains("unknown option")
               && !salida.contains("Illegal") && !salida.contains("reverting");
    }
    QString salida;
    int codigo = -2;

private:
    QString m_home;
};

// Lines "name  rest" under a heading line, as MAME lists them.
QList<QPair<QString, QString>> leeLista(const QString &ruta)
{
    QList<QPair<QString, QString>> filas;
    QStringList lineas = QString::fromUtf8(TestSupport::leeArchivo(ruta)).split('\n', Qt::SkipEmptyParts);
    if (!lineas.isEmpty())
        lineas.removeFirst();
    for (const QString &l : lineas) {
        const qsizetype blanco = l.indexOf(' ');
        QString resto = l.mid(blanco).trimmed();
        if (resto.startsWith('"') && resto.endsWith('"'))
            resto = resto.mid(1, resto.size() - 2);
        filas.append({l.left(blanco), resto});
    }
    return filas;
}

} // namespace

class tst_realmame : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    AppState st;

    QString home() const { return m_dir.filePath("home"); }

    // The catalogue as the import builds it from the lists the real MAME
    // wrote; a game is present when the ROM directory holds a directory of
    // its name, and a clone carries its parent's presence.
    void cargaCatalogo(const QString &dirRoms)
    {
        const auto juegos = leeLista(TARVEL_TEST_DATA "/launch/listfull.txt");
        const auto clones = leeLista(TARVEL_TEST_DATA "/launch/listclones.txt");
        QHash<QString, QString> padre;
        for (const auto &c : clones)
            padre.insert(c.first, c.second);
        int i = 0;
        for (const auto &g : juegos) {
            tJuego j;
            j.sIdent = g.first;
            j.sNombre = g.second;
            j.sClonDe = padre.value(g.first);
            j.lDepth = 16;
            j.sMonitor = "standard";
            j.sJoy = "none";
            j.lBeam = 100;
            j.lFlicker = 100;
            j.iSoundCard = 1;
            const QString set = j.sClonDe.isEmpty() ? j.sIdent : j.sClonDe;
            j.iExiste = QFileInfo(QDir(dirRoms).filePath(set)).isDir() ? 1 : 0;
            st.juegos.assign(++i, j);
        }
        st.emu().lCantidad = i;
        st.lMameActual = true; // the heading of this list is a current MAME's
    }

    void aplica(tJuego &j, const QString &opciones)
    {
        for (const QString &par : opciones.split(';', Qt::SkipEmptyParts)) {
            const QString campo = par.section('=', 0, 0);
            const QString valor = par.section('=', 1);
            const qint16 n = qint16(valor.toInt());
            if (campo == "iResolucion") j.iResolucion = n;
            else if (campo == "sResX") j.sResX = valor;
            else if (campo == "sResY") j.sResY = valor;
            else if (campo == "iVSync") j.iVSync = n;
            else if (campo == "iRor") j.iRor = n;
            else if (campo == "iRol") j.iRol = n;
            else if (campo == "iFlipX") j.iFlipX = n;
            else if (campo == "iFlipY") j.iFlipY = n;
            else if (campo == "iNoRotate") j.iNoRotate = n;
            else if (campo == "iSoundCard") j.iSoundCard = n;
            else if (campo == "iSampleRate") j.iSampleRate = n;
            else if (campo == "iVolumen") j.iVolumen = n;
            else if (campo == "sJoy") j.sJoy = valor;
            else if (campo == "iLog") j.iLog = n;
            else if (campo == "iNoMouse") j.iNoMouse = n;
            else if (campo == "iFrameSkip") j.iFrameSkip = n;
            else if (campo == "iAntiAlias") j.iAntiAlias = n;
            else if (campo == "lBeam") j.lBeam = valor.toInt();
            else if (campo == "lFlicker") j.lFlicker = valor.toInt();
            else if (campo == "iCheat") j.iCheat = n;
            else if (campo == "iVesa") j.iVesa = n;
            else if (campo == "lDepth") j.lDepth = valor.toInt();
            else if (campo == "sMonitor") j.sMonitor = valor;
            else if (campo == "iNoStereo") j.iNoStereo = n;
            else QFAIL(qPrintable(campo));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo(kMame).isExecutable())
            QSKIP("MAME is not installed");
        QVERIFY(QDir().mkpath(home()));
        st.sRutaInicial = m_dir.path();
        // Adds what a test run needs: no window, no sound, two emulated
        // seconds as fast as the machine goes.
        const QString envoltorio = m_dir.filePath("bin/mame-test");
        TestSupport::escribeArchivo(envoltorio, QByteArray("#!/bin/sh\nexec ") + kMame
                                                    + " \"$@\" -video none -sound none"
                                                      " -seconds_to_run 2 -nothrottle\n");
        QVERIFY(QFile::setPermissions(envoltorio, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        st.emu().sRutaEXE = "bin/mame-test";
    }

    // The play command on pong, with many options set: MAME takes them all
    // and runs the machine.
    void juega()
    {
        st.emu().sRutaROMS = "roms/";
        st.emu().sRutaZIPS = "zips/";
        QVERIFY(QDir().mkpath(m_dir.filePath("roms/pong")));
        cargaCatalogo(m_dir.filePath("roms"));
        const qint32 pong = st.GetPosOfROM("pong");
        QVERIFY(pong > 0);
        QCOMPARE(st.juegos[pong].iExiste, qint16(1));
        QCOMPARE(st.juegos[st.GetPosOfROM("pacman")].sClonDe, QStringLiteral("puckman"));
        QCOMPARE(st.juegos[st.GetPosOfROM("pacman")].iExiste, qint16(0));
        aplica(st.juegos[pong], "iResolucion=3;iVSync=1;iFlipX=1;iSoundCard=0;iSampleRate=1;"
                                "iVolumen=-12;sJoy=auto;iLog=1;iNoMouse=1;iFrameSkip=2;"
                                "iAntiAlias=1;lBeam=150;lFlicker=1000;iCheat=1;iVesa=2;lDepth=8");
        st.lJuegoActual = pong;

        StarterQueEspera starter(home());
        RecordingMessenger msg;
        MainView ventana;
        PlayCommand play(st, msg, starter, ventana);
        QVERIFY(play.do_jugar());
        QVERIFY2(msg.mensajes.isEmpty(), qPrintable(msg.mensajes.value(0).texto));
        QVERIFY2(starter.todoAceptado(), qPrintable(starter.salida));
        QCOMPARE(st.juegos[pong].lVecesJugadas, 1);
        QVERIFY(QFile::exists(m_dir.filePath("error.log"))); // -log, in the start directory
    }

    void combinaciones_data()
    {
        QTest::addColumn<QString>("juego");
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("zips");
        QTest::addColumn<QString>("opciones");
        QTest::newRow("defaults") << "pong" << "roms" << "roms" << "";
        QTest::newRow("rotations, custom size, 11025")
            << "pong" << "roms" << "zips" << "iRor=1;iFlipY=1;iResolucion=6;sResX=400;sResY=300;iSampleRate=2";
        QTest::newRow("rotate left, no rotate, 1280, 10 fps")
            << "pong" << "roms" << "roms" << "iRol=1;iNoRotate=1;iResolucion=7;iFrameSkip=3;iVolumen=-32";
        QTest::newRow("blanks in the directories, 30 fps")
            << "pongd" << "my roms" << "my zips" << "iResolucion=1;iFrameSkip=1;iAntiAlias=1;lBeam=1600;lFlicker=10000";
        QTest::newRow("ntsc and classic-only options")
            << "breakout" << "roms" << "roms" << "iResolucion=8;iVesa=4;lDepth=8;sMonitor=arcade;iNoStereo=1";
        QTest::newRow("joystick, no mouse, sound off")
            << "pong" << "roms" << "roms" << "sJoy=sidewinder;iNoMouse=1;iSoundCard=0;iResolucion=5";
    }
    void combinaciones()
    {
        QFETCH(QString, juego);
        QFETCH(QString, roms);
        QFETCH(QString, zips);
        QFETCH(QString, opciones);
        st.emu().sRutaROMS = roms;
        st.emu().sRutaZIPS = zips;
        QVERIFY(QDir().mkpath(m_dir.filePath(roms + "/" + juego)));
        cargaCatalogo(m_dir.filePath(roms));
        const qint32 i = st.GetPosOfROM(juego);
        QVERIFY(i > 0);
        QCOMPARE(st.juegos[i].iExiste, qint16(1));
        aplica(st.juegos[i], opciones);

        const CommandLine::Lanzamiento l = CommandLine::lanzamiento(st, i);
        QCOMPARE(l.argumentos.first(), juego);
        StarterQueEspera starter(home());
        QVERIFY(starter.ejecuta(l.programa, l.argumentos, l.directorio));
        QVERIFY2(starter.todoAceptado(),
                 qPrintable(CommandLine::mame_GeneraParametros(st, i) + "\n" + starter.salida));
    }
};

QTEST_GUILESS_MAIN(tst_realmame)
#include "tst_realmame.moc"
