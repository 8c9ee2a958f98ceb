#include "OptionsPanel.h"

#include "AppState.h"
#include "Blanks.h"
#include "LanguageTables.h"
#include "NumberText.h"

#include <QVarLengthArray>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// iResolucion by list position.
constexpr std::array<qint16, 9> kResPorPosicion = {0, 1, 2, 3, 4, 5, 7, 8, 6};

qint16 flag(bool marcado)
{
    return marcado ? 1 : 0;
}

// A stored list position outside its list shows the first entry.
int posicion(qint32 valor, qsizetype entradas)
{
    return valor >= 0 && valor < entradas ? int(valor) : 0;
}

// The first entry equal to texto whatever the case, or 0.
int posicionDeTexto(const QStringList &lista, const QString &texto)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista.at(i).compare(texto, Qt::CaseInsensitive) == 0)
            return int(i);
    return 0;
}

QString textoEnMinusculas(const QStringList &lista, int pos)
{
    return lista.at(posicion(pos, lista.size())).toLower();
}

int acota(qint32 v, int minimo, int maximo)
{
    return int(qBound(qint32(minimo), v, qint32(maximo)));
}

// Sets a check box as the program would, running its Click reaction when
// the value changes.
void marca(PanelValues &p, bool PanelValues::*campo, bool valor, void (*click)(PanelValues &))
{
    if (p.*campo == valor)
        return;
    p.*campo = valor;
    click(p);
}

// Section 5 is stored in two parts: the no-scan-lines box first, the rest
// after the resolution section.
enum Parte { pInfo, pScanlines, pModo, pRes, pVista, pMas, pSonido, pControles, pSegs, pCheat };

// The order in which the parts are stored, each with its section.
constexpr std::pair<Parte, int> kOrden[] = {
    {pInfo, OptionsPanel::kInfo},         {pScanlines, OptionsPanel::kVisualizacion},
    {pModo, OptionsPanel::kModoVideo},    {pRes, OptionsPanel::kResolucion},
    {pVista, OptionsPanel::kVisualizacion}, {pMas, OptionsPanel::kMas},
    {pSonido, OptionsPanel::kSonido},     {pControles, OptionsPanel::kControles},
    {pSegs, OptionsPanel::kSegundos},     {pCheat, OptionsPanel::kCheat},
};

// The stored forms that take work to compute, worked out once per store.
struct Derivados {
    explicit Derivados(const PanelValues &p)
        : sMonitor(textoEnMinusculas(LanguageTables::listaMonitor(), p.ddlb_monitor)),
          sJoy(textoEnMinusculas(LanguageTables::listaJoy(), p.ddlb_joy)),
          iSkipLines(p.cbx_vis_lin ? NumberText::lee16(p.sle_vis_lin) : qint16(0)),
          idGrupo(NumberText::lee16(p.st_idGrupo))
    {
    }
    QString sMonitor, sJoy;
    qint16 iSkipLines, idGrupo;
};

void guarda(tJuego &j, Parte parte, const PanelValues &p, const Derivados &d)
{
    switch (parte) {
    case pInfo:
        j.sInfo = p.sle_info;
        break;
    case pScanlines:
        j.iNoScanlines = flag(p.cbx_vis_noscanlines);
        break;
    case pModo:
        j.iVesa = qint16(p.ddlb_vesa);
        j.iTweak = flag(p.cbx_tweak);
        break;
    case pRes:
        j.iResolucion = OptionsPanel::resolucionDePosicion(p.ddlb_res);
        j.sResX = p.sle_res_x;
        j.sResY = p.sle_res_y;
        j.lDepth = p.cbx_8bit ? 8 : 16;
        j.iAntiAlias = flag(p.cbx_res_vector);
        j.lBeam = p.hsc_beam;
        j.lFlicker = p.hsc_flicker;
        j.iNoTranslucency = flag(p.cbx_translucency);
        break;
    case pVista:
        j.iSkipLines = d.iSkipLines;
        j.iNoDouble = flag(p.cbx_vis_nodob);
        j.iRor = flag(p.cbx_vis_ror);
        j.iRol = flag(p.cbx_vis_rol);
        j.iFlipX = flag(p.cbx_vis_flipx);
        j.iFlipY = flag(p.cbx_vis_flipy);
        j.iNoRotate = flag(p.cbx_vis_norotate);
        j.iNoStretch = flag(p.cbx_stretch);
        break;
    case pMas:
        j.iVgaFreq = qint16(p.ddlb_freq);
        j.iVSync = flag(p.cbx_freq_sync);
        j.iAlwaysSynced = flag(p.cbx_alwayssynced);
        j.iTripleBuffer = flag(p.cbx_triplebuffer);
        j.iWaitInterlace = flag(p.cbx_waitinterlace);
        j.sMonitor = d.sMonitor;
        break;
    case pSonido:
        j.iSoundCard = p.cbx_sound ? qint16(p.ddlb_sound + 1) : qint16(0);
        j.iYm3812 = flag(p.cbx_ym3218);
        j.iSampleRate = qint16(p.ddlb_sfreq);
        j.iSampleBits = qint16(p.ddlb_sbits);
        j.iNoStereo = flag(p.cbx_stereo);
        j.iVolumen = qint16(p.hsc_volume);
        break;
    case pControles:
        j.sJoy = d.sJoy;
        j.iNoMouse = flag(p.cbx_raton);
        j.iReservado3 = 0;
        break;
    case pSegs:
        j.iFrameSkip = qint16(p.ddlb_fps);
        break;
    case pCheat:
        j.iCheat = flag(p.cbx_cheat);
        break;
    }
}

} // namespace

qint16 OptionsPanel::resolucionDePosicion(int pos)
{
    return pos >= 0 && pos < int(kResPorPosicion.size()) ? kResPorPosicion[size_t(pos)] : qint16(0);
}

int OptionsPanel::posicionDeResolucion(qint16 valor)
{
    if (valor < 1 || valor > 8)
        return 0;
    for (size_t i = 0; i < kResPorPosicion.size(); ++i)
        if (kResPorPosicion[i] == valor)
            return int(i);
    return 0;
}

QString OptionsPanel::textoCentesimas(int valor)
{
    const QString t = NumberText::fraccion(valor / 100.0);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QString OptionsPanel::textoVolumen(int valor)
{
    return NumberText::conBlanco(valor) + QStringLiteral("dB");
}

bool OptionsPanel::MuestraOpciones(AppState &st, qint32 n, PanelValues &p)
{
    if (n < 1 || n > GameCatalogue::kMaxJuegos)
        return false;
    tJuego &j = st.juegos[n];

    p.st_sNombre = j.sNombre;
    p.st_sIdent = j.sIdent;
    if (j.sClonDe.isEmpty()) {
        p.st_clon.clear();
    } else {
        const qint32 padre = st.GetPosOfROM(j.sClonDe);
        const QString prefijo = LanguageTables::prefijoClon(st.iLenguaje);
        // A parent missing from the catalogue still shows its short name.
        p.st_clon = padre > 0 ? prefijo + st.juegos[padre].sNombre + QStringLiteral(" [")
                                    + j.sClonDe + QLatin1Char(']')
                              : prefijo + QLatin1Char('[') + j.sClonDe + QLatin1Char(']');
    }

    p.sle_info = j.sInfo;
    p.cbx_vis_noscanlines = j.iNoScanlines == 1;
    p.ddlb_vesa = posicion(j.iVesa, LanguageTables::listaVesa().size());
    p.cbx_tweak = j.iTweak > 0;
    p.ddlb_res = posicionDeResolucion(j.iResolucion);
    p.sle_res_x = j.sResX;
    p.sle_res_y = j.sResY;
    p.cbx_8bit = j.lDepth == 8;

    p.sle_vis_lin = NumberText::conBlanco(j.iSkipLines);
    p.cbx_vis_lin = j.iSkipLines > 0;
    p.cbx_vis_nodob = j.iNoDouble == 1;
    marca(p, &PanelValues::cbx_vis_ror, j.iRor == 1, clickVisRor);
    marca(p, &PanelValues::cbx_vis_rol, j.iRol == 1, clickVisRol);
    marca(p, &PanelValues::cbx_vis_flipx, j.iFlipX == 1, clickVisFlipX);
    marca(p, &PanelValues::cbx_vis_flipy, j.iFlipY == 1, clickVisFlipY);
    p.cbx_vis_norotate = j.iNoRotate == 1;
    p.cbx_stretch = j.iNoStretch == 1;

    p.ddlb_freq = posicion(j.iVgaFreq, LanguageTables::listaFreq().size());
    p.cbx_freq_sync = j.iVSync == 1;
    p.cbx_alwayssynced = j.iAlwaysSynced == 1;
    p.cbx_triplebuffer = j.iTripleBuffer == 1;
    p.cbx_waitinterlace = j.iWaitInterlace == 1;
    p.ddlb_monitor = j.sMonitor.isEmpty() ? 0 : posicionDeTexto(LanguageTables::listaMonitor(), j.sMonitor);

    p.cbx_sound = j.iSoundCard >= 1;
    p.ddlb_sound = p.cbx_sound ? posicion(j.iSoundCard - 1, LanguageTables::listaSound().size()) : 0;
    p.cbx_ym3218 = j.iYm3812 == 1;
    p.ddlb_sfreq = posicion(j.iSampleRate, LanguageTables::listaSfreq().size());
    p.ddlb_sbits = posicion(j.iSampleBits, LanguageTables::listaSbits().size());
    // The command line asks for mono on any value but 0.
    p.cbx_stereo = j.iNoStereo != 0;
    if (j.iVolumen < PanelValues::kVolumeMin || j.iVolumen > PanelValues::kVolumeMax)
        j.iVolumen = 0;
    cambiaVolumen(p, j.iVolumen);

    p.ddlb_joy = j.sJoy.size() >= 3 ? posicionDeTexto(LanguageTables::listaJoy(), j.sJoy) : 0;
    p.cbx_raton = j.iNoMouse == 1;
    p.ddlb_fps = posicion(j.iFrameSkip, LanguageTables::listaFps().size());

    p.cbx_res_vector = j.iAntiAlias == 1;
    if (j.lBeam < PanelValues::kBeamMin)
        j.lBeam = PanelValues::kBeamMin;
    if (j.lFlicker < PanelValues::kFlickerMin)
        j.lFlicker = PanelValues::kFlickerMin;
    // A value past the bar's end shows at the end; the record keeps it until stored.
    cambiaBeam(p, acota(j.lBeam, PanelValues::kBeamMin, PanelValues::kBeamMax));
    cambiaFlicker(p, acota(j.lFlicker, PanelValues::kFlickerMin, PanelValues::kFlickerMax));
    p.cbx_translucency = j.iNoTranslucency == 1;
    p.cbx_cheat = j.iCheat == 1;

    p.st_idGrupo = NumberText::conBlanco(j.idGrupo);
    // A right-aligned label: the table's padding blanks would push the name out of sight.
    p.st_sGrupo = recortaBlancos(st.NombreDeGrupo(j.idGrupo));

    PonVecesJugadas(st, n, p);
    return true;
}

qint32 OptionsPanel::GuardaOpciones(AppState &st, qint32 a, PanelValues &p)
{
    if (a == 0 || a < -10 || a > GameCatalogue::kMaxJuegos)
        return 0;

    const bool uno = a >= 1;
    // The info text goes only into a single game or with its own section.
    auto incluye = [a, uno](int seccion) {
        return uno || a == -seccion || (a == -1 && seccion != kInfo);
    };

    if (incluye(kVisualizacion)) {
        if (p.cbx_vis_ror && p.cbx_vis_rol)
            p.cbx_vis_rol = false;
        if (p.cbx_vis_flipx && p.cbx_vis_flipy)
            p.cbx_vis_flipy = false;
    }

    QVarLengthArray<Parte, 10> partes;
    for (const auto &[parte, seccion] : kOrden)
        if (incluye(seccion))
            partes.append(parte);

    // The monitor and joystick lists are the same in every language.
    const Derivados d(p);
    const qint32 desde = uno ? a : 1;
    const qint32 hasta = uno ? a : qMin(st.cantidad(), qint32(GameCatalogue::kMaxJuegos));
    qint32 escritos = 0;
    for (qint32 i = desde; i <= hasta; ++i) {
        tJuego &j = st.juegos[i];
        for (Parte parte : partes)
            guarda(j, parte, p, d);
        if (uno)
            j.idGrupo = d.idGrupo;
        ++escritos;
    }
    return escritos;
}

PanelEnabling OptionsPanel::HabilitaOpciones(const PanelValues &p)
{
    PanelEnabling e;
    e.ponVisible(QStringLiteral("sle_vis_lin"), p.cbx_vis_lin);
    e.ponHabilitado(QStringLiteral("cbx_vis_lin"), true);
    const bool otra = p.ddlb_res == 8;
    for (const char *c : {"sle_res_x", "sle_res_y", "st_res_x"})
        e.ponVisible(QLatin1String(c), otra);
    for (const char *c : {"hsc_beam", "hsc_flicker", "st_beam", "st_flicker", "st_vBeam", "st_vflicker"})
        e.ponVisible(QLatin1String(c), p.cbx_res_vector);
    for (const char *c : {"ddlb_sfreq", "ddlb_sbits", "ddlb_sound", "cbx_stereo", "hsc_volume"})
        e.ponHabilitado(QLatin1String(c), p.cbx_sound);
    e.ponHabilitado(QStringLiteral("cbx_ym3218"), p.cbx_sound && p.ddlb_sound == 0);
    e.ponHabilitado(QStringLiteral("cbx_waitinterlace"), p.ddlb_monitor > 0);
    return e;
}

void OptionsPanel::PonVecesJugadas(const AppState &st, qint32 n, PanelValues &p)
{
    if (n < 1 || n > GameCatalogue::kMaxJuegos)
        return;
    if (const auto t = LanguageTables::vecesJugadas(st.iLenguaje, st.juegos[n].lVecesJugadas))
        p.st_vecesjugadas = *t;
}

void OptionsPanel::clickVisRor(PanelValues &p)
{
    if (p.cbx_vis_ror && p.cbx_vis_rol)
        p.cbx_vis_rol = false;
}

void OptionsPanel::clickVisRol(PanelValues &p)
{
    if (p.cbx_vis_ror && p.cbx_vis_rol)
        p.cbx_vis_ror = false;
}

void OptionsPanel::clickVisFlipX(PanelValues &p)
{
    if (p.cbx_vis_flipx && p.cbx_vis_flipy)
        p.cbx_vis_flipy = false;
}

void OptionsPanel::clickVisFlipY(PanelValues &p)
{
    if (p.cbx_vis_flipx && p.cbx_vis_flipy)
        p.cbx_vis_flipx = false;
}

void OptionsPanel::cambiaBeam(PanelValues &p, int valor)
{
    p.hsc_beam = valor;
    p.st_vBeam = textoCentesimas(valor);
}

void OptionsPanel::cambiaFlicker(PanelValues &p, int valor)
{
    p.hsc_flicker = valor;
    p.st_vflicker = textoCentesimas(valor);
}

void OptionsPanel::cambiaVolumen(PanelValues &p, int valor)
{
    p.hsc_volume = valor;
    p.st_volume = textoVolumen(valor);
}

OptionsPanel::Reaccion OptionsPanel::reacciona(PanelValues &p, const QString &control)
{
    Reaccion r;
    if (control == QLatin1String("cbx_vis_ror"))
        clickVisRor(p);
    else if (control == QLatin1String("cbx_vis_rol"))
        clickVisRol(p);
    else if (control == QLatin1String("cbx_vis_flipx"))
        clickVisFlipX(p);
    else if (control == QLatin1String("cbx_vis_flipy"))
        clickVisFlipY(p);
    else if (control == QLatin1String("cbx_vis_lin")) {
        r.rehabilitar = true;
        r.focoVisLin = p.cbx_vis_lin;
    } else if (control == QLatin1String("cbx_res_vector") || control == QLatin1String("cbx_sound")
               || control == QLatin1String("ddlb_res") || control == QLatin1String("ddlb_sound")
               || control == QLatin1String("ddlb_monitor"))
        r.rehabilitar = true;
    else if (control == QLatin1String("hsc_beam"))
        cambiaBeam(p, p.hsc_beam);
    else if (control == QLatin1String("hsc_flicker"))
        cambiaFlicker(p, p.hsc_flicker);
    else if (control == QLatin1String("hsc_volume"))
        cambiaVolumen(p, p.hsc_volume);
    return r;
}
