#pragma once

#include "TextBlock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <vector>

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
    // A piece of a line kept past it: a view of the list's own bytes where
    // the line is plain ASCII (nearly always), else a text of its own kept
    // by the reader. Valid while the reader lives and opens no other file.
    struct Pieza {
        const char *ascii = nullptr;
        qint32 largo = 0;
        qint32 texto = -1; // the reader's own text, where not ASCII
    };
    // A piece of the last line given out.
    Pieza guarda(QStringView pieza);
    bool es(const Pieza &p, const QString &s) const
    {
        return p.texto >= 0 ? s == m_otros[size_t(p.texto)] : s == QLatin1StringView(p.ascii, p.largo);
    }
    // The text of a piece, to be stored: it shares a block with the others.
    QString texto(const Pieza &p)
    {
        return p.texto >= 0 ? m_otros[size_t(p.texto)] : m_textos.copia(QLatin1StringView(p.ascii, p.largo));
    }
    // The text of a piece into s, reusing its room (a text not stored).
    void ponEn(QString &s, const Pieza &p) const;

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
    QByteArrayView m_bytesLinea; // its bytes, when they are plain ASCII
    TextBlock m_textos;
    std::vector<QString> m_otros; // pieces of lines that are no plain ASCII
    qsizetype m_pos = 0;      // where the next line begins
    qsizetype m_comprobado = 0; // UTF-8: bytes checked so far, whole lines
    qsizetype m_leido = 0;      // UTF-8: the end of the last block checked
    qint64 m_dadas = 0;       // lines given out since the first line
    bool m_reinicio = false;
    bool m_conNul = false;
};
