#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>

class AppState;
class LogViewer;
class MainView;
class Messenger;
class ProcessStarter;
class ProgressSink;
class SettingsStore;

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

private:
    void Inicializa();
    bool saveCatalogue();
    ProgressSink *openSplash();
    void closeSplash();
    void readMameDialect();
    // With a current MAME's lists: asks MAME its version once the window is
    // shown, and has the label show it when MAME answers.
    void askMameVersion();
    void warnBrokenSettings();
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
};
