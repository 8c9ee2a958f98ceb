#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The header of a CHD disk image (MAME's compressed hunks of data), versions
// 3, 4 and 5: the SHA-1 MAME compares with its list (of the data and the
// metadata together), and whether the image needs a parent image. An image
// too short for its map of hunks is damaged: MAME does not open it either.
class ChdHeader
{
public:
    enum class Problem { None, CannotOpen, NotAChd, UnknownVersion, Truncated, Damaged };

    int version = 0;
    std::array<quint8, 20> sha1{};
    bool hasParent = false;
    // Where the map of hunks lies and how long it must be, for the check
    // that the image holds it (MAME reads it before it takes an image).
    qint64 mapOffset = 0;
    qint64 mapBytes = 0;   // the map's length; for a compressed map, its header's
    bool compressedMap = false;

    // Reads the header from the first bytes of an image.
    static Problem parse(const QByteArray &head, ChdHeader &out);
    static Problem read(const QString &path, ChdHeader &out, QString *detail = nullptr);
    // Enough bytes for every version's header.
    static constexpr int kLongest = 124;
};
