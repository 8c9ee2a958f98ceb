#pragma once

#include "FirstStartTexts.h"

#include <QString>
#include <functional>

class AppState;
class Messenger;
class ProcessStarter;
class ProgressSink;

// Has MAME write its two game lists through the shipped script, waits for
// the user's word, then refreshes the catalogue from the new lists. Beside
// a current MAME the program waits for the script itself (writeAndWait).
class ListGeneration
{
public:
    static constexpr const char *kScript = "tarvelcreatefiles.sh";

    ListGeneration(const AppState &st, Messenger &msg, ProcessStarter &starter);

    // The refresh to run after the user confirms.
    std::function<void()> refreshRoms;
    // Whether x-terminal-emulator is there; tests set it.
    std::function<bool()> hasTerminal;
    // The script installed with the program (share/tarvel beside its bin),
    // run when the start directory has none of its own.
    QString installedScript;

    qint16 mame_GeneraLista();

    // The full list is there in the classic layout: the list generation
    // then goes as it always did, with the user's word.
    static bool classicLists(const AppState &st);

    // Runs the list script without a window and waits for it, the
    // progress showing what runs and its events pumped. True when both
    // lists are there afterwards; else failure() says why.
    static constexpr int kLimitMs = 600000;
    bool writeAndWait(ProgressSink &progress, int limitMs = kLimitMs);
    FirstStartTexts::ListsFailure failure() const { return m_failure; }
    QString detail() const { return m_detail; }

    struct Texts {
        QString title, waiting, hint;
    };
    static Texts texts(qint32 iLenguaje);

private:
    QString emulator() const;
    QString scriptPath() const;
    bool fail(FirstStartTexts::ListsFailure f, const QString &detail);
    FirstStartTexts::ListsFailure m_failure = FirstStartTexts::ListsFailure::None;
    QString m_detail;
    const AppState &m_st;
    Messenger &m_msg;
    ProcessStarter &m_starter;
};
