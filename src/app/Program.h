#pragma once

#include <QObject>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppState;
class LogViewer;
class MainView;
class PlayHistory;
class Messenger;
class ProcessStarter;
class ProgressSink;
class SettingsStore;
class WindowAudit;

// The program as a whole: starts (first start or normal start), carries out
// the commands that span several parts, and stops with exactly one save. It
// drives the main window only through MainView; the window's requests
// arrive at the slots below.
class Program : public QObject
{
    Q_OBJECT
public:
    Program(AppState &st, SettingsStore &settings, Messenger &msg, ProcessStarter &starter,
            LogViewer &viewer, MainView &view, QObject *parent = nullptr);

    // The main window's Load event: the whole start-up. Shows the window.
    void Load();
    // The exit command: save once, keep the main window's placement, end.
    void quit();

    void refrescar_roms();
    // noCatalogue runs when the import gives no catalogue, before the search.
    void RecargaJuegos(qint16 modo, const std::function<void()> &noCatalogue = {});
    void mame_GeneraLista();
    void properties();
    void assignToGroup();
    // Both catalogue files and the settings; nothing once the program ended.
    bool GuardaCatalogo();

    int saved() const { return m_saved; }
    bool finished() const { return m_finished; }
    // A play, a refresh or a list generation is running.
    bool busy() const { return m_busy; }

    // The user's requests. A play, a refresh or a list generation asked for
    // while one of them runs (the play lets the window's events run) is
    // dropped: one emulator start, one count.
    void play();
    void refresh();
    void generateLists();
    void about();
    void keyHelp();
    // Ctrl+D: marks or unmarks the current game as a favourite and saves
    // the favourites (lists of a current MAME only).
    void toggleFavourite();
    // Saves the search field's text under a name (an empty text removes the
    // search of that name) and writes the saved searches (lists of a current MAME only).
    void saveSearch(const QString &name, const QString &text);
    // F6: starts the ROM audit of every machine on a worker thread, or stops
    // the one running (lists of a current MAME only); at its end the present
    // and missing views follow its verdicts and its log is opened.
    void audit();
    bool auditing() const;
    WindowAudit &windowAudit() const { return *m_audit; }
    // The play history, opened beside a current MAME (null otherwise), at
    // path (by default PlayHistory::defaultPath(); set before the start).
    PlayHistory *history() const { return m_history.get(); }
    void setHistoryPath(const QString &path) { m_historyPath = path; }

private:
    void Inicializa();
    bool saveCatalogue();
    ProgressSink *openSplash();
    void closeSplash();
    void readMameDialect();
    QString favouritesPath() const;
    QString savedSearchesPath() const;
    // Opens the play history once per run and reads its totals; a problem
    // with the database is told (atStart: in a message that waits).
    void openHistory();
    void tellHistoryProblem(bool atStart);
    // A play started or ended: the totals read again and shown.
    void playRecorded();
    // With a current MAME's lists: asks MAME its version once the window is
    // shown, and has the label show it when MAME answers.
    void askMameVersion();
    void warnBrokenSettings();
    void auditEnded();
    void loadGroups(ProgressSink &progress);
    // Runs f unless a command of the kind above is running.
    void exclusive(const std::function<void()> &f);

    AppState &m_st;
    SettingsStore &m_settings;
    Messenger &m_msg;
    ProcessStarter &m_starter;
    LogViewer &m_viewer;
    MainView &m_view;
    ProgressSink *m_progress = nullptr; // the splash while it is open
    int m_saved = 0;
    bool m_finished = false;
    bool m_busy = false;
    // What the last list generation beside a current MAME gave.
    enum class ListsWritten { NotAsked, Made, Failed };
    ListsWritten m_listsWritten = ListsWritten::NotAsked;
    // The folders the last search looked in when it found no ROM set.
    QStringList m_noSetsIn;
    std::shared_ptr<PlayHistory> m_history;
    WindowAudit *m_audit; // a child: stopped and waited for when the program goes
    QString m_historyPath;
};
