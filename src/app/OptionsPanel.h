#pragma once

#include "PanelEnabling.h"
#include "PanelValues.h"

#include <QString>
#include <QtGlobal>

class AppState;
struct tJuego;

// The options panel's logic: a game's record shown in the panel's values,
// the panel stored back into one game or into every game, which controls
// depend on others, and the controls' own reactions. No widgets: the main
// window copies PanelValues into its controls (with their notifications
// blocked, the reactions being applied here already) and back.
class OptionsPanel
{
public:
    // Section numbers, the unit of storing and of the "ALL" buttons.
    enum Section {
        kVideoMode = 2,
        kResolution = 3,
        kMore = 4,
        kDisplay = 5,
        kSeconds = 6,
        kSound = 7,
        kControls = 8,
        kCheat = 9,
        kInfo = 10,
    };

    // ddlb_res lists the resolutions in an order that differs from the
    // stored values. A position outside the list stores 0; a value outside
    // 1 to 8 shows position 0.
    static qint16 positionResolution(int position);
    static int resolutionPosition(qint16 value);

    // Shows game n in p: game labels, every control, value labels and the
    // play count. Repairs in the record: lBeam or lFlicker below 100 becomes
    // 100, an iVolumen outside -32 to 0 becomes 0. Setting a control applies
    // its reaction as a user change would, so a record with both rotate (or
    // both mirror) flags shows the one set last. Returns false and changes
    // nothing when n is not a record index.
    static bool MuestraOpciones(AppState &st, qint32 n, PanelValues &p);

    // Stores p: a >= 1 into game a (sections 2 to 9, info text, group id);
    // -1 sections 2 to 9 into every game 1..lCantidad; -2..-10 that one
    // section into every game; 0, below -10 or an index past the table:
    // nothing. Storing the view section first clears cbx_vis_rol when both
    // rotate boxes are checked and cbx_vis_flipy when both mirror boxes are,
    // in p too. Returns the number of records written.
    static qint32 GuardaOpciones(AppState &st, qint32 a, PanelValues &p);

    // The visibility and enabling rules for the current values.
    static PanelEnabling HabilitaOpciones(const PanelValues &p);

    // st_vecesjugadas for game n in the current language; left as it is
    // for a language outside 0 to 2 or an index outside the table.
    static void PonVecesJugadas(const AppState &st, qint32 n, PanelValues &p);

    // Value labels: st_vBeam / st_vflicker (value / 100 with one leading
    // blank) and st_volume (decimal with one leading blank unless negative, then "dB").
    // Beside a current MAME: a game whose sound was never set from the
    // panel plays with sound.
    static bool soundByDefault(const tJuego &j);
    static QString hundredthsText(int value);
    static QString volumeText(int value);

    // Reactions of the panel's controls, after the control's value was put into p.
    static void clickVisRor(PanelValues &p);
    static void clickVisRol(PanelValues &p);
    static void clickVisFlipX(PanelValues &p);
    static void clickVisFlipY(PanelValues &p);
    static void changeBeam(PanelValues &p, int value);
    static void changeFlicker(PanelValues &p, int value);
    static void changeVolume(PanelValues &p, int value);

    // One entry point for the window: control is the name of the control
    // whose Click, Change or Scroll arrived (its new value already in p).
    struct Reaction {
        bool reenable = false; // run HabilitaOpciones again
        bool focusDisplayLine = false;  // give sle_vis_lin the focus if the window is visible
    };
    static Reaction react(PanelValues &p, const QString &control);
};
