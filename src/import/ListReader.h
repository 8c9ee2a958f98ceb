#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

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
    // when the reader went back to the first line. The view is valid until
    // the next call.
    bool siguiente(QStringView &linea);
    // True once after the reader went back to the first line.
    bool reinicio();
    // A line given out so far held a NUL character: the file is no text list.
    bool conNul() const { return m_conNul; }

private:
    enum class Modo { Utf8, Cp1252, Utf16 };
    bool leeBloque();

    QFile m_f;
    Modo m_modo = Modo::Utf8;
    QStringDecoder m_decodificador;
    QByteArray m_crudo;       // bytes read (UTF-8 and Windows-1252)
    qsizetype m_hecho = 0;    // bytes of m_crudo decoded so far
    QString m_texto;          // decoded text not yet given out from m_pos on
    qsizetype m_pos = 0;
    qint64 m_dadas = 0;       // lines given out since the first line
    bool m_finArchivo = false;
    bool m_reinicio = false;
    bool m_conNul = false;
};
