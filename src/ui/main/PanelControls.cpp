/*
 * Copies the options panel between the main window's controls and a PanelValues record, one member
 * per control. write fills the labels, line edits, check boxes, drop-downs and scroll bars from
 * the record. read collects the same controls back into it. write holds every child widget's
 * signals off for its whole run, so no change handler reacts while values are pushed in. read only
 * queries the controls and blocks nothing. A control copied by one method and not by the other
 * does not survive a write followed by a read.
 */
#include "PanelControls.h"

#include "InfoBox.h"
#include "PanelValues.h"
#include "w_mame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <vector>

// Each QSignalBlocker in locks keeps one widget's signals off until the vector is destroyed at the
// end of the method, so every setter below runs silently. findChildren returns all descendant
// widgets, not only the panel's, so the whole window is quiet during the copy.
void PanelControls::write(w_mame &w, const PanelValues &p)
{
    // The reactions were applied to the values already: no notifications.
    const QList<QWidget *> controls = w.findChildren<QWidget *>();
    std::vector<QSignalBlocker> locks;
    // Sized in advance so that emplace_back never reallocates and moves the blockers while they
    // are being taken.
    locks.reserve(size_t(controls.size()));
    for (QWidget *c : controls)
        locks.emplace_back(c);
    w.st_sNombre->setText(p.st_sNombre);
    w.st_sIdent->setText(p.st_sIdent);
    w.st_clon->setText(p.st_clon);
    w.st_sGrupo->setText(p.st_sGrupo);
    w.st_idGrupo->setText(p.st_idGrupo);
    w.st_vecesjugadas->setText(p.st_vecesjugadas);
    w.sle_info->setText(p.sle_info);
    // An index of -1 leaves the drop-down with no current entry.
    w.ddlb_vesa->setCurrentIndex(p.ddlb_vesa);
    w.cbx_tweak->setChecked(p.cbx_tweak);
    w.ddlb_res->setCurrentIndex(p.ddlb_res);
    w.sle_res_x->setText(p.sle_res_x);
    w.sle_res_y->setText(p.sle_res_y);
    w.cbx_8bit->setChecked(p.cbx_8bit);
    w.cbx_res_vector->setChecked(p.cbx_res_vector);
    // setValue clamps to the scroll bar's range. st_vBeam is written from the record below rather
    // than following the bar, because the bar's valueChanged is blocked here.
    w.hsc_beam->setValue(p.hsc_beam);
    w.hsc_flicker->setValue(p.hsc_flicker);
    w.st_vBeam->setText(p.st_vBeam);
    w.st_vflicker->setText(p.st_vflicker);
    w.cbx_translucency->setChecked(p.cbx_translucency);
    w.ddlb_freq->setCurrentIndex(p.ddlb_freq);
    w.cbx_freq_sync->setChecked(p.cbx_freq_sync);
    w.cbx_alwayssynced->setChecked(p.cbx_alwayssynced);
    w.cbx_triplebuffer->setChecked(p.cbx_triplebuffer);
    w.cbx_waitinterlace->setChecked(p.cbx_waitinterlace);
    w.ddlb_monitor->setCurrentIndex(p.ddlb_monitor);
    w.cbx_vis_noscanlines->setChecked(p.cbx_vis_noscanlines);
    w.cbx_vis_lin->setChecked(p.cbx_vis_lin);
    w.sle_vis_lin->setText(p.sle_vis_lin);
    w.cbx_vis_nodob->setChecked(p.cbx_vis_nodob);
    w.cbx_vis_ror->setChecked(p.cbx_vis_ror);
    w.cbx_vis_rol->setChecked(p.cbx_vis_rol);
    w.cbx_vis_flipx->setChecked(p.cbx_vis_flipx);
    w.cbx_vis_flipy->setChecked(p.cbx_vis_flipy);
    w.cbx_vis_norotate->setChecked(p.cbx_vis_norotate);
    w.cbx_stretch->setChecked(p.cbx_stretch);
    w.ddlb_fps->setCurrentIndex(p.ddlb_fps);
    w.cbx_sound->setChecked(p.cbx_sound);
    w.ddlb_sound->setCurrentIndex(p.ddlb_sound);
    w.cbx_ym3218->setChecked(p.cbx_ym3218);
    w.ddlb_sfreq->setCurrentIndex(p.ddlb_sfreq);
    w.ddlb_sbits->setCurrentIndex(p.ddlb_sbits);
    w.cbx_stereo->setChecked(p.cbx_stereo);
    // As with the beam bar, the value is clamped, and st_volume takes the record's text, not one
    // derived from the bar.
    w.hsc_volume->setValue(p.hsc_volume);
    w.st_volume->setText(p.st_volume);
    w.ddlb_joy->setCurrentIndex(p.ddlb_joy);
    w.cbx_raton->setChecked(p.cbx_raton);
    w.cbx_cheat->setChecked(p.cbx_cheat);
}

// Reads the same controls into p. A drop-down with no current entry gives -1. Every text is the
// one shown, whether typed by the user or put there by write.
void PanelControls::read(const w_mame &w, PanelValues &p)
{
    // The game's labels are read back too, so p after read describes the whole panel as displayed.
    p.st_sNombre = w.st_sNombre->text();
    p.st_sIdent = w.st_sIdent->text();
    p.st_clon = w.st_clon->text();
    p.st_sGrupo = w.st_sGrupo->text();
    p.st_idGrupo = w.st_idGrupo->text();
    p.st_vecesjugadas = w.st_vecesjugadas->text();
    p.sle_info = w.sle_info->text();
    p.ddlb_vesa = w.ddlb_vesa->currentIndex();
    p.cbx_tweak = w.cbx_tweak->isChecked();
    p.ddlb_res = w.ddlb_res->currentIndex();
    p.sle_res_x = w.sle_res_x->text();
    p.sle_res_y = w.sle_res_y->text();
    p.cbx_8bit = w.cbx_8bit->isChecked();
    p.cbx_res_vector = w.cbx_res_vector->isChecked();
    p.hsc_beam = w.hsc_beam->value();
    p.hsc_flicker = w.hsc_flicker->value();
    p.st_vBeam = w.st_vBeam->text();
    p.st_vflicker = w.st_vflicker->text();
    p.cbx_translucency = w.cbx_translucency->isChecked();
    p.ddlb_freq = w.ddlb_freq->currentIndex();
    p.cbx_freq_sync = w.cbx_freq_sync->isChecked();
    p.cbx_alwayssynced = w.cbx_alwayssynced->isChecked();
    p.cbx_triplebuffer = w.cbx_triplebuffer->isChecked();
    p.cbx_waitinterlace = w.cbx_waitinterlace->isChecked();
    p.ddlb_monitor = w.ddlb_monitor->currentIndex();
    p.cbx_vis_noscanlines = w.cbx_vis_noscanlines->isChecked();
    p.cbx_vis_lin = w.cbx_vis_lin->isChecked();
    p.sle_vis_lin = w.sle_vis_lin->text();
    p.cbx_vis_nodob = w.cbx_vis_nodob->isChecked();
    p.cbx_vis_ror = w.cbx_vis_ror->isChecked();
    p.cbx_vis_rol = w.cbx_vis_rol->isChecked();
    p.cbx_vis_flipx = w.cbx_vis_flipx->isChecked();
    p.cbx_vis_flipy = w.cbx_vis_flipy->isChecked();
    p.cbx_vis_norotate = w.cbx_vis_norotate->isChecked();
    p.cbx_stretch = w.cbx_stretch->isChecked();
    p.ddlb_fps = w.ddlb_fps->currentIndex();
    p.cbx_sound = w.cbx_sound->isChecked();
    p.ddlb_sound = w.ddlb_sound->currentIndex();
    p.cbx_ym3218 = w.cbx_ym3218->isChecked();
    p.ddlb_sfreq = w.ddlb_sfreq->currentIndex();
    p.ddlb_sbits = w.ddlb_sbits->currentIndex();
    p.cbx_stereo = w.cbx_stereo->isChecked();
    p.hsc_volume = w.hsc_volume->value();
    p.st_volume = w.st_volume->text();
    p.ddlb_joy = w.ddlb_joy->currentIndex();
    p.cbx_raton = w.cbx_raton->isChecked();
    p.cbx_cheat = w.cbx_cheat->isChecked();
}
