#pragma once

#include <QString>
#include <functional>

class AppState;
class Messenger;
class ProcessStarter;

// Has MAME write its two game lists through the shipped script, waits for
// the user's word, then refreshes the catalogue from the new lists.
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

    struct Texts {
        QString title, waiting, hint;
    };
    static Texts texts(qint32 iLenguaje);

private:
    QString emulator() const;
    const AppState &m_st;
    Messenger &m_msg;
    ProcessStarter &m_starter;
};
