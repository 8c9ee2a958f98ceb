#pragma once

#include "DirListing.h"
#include "SearchLog.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

class AppState;
class ClonesIndex;
class Messenger;
class ProgressSink;

// Finds which games are present on disk and where: the start directory, the
// ROM directory and the alternative zip directory, in that order, as
// subdirectories or zip files named after a parent game (a present parent
// makes its clones present; with lists of today's MAME a clone's own set
// makes it present too); then which games have a snapshot picture.
// Everything seen goes into the search log.
class RomSearch
{
public:
    RomSearch(AppState &st, Messenger &msg, ProgressSink &progress);
    ~RomSearch();

    void mame_BuscaROMS();
    // A line written into the log right after its header (why there are no
    // machine details); empty for none.
    void setNote(const QString &note) { m_note = note; }

    // The log file written by the last search, absolute; empty when no log
    // could be written.
    QString logPath() const { return m_logPath; }
    // Parent sets the last search found in folders or zip files, and the
    // folders it looked in (full paths, in order).
    qint32 setsFound() const { return m_setsFound; }
    QStringList searched() const { return m_searched; }

    static QString directoriesText(qint32 iLenguaje);
    static QString zipsText(qint32 iLenguaje, const QString &sRutaZIPS);

private:
    QString directory(const QString &path) const;
    // The directory's names, read once per search; null when it cannot be read.
    const DirListing *listing(const QString &fullPath);
    void markParent(int p, qint16 v);
    // With lists of today's MAME: a clone's own set makes it present.
    void markOwnClone(int c, qint16 v);
    void searchSubdirectories(const QStringList &subdirs);
    void searchZips(const QString &fullPath, const QStringList &files, qint16 v,
                   SearchLog &log);
    bool scanSnapshots(SearchLog &log);
    void writeSnapshots(SearchLog &log);

    AppState &m_st;
    Messenger &m_msg;
    ProgressSink &m_progress;
    std::unique_ptr<ClonesIndex> m_clones;
    QHash<QString, std::optional<DirListing>> m_listings; // by full path, failures too
    QString m_logPath;
    QString m_note;
    qint32 m_setsFound = 0;
    QStringList m_searched;
};
