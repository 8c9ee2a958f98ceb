#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Pieces of one file decoded as TextFiles::decodifica() decodes the file
// whole: as UTF-8 when all of it is valid UTF-8 (a byte-order mark at its
// start left out), else as Windows-1252. Pieces cut at ASCII separators
// decode alone to their part of the whole text, so a file of records is read
// field by field without a decoded copy of all of it.
class FileDecoder
{
public:
    explicit FileDecoder(QByteArrayView archivo);

    // Where the text begins (past a UTF-8 byte-order mark).
    qsizetype inicio() const { return m_inicio; }
    // An empty piece gives a null text.
    QString texto(QByteArrayView pieza);

    static bool esAscii(QByteArrayView pieza);

private:
    QStringDecoder m_decodificador;
    qsizetype m_inicio = 0;
};
