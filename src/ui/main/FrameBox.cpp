/*
 * Paints the whole group box by hand: an etched rectangle whose top runs half a text line down,
 * then the title drawn over that top line on a patch of window colour, in the disabled text colour
 * when the box is disabled.
 */
#include "FrameBox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &title, QWidget *parent) : QGroupBox(title, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    // Half the font's height, so the top border passes through the middle of the caption's row.
    const int above = fm.height() / 2;
    // An etched line: dark, then light one pixel inside.
    const QRect margin = rect().adjusted(0, above, -2, -2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(margin);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(margin.translated(1, 1));
    const QString t = title();
    if (t.isEmpty())
        return;
    const int left = 6;
    // Four pixels wider than the caption; the two on each side break the border around the text.
    const QRect box(left, 0, fm.horizontalAdvance(t) + 4, fm.height());
    p.fillRect(box, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
}
