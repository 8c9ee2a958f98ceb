#pragma once

#include <QRect>
#include <QWidget>
#include <QtMath>

// Layout values in twips (1/1440 inch) to pixels by the screen's logical DPI.
namespace Twips {
inline int x(const QWidget *w, int twips)
{
    return qRound(twips * w->logicalDpiX() / 1440.0);
}
inline int y(const QWidget *w, int twips)
{
    return qRound(twips * w->logicalDpiY() / 1440.0);
}
inline QRect rect(const QWidget *w, int left, int top, int width, int height)
{
    return QRect(x(w, left), y(w, top), x(w, width), y(w, height));
}
} // namespace Twips
