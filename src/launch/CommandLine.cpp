/*
 * Builds the emulator command line for one catalogue record in one of two dialects, and turns a
 * shown line back into a program and its arguments. mame_GeneraParametros picks classicLine or
 * currentRow by st.mameIsCurrent. currentRow quotes every word of currentWords with quote, while
 * classicLine quotes only data-derived words through quoteIfNeeded. launch splits the shown line
 * again with words (QProcess::splitCommand), so quote must produce text that this split reads back
 * word for word. program resolves the first word against the start directory. romPaths supplies
 * the current dialect's -rompath.
 */
#include "CommandLine.h"

#include "AppState.h"
#include "Blanks.h"
#include "GameCatalogue.h"
#include "NumberText.h"
#include "PathHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool outOfRange(qint32 i)
{
    // Valid indexes run from 1 to kMaxGames, so 0 and any negative index give an empty line or an
    // empty word list.
    return i < 1 || i > GameCatalogue::kMaxGames;
}

// A value stored times 100, as a fraction with "." whatever the locale.
QString hundredths(qint32 v)
{
    // The stored integer is divided by 100: a stored 150 is written as the fraction 1.5.
    return NumberText::fraction(double(v) / 100.0);
}

// The "v" form: one leading blank, a "-" in its place when negative.
QString withBlankHundredths(qint32 v)
{
    // A stored 150 gets one blank before its fraction. A stored -150 gets none, because its minus
    // sign takes that place.
    return v < 0 ? hundredths(v) : QLatin1Char(' ') + hundredths(v);
}

bool chosenJoystick(const QString &sJoy)
{
    const QString j = trimBlanks(sJoy);
    // A joystick counts as chosen only when its trimmed value is not "none" in any case and is
    // longer than three characters. So "" and "joy" are not chosen, while "standard" is.
    return j.toLower() != QLatin1String("none") && j.size() > 3;
}

QString fixedResolution(qint16 iResolucion)
{
    // Codes 1 to 5 and 7 are fixed sizes. Code 6 (the record's own size) and code 8 (classic
    // -ntsc) are handled by the callers, and any other code gives no -resolution.
    switch (iResolucion) {
    case 1: return QStringLiteral("320x240");
    case 2: return QStringLiteral("512x384");
    case 3: return QStringLiteral("640x480");
    case 4: return QStringLiteral("800x600");
    case 5: return QStringLiteral("1024x768");
    case 7: return QStringLiteral("1280x1024");
    default: return QString();
    }
}

QString sampleRate(qint16 iSampleRate)
{
    // Codes 0, 1 and 2 map to the three rates; any other code writes no rate option.
    switch (iSampleRate) {
    case 0: return QStringLiteral("44100");
    case 1: return QStringLiteral("22050");
    case 2: return QStringLiteral("11025");
    default: return QString();
    }
}

// Words that come from data (paths, short names, option values typed or
// stored by the user): one holding a blank or a quote is quoted, so that
// the launch's split gives it back as one word. Ordinary values stay bare.
QString quoteIfNeeded(const QString &word)
{
    // An empty value stays empty rather than becoming a quoted pair. For any other value, quote
    // leaves words without blanks or double quotes bare.
    return word.isEmpty() ? word : CommandLine::quote(word);
}

QString absolutePath(const AppState &st, const QString &path)
{
    // A blank setting means the start directory. Any other setting is resolved against the start
    // directory and then made absolute.
    return PathHelpers::fullPath(trimBlanks(path).isEmpty() ? st.sRutaInicial
                                                                    : st.resolve(path));
}

} // namespace

QString CommandLine::mame_GeneraParametros(const AppState &st, qint32 i)
{
    return st.mameIsCurrent ? currentRow(st, i) : classicLine(st, i);
}

QString CommandLine::classicLine(const AppState &st, qint32 i)
{
    // An out-of-range index gives an empty line, so launch finds no words and returns no program.
    if (outOfRange(i))
        return QString();
    const tJuego &j = st.games[i];
    const auto n = [](qint64 v) { return NumberText::plain(v); };

    // The line always starts with the executable and then the short name. launch later takes the
    // first word as the program.
    QString s = quoteIfNeeded(st.emu().sRutaEXE) + QLatin1Char(' ') + quoteIfNeeded(j.sIdent);

    if (!j.sClonDe.isEmpty())
        s += QLatin1String(" -romdir ") + quoteIfNeeded(j.sClonDe);
    // Codes 1 to 4 choose a VESA mode; 0 and other values add nothing. The -skiplines below is
    // written only when a VESA mode is chosen.
    switch (j.iVesa) {
    case 1: s += QLatin1String(" -vesamode vesa1"); break;
    case 2: s += QLatin1String(" -vesamode vesa2b"); break;
    case 3: s += QLatin1String(" -vesamode vesa21"); break;
    case 4: s += QLatin1String(" -vesamode vesa3"); break;
    default: break;
    }
    if (j.iTweak == 1)
        s += QLatin1String(" -tweak");
    if (j.iNoScanlines == 1)
        s += QLatin1String(" -noscanlines");
    // The checks run in order. Code 6 builds the size from the record, so "800" and "600" give
    // "-resolution 800x600". Code 8 gives -ntsc. Other codes go through the fixed table.
    if (j.iResolucion == 6)
        s += QLatin1String(" -resolution ") + quoteIfNeeded(j.sResX + QLatin1Char('x') + j.sResY);
    else if (j.iResolucion == 8)
        s += QLatin1String(" -ntsc");
    else if (const QString r = fixedResolution(j.iResolucion); !r.isEmpty())
        s += QLatin1String(" -resolution ") + r;
    if (j.lDepth == 8)
        s += QLatin1String(" -depth 8");
    if (j.iVesa > 0 && j.iSkipLines > 0)
        s += QLatin1String(" -skiplines ") + n(j.iSkipLines);
    if (j.iNoStretch == 1)
        s += QLatin1String(" -nostretch");
    if (j.iNoDouble == 1)
        s += QLatin1String(" -nodouble");
    if (j.iVgaFreq > 0)
        s += QLatin1String(" -vgafreq ") + n(j.iVgaFreq);
    if (j.iVSync == 1)
        s += QLatin1String(" -vsync");
    if (j.iAlwaysSynced == 1)
        s += QLatin1String(" -alwayssynced");
    if (j.iTripleBuffer == 1)
        s += QLatin1String(" -triplebuffer");
    // A monitor other than blank or "standard" is written in lower case. -waitinterlace is written
    // only together with such a monitor.
    if (!trimBlanks(j.sMonitor).isEmpty() && j.sMonitor.toLower() != QLatin1String("standard")) {
        s += QLatin1String(" -monitor ") + quoteIfNeeded(j.sMonitor.toLower());
        if (j.iWaitInterlace == 1)
            s += QLatin1String(" -waitinterlace");
    }
    if (j.iRor == 1)
        s += QLatin1String(" -ror");
    if (j.iRol == 1)
        s += QLatin1String(" -rol");
    if (j.iFlipX == 1)
        s += QLatin1String(" -flipx");
    if (j.iFlipY == 1)
        s += QLatin1String(" -flipy");
    if (j.iNoRotate == 1)
        s += QLatin1String(" -norotate");
    // The sound card is always written, 0 included.
    s += QLatin1String(" -soundcard ") + n(j.iSoundCard);
    if (j.iYm3812 == 1)
        s += QLatin1String(" -ym3812opl");
    if (const QString sr = sampleRate(j.iSampleRate); !sr.isEmpty())
        s += QLatin1String(" -sr ") + sr;
    // Exactly one sample size is always written: 16 for code 1, and 8 for any other code.
    s += j.iSampleBits == 1 ? QLatin1String(" -sb 16") : QLatin1String(" -sb 8");
    if (j.iNoStereo != 0)
        s += QLatin1String(" -nostereo");
    if (j.iVolumen != 0)
        s += QLatin1String(" -volume ") + n(j.iVolumen);
    if (chosenJoystick(j.sJoy))
        s += QLatin1String(" -joy ") + quoteIfNeeded(trimBlanks(j.sJoy).toLower());
    if (j.iLog == 1)
        s += QLatin1String(" -log");
    if (j.iNoMouse == 1)
        s += QLatin1String(" -nomouse");
    if (j.iFrameSkip > 0)
        s += QLatin1String(" -frameskip ") + n(j.iFrameSkip);
    // The classic dialect always states antialiasing: it writes beam and flicker when the option
    // is on, and an explicit -noantialias when it is off.
    if (j.iAntiAlias == 1)
        s += QLatin1String(" -antialias -beam ") + withBlankHundredths(j.lBeam)
             + QLatin1String(" -flicker ") + withBlankHundredths(j.lFlicker);
    else
        s += QLatin1String(" -noantialias");
    if (j.iNoTranslucency == 1)
        s += QLatin1String(" -notranslucency");
    if (j.iCheat == 1)
        s += QLatin1String(" -cheat");
    return s;
}

QStringList CommandLine::romPaths(const AppState &st)
{
    // The ROM directory always comes first. The zip directory is added only when its absolute form
    // differs, so two blank settings, which both resolve to the start directory, give a single
    // entry.
    QStringList paths{absolutePath(st, st.emu().sRutaROMS)};
    const QString zips = absolutePath(st, st.emu().sRutaZIPS);
    if (zips != paths.first())
        paths.append(zips);
    return paths;
}

QStringList CommandLine::currentWords(const AppState &st, qint32 i)
{
    if (outOfRange(i))
        return {};
    const tJuego &j = st.games[i];
    // These words are kept unquoted here; currentRow quotes them for showing.
    QStringList p{st.emu().sRutaEXE, j.sIdent};
    // A null value adds the option alone as a switch. Any non-null value, even an empty one, adds
    // a second word.
    const auto append = [&p](const char *option, const QString &value = QString()) {
        p.append(QLatin1String(option));
        if (!value.isNull())
            p.append(value);
    };

    // A current MAME finds a clone's parent set by itself: no -romdir.
    append("-rompath", romPaths(st).join(QLatin1Char(';')));
    if (j.iResolucion == 6)
        append("-resolution", j.sResX + QLatin1Char('x') + j.sResY);
    else if (const QString r = fixedResolution(j.iResolucion); !r.isEmpty())
        append("-resolution", r);
    if (j.iVSync == 1)
        append("-waitvsync");
    if (j.iRor == 1)
        append("-ror");
    if (j.iRol == 1)
        append("-rol");
    if (j.iFlipX == 1)
        append("-flipx");
    if (j.iFlipY == 1)
        append("-flipy");
    if (j.iNoRotate == 1)
        append("-norotate");
    // The panel shows any value below 1 as sound off.
    if (j.iSoundCard < 1)
        append("-sound", QStringLiteral("none"));
    if (const QString sr = sampleRate(j.iSampleRate); !sr.isEmpty())
        append("-samplerate", sr);
    if (j.iVolumen != 0)
        append("-volume", NumberText::plain(j.iVolumen));
    if (chosenJoystick(j.sJoy))
        append("-joystick");
    if (j.iLog == 1)
        append("-log");
    if (j.iNoMouse == 1)
        append("-nomouse");
    // A current MAME skips N frames of every 12: 30, 20 and 10 frames a second.
    switch (j.iFrameSkip) {
    case 1: append("-frameskip", QStringLiteral("6")); break;
    case 2: append("-frameskip", QStringLiteral("8")); break;
    case 3: append("-frameskip", QStringLiteral("10")); break;
    default: break;
    }
    if (j.iAntiAlias == 1) {
        // The minimum and the maximum both come from lBeam, which fixes the beam width: a stored
        // 150 writes 1.5 for both.
        append("-beam_width_min", hundredths(j.lBeam));
        append("-beam_width_max", hundredths(j.lBeam));
        append("-flicker", hundredths(j.lFlicker));
    }
    if (j.iCheat == 1)
        append("-cheat");
    return p;
}

QString CommandLine::currentRow(const AppState &st, qint32 i)
{
    QStringList p = currentWords(st, i);
    // Unlike the classic line, every word goes through quote, so a path holding a blank comes out
    // double-quoted.
    for (QString &w : p)
        w = quote(w);
    return p.join(QLatin1Char(' '));
}

QString CommandLine::quote(const QString &word)
{
    // An empty word also needs quotes, so that it comes back as an empty word instead of vanishing
    // when the line is split.
    bool acts = word.isEmpty();
    for (QChar c : word)
        if (c.isSpace() || c == QLatin1Char('"'))
            acts = true;
    if (!acts)
        return word;
    // Inside quotes, a literal quote is written as three quotes.
    QString inside = word;
    // For example, the word say "x becomes inside say """x, which is written as "say """x".
    inside.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
    return QLatin1Char('"') + inside + QLatin1Char('"');
}

QStringList CommandLine::words(const QString &line)
{
    // QProcess::splitCommand undoes quote: it honours double quotes and reads three quotes inside
    // them as one literal quote.
    return QProcess::splitCommand(line);
}

QString CommandLine::program(const AppState &st, const QString &word)
{
    // An empty or absolute word is returned unchanged.
    if (word.isEmpty() || QDir::isAbsolutePath(word))
        return word;
    const QString inStart = st.resolve(word);
    // A word holding a separator is always taken relative to the start directory, whether or not
    // the file exists. A bare name such as "mame" is resolved only when that file exists there;
    // otherwise it is left for the search path.
    const bool withPath = word.contains(QLatin1Char('/')) || word.contains(QLatin1Char('\\'));
    if (withPath || QFileInfo(inStart).isFile())
        return inStart;
    return word;
}

CommandLine::Launch CommandLine::launch(const AppState &st, qint32 i)
{
    Launch l;
    // The directory is set before the early returns, so even a launch with no program carries the
    // start directory.
    l.directory = st.sRutaInicial;
    // Without an executable the line begins with the short name, which must
    // never be taken for a program.
    if (st.emu().sRutaEXE.trimmed().isEmpty())
        return l;
    // The shown line is split again, so the process started matches what the user saw.
    QStringList p = words(mame_GeneraParametros(st, i));
    if (p.isEmpty())
        return l;
    // takeFirst removes the program, which leaves only the arguments in p.
    l.program = program(st, p.takeFirst());
    l.args = p;
    return l;
}

QSet<QString> CommandLine::controlsWithoutEquivalent()
{
    // These are the object names of the option panel's controls; the panel matches them against
    // this set.
    return {
        QStringLiteral("ddlb_vesa"),         QStringLiteral("cbx_tweak"),
        QStringLiteral("cbx_8bit"),          QStringLiteral("cbx_translucency"),
        QStringLiteral("ddlb_freq"),         QStringLiteral("cbx_alwayssynced"),
        QStringLiteral("cbx_triplebuffer"),  QStringLiteral("cbx_waitinterlace"),
        QStringLiteral("ddlb_monitor"),      QStringLiteral("cbx_vis_noscanlines"),
        QStringLiteral("cbx_vis_lin"),       QStringLiteral("sle_vis_lin"),
        QStringLiteral("cbx_vis_nodob"),     QStringLiteral("cbx_stretch"),
        QStringLiteral("ddlb_sound"),        QStringLiteral("cbx_ym3218"),
        QStringLiteral("ddlb_sbits"),        QStringLiteral("cbx_stereo"),
    };
}
