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

bool fueraDeRango(qint32 i)
{
    return i < 1 || i > GameCatalogue::kMaxJuegos;
}

// A value stored times 100, as a fraction with "." whatever the locale.
QString centesimas(qint32 v)
{
    return NumberText::fraccion(double(v) / 100.0);
}

// The "v" form: one leading blank, a "-" in its place when negative.
QString conBlancoCentesimas(qint32 v)
{
    return v < 0 ? centesimas(v) : QLatin1Char(' ') + centesimas(v);
}

bool joystickElegido(const QString &sJoy)
{
    const QString j = recortaBlancos(sJoy);
    return j.toLower() != QLatin1String("none") && j.size() > 3;
}

QString resolucionFija(qint16 iResolucion)
{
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

QString frecuenciaMuestreo(qint16 iSampleRate)
{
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
QString citaSiHaceFalta(const QString &palabra)
{
    return palabra.isEmpty() ? palabra : CommandLine::cita(palabra);
}

QString absoluta(const AppState &st, const QString &ruta)
{
    return PathHelpers::rutaCompleta(recortaBlancos(ruta).isEmpty() ? st.sRutaInicial
                                                                    : st.resuelve(ruta));
}

} // namespace

QString CommandLine::mame_GeneraParametros(const AppState &st, qint32 i)
{
    return st.lMameActual ? lineaActual(st, i) : lineaClasica(st, i);
}

QString CommandLine::lineaClasica(const AppState &st, qint32 i)
{
    if (fueraDeRango(i))
        return QString();
    const tJuego &j = st.juegos[i];
    const auto n = [](qint64 v) { return NumberText::plano(v); };

    QString s = citaSiHaceFalta(st.emu().sRutaEXE) + QLatin1Char(' ') + citaSiHaceFalta(j.sIdent);

    if (!j.sClonDe.isEmpty())
        s += QLatin1String(" -romdir ") + citaSiHaceFalta(j.sClonDe);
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
    if (j.iResolucion == 6)
        s += QLatin1String(" -resolution ") + citaSiHaceFalta(j.sResX + QLatin1Char('x') + j.sResY);
    else if (j.iResolucion == 8)
        s += QLatin1String(" -ntsc");
    else if (const QString r = resolucionFija(j.iResolucion); !r.isEmpty())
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
    if (!recortaBlancos(j.sMonitor).isEmpty() && j.sMonitor.toLower() != QLatin1String("standard")) {
        s += QLatin1String(" -monitor ") + citaSiHaceFalta(j.sMonitor.toLower());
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
    s += QLatin1String(" -soundcard ") + n(j.iSoundCard);
    if (j.iYm3812 == 1)
        s += QLatin1String(" -ym3812opl");
    if (const QString sr = frecuenciaMuestreo(j.iSampleRate); !sr.isEmpty())
        s += QLatin1String(" -sr ") + sr;
    s += j.iSampleBits == 1 ? QLatin1String(" -sb 16") : QLatin1String(" -sb 8");
    if (j.iNoStereo != 0)
        s += QLatin1String(" -nostereo");
    if (j.iVolumen != 0)
        s += QLatin1String(" -volume ") + n(j.iVolumen);
    if (joystickElegido(j.sJoy))
        s += QLatin1String(" -joy ") + citaSiHaceFalta(recortaBlancos(j.sJoy).toLower());
    if (j.iLog == 1)
        s += QLatin1String(" -log");
    if (j.iNoMouse == 1)
        s += QLatin1String(" -nomouse");
    if (j.iFrameSkip > 0)
        s += QLatin1String(" -frameskip ") + n(j.iFrameSkip);
    if (j.iAntiAlias == 1)
        s += QLatin1String(" -antialias -beam ") + conBlancoCentesimas(j.lBeam)
             + QLatin1String(" -flicker ") + conBlancoCentesimas(j.lFlicker);
    else
        s += QLatin1String(" -noantialias");
    if (j.iNoTranslucency == 1)
        s += QLatin1String(" -notranslucency");
    if (j.iCheat == 1)
        s += QLatin1String(" -cheat");
    return s;
}

QStringList CommandLine::rutasRoms(const AppState &st)
{
    QStringList rutas{absoluta(st, st.emu().sRutaROMS)};
    const QString zips = absoluta(st, st.emu().sRutaZIPS);
    if (zips != rutas.first())
        rutas.append(zips);
    return rutas;
}

QStringList CommandLine::palabrasActuales(const AppState &st, qint32 i)
{
    if (fueraDeRango(i))
        return {};
    const tJuego &j = st.juegos[i];
    QStringList p{st.emu().sRutaEXE, j.sIdent};
    const auto agrega = [&p](const char *opcion, const QString &valor = QString()) {
        p.append(QLatin1String(opcion));
        if (!valor.isNull())
            p.append(valor);
    };

    // A current MAME finds a clone's parent set by itself: no -romdir.
    agrega("-rompath", rutasRoms(st).join(QLatin1Char(';')));
    if (j.iResolucion == 6)
        agrega("-resolution", j.sResX + QLatin1Char('x') + j.sResY);
    else if (const QString r = resolucionFija(j.iResolucion); !r.isEmpty())
        agrega("-resolution", r);
    if (j.iVSync == 1)
        agrega("-waitvsync");
    if (j.iRor == 1)
        agrega("-ror");
    if (j.iRol == 1)
        agrega("-rol");
    if (j.iFlipX == 1)
        agrega("-flipx");
    if (j.iFlipY == 1)
        agrega("-flipy");
    if (j.iNoRotate == 1)
        agrega("-norotate");
    // The panel shows any value below 1 as sound off.
    if (j.iSoundCard < 1)
        agrega("-sound", QStringLiteral("none"));
    if (const QString sr = frecuenciaMuestreo(j.iSampleRate); !sr.isEmpty())
        agrega("-samplerate", sr);
    if (j.iVolumen != 0)
        agrega("-volume", NumberText::plano(j.iVolumen));
    if (joystickElegido(j.sJoy))
        agrega("-joystick");
    if (j.iLog == 1)
        agrega("-log");
    if (j.iNoMouse == 1)
        agrega("-nomouse");
    // A current MAME skips N frames of every 12: 30, 20 and 10 frames a second.
    switch (j.iFrameSkip) {
    case 1: agrega("-frameskip", QStringLiteral("6")); break;
    case 2: agrega("-frameskip", QStringLiteral("8")); break;
    case 3: agrega("-frameskip", QStringLiteral("10")); break;
    default: break;
    }
    if (j.iAntiAlias == 1) {
        agrega("-beam_width_min", centesimas(j.lBeam));
        agrega("-beam_width_max", centesimas(j.lBeam));
        agrega("-flicker", centesimas(j.lFlicker));
    }
    if (j.iCheat == 1)
        agrega("-cheat");
    return p;
}

QString CommandLine::lineaActual(const AppState &st, qint32 i)
{
    QStringList p = palabrasActuales(st, i);
    for (QString &w : p)
        w = cita(w);
    return p.join(QLatin1Char(' '));
}

QString CommandLine::cita(const QString &palabra)
{
    bool hace = palabra.isEmpty();
    for (QChar c : palabra)
        if (c.isSpace() || c == QLatin1Char('"'))
            hace = true;
    if (!hace)
        return palabra;
    // Inside quotes, a literal quote is written as three quotes.
    QString dentro = palabra;
    dentro.replace(QLatin1Char('"'), QLatin1String("\"\"\""));
    return QLatin1Char('"') + dentro + QLatin1Char('"');
}

QStringList CommandLine::palabras(const QString &linea)
{
    return QProcess::splitCommand(linea);
}

QString CommandLine::programa(const AppState &st, const QString &palabra)
{
    if (palabra.isEmpty() || QDir::isAbsolutePath(palabra))
        return palabra;
    const QString enInicio = st.resuelve(palabra);
    const bool conRuta = palabra.contains(QLatin1Char('/')) || palabra.contains(QLatin1Char('\\'));
    if (conRuta || QFileInfo(enInicio).isFile())
        return enInicio;
    return palabra;
}

CommandLine::Lanzamiento CommandLine::lanzamiento(const AppState &st, qint32 i)
{
    Lanzamiento l;
    l.directorio = st.sRutaInicial;
    // Without an executable the line begins with the short name, which must
    // never be taken for a program.
    if (st.emu().sRutaEXE.trimmed().isEmpty())
        return l;
    QStringList p = palabras(mame_GeneraParametros(st, i));
    if (p.isEmpty())
        return l;
    l.programa = programa(st, p.takeFirst());
    l.argumentos = p;
    return l;
}

QSet<QString> CommandLine::controlesSinEquivalente()
{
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
