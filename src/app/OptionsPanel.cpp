/*
 * Converts between a game's record in AppState and the options panel's PanelValues.
 * MuestraOpciones reads record n into the values, turning stored numbers and texts into list
 * positions and running the controls' reactions as a user change would. GuardaOpciones writes the
 * values back part by part through keep, in kOrder, into one record or into every record.
 * HabilitaOpciones and react answer the window's questions about which controls to show or enable
 * and what a control's change does. Stored values outside a list show its first entry, and a few
 * record fields are repaired while shown.
 */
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
constexpr std::array<qint16, 9> kResolutionByPosition = {0, 1, 2, 3, 4, 5, 7, 8, 6};

// A checked box stores 1; the reading side mostly tests == 1, a few fields > 0 or != 0.
qint16 flag(bool checked)
{
    return checked ? 1 : 0;
}

// A stored list position outside its list shows the first entry.
int position(qint32 value, qsizetype entries)
{
    // Example: 9 with 9 entries, or -1, shows entry 0.
    return value >= 0 && value < entries ? int(value) : 0;
}

// The first entry equal to text whatever the case, or 0.
int textPosition(const QStringList &list, const QString &text)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return 0;
}

// Stores the shown entry's text in lowercase; textPosition matches it back whatever the case.
QString lowercaseText(const QStringList &list, int pos)
{
    return list.at(position(pos, list.size())).toLower();
}

// Example: 500 with the range 100 to 300 gives 300.
int clampTo(qint32 v, int minimum, int maximum)
{
    return int(qBound(qint32(minimum), v, qint32(maximum)));
}

// Sets a check box as the program would, running its Click reaction when
// the value changes.
void mark(PanelValues &p, bool PanelValues::*field, bool value, void (*click)(PanelValues &))
{
    // An unchanged value runs no reaction. Loading ror and rol both set into a panel with neither
    // checked: ror is set (rol still clear, nothing happens), then rol is set and its reaction
    // clears ror.
    if (p.*field == value)
        return;
    p.*field = value;
    click(p);
}

// Section 5 is stored in two parts: the no-scan-lines box first, the rest
// after the resolution section.
enum Part { partInfo, partScanlines, partMode, partResolution, partView, partMore, partSound, partControls, partSeconds, partCheat };

// The order in which the parts are stored, each with its section.
constexpr std::pair<Part, int> kOrder[] = {
    {partInfo, OptionsPanel::kInfo},         {partScanlines, OptionsPanel::kDisplay},
    {partMode, OptionsPanel::kVideoMode},    {partResolution, OptionsPanel::kResolution},
    {partView, OptionsPanel::kDisplay}, {partMore, OptionsPanel::kMore},
    {partSound, OptionsPanel::kSound},     {partControls, OptionsPanel::kControls},
    {partSeconds, OptionsPanel::kSeconds},     {partCheat, OptionsPanel::kCheat},
};

// The stored forms that take work to compute, worked out once per store.
struct Derived {
    // iSkipLines is 0 whenever its box is unchecked, whatever its text says.
    explicit Derived(const PanelValues &p)
        : sMonitor(lowercaseText(LanguageTables::monitorList(), p.ddlb_monitor)),
          sJoy(lowercaseText(LanguageTables::joystickList(), p.ddlb_joy)),
          iSkipLines(p.cbx_vis_lin ? NumberText::read16(p.sle_vis_lin) : qint16(0)),
          idGrupo(NumberText::read16(p.st_idGrupo))
    {
    }
    QString sMonitor, sJoy;
    qint16 iSkipLines, idGrupo;
};

// Writes only the fields of one part, so a section store leaves the record's other fields as they
// were.
void keep(tJuego &j, Part part, const PanelValues &p, const Derived &d)
{
    switch (part) {
    case partInfo:
        j.sInfo = p.sle_info;
        break;
    case partScanlines:
        j.iNoScanlines = flag(p.cbx_vis_noscanlines);
        break;
    case partMode:
        j.iVesa = qint16(p.ddlb_vesa);
        j.iTweak = flag(p.cbx_tweak);
        break;
    case partResolution:
        j.iResolucion = OptionsPanel::positionResolution(p.ddlb_res);
        j.sResX = p.sle_res_x;
        j.sResY = p.sle_res_y;
        // Any depth other than 8 becomes 16 once stored.
        j.lDepth = p.cbx_8bit ? 8 : 16;
        j.iAntiAlias = flag(p.cbx_res_vector);
        j.lBeam = p.hsc_beam;
        j.lFlicker = p.hsc_flicker;
        j.iNoTranslucency = flag(p.cbx_translucency);
        break;
    case partView:
        j.iSkipLines = d.iSkipLines;
        j.iNoDouble = flag(p.cbx_vis_nodob);
        j.iRor = flag(p.cbx_vis_ror);
        j.iRol = flag(p.cbx_vis_rol);
        j.iFlipX = flag(p.cbx_vis_flipx);
        j.iFlipY = flag(p.cbx_vis_flipy);
        j.iNoRotate = flag(p.cbx_vis_norotate);
        j.iNoStretch = flag(p.cbx_stretch);
        break;
    case partMore:
        j.iVgaFreq = qint16(p.ddlb_freq);
        j.iVSync = flag(p.cbx_freq_sync);
        j.iAlwaysSynced = flag(p.cbx_alwayssynced);
        j.iTripleBuffer = flag(p.cbx_triplebuffer);
        j.iWaitInterlace = flag(p.cbx_waitinterlace);
        j.sMonitor = d.sMonitor;
        break;
    case partSound:
        // Example: box checked and ddlb_sound 2 stores 3; box unchecked stores 0 whatever the list
        // shows. MuestraOpciones subtracts the 1 again.
        j.iSoundCard = p.cbx_sound ? qint16(p.ddlb_sound + 1) : qint16(0);
        j.iYm3812 = flag(p.cbx_ym3218);
        j.iSampleRate = qint16(p.ddlb_sfreq);
        j.iSampleBits = qint16(p.ddlb_sbits);
        j.iNoStereo = flag(p.cbx_stereo);
        j.iVolumen = qint16(p.hsc_volume);
        break;
    case partControls:
        j.sJoy = d.sJoy;
        j.iNoMouse = flag(p.cbx_raton);
        // Zeroed on each store of the controls section.
        j.iReservado3 = 0;
        break;
    case partSeconds:
        j.iFrameSkip = qint16(p.ddlb_fps);
        break;
    case partCheat:
        j.iCheat = flag(p.cbx_cheat);
        break;
    }
}

} // namespace

// Example: position 6 stores 7 and position 8 stores 6.
qint16 OptionsPanel::positionResolution(int pos)
{
    return pos >= 0 && pos < int(kResolutionByPosition.size()) ? kResolutionByPosition[size_t(pos)] : qint16(0);
}

int OptionsPanel::resolutionPosition(qint16 value)
{
    // Value 0 also lands on position 0 here, without the scan; value 6 is found at position 8.
    if (value < 1 || value > 8)
        return 0;
    for (size_t i = 0; i < kResolutionByPosition.size(); ++i)
        if (kResolutionByPosition[i] == value)
            return int(i);
    return 0;
}

QString OptionsPanel::hundredthsText(int value)
{
    // Example: 150 becomes the text of 1.5 with one blank before it; a text that starts with a
    // minus sign gets none.
    const QString t = NumberText::fraction(value / 100.0);
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

QString OptionsPanel::volumeText(int value)
{
    return NumberText::withBlank(value) + QStringLiteral("dB");
}

bool OptionsPanel::MuestraOpciones(AppState &st, qint32 n, PanelValues &p)
{
    // Bounded by the table's capacity, not by the count of games loaded.
    if (n < 1 || n > GameCatalogue::kMaxGames)
        return false;
    tJuego &j = st.games[n];

    p.st_sNombre = j.sNombre;
    p.st_sIdent = j.sIdent;
    if (j.sClonDe.isEmpty()) {
        p.st_clon.clear();
    } else {
        // A found parent shows the prefix, its full name and its short name in brackets.
        const qint32 parent = st.GetPosOfROM(j.sClonDe);
        const QString prefix = LanguageTables::clonePrefix(st.iLenguaje);
        // A parent missing from the catalogue still shows its short name.
        p.st_clon = parent > 0 ? prefix + st.games[parent].sNombre + QStringLiteral(" [")
                                    + j.sClonDe + QLatin1Char(']')
                              : prefix + QLatin1Char('[') + j.sClonDe + QLatin1Char(']');
    }

    p.sle_info = j.sInfo;
    p.cbx_vis_noscanlines = j.iNoScanlines == 1;
    p.ddlb_vesa = position(j.iVesa, LanguageTables::vesaList().size());
    p.cbx_tweak = j.iTweak > 0;
    p.ddlb_res = resolutionPosition(j.iResolucion);
    p.sle_res_x = j.sResX;
    p.sle_res_y = j.sResY;
    p.cbx_8bit = j.lDepth == 8;

    // The text is always written; the box is checked only for a value above 0.
    p.sle_vis_lin = NumberText::withBlank(j.iSkipLines);
    p.cbx_vis_lin = j.iSkipLines > 0;
    p.cbx_vis_nodob = j.iNoDouble == 1;
    mark(p, &PanelValues::cbx_vis_ror, j.iRor == 1, clickVisRor);
    mark(p, &PanelValues::cbx_vis_rol, j.iRol == 1, clickVisRol);
    mark(p, &PanelValues::cbx_vis_flipx, j.iFlipX == 1, clickVisFlipX);
    mark(p, &PanelValues::cbx_vis_flipy, j.iFlipY == 1, clickVisFlipY);
    p.cbx_vis_norotate = j.iNoRotate == 1;
    p.cbx_stretch = j.iNoStretch == 1;

    p.ddlb_freq = position(j.iVgaFreq, LanguageTables::freqList().size());
    p.cbx_freq_sync = j.iVSync == 1;
    p.cbx_alwayssynced = j.iAlwaysSynced == 1;
    p.cbx_triplebuffer = j.iTripleBuffer == 1;
    p.cbx_waitinterlace = j.iWaitInterlace == 1;
    // An empty monitor text shows entry 0 without a search.
    p.ddlb_monitor = j.sMonitor.isEmpty() ? 0 : textPosition(LanguageTables::monitorList(), j.sMonitor);

    p.cbx_sound = j.iSoundCard >= 1;
    // Example: iSoundCard 3 checks the box and shows position 2; 0 leaves the box unchecked and
    // the list at 0.
    p.ddlb_sound = p.cbx_sound ? position(j.iSoundCard - 1, LanguageTables::soundList().size()) : 0;
    p.cbx_ym3218 = j.iYm3812 == 1;
    p.ddlb_sfreq = position(j.iSampleRate, LanguageTables::sampleFreqList().size());
    p.ddlb_sbits = position(j.iSampleBits, LanguageTables::sampleBitsList().size());
    // The command line asks for mono on any value but 0.
    p.cbx_stereo = j.iNoStereo != 0;
    // The repair is written into the record itself, before anything is stored.
    if (j.iVolumen < PanelValues::kVolumeMin || j.iVolumen > PanelValues::kVolumeMax)
        j.iVolumen = 0;
    changeVolume(p, j.iVolumen);

    // A joystick text shorter than 3 characters shows entry 0 without a search.
    p.ddlb_joy = j.sJoy.size() >= 3 ? textPosition(LanguageTables::joystickList(), j.sJoy) : 0;
    p.cbx_raton = j.iNoMouse == 1;
    p.ddlb_fps = position(j.iFrameSkip, LanguageTables::fpsList().size());

    p.cbx_res_vector = j.iAntiAlias == 1;
    // Values below the minimum are raised in the record; values above the maximum are only clamped
    // for display.
    if (j.lBeam < PanelValues::kBeamMin)
        j.lBeam = PanelValues::kBeamMin;
    if (j.lFlicker < PanelValues::kFlickerMin)
        j.lFlicker = PanelValues::kFlickerMin;
    // A value past the bar's end shows at the end; the record keeps it until stored.
    changeBeam(p, clampTo(j.lBeam, PanelValues::kBeamMin, PanelValues::kBeamMax));
    changeFlicker(p, clampTo(j.lFlicker, PanelValues::kFlickerMin, PanelValues::kFlickerMax));
    p.cbx_translucency = j.iNoTranslucency == 1;
    p.cbx_cheat = j.iCheat == 1;

    // Read back into the record only when storing into a single game.
    p.st_idGrupo = NumberText::withBlank(j.idGrupo);
    // A right-aligned label: the table's padding blanks would push the name out of sight.
    p.st_sGrupo = trimBlanks(st.NombreDeGrupo(j.idGrupo));

    PonVecesJugadas(st, n, p);
    return true;
}

qint32 OptionsPanel::GuardaOpciones(AppState &st, qint32 a, PanelValues &p)
{
    // Example: 3 stores every section into game 3; -5 stores the display section into every game;
    // -10 stores only the info text into every game.
    if (a == 0 || a < -10 || a > GameCatalogue::kMaxGames)
        return 0;

    const bool one = a >= 1;
    // The info text goes only into a single game or with its own section.
    auto includes = [a, one](int section) {
        return one || a == -section || (a == -1 && section != kInfo);
    };

    // The conflict is settled in p, so the panel shows exactly what is stored: ror over rol, flipx
    // over flipy.
    if (includes(kDisplay)) {
        if (p.cbx_vis_ror && p.cbx_vis_rol)
            p.cbx_vis_rol = false;
        if (p.cbx_vis_flipx && p.cbx_vis_flipy)
            p.cbx_vis_flipy = false;
    }

    // At most 10 parts; the display section contributes two, stored apart.
    QVarLengthArray<Part, 10> parts;
    for (const auto &[part, section] : kOrder)
        if (includes(section))
            parts.append(part);

    // The monitor and joystick lists are the same in every language.
    const Derived d(p);
    const qint32 from = one ? a : 1;
    // Storing into every game covers 1 up to the count of games, capped at the table's capacity.
    const qint32 to = one ? a : qMin(st.count(), qint32(GameCatalogue::kMaxGames));
    qint32 writtenFiles = 0;
    for (qint32 i = from; i <= to; ++i) {
        tJuego &j = st.games[i];
        for (Part part : parts)
            keep(j, part, p, d);
        // The group id goes only into a single game, never into every game.
        if (one)
            j.idGrupo = d.idGrupo;
        // Counts records, so storing into every game with no games loaded returns 0.
        ++writtenFiles;
    }
    return writtenFiles;
}

PanelEnabling OptionsPanel::HabilitaOpciones(const PanelValues &p)
{
    PanelEnabling e;
    // The skip-lines text is shown only while its box is checked; the box itself stays enabled.
    e.setShown(QStringLiteral("sle_vis_lin"), p.cbx_vis_lin);
    e.setEnabledState(QStringLiteral("cbx_vis_lin"), true);
    // List position 8, stored as 6 by kResolutionByPosition, shows the X and Y fields.
    const bool other = p.ddlb_res == 8;
    for (const char *c : {"sle_res_x", "sle_res_y", "st_res_x"})
        e.setShown(QLatin1String(c), other);
    for (const char *c : {"hsc_beam", "hsc_flicker", "st_beam", "st_flicker", "st_vBeam", "st_vflicker"})
        e.setShown(QLatin1String(c), p.cbx_res_vector);
    for (const char *c : {"ddlb_sfreq", "ddlb_sbits", "ddlb_sound", "cbx_stereo", "hsc_volume"})
        e.setEnabledState(QLatin1String(c), p.cbx_sound);
    // The ym3218 box is enabled only with sound on and the first sound entry chosen.
    e.setEnabledState(QStringLiteral("cbx_ym3218"), p.cbx_sound && p.ddlb_sound == 0);
    // Enabled for any monitor entry past the first.
    e.setEnabledState(QStringLiteral("cbx_waitinterlace"), p.ddlb_monitor > 0);
    return e;
}

void OptionsPanel::PonVecesJugadas(const AppState &st, qint32 n, PanelValues &p)
{
    if (n < 1 || n > GameCatalogue::kMaxGames)
        return;
    // No text for the language leaves the label as it was.
    if (const auto t = LanguageTables::timesPlayed(st.iLenguaje, st.games[n].lVecesJugadas))
        p.st_vecesjugadas = *t;
}

void OptionsPanel::clickVisRor(PanelValues &p)
{
    // Checking one rotate box clears the other, so the box just clicked wins; the three reactions
    // below work the same way.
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

void OptionsPanel::changeBeam(PanelValues &p, int value)
{
    p.hsc_beam = value;
    p.st_vBeam = hundredthsText(value);
}

void OptionsPanel::changeFlicker(PanelValues &p, int value)
{
    p.hsc_flicker = value;
    p.st_vflicker = hundredthsText(value);
}

void OptionsPanel::changeVolume(PanelValues &p, int value)
{
    p.hsc_volume = value;
    p.st_volume = volumeText(value);
}

OptionsPanel::Reaction OptionsPanel::react(PanelValues &p, const QString &control)
{
    Reaction r;
    // An unknown control name returns an empty Reaction and leaves p unchanged.
    if (control == QLatin1String("cbx_vis_ror"))
        clickVisRor(p);
    else if (control == QLatin1String("cbx_vis_rol"))
        clickVisRol(p);
    else if (control == QLatin1String("cbx_vis_flipx"))
        clickVisFlipX(p);
    else if (control == QLatin1String("cbx_vis_flipy"))
        clickVisFlipY(p);
    else if (control == QLatin1String("cbx_vis_lin")) {
        r.reenable = true;
        // Focus is asked for only when the box became checked.
        r.focusDisplayLine = p.cbx_vis_lin;
    } else if (control == QLatin1String("cbx_res_vector") || control == QLatin1String("cbx_sound")
               || control == QLatin1String("ddlb_res") || control == QLatin1String("ddlb_sound")
               || control == QLatin1String("ddlb_monitor"))
        r.reenable = true;
    else if (control == QLatin1String("hsc_beam"))
        changeBeam(p, p.hsc_beam);
    else if (control == QLatin1String("hsc_flicker"))
        changeFlicker(p, p.hsc_flicker);
    else if (control == QLatin1String("hsc_volume"))
        changeVolume(p, p.hsc_volume);
    return r;
}
