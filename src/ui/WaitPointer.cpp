/*
 * Builds a monochrome cursor from the character grid once, and keeps it for the life of the
 * process. '#' sets the cell in both bitmap and mask, 'o' only in the mask, and ' ' in neither.
 */
#include "WaitPointer.h"

#include <QBitmap>

#include <array>

namespace {
// '#' black, 'o' white, ' ' transparent.
constexpr int kWidth = 15;
constexpr std::array<const char *, 21> kClock = {
    "###############",
    "#ooooooooooooo#",
    "###############",
    " #ooooooooooo# ",
    " #ooooooooooo# ",
    " #o#########o# ",
    "  #o#######o#  ",
    "   #o#####o#   ",
    "    #o###o#    ",
    "     #o#o#     ",
    "      #o#      ",
    "     #ooo#     ",
    "    #oo#oo#    ",
    "   #ooo#ooo#   ",
    "  #ooo###ooo#  ",
    " #ooo#####ooo# ",
    " #oo#######oo# ",
    " #o#########o# ",
    "###############",
    "#ooooooooooooo#",
    "###############",
};

QCursor draw()
{
    // Rows are padded to whole bytes: (15 + 7) / 8 = 2 bytes per row, so 42 bytes for 21 rows.
    constexpr int perRow = (kWidth + 7) / 8;
    std::array<uchar, perRow * kClock.size()> black{}, mask{};
    for (size_t y = 0; y < kClock.size(); ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const char c = kClock[y][x];
            // Column x goes to byte x / 8, bit x % 8; x = 9 sets bit 1 of the row's second byte.
            const uchar bit = uchar(1u << (x % 8)); // least significant bit first
            if (c != ' ')
                mask[y * perRow + size_t(x / 8)] |= bit;
            // A cell in the mask but not black, an 'o', shows white.
            if (c == '#')
                black[y * perRow + size_t(x / 8)] |= bit;
        }
    }
    const QSize size(kWidth, int(kClock.size()));
    // The hot spot is at (7, 10), the middle cell.
    return QCursor(QBitmap::fromData(size, black.data(), QImage::Format_MonoLSB),
                   QBitmap::fromData(size, mask.data(), QImage::Format_MonoLSB), kWidth / 2,
                   int(kClock.size()) / 2);
}
} // namespace

const QCursor &WaitPointer::cursor()
{
    // Kept to the end, past the application: a pixmap outliving it is not torn down.
    static const QCursor *const clock = new QCursor(draw());
    return *clock;
}
