#pragma once

#include <QString>
#include <QStringList>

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
// Whole-file write through a temporary file and a rename: the old file
// stays as it was when anything fails.
bool escribeLineas(const QString &ruta, const QStringList &lineas, QString *error = nullptr);
// The same for bytes made ready by the caller.
bool escribeBytes(const QString &ruta, const QByteArray &datos, QString *error = nullptr);
// Appends lines (CR LF each) to a file that may not exist yet.
bool agregaLineas(const QString &ruta, const QStringList &lineas, QString *error = nullptr);

} // namespace TextFiles
