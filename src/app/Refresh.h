#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class AppState;
class LogViewer;
class MainView;
class Messenger;
class ProcessStarter;
class ProgressSink;

// Brings the catalogue up to date with the disk: import MAME's lists,
// search the directories, rewrite the count line, refill the game list,
// and open the search log. The main window shows each step.
class Refresh
{
public:
    // With current MAME lists the starter has MAME list its machine
    // details when they are missing or out of date; without one only the
    // details file is read.
    Refresh(AppState &st, Messenger &msg, LogViewer &viewer, MainView &viewMode,
            ProcessStarter *starter = nullptr);

    // noCatalogue runs when the import gave no catalogue (a list missing or
    // refused), before the search.
    void RecargaJuegos(qint16 modo, ProgressSink &progress,
                       const std::function<void()> &noCatalogue = {});
    void refrescar_roms();
    // Opens a log in the viewer; one that cannot be opened, now or later, is
    // told about without holding anything up. Nothing for an empty path.
    static void openLog(const AppState &st, Messenger &msg, LogViewer &viewer, const QString &path);

    // Whether RecargaJuegos searched, what it found and where it looked.
    bool searched() const { return m_searched; }
    qint32 setsFound() const { return m_setsFound; }
    QStringList foldersSearched() const { return m_foldersSearched; }

private:
    QString updateDetails(ProgressSink &progress, bool conMame);

    AppState &m_st;
    Messenger &m_msg;
    LogViewer &m_viewer;
    MainView &m_view;
    ProcessStarter *m_starter;
    QString m_logPath;
    bool m_searched = false;
    qint32 m_setsFound = 0;
    QStringList m_foldersSearched;
};
