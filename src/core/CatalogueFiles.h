#pragma once

#include "FieldSplitter.h"
#include "tJuego.h"

#include <QString>
#include <QStringList>

class AppState;
class FileLines;
class Messenger;
class ProgressSink;
class SettingsStore;

// The game catalogue file and the group file: "~"-separated lines, every
// field followed by "~". Texts holding "~", CR, LF (or "&" where it would
// start one of these escapes) are written as "&#126;", "&#13;", "&#10;" and
// "&#38;", and read back; a file without such sequences reads as always.
class CatalogueFiles
{
public:
    CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progreso);

    // Reads both files (at most 5000 games and 100 groups) and sets the
    // counts from what was read.
    void CargaCatalogo();
    // Writes both files through temporary files, then the settings.
    // False when a file could not be written even at the fallback place;
    // the user was told and the settings were not written.
    bool GuardaCatalogo(SettingsStore &settings);
    void GruposPorDefecto();

    // One game's line without its line end; appended with CR LF when asked.
    static QString lineaJuego(const tJuego &j);
    static void agregaLineaJuego(QByteArray &out, const tJuego &j, bool finDeLinea = false);
    // Fields 1 to 47 of a line into the record; missing fields read empty.
    static void leeJuego(QStringView linea, tJuego &j);
    static QString escapa(const QString &texto);
    static QString desescapa(const QString &texto);

private:
    bool abreParaLeer(QString &ruta, const QString &nombreFijo, FileLines &archivo);
    bool escribe(QString &ruta, const QByteArray &datos);

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progreso;
    FieldSplitter m_campos;
};
