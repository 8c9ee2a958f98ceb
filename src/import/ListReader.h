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
// (restart()), and the caller drops what it took so far. Line ends are LF
// or CR LF.
class ListReader
{
public:
    bool open(const QString &path);

    // The next line without its end; false at the end of the list, and
    // when the reader went back to the first line. The view is valid until
    // the next call.
    bool next(QStringView &line);
    // True once after the reader went back to the first line.
    bool restart();
    // A line given out so far held a NUL character: the file is no text list.
    bool hasNul() const { return m_hasNul; }
    // A piece of a line kept past it: a view of the list's own bytes where
    // the line is plain ASCII (nearly always), else a text of its own kept
    // by the reader. Valid while the reader lives and opens no other file.
    struct Piece {
        const char *isAsciiText = nullptr;
        qint32 longName = 0;
        qint32 text = -1; // the reader's own text, where not ASCII
    };
    // A piece of the last line given out.
    Piece keep(QStringView piece);
    bool equals(const Piece &p, const QString &s) const
    {
        return p.text >= 0 ? s == m_others[size_t(p.text)] : s == QLatin1StringView(p.isAsciiText, p.longName);
    }
    // The text of a piece, to be stored: it shares a block with the others.
    QString text(const Piece &p)
    {
        return p.text >= 0 ? m_others[size_t(p.text)] : m_texts.copy(QLatin1StringView(p.isAsciiText, p.longName));
    }
    // The text of a piece into s, reusing its room (a text not stored).
    void copyInto(QString &s, const Piece &p) const;

private:
    enum class Encoding { Utf8, Cp1252, Utf16 };
    void beginReading(Encoding modo);
    bool checkUpTo(qsizetype end);

    QFile m_f;
    QByteArray m_readCount; // the bytes, when the file is not mapped
    QByteArrayView m_bytes;
    Encoding m_mode = Encoding::Utf8;
    QStringDecoder m_decoder;
    QString m_utf16;          // a UTF-16 list, decoded whole
    QString m_line;          // the last line given out (8-bit lists)
    QByteArrayView m_lineBytes; // its bytes, when they are plain ASCII
    TextBlock m_texts;
    std::vector<QString> m_others; // pieces of lines that are no plain ASCII
    qsizetype m_pos = 0;      // where the next line begins
    qsizetype m_checked = 0; // UTF-8: bytes checked so far, whole lines
    qsizetype m_read = 0;      // UTF-8: the end of the last block checked
    qint64 m_given = 0;       // lines given out since the first line
    bool m_restart = false;
    bool m_hasNul = false;
};
