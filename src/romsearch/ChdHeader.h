#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// The header of a CHD disk image (MAME's compressed hunks of data), versions
// 3, 4 and 5: the SHA-1 MAME compares with its list (of the data and the
// metadata together), and whether the image needs a parent image.
class ChdHeader
{
public:
    enum class Problem { None, CannotOpen, NotAChd, UnknownVersion, Truncated };

    int version = 0;
    std::array<quint8, 20> sha1{};
    bool hasParent = false;

    // Reads the header from the first bytes of an image.
    static Problem parse(const QByteArray &head, ChdHeader &out);
    static Problem read(const QString &path, ChdHeader &out, QString *detail = nullptr);
    // Enough bytes for every version's header.
    static constexpr int kLongest = 124;
};
