#include "FrameBox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &titulo, QWidget *parent) : QGroupBox(titulo, parent)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int arriba = fm.height() / 2;
    // An etched line: dark, then light one pixel inside.
    const QRect borde = rect().adjusted(0, arriba, -2, -2);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(borde);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(borde.translated(1, 1));
    const QString t = title();
    if (t.isEmpty())
        return;
    const int izq = 6;
    const QRect caja(izq, 0, fm.horizontalAdvance(t) + 4, fm.height());
    p.fillRect(caja, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caja.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
}
