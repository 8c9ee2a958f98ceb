#pragma once

#include <QCursor>

// The pointer shown while the program works: an hourglass drawn here. The
// cursor theme's wait pointer is an animation of dozens of frames that the
// start would read from disk before the splash could show.
class WaitPointer
{
public:
    static const QCursor &cursor();
};
