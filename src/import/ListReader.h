#pragma once

#include "TextBlock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringDecoder>

// The lines of one of MAME's list files, read in place: the file is mapped
// (read when it is short or cannot be mapped) and a line is decoded only
// when asked for, into one buffer that the next line reuses; the pieces a
// caller keeps are copied into blocks of texts. An import that stops taking
// games early leaves the rest of a long list unread.
//
// A list that begins with a UTF-16 byte-order mark is read as UTF-16 (a
// Windows shell redirect writes lists so). Any other list is UTF-8 as long
// as its bytes are valid UTF-8, otherwise Windows-1252 as a whole. The bytes
// are checked a block of 64 KiB at a time, up to the last whole line of
// each, as they are reached: when a later block shows that a list taken for
// UTF-8 is not, the reader goes back to the first line and says so once
// (reinicio()), and the caller drops what it took so far. Line ends are LF
// or CR LF.
class ListReader
{
public:
    bool abre(const QString &ruta);

    // The next line without its end; false at the end of the list, and
    // when the reader went back to the first line. The view is valid until
    // the next call.
    bool siguiente(QStringView &linea);
    // True once after the reader went back to the first line.
    bool reinicio();
    // A line given out so far held a NUL character: the file is no text list.
    bool conNul() const { return m_conNul; }
    // A text of its own of a piece of the last line given out.
    QString guarda(QStringView pieza) { return m_textos.copia(pieza); }

private:
    enum class Modo { Utf8, Cp1252, Utf16 };
    void empieza(Modo modo);
    bool compruebaHasta(qsizetype fin);

    QFile m_f;
    QByteArray m_leidos; // the bytes, when the file is not mapped
    QByteArrayView m_bytes;
    Modo m_modo = Modo::Utf8;
    QStringDecoder m_decodificador;
    QString m_utf16;          // a UTF-16 list, decoded whole
    QString m_linea;          // the last line given out (8-bit lists)
    TextBlock m_textos;
    qsizetype m_pos = 0;      // where the next line begins
    qsizetype m_comprobado = 0; // UTF-8: bytes checked so far, whole lines
    qsizetype m_leido = 0;      // UTF-8: the end of the last block checked
    qint64 m_dadas = 0;       // lines given out since the first line
    bool m_reinicio = false;
    bool m_conNul = false;
};
