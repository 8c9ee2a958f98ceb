#pragma once

#include <QString>

// What the controls of the options panel hold, one member per control and
// named after it. The windows copy these into their widgets and back; the
// conversions to and from a game's record work on this alone.
struct PanelValues {
    // Scroll bar ranges.
    static constexpr int kBeamMin = 100, kBeamMax = 1600;
    static constexpr int kFlickerMin = 100, kFlickerMax = 10000;
    static constexpr int kVolumeMin = -32, kVolumeMax = 0;
    static constexpr int kLargeStepBeam = 100, kLargeStepFlicker = 100, kLargeStepVolume = 10;

    // Game labels: shown, never stored (st_idGrupo excepted).
    QString st_sNombre, st_sIdent, st_clon, st_sGrupo, st_idGrupo, st_vecesjugadas;
    QString sle_info;

    // Video mode.
    int ddlb_vesa = 0;
    bool cbx_tweak = false;

    // Resolution.
    int ddlb_res = 0; // list position, not the stored value
    QString sle_res_x, sle_res_y;
    bool cbx_8bit = false;
    bool cbx_res_vector = false;
    int hsc_beam = kBeamMin;
    int hsc_flicker = kFlickerMin;
    QString st_vBeam, st_vflicker;
    bool cbx_translucency = false;

    // More.
    int ddlb_freq = 0;
    bool cbx_freq_sync = false, cbx_alwayssynced = false, cbx_triplebuffer = false,
         cbx_waitinterlace = false;
    int ddlb_monitor = 0;
    bool cbx_window = false; // beside a current MAME only: -window

    // View.
    bool cbx_vis_noscanlines = false;
    bool cbx_vis_lin = false;
    QString sle_vis_lin;
    bool cbx_vis_nodob = false, cbx_vis_ror = false, cbx_vis_rol = false, cbx_vis_flipx = false,
         cbx_vis_flipy = false, cbx_vis_norotate = false, cbx_stretch = false;

    // Frames per second.
    int ddlb_fps = 0;

    // Sound.
    bool cbx_sound = false;
    int ddlb_sound = 0;
    bool cbx_ym3218 = false;
    int ddlb_sfreq = 0, ddlb_sbits = 0;
    bool cbx_stereo = false;
    int hsc_volume = 0;
    QString st_volume;

    // Controls.
    int ddlb_joy = 0;
    bool cbx_raton = false;

    bool cbx_cheat = false;

    bool operator==(const PanelValues &) const = default;
};
