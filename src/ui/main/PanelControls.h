#pragma once

class w_mame;
struct PanelValues;

// The options panel's controls of the main window and the values they hold:
// copied one way or the other, with no control's notification raised (the
// panel's reactions are applied to the values already).
class PanelControls
{
public:
    static void write(w_mame &w, const PanelValues &p);
    static void read(const w_mame &w, PanelValues &p);
};
