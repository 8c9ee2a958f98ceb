#pragma once

#include <QFont>

class QWidget;
class w_mame;

// The main window's controls: made and placed at their places in twips,
// with the texts that read the same in every language.
class MainLayout
{
public:
    // Creates every control of w and fills its members.
    static void build(w_mame &w);
    // The window's own texts (it is laid out in Spanish) and the entries
    // of every drop-down list, before any language is applied.
    static void setDesignTexts(w_mame &w);
    // The platform's sans-serif at the given point size.
    static QFont font(double points, bool bold = false);
    // Records the place and face of every control with a caption as laid
    // out, which fitTexts goes back to; run once, after build.
    static void recordPlaces(w_mame &w);
    // Every caption and drop-down entry of w readable in full in the
    // current language: a control whose text does not fit first grows to
    // the right into free room (never past its neighbour or its frame's
    // border), then takes a smaller face, down to kMinimumPoints. Places
    // stay as laid out. Run after the texts change.
    static void fitTexts(w_mame &w);
    static constexpr double kMinimumPoints = 6.75;
    // Pixels that the text of c (its widest entry, for a drop-down) needs
    // in c's width; 0 for a control whose text is the game's data.
    static int neededWidth(const w_mame &w, const QWidget *c);
};
