#pragma once

#include "FileDecoder.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <optional>

// The lines of a text file as TextFiles::readText and nextLine give
// them (the same decoding, the same line ends), without the whole text
// decoded at once: the file is mapped into memory (read when it cannot be),
// its lines are found among the bytes, and a line is decoded only when
// asked for, into one buffer that the next line reuses, or field by field
// into texts of their own (decoder()). A start reads the catalogue
// this way without first touching three times its size in fresh memory.
class FileLines
{
public:
    // False when the file cannot be opened (no lines then); error gets the reason.
    bool open(const QString &path, QString *error = nullptr);
    // The next line's bytes without its end (LF or CR LF; a lone CR in a
    // file without line feeds); false at the end.
    // The bytes stay valid while the file is open.
    bool next(QByteArrayView &line);
    // Back to the first line.
    void rewind();
    // The line of bytes that starts at pos: where it ends (before its LF or
    // CR LF) and where the next one starts.
    struct Span {
        qsizetype end;
        qsizetype nextSpan;
    };
    static Span lineAt(QByteArrayView bytes, qsizetype pos);
    // The text of a line given by next(); valid until the next call.
    QStringView text(QByteArrayView line);
    // Decodes pieces of the lines as the file is decoded.
    FileDecoder &decoder() { return *m_decoder; }

private:
    QFile m_f;
    QByteArray m_readCount; // the bytes, when the file could not be mapped
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_crOnly = false; // lines end in lone carriage returns
    std::optional<FileDecoder> m_decoder;
    QString m_text;
};
