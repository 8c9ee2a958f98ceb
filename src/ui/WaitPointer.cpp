#include "WaitPointer.h"

#include <QBitmap>

#include <array>

namespace {
// '#' black, 'o' white, ' ' transparent.
constexpr int kAncho = 15;
constexpr std::array<const char *, 21> kReloj = {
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

QCursor dibuja()
{
    constexpr int porLinea = (kAncho + 7) / 8;
    std::array<uchar, porLinea * kReloj.size()> negro{}, mascara{};
    for (size_t y = 0; y < kReloj.size(); ++y) {
        for (int x = 0; x < kAncho; ++x) {
            const char c = kReloj[y][x];
            const uchar bit = uchar(1u << (x % 8)); // least significant bit first
            if (c != ' ')
                mascara[y * porLinea + size_t(x / 8)] |= bit;
            if (c == '#')
                negro[y * porLinea + size_t(x / 8)] |= bit;
        }
    }
    const QSize tam(kAncho, int(kReloj.size()));
    return QCursor(QBitmap::fromData(tam, negro.data(), QImage::Format_MonoLSB),
                   QBitmap::fromData(tam, mascara.data(), QImage::Format_MonoLSB), kAncho / 2,
                   int(kReloj.size()) / 2);
}
} // namespace

const QCursor &WaitPointer::cursor()
{
    // Kept to the end, past the application: a pixmap outliving it is not torn down.
    static const QCursor *const reloj = new QCursor(dibuja());
    return *reloj;
}
