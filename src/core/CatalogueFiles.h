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
// lines in the game file, after a line that reads kSeparateMark; a file
// without parked records has no such line.
class CatalogueFiles
{
public:
    static constexpr const char *kSeparateMark = "#parked";

    // Words a problem in the user's language (CatalogueMessages::text).
    using Wording = QString (*)(const CatalogueProblem &problem, qint32 iLenguaje);

    CatalogueFiles(AppState &st, Messenger &msg, ProgressSink &progress, Wording words);

    // Reads both files whole and sets the counts from what was read (at most
    // 100 groups; games past the table's size are parked).
    void CargaCatalogo();
    void loadGamesFile();
    void loadGroupsFile();
    // Writes both files through temporary files, then the settings.
    // False when a file could not be written even at the fallback place, or
    // another running copy writes it; the user was told and the settings
    // were not written. A file written at the fallback place is told once
    // per run, and the settings keep naming the chosen file.
    bool GuardaCatalogo(SettingsStore &settings);
    void GruposPorDefecto();

    // One game's line without its line end; appended with CR LF when asked.
    static QString gameLine(const tJuego &j);
    static void appendGameLine(QByteArray &out, const tJuego &j, bool withLineEnd = false);
    // Fields 1 to 47 of a line of the file into the record; missing fields
    // read empty.
    static void readGame(QByteArrayView line, tJuego &j, FileDecoder &dec);
    static QString escape(const QString &text);
    static QString unescape(const QString &text);

private:
    bool openForReading(QString &path, const QString &fixedName, FileLines &file);
    // Writes the file named path, or this start directory's fallback file
    // when that cannot be written; path itself stays as the user chose it.
    bool write(QString &path, const QByteArray &data);
    // False, the user told once, when another running copy writes file.
    bool isFree(const QString &file);
    // Keeps a notice for the end of the load or save (once per run and file).
    void warnOnce(const CatalogueProblem &problem);
    void reportPending();
    // True, with the load's reason, for a file on disk that the load could not read.
    bool unread(const QString &path, QString &error) const;

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progress;
    Wording m_words;
    FieldSplitter m_fields;
    QStringList m_notices;
    bool m_gathering = false;
};
