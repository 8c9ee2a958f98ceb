#pragma once

#include "ProcessStarter.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class AppState;
class Messenger;
class MainView;
class PlayHistory;

// The play command: counts the play, puts the game's options on disk and
// starts the emulator on the game without waiting for it.
class PlayCommand
{
public:
    // saveCatalogue saves both catalogue files and the settings; false when
    // that failed (the user has been told). Unset: nothing is saved.
    PlayCommand(AppState &st, Messenger &msg, ProcessStarter &starter, MainView &view,
                std::function<bool()> saveCatalogue = {});

    // Beside a current MAME each watched play is recorded in history: its
    // start, and its end however late; recorded runs after each end.
    void recordIn(std::weak_ptr<PlayHistory> history, std::function<void()> recorded);

    // Plays the current game (AppState::lJuegoActual). False when there was
    // no game to play (the user was told and nothing changed) or the launch
    // did not happen.
    bool do_jugar();
    // Launches the emulator for game i. True when a process was started.
    bool mame_Ejecuta(qint32 i);

    // The message texts in the user's language.
    static QString doesNotExistText(qint32 iLenguaje);
    static QString noGameText(qint32 iLenguaje);
    static QString noExecutableText(qint32 iLenguaje);
    static QString doesNotStartText(qint32 iLenguaje, const QString &program, const QString &reason);

    // An emulator that ends with a failure within this time after its start
    // has the user told why, in its own words.
    static constexpr int kWatchMs = 30000;
    // Whether an ending is a failure worth telling: a non-zero exit code or a
    // crash; not an end asked for by the user.
    static bool endedBadly(const ProcessStarter::Ending &e);

private:
    bool start(qint32 i);
    std::function<void(const ProcessStarter::Ending &)> failureNotice(qint32 i) const;
    // Game i's play in the history: started records its start (once the
    // emulator runs, into id), the report returned records its end. Empty
    // without a history or beside a classic MAME.
    std::function<void(const ProcessStarter::Ending &)>
    recordPlay(qint32 i, const std::shared_ptr<qint64> &id, std::function<void()> &started);

    AppState &m_st;
    Messenger &m_msg;
    ProcessStarter &m_starter;
    MainView &m_hooks;
    std::function<bool()> m_saveCatalogue;
    std::weak_ptr<PlayHistory> m_history;
    std::function<void()> m_recorded;
};
