/*
 * Tests how a stored game's options become the emulator's command line: in the classic form, one
 * text line, when mameIsCurrent is false, and as a list of words when it is true. Each table row
 * writes field changes into a single fresh game through apply() and compares the result with the
 * exact expected text. One AppState and one start directory serve the whole test case, and init()
 * restores the locale and emulator paths before each test because tests change them. Further tests
 * check that words() splits the shown line back into the same words, how launch() resolves the
 * program, and which panel controls have no current counterpart.
 */
#include "AppState.h"
#include "CommandLine.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Record changes written as "field=value;field=value" so that a table row
// says exactly which stored values it holds.
void apply(tJuego &j, const QString &changes)
{
    using Set = std::function<void(tJuego &, const QString &)>;
    // Each builder turns a pointer to a member into a setter from text; numbers go through
    // toInt(), so text that is not a number sets 0, and i16 cuts the result to 16 bits.
    const auto i16 = [](qint16 tJuego::*m) -> Set {
        return [m](tJuego &j, const QString &v) { j.*m = qint16(v.toInt()); };
    };
    const auto i32 = [](qint32 tJuego::*m) -> Set {
        return [m](tJuego &j, const QString &v) { j.*m = v.toInt(); };
    };
    const auto txt = [](QString tJuego::*m) -> Set {
        return [m](tJuego &j, const QString &v) { j.*m = v; };
    };
    // Built on the first call only; each key is the member's own name, so a table row names fields
    // exactly as tJuego does.
    static const QHash<QString, Set> fields = {
        {"sClonDe", txt(&tJuego::sClonDe)},         {"iVesa", i16(&tJuego::iVesa)},
        {"iTweak", i16(&tJuego::iTweak)},           {"iNoScanlines", i16(&tJuego::iNoScanlines)},
        {"iResolucion", i16(&tJuego::iResolucion)}, {"sResX", txt(&tJuego::sResX)},
        {"sResY", txt(&tJuego::sResY)},             {"lDepth", i32(&tJuego::lDepth)},
        {"iSkipLines", i16(&tJuego::iSkipLines)},   {"iNoStretch", i16(&tJuego::iNoStretch)},
        {"iNoDouble", i16(&tJuego::iNoDouble)},     {"iVgaFreq", i16(&tJuego::iVgaFreq)},
        {"iVSync", i16(&tJuego::iVSync)},           {"iAlwaysSynced", i16(&tJuego::iAlwaysSynced)},
        {"iTripleBuffer", i16(&tJuego::iTripleBuffer)},
        {"iWaitInterlace", i16(&tJuego::iWaitInterlace)},
        {"sMonitor", txt(&tJuego::sMonitor)},       {"iRor", i16(&tJuego::iRor)},
        {"iRol", i16(&tJuego::iRol)},               {"iFlipX", i16(&tJuego::iFlipX)},
        {"iFlipY", i16(&tJuego::iFlipY)},           {"iNoRotate", i16(&tJuego::iNoRotate)},
        {"iSoundCard", i16(&tJuego::iSoundCard)},   {"iYm3812", i16(&tJuego::iYm3812)},
        {"iSampleRate", i16(&tJuego::iSampleRate)}, {"iSampleBits", i16(&tJuego::iSampleBits)},
        {"iNoStereo", i16(&tJuego::iNoStereo)},     {"iVolumen", i16(&tJuego::iVolumen)},
        {"sJoy", txt(&tJuego::sJoy)},               {"iLog", i16(&tJuego::iLog)},
        {"iNoMouse", i16(&tJuego::iNoMouse)},       {"iFrameSkip", i16(&tJuego::iFrameSkip)},
        {"iAntiAlias", i16(&tJuego::iAntiAlias)},   {"lBeam", i32(&tJuego::lBeam)},
        {"lFlicker", i32(&tJuego::lFlicker)},
        {"iNoTranslucency", i16(&tJuego::iNoTranslucency)},
        {"iCheat", i16(&tJuego::iCheat)},
    };
    // Empty pieces are skipped, so "" changes nothing and a closing ';' is harmless. Values are
    // not trimmed: "sJoy=NONE " stores "NONE " with its blank.
    for (const QString &streaming : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The first '=' splits name from value, so a value may itself hold '='. Without any '=',
        // indexOf gives -1, left(-1) keeps the whole piece, and the check below fails on an
        // unknown field.
        const qsizetype same = streaming.indexOf(QLatin1Char('='));
        const QString field = streaming.left(same);
        // On failure QVERIFY2 returns from apply, so no later change of the row is made.
        QVERIFY2(fields.contains(field), qPrintable(field));
        fields.value(field)(j, streaming.mid(same + 1));
    }
}

// A parent game with every option off, as a fresh panel stores it.
tJuego baseName(const QString &ident)
{
    tJuego j;
    j.sIdent = ident;
    // Depth 16, monitor "standard", joy "none" and beam and flicker 100 are values that add no
    // option, as the "all off" row shows; the other fields keep what tJuego starts with.
    j.lDepth = 16;
    j.sMonitor = QStringLiteral("standard");
    j.sJoy = QStringLiteral("none");
    j.lBeam = 100;
    j.lFlicker = 100;
    return j;
}

} // namespace

class tst_commandline : public QObject
{
    Q_OBJECT

private:
    // One state for every test: initTestCase() sets the start directory once, and init() puts back
    // the fields the tests change.
    AppState st;
    // Lives as long as the test object, so its path stays valid in every test.
    QTemporaryDir start;

    // Leaves a single game, made by baseName with the row's changes, at index 1, the number the
    // tests pass to CommandLine; lCantidad records that one game.
    void putGame(const QString &changes)
    {
        st.games.assign(1, baseName(QStringLiteral("pacman")));
        apply(st.games[1], changes);
        st.emu().lCantidad = 1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        st.sRutaInicial = start.path();
        st.emu().sRutaEXE = QStringLiteral("/opt/mame/mame");
    }
    void init()
    {
        // setDefault is process-wide and classicGerman and current switch to German, so every test
        // starts again from the C locale.
        QLocale::setDefault(QLocale::c());
        // Each test chooses its own form; false gives the classic line.
        st.mameIsCurrent = false;
        st.emu().sRutaEXE = QStringLiteral("/opt/mame/mame");
        st.emu().sRutaROMS = QStringLiteral("roms/");
        st.emu().sRutaZIPS = QStringLiteral("roms/");
    }

    // The rows check which stored values make an option. Flags show only for exactly 1; -skiplines
    // needs a VESA mode and a positive count; -vgafreq and -frameskip need a positive value;
    // -soundcard and -sb always show, -sr unless the rate is 5, and bits 1 means 16. Beam and
    // flicker are hundredths: lBeam 150 gives "-beam  1.5" and lFlicker -150 "-flicker -1.5", so a
    // positive value keeps a blank where the sign would be.
    void classic_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("options"); // what follows "/opt/mame/mame pacman"

        // The tail every row has while sound and antialias are left untouched.
        const QString end = QStringLiteral(" -soundcard 0 -sr 44100 -sb 8 -noantialias");
        QTest::newRow("all off") << "" << end;
        QTest::newRow("clone first") << "sClonDe=puckman;iVesa=1;iCheat=1"
                                     << " -romdir puckman -vesamode vesa1" + end + " -cheat";
        QTest::newRow("vesa 2") << "iVesa=2" << " -vesamode vesa2b" + end;
        QTest::newRow("vesa 3") << "iVesa=3" << " -vesamode vesa21" + end;
        QTest::newRow("vesa 4") << "iVesa=4" << " -vesamode vesa3" + end;
        QTest::newRow("vesa 5") << "iVesa=5;iSkipLines=2" << " -skiplines 2" + end;
        QTest::newRow("skiplines without vesa") << "iSkipLines=2" << end;
        QTest::newRow("skiplines after depth")
            << "iVesa=3;iSkipLines=2;iResolucion=3;lDepth=8"
            << " -vesamode vesa21 -resolution 640x480 -depth 8 -skiplines 2" + end;
        QTest::newRow("skiplines negative") << "iVesa=1;iSkipLines=-2" << " -vesamode vesa1" + end;
        QTest::newRow("res 1") << "iResolucion=1" << " -resolution 320x240" + end;
        QTest::newRow("res 2") << "iResolucion=2" << " -resolution 512x384" + end;
        QTest::newRow("res 4") << "iResolucion=4" << " -resolution 800x600" + end;
        QTest::newRow("res 5") << "iResolucion=5" << " -resolution 1024x768" + end;
        QTest::newRow("res 7") << "iResolucion=7" << " -resolution 1280x1024" + end;
        QTest::newRow("res 8 ntsc") << "iResolucion=8" << " -ntsc" + end;
        QTest::newRow("res 9") << "iResolucion=9" << end;
        QTest::newRow("res custom") << "iResolucion=6;sResX=400;sResY=300"
                                    << " -resolution 400x300" + end;
        // A custom resolution with both sizes empty still writes the option, as "x".
        QTest::newRow("res custom empty") << "iResolucion=6" << " -resolution x" + end;
        QTest::newRow("res custom ignored") << "iResolucion=3;sResX=400;sResY=300"
                                            << " -resolution 640x480" + end;
        QTest::newRow("depth 16 and 9") << "lDepth=9" << end;
        QTest::newRow("only when 1, stored 2")
            << "iTweak=2;iNoScanlines=2;iNoStretch=2;iNoDouble=2;iVSync=2;iAlwaysSynced=2;"
               "iTripleBuffer=2;iRor=2;iRol=2;iFlipX=2;iFlipY=2;iNoRotate=2;iYm3812=2;iLog=2;"
               "iNoMouse=2;iNoTranslucency=2;iCheat=2;iSampleBits=2;iAntiAlias=2"
            << end;
        QTest::newRow("not 0, stored -1")
            << "iNoStereo=-1" << " -soundcard 0 -sr 44100 -sb 8 -nostereo -noantialias";
        QTest::newRow("vgafreq") << "iVgaFreq=2" << " -vgafreq 2" + end;
        QTest::newRow("vgafreq negative") << "iVgaFreq=-1" << end;
        QTest::newRow("monitor standard") << "sMonitor=standard;iWaitInterlace=1" << end;
        QTest::newRow("monitor STANDARD") << "sMonitor=STANDARD;iWaitInterlace=1" << end;
        QTest::newRow("monitor empty") << "sMonitor=;iWaitInterlace=1" << end;
        QTest::newRow("monitor blanks") << "sMonitor=   ;iWaitInterlace=1" << end;
        QTest::newRow("monitor arcade")
            << "sMonitor=Arcade;iWaitInterlace=1" << " -monitor arcade -waitinterlace" + end;
        QTest::newRow("monitor pal, interlace 2") << "sMonitor=pal;iWaitInterlace=2"
                                                  << " -monitor pal" + end;
        // Any monitor other than "standard" is kept untrimmed and lowercased; holding a blank, it
        // is put in double quotes as one word.
        QTest::newRow("monitor not trimmed, quoted") << "sMonitor= standard"
                                                     << " -monitor \" standard\"" + end;
        QTest::newRow("sound card") << "iSoundCard=3" << " -soundcard 3 -sr 44100 -sb 8 -noantialias";
        QTest::newRow("sound card negative")
            << "iSoundCard=-1" << " -soundcard -1 -sr 44100 -sb 8 -noantialias";
        QTest::newRow("rate 22050, 16 bits")
            << "iSampleRate=1;iSampleBits=1" << " -soundcard 0 -sr 22050 -sb 16 -noantialias";
        QTest::newRow("rate 11025") << "iSampleRate=2" << " -soundcard 0 -sr 11025 -sb 8 -noantialias";
        QTest::newRow("rate 5, bits 7") << "iSampleRate=5;iSampleBits=7"
                                        << " -soundcard 0 -sb 8 -noantialias";
        QTest::newRow("volume -32") << "iVolumen=-32"
                                    << " -soundcard 0 -sr 44100 -sb 8 -volume -32 -noantialias";
        QTest::newRow("volume -12, mono")
            << "iVolumen=-12;iNoStereo=1"
            << " -soundcard 0 -sr 44100 -sb 8 -nostereo -volume -12 -noantialias";
        // Joy values are trimmed and compared without case: "none" and the three-letter "abc" give
        // no option, while "Auto" and " 4Button " do.
        QTest::newRow("joy none") << "sJoy=NONE " << end;
        QTest::newRow("joy short") << "sJoy=abc" << end;
        QTest::newRow("joy short padded") << "sJoy= abc " << end;
        QTest::newRow("joy auto")
            << "sJoy=Auto" << " -soundcard 0 -sr 44100 -sb 8 -joy auto -noantialias";
        QTest::newRow("joy padded")
            << "sJoy= 4Button " << " -soundcard 0 -sr 44100 -sb 8 -joy 4button -noantialias";
        QTest::newRow("frameskip") << "iFrameSkip=3"
                                   << " -soundcard 0 -sr 44100 -sb 8 -frameskip 3 -noantialias";
        QTest::newRow("frameskip negative") << "iFrameSkip=-3" << end;
        QTest::newRow("antialias")
            << "iAntiAlias=1;lBeam=150;lFlicker=100"
            << " -soundcard 0 -sr 44100 -sb 8 -antialias -beam  1.5 -flicker  1";
        QTest::newRow("antialias 1.33 and 100")
            << "iAntiAlias=1;lBeam=133;lFlicker=10000"
            << " -soundcard 0 -sr 44100 -sb 8 -antialias -beam  1.33 -flicker  100";
        QTest::newRow("antialias 16, negative")
            << "iAntiAlias=1;lBeam=1600;lFlicker=-150"
            << " -soundcard 0 -sr 44100 -sb 8 -antialias -beam  16 -flicker -1.5";
        // The full order of the classic options, each piece switched on once.
        QTest::newRow("every piece, in order")
            << "sClonDe=puckman;iVesa=4;iTweak=1;iNoScanlines=1;iResolucion=6;sResX=400;sResY=300;"
               "lDepth=8;iSkipLines=3;iNoStretch=1;iNoDouble=1;iVgaFreq=1;iVSync=1;iAlwaysSynced=1;"
               "iTripleBuffer=1;sMonitor=NTSC;iWaitInterlace=1;iRor=1;iRol=1;iFlipX=1;iFlipY=1;"
               "iNoRotate=1;iSoundCard=7;iYm3812=1;iSampleRate=2;iSampleBits=1;iNoStereo=1;"
               "iVolumen=-5;sJoy=SideWinder;iLog=1;iNoMouse=1;iFrameSkip=1;iAntiAlias=1;"
               "lBeam=250;lFlicker=2050;iNoTranslucency=1;iCheat=1"
            << " -romdir puckman -vesamode vesa3 -tweak -noscanlines -resolution 400x300 -depth 8"
               " -skiplines 3 -nostretch -nodouble -vgafreq 1 -vsync -alwayssynced -triplebuffer"
               " -monitor ntsc -waitinterlace -ror -rol -flipx -flipy -norotate -soundcard 7"
               " -ym3812opl -sr 11025 -sb 16 -nostereo -volume -5 -joy sidewinder -log -nomouse"
               " -frameskip 1 -antialias -beam  2.5 -flicker  20.5 -notranslucency -cheat";
    }
    void classic()
    {
        QFETCH(QString, changes);
        QFETCH(QString, options);
        putGame(changes);
        // The line is the executable, the game's name, then the options of the row.
        QCOMPARE(CommandLine::mame_GeneraParametros(st, 1), "/opt/mame/mame pacman" + options);
    }
    // The decimal point stays "." under a locale that writes ",".
    void classicGerman_data() { classic_data(); }
    void classicGerman()
    {
        // Set after init() has put the C locale back, so only this test runs under German, with
        // the rows of classic.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        classic();
    }

    // The executable is written as stored, but a path with a blank goes in double quotes; an empty
    // one leaves the line starting with a blank.
    void head_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty executable") << "" << " pacman -soundcard 0 -sr 44100 -sb 8 -noantialias";
        QTest::newRow("relative, unchanged")
            << "pmame36a.exe" << "pmame36a.exe pacman -soundcard 0 -sr 44100 -sb 8 -noantialias";
        QTest::newRow("blank in path is quoted")
            << "/opt/my mame/mame" << "\"/opt/my mame/mame\" pacman -soundcard 0 -sr 44100 -sb 8 -noantialias";
    }
    void head()
    {
        QFETCH(QString, exe);
        QFETCH(QString, line);
        putGame(QString());
        st.emu().sRutaEXE = exe;
        QCOMPARE(CommandLine::mame_GeneraParametros(st, 1), line);
    }

    // Indexes below 1 or above kMaxGames give an empty line in both forms.
    void outOfRange()
    {
        QCOMPARE(CommandLine::mame_GeneraParametros(st, 0), QString());
        QCOMPARE(CommandLine::mame_GeneraParametros(st, GameCatalogue::kMaxGames + 1), QString());
        st.mameIsCurrent = true;
        QCOMPARE(CommandLine::mame_GeneraParametros(st, -1), QString());
    }

    // Sound card 0 puts "-sound none" first; any other card, as 1 or 2 below, leaves it out.
    // Sample rates 0, 1 and 2 give 44100, 22050 and 11025, and 5 gives none; frameskip 1, 2 and 3
    // become 6, 8 and 10, and 4 gives none. Beam 150 sets both width limits to 1.5, and flicker
    // 1000 becomes 10.
    void current_data()
    {
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QStringList>("options"); // the words after -rompath and its value
        const QStringList noSound{"-sound", "none", "-samplerate", "44100"};
        QTest::newRow("all off") << "" << noSound;
        // Every option here lacks a current counterpart and adds nothing; only the sound card,
        // being 2, and the default rate change the words.
        QTest::newRow("only current equivalents")
            << "sClonDe=puckman;iVesa=4;iTweak=1;iNoScanlines=1;lDepth=8;iSkipLines=3;iNoStretch=1;"
               "iNoDouble=1;iVgaFreq=1;iAlwaysSynced=1;iTripleBuffer=1;sMonitor=arcade;"
               "iWaitInterlace=1;iYm3812=1;iSampleBits=1;iNoStereo=1;iNoTranslucency=1;iSoundCard=2"
            << QStringList{"-samplerate", "44100"};
        QTest::newRow("ntsc has none") << "iResolucion=8" << noSound;
        QTest::newRow("res 7") << "iResolucion=7" << QStringList{"-resolution", "1280x1024"} + noSound;
        QTest::newRow("res custom") << "iResolucion=6;sResX=400;sResY=300"
                                    << QStringList{"-resolution", "400x300"} + noSound;
        QTest::newRow("every piece, in order")
            << "iResolucion=3;iVSync=1;iRor=1;iRol=1;iFlipX=1;iFlipY=1;iNoRotate=1;iSoundCard=1;"
               "iSampleRate=1;iVolumen=-12;sJoy=Auto;iLog=1;iNoMouse=1;iFrameSkip=1;iAntiAlias=1;"
               "lBeam=150;lFlicker=1000;iCheat=1"
            << QStringList{"-resolution", "640x480", "-waitvsync", "-ror", "-rol", "-flipx", "-flipy",
                           "-norotate", "-samplerate", "22050", "-volume", "-12", "-joystick",
                           "-log", "-nomouse", "-frameskip", "6", "-beam_width_min", "1.5",
                           "-beam_width_max", "1.5", "-flicker", "10", "-cheat"};
        QTest::newRow("frameskip 20 fps, rate 11025")
            << "iFrameSkip=2;iSampleRate=2;iSoundCard=1"
            << QStringList{"-samplerate", "11025", "-frameskip", "8"};
        QTest::newRow("frameskip 10 fps, rate 5") << "iFrameSkip=3;iSampleRate=5;iSoundCard=1"
                                                  << QStringList{"-frameskip", "10"};
        QTest::newRow("frameskip 4") << "iFrameSkip=4;iSoundCard=1" << QStringList{"-samplerate", "44100"};
        QTest::newRow("only when 1, stored 2")
            << "iVSync=2;iRor=2;iLog=2;iNoMouse=2;iCheat=2;iAntiAlias=2;sJoy=none" << noSound;
    }
    void current()
    {
        QFETCH(QString, changes);
        QFETCH(QStringList, options);
        putGame(changes);
        st.mameIsCurrent = true;
        // The rom path is absolute: the start directory joined to the stored "roms/".
        QStringList expected{"/opt/mame/mame", "pacman", "-rompath", start.path() + "/roms"};
        expected += options;
        QCOMPARE(CommandLine::currentWords(st, 1), expected);
        // Nothing here needs quoting: the shown line is the words and blanks.
        QCOMPARE(CommandLine::mame_GeneraParametros(st, 1), expected.join(' '));
        // Set after the first check so both locales are compared in one test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(CommandLine::currentWords(st, 1), expected);
    }

    // ROM and zip folders resolve against the start directory and lose trailing separators and
    // backslashes; when both name the same place the folder is listed once, otherwise both are
    // joined by ';', and two empty folders give the start directory.
    void rompath_data()
    {
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("zips");
        QTest::addColumn<QString>("expected"); // %1 = start directory
        QTest::newRow("same, spelled apart") << "roms/" << "./roms" << "%1/roms";
        QTest::newRow("different") << "roms/" << "/srv/zips/" << "%1/roms;/srv/zips";
        QTest::newRow("backslashes") << "my roms\\" << "zips" << "%1/my roms;%1/zips";
        QTest::newRow("empty is start dir") << "" << "" << "%1";
    }
    void rompath()
    {
        QFETCH(QString, roms);
        QFETCH(QString, zips);
        QFETCH(QString, expected);
        putGame(QString());
        st.mameIsCurrent = true;
        st.emu().sRutaROMS = roms;
        st.emu().sRutaZIPS = zips;
        const QStringList p = CommandLine::currentWords(st, 1);
        QCOMPARE(p.at(2), QStringLiteral("-rompath"));
        // %1 becomes the start directory's absolute path.
        QCOMPARE(p.at(3), expected.arg(QDir(start.path()).absolutePath()));
    }

    // The words of the shown line come back unchanged from the launch's split.
    void thereAndBack_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("resX");
        QTest::newRow("plain") << "/usr/games/mame" << "roms" << "400";
        QTest::newRow("blanks") << "/opt/my mame/mame" << "/srv/my roms" << "4 00";
        QTest::newRow("quotes") << "/opt/\"q\" mame/mame" << "/srv/it's \"x\"" << "\"";
        QTest::newRow("tab and semicolon") << "/opt/a\tb;c/mame" << "/srv/a;b" << "";
    }
    // The current line's quoting and words() must agree for blanks, quotes, tabs and ';', and
    // launch() carries the same words: the program first, the rest as arguments, started from the
    // start directory.
    void thereAndBack()
    {
        QFETCH(QString, exe);
        QFETCH(QString, roms);
        QFETCH(QString, resX);
        putGame("iResolucion=6;sResY=300;sResX=" + resX);
        st.mameIsCurrent = true;
        st.emu().sRutaEXE = exe;
        st.emu().sRutaROMS = roms;
        const QString line = CommandLine::mame_GeneraParametros(st, 1);
        QCOMPARE(CommandLine::words(line), CommandLine::currentWords(st, 1));
        const CommandLine::Launch l = CommandLine::launch(st, 1);
        QCOMPARE(l.program, exe);
        QCOMPARE(l.args, CommandLine::currentWords(st, 1).mid(1));
        QCOMPARE(l.directory, start.path());
    }

    // A value typed or stored by the user reaches the emulator as exactly one
    // argument in the classic line too, whatever characters it holds.
    void eachValueOneArgument_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("injection") << "x\";touch PWN;\"";
        QTest::newRow("blank") << "a b";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("lone quote") << "\"";
        QTest::newRow("two quotes") << "\"\"x";
        QTest::newRow("quote then blank") << "a\" b";
        QTest::newRow("ends in quote") << "ab\"";
        QTest::newRow("leading blank") << " lead";
        QTest::newRow("shell words") << "$(id)`id`;|&>";
        QTest::newRow("backslashes") << "a\\ b\\";
        QTest::newRow("no-break space") << QString("a\u00a0b");
    }
    // Values go into the sizes, the monitor and the joy; after words() each still comes out as one
    // argument, lowercased for monitor and joy and trimmed for joy, as the classic line writes
    // them.
    void eachValueOneArgument()
    {
        QFETCH(QString, value);
        // Resolution 6 makes sResX and sResY one "-resolution" word.
        putGame("iResolucion=6");
        tJuego &j = st.games[1];
        j.sResX = value;
        j.sResY = value;
        j.sMonitor = QStringLiteral("Arcade ") + value;
        j.sJoy = QStringLiteral("Auto") + value;
        const QStringList expected = {"/opt/mame/mame", "pacman", "-resolution", value + "x" + value,
                                      "-monitor", j.sMonitor.toLower(), "-soundcard", "0", "-sr",
                                      "44100", "-sb", "8", "-joy", j.sJoy.trimmed().toLower(),
                                      "-noantialias"};
        // classicLine asks for the classic form directly, while mameIsCurrent stays false from
        // init().
        QCOMPARE(CommandLine::words(CommandLine::classicLine(st, 1)), expected);
    }

    // The program as launch() resolves it: an absolute path stays; a bare name that is a file in
    // the start directory is taken from there; another bare name is kept for the search path; a
    // relative path with a separator, backslashes turned to '/', is joined to the start directory
    // whether or not it exists.
    void program_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("program"); // %1 = start directory
        QTest::newRow("absolute") << "/usr/games/mame" << "/usr/games/mame";
        QTest::newRow("in start dir") << "pmame36a.exe" << "%1/pmame36a.exe";
        QTest::newRow("bare name on the path") << "mame" << "mame";
        QTest::newRow("relative path") << "bin/mame" << "%1/bin/mame";
        QTest::newRow("backslash path") << "bin\\mame" << "%1/bin/mame";
    }
    void program()
    {
        QFETCH(QString, exe);
        QFETCH(QString, program);
        // Makes pmame36a.exe exist in the start directory, so the bare name is found there.
        QFile f(start.filePath("pmame36a.exe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        putGame(QString());
        st.emu().sRutaEXE = exe;
        const CommandLine::Launch l = CommandLine::launch(st, 1);
        QCOMPARE(l.program, program.replace("%1", start.path()));
        QCOMPARE(l.args.first(), QStringLiteral("pacman"));
    }

    // An empty executable leaves the short name first on the line: it is
    // not started as a program.
    void withoutProgram_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<bool>("current");
        QTest::newRow("classic, empty") << "" << false;
        QTest::newRow("classic, blanks") << "   " << false;
        QTest::newRow("current, empty") << "" << true;
    }
    void withoutProgram()
    {
        QFETCH(QString, exe);
        QFETCH(bool, current);
        putGame(QString());
        st.mameIsCurrent = current;
        st.emu().sRutaEXE = exe;
        // An empty or blank executable gives an empty program, in both forms.
        QVERIFY(CommandLine::launch(st, 1).program.isEmpty());
    }

    void withoutEquivalent()
    {
        // The first list must be among the controls whose options have no current counterpart, and
        // the second must not.
        const QSet<QString> without = CommandLine::controlsWithoutEquivalent();
        for (const char *c : {"ddlb_vesa", "cbx_8bit", "ddlb_monitor", "cbx_vis_lin", "ddlb_sbits"})
            QVERIFY2(without.contains(QLatin1String(c)), c);
        for (const char *c : {"ddlb_res", "cbx_sound", "ddlb_joy", "hsc_beam", "cbx_cheat",
                              "cbx_freq_sync", "ddlb_fps", "hsc_volume", "cbx_raton"})
            QVERIFY2(!without.contains(QLatin1String(c)), c);
    }
};

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
