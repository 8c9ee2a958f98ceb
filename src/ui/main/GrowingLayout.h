#pragma once

#include <QList>
#include <QSize>

class QWidget;

class w_mame;

// With the lists of a current MAME the game list uses the window: the
// window's extra height goes to the list, and the controls under it (the
// view mode, the commands) and the command line at the foot go down with
// the window's bottom edge; a smaller window takes the height from the list
// down to a few lines. The window cannot be made smaller than laid out
// (bounded by its screen), which keeps the list and Play in sight. With the
// classic lists every control stays where it was laid out.
class GrowingLayout
{
public:
    // Records where the moving controls were laid out; run once, after build.
    static void record(w_mame &w);
    // Places the list and the controls under it for the window's height,
    // or back where they were laid out (grows false).
    static void apply(w_mame &w, bool grows);
    // The smallest size of the window's client area in the growing layout:
    // as laid out, but never more than the available area of its screen.
    static QSize minimum(const w_mame &w);

    static constexpr double kListMinimumTwips = 900; // about four lines

private:
    static QList<QWidget *> underTheList(w_mame &w);
};
