#pragma once

#include <QString>
#include <QStringList>

class QFileDevice;

// Text files as the program reads and writes them: written as UTF-8 with
// CR LF after every line; read as UTF-8 when the bytes are valid UTF-8,
// otherwise as Windows-1252, with CR LF or LF line ends.
namespace TextFiles {

QString decodifica(const QByteArray &bytes);
QStringList separaLineas(const QString &texto);

// The whole file decoded; false when it cannot be opened, error gets the reason.
bool leeTexto(const QString &ruta, QString &texto, QString *error = nullptr);
// The next line of a text at pos (CR LF or LF ends), as a view; false at the end.
bool siguienteLinea(QStringView texto, qsizetype &pos, QStringView &linea);
// False when the file cannot be opened; error gets the reason.
bool leeLineas(const QString &ruta, QStringList &lineas, QString *error = nullptr);
// The first line only (files of any size); false when it cannot be opened.
bool leePrimeraLinea(const QString &ruta, QString &linea);

QByteArray codifica(const QStringList &lineas);

// The one way a whole file is written: through a temporary file that
// replaces the old one only when every write, the flush and the sync to
// disk succeeded. After any failure the old file stays as it was and error
// gets the system's reason ("No space left on device").
bool escribeBytes(const QString &ruta, const QByteArray &datos, QString *error = nullptr);
bool escribeLineas(const QString &ruta, const QStringList &lineas, QString *error = nullptr);
// Appends lines (CR LF each) to a file that may not exist yet.
bool agregaLineas(const QString &ruta, const QStringList &lineas, QString *error = nullptr);

// Writes all of datos into an open file, flushes it and (sincroniza) syncs
// it to disk; false with the reason at the first step that fails. A short
// write is a failure: the rest is retried once so that the system tells why.
bool vuelca(QFileDevice &f, const QByteArray &datos, QString *error, bool sincroniza = true);

} // namespace TextFiles
