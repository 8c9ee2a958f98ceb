#pragma once

#include <QString>
#include <QStringList>

class QFileDevice;

// Text files as the program reads and writes them: written as UTF-8 with
// CR LF after every line; read as UTF-8 when the bytes are valid UTF-8,
// otherwise as Windows-1252, with CR LF or LF line ends.
namespace TextFiles {

QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);

// The whole file decoded; false when it cannot be opened, error gets the reason.
bool readText(const QString &path, QString &text, QString *error = nullptr);
// The next line of a text at pos (CR LF or LF ends), as a view; false at the end.
bool nextLine(QStringView text, qsizetype &pos, QStringView &line);
// False when the file cannot be opened; error gets the reason.
bool readLines(const QString &path, QStringList &lines, QString *error = nullptr);
// The first line only (files of any size); false when it cannot be opened.
bool readFirstLine(const QString &path, QString &line);

QByteArray encode(const QStringList &lines);

// The one way a whole file is written: through a temporary file that
// replaces the old one only when every write, the flush and the sync to
// disk succeeded. After any failure the old file stays as it was and error
// gets the system's reason ("No space left on device").
bool writeBytes(const QString &path, const QByteArray &data, QString *error = nullptr);
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);
// Appends lines (CR LF each) to a file that may not exist yet.
bool appendLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Writes all of data into an open file, flushes it and (sync) syncs
// it to disk; false with the reason at the first step that fails. A short
// write is a failure: the rest is retried once so that the system tells why.
bool flush(QFileDevice &f, const QByteArray &data, QString *error, bool sync = true);

} // namespace TextFiles
