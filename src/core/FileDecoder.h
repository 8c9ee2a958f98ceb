#pragma once

#include "TextBlock.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Pieces of one file decoded as TextFiles::decode() decodes the file
// whole: as UTF-8 when all of it is valid UTF-8 (a byte-order mark at its
// start left out), else as Windows-1252. Pieces cut at ASCII separators
// decode alone to their part of the whole text, so a file of records is read
// field by field without a decoded copy of all of it.
//
// The texts made share one block of memory, as large as the file could
// need, instead of one allocation each: each holds a reference to the
// block, which lives on while any of them does. A text changed later gets a
// copy of its own, as any shared QString does.
class FileDecoder
{
public:
    explicit FileDecoder(QByteArrayView file);

    // Where the text begins (past a UTF-8 byte-order mark).
    qsizetype start() const { return m_start; }
    // An empty piece gives a null text.
    QString text(QByteArrayView piece);
    // The text of a piece written into buffer (made large enough), as a view
    // of it: no text of its own.
    QStringView inBuffer(QByteArrayView piece, QString &buffer);

    static bool isAscii(QByteArrayView piece);

private:
    QStringDecoder m_decoder;
    qsizetype m_start = 0;
    // Every byte of the file and a terminator per piece at most: one code
    // unit each.
    TextBlock m_block;
};
