#pragma once

#include "TextBlock.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Pieces of one file decoded as TextFiles::decodifica() decodes the file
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
    explicit FileDecoder(QByteArrayView archivo);

    // Where the text begins (past a UTF-8 byte-order mark).
    qsizetype inicio() const { return m_inicio; }
    // An empty piece gives a null text.
    QString texto(QByteArrayView pieza);
    // The text of a piece written into buffer (made large enough), as a view
    // of it: no text of its own.
    QStringView enBuffer(QByteArrayView pieza, QString &buffer);

    static bool esAscii(QByteArrayView pieza);

private:
    QStringDecoder m_decodificador;
    qsizetype m_inicio = 0;
    // Every byte of the file and a terminator per piece at most: one code
    // unit each.
    TextBlock m_bloque;
};
