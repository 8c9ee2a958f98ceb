#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <vector>

// The lines of one of MAME's list files, read and decoded a block at a time,
// so that an import that stops taking games early leaves the rest of a long
// list unread.
//
// A list that begins with a UTF-16 byte-order mark is read as UTF-16 (a
// Windows shell redirect writes lists so). Any other list is UTF-8 as long
// as its bytes are valid UTF-8, otherwise Windows-1252 as a whole: when a
// later block shows that a list taken for UTF-8 is not, the reader goes back
// to the first line and says so once (reinicio()), and the caller drops
// what it took so far. Line ends are LF or CR LF.
class ListReader
{
public:
    bool abre(const QString &ruta);

    // The next line without its end; false at the end of the list, and
    // when the reader went back to the first line. The views given out stay
    // valid while the reader lives, until it goes back or opens another file.
    bool siguiente(QStringView &linea);
    // True once after the reader went back to the first line.
    bool reinicio();
    // A line given out so far held a NUL character: the file is no text list.
    bool conNul() const { return m_conNul; }

private:
    enum class Modo { Utf8, Cp1252, Utf16 };
    void empieza(Modo modo);
    bool leeBloque();
    bool decodifica(QByteArrayView bytes);

    QFile m_f;
    Modo m_modo = Modo::Utf8;
    QStringDecoder m_decodificador;
    QByteArray m_resto;       // bytes of a line not yet whole (8-bit and UTF-8)
    QString m_arrastre;       // text of a line not yet whole (UTF-16)
    // The text decoded so far, in pieces of whole lines that never move;
    // the last one is given out up to m_pos.
    std::vector<QString> m_trozos;
    qsizetype m_pos = 0;
    qsizetype m_nul = -1;     // first NUL character in the last piece, or -1
    qint64 m_dadas = 0;       // lines given out since the first line
    bool m_finArchivo = false;
    bool m_reinicio = false;
    bool m_conNul = false;
};
