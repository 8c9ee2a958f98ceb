#pragma once

#include "CatalogueProblem.h"
#include "FieldSplitter.h"
#include "tJuego.h"

#include <QString>
#include <QStringList>

class AppState;
class FileDecoder;
class FileLines;
class Messenger;
class ProgressSink;
class SettingsStore;

// The game catalogue file and the group file: "~"-separated lines, every
// field followed by "~". Texts holding "~", CR, LF (or "&" where it would
// start one of these escapes) are written as "&#126;", "&#13;", "&#10;" and
// "&#38;", and read back; a file without such sequences reads as always.
//
// Parked records (games a list's limit left out) follow the catalogue's
// lines in the game file, after a line that reads kMarcaAparte; a file
// without parked records has no such line.
class CatalogueFiles
{
public:
    static constexpr const char *kMarcaAparte = "#parked";

    // Words a problem in the user's language (CatalogueMessages::texto).
    using Wording = QString (*)(const CatalogueProblem &problema, qint32 iLenguaje);

    CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progreso, Wording palabras);

    // Reads both files whole and sets the counts from what was read (at most
    // 100 groups; games past the table's size are parked).
    void CargaCatalogo();
    void CargaJuegos();
    void CargaGrupos();
    // Writes both files through temporary files, then the settings.
    // False when a file could not be written even at the fallback place, or
    // another running copy writes it; the user was told and the settings
    // were not written. A file written at the fallback place is told once
    // per run, and the settings keep naming the chosen file.
    bool GuardaCatalogo(SettingsStore &settings);
    void GruposPorDefecto();

    // One game's line without its line end; appended with CR LF when asked.
    static QString lineaJuego(const tJuego &j);
    static void agregaLineaJuego(QByteArray &out, const tJuego &j, bool finDeLinea = false);
    // Fields 1 to 47 of a line of the file into the record; missing fields
    // read empty.
    static void leeJuego(QByteArrayView linea, tJuego &j, FileDecoder &dec);
    static QString escapa(const QString &texto);
    static QString desescapa(const QString &texto);

private:
    bool abreParaLeer(QString &ruta, const QString &nombreFijo, FileLines &archivo);
    // Writes the file named ruta, or this start directory's fallback file
    // when that cannot be written; ruta itself stays as the user chose it.
    bool escribe(QString &ruta, const QByteArray &datos);
    // False, the user told once, when another running copy writes archivo.
    bool libre(const QString &archivo);
    // Keeps a notice for the end of the load or save (once per run and file).
    void avisaUnaVez(const CatalogueProblem &problema);
    void dicePendientes();
    // True, with the load's reason, for a file on disk that the load could not read.
    bool sinLeer(const QString &ruta, QString &error) const;

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progreso;
    Wording m_palabras;
    FieldSplitter m_campos;
    QStringList m_avisos;
    bool m_juntando = false;
};
