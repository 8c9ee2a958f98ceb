/*
 * Turns a play request into an emulator launch. do_jugar checks the current game, counts the play,
 * saves options and catalogue, then calls mame_Ejecuta; that checks the set is present and hands
 * off to start. start builds the launch and runs a classic MAME with a zip-only set through a
 * detached shell script; every other launch is a watched process. A watched launch gets two
 * callbacks: a failure warning, and, beside a current MAME with a history, a record of the play's
 * start and end. The callbacks capture copies, a weak pointer or long-lived references, never
 * this.
 */
#include "PlayCommand.h"

#include "AppState.h"
#include "AutoZipLauncher.h"
#include "CommandLine.h"
#include "CurrentMameTexts.h"
#include "GameCatalogue.h"
#include "MainView.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "PlayHistory.h"
#include "ProcessStarter.h"

#include <QDateTime>

#include <csignal>
#include <limits>

PlayCommand::PlayCommand(AppState &st, Messenger &msg, ProcessStarter &starter, MainView &view,
                         std::function<bool()> saveCatalogue)
    : m_st(st), m_msg(msg), m_starter(starter), m_hooks(view), m_saveCatalogue(std::move(saveCatalogue))
{
}

QString PlayCommand::doesNotExistText(qint32 iLenguaje)
{
    return MessageTexts::textOrEnglish(MessageTexts::Id::NotMarked, iLenguaje);
}

QString PlayCommand::noGameText(qint32 iLenguaje)
{
    return MessageTexts::textOrEnglish(MessageTexts::Id::NoGame, iLenguaje);
}

QString PlayCommand::noExecutableText(qint32 iLenguaje)
{
    return MessageTexts::textOrEnglish(MessageTexts::Id::NoExecutable, iLenguaje);
}

// The program (or, when it is empty, the whole command line) follows a colon and a newline. The
// reason is added on its own line only when it is not empty.
QString PlayCommand::doesNotStartText(qint32 iLenguaje, const QString &program, const QString &reason)
{
    QString t = MessageTexts::textOrEnglish(MessageTexts::Id::DoesNotStart, iLenguaje);
    t += QStringLiteral(":\n") + program;
    if (!reason.isEmpty())
        t += QStringLiteral("\n") + reason;
    return t;
}

bool PlayCommand::do_jugar()
{
    const qint32 i = m_st.lJuegoActual;
    // Games are numbered from 1. With an empty catalogue, a current game of 1 is above count() 0,
    // so the user is told and nothing changes.
    if (i < 1 || i > m_st.count() || i > GameCatalogue::kMaxGames) {
        m_msg.display(noGameText(m_st.iLenguaje), m_st.sTitulo);
        return false;
    }
    m_hooks.focusGameList();
    tJuego &j = m_st.games[i];
    // The count saturates at the qint32 maximum instead of overflowing.
    if (j.lVecesJugadas < std::numeric_limits<qint32>::max())
        ++j.lVecesJugadas;
    m_hooks.PonVecesJugadas(i);
    // Options are stored before the command line is generated and again after queued events have
    // run. The catalogue save that follows includes the raised count.
    m_hooks.GuardaOpciones(i);
    m_hooks.showCommandLine(CommandLine::mame_GeneraParametros(m_st, i));
    for (int k = 0; k < 4; ++k)
        m_hooks.processEvents();
    m_hooks.GuardaOpciones(i);
    // The save's result is not checked: a failed save does not stop the launch.
    if (m_saveCatalogue)
        m_saveCatalogue();
    m_hooks.processEvents();
    const bool launched = mame_Ejecuta(i);
    m_hooks.processEvents();
    m_st.iRecolocarImagen = 1;
    return launched;
}

bool PlayCommand::mame_Ejecuta(qint32 i)
{
    // Only the catalogue bound is checked here, not count(), unlike in do_jugar.
    if (i < 1 || i > GameCatalogue::kMaxGames)
        return false;
    m_hooks.setBusyPointer(true);
    m_hooks.GuardaOpciones(i);
    // An iExiste of 0 stops the launch; the busy pointer is cleared before the message is shown.
    if (m_st.games[i].iExiste == 0) {
        m_hooks.setBusyPointer(false);
        m_msg.display(doesNotExistText(m_st.iLenguaje), m_st.sTitulo);
        return false;
    }
    if (m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1)
        m_hooks.PonVisibleImageSegun(0);
    // start may clear and restore the busy pointer around its own message, so it is cleared again
    // here in every case.
    const bool launched = start(i);
    m_hooks.setBusyPointer(false);
    return launched;
}

void PlayCommand::recordIn(std::weak_ptr<PlayHistory> history, std::function<void()> recorded)
{
    m_history = std::move(history);
    m_recorded = std::move(recorded);
}

std::function<void(const ProcessStarter::Ending &)>
PlayCommand::recordPlay(qint32 i, const std::shared_ptr<qint64> &id, std::function<void()> &started)
{
    // With a classic MAME, or a history already gone, the report is empty and started is left
    // untouched, so nothing is recorded.
    if (!m_st.mameIsCurrent || !m_history.lock())
        return {};
    const QString game = m_st.games[i].sIdent;
    // The start time is taken when the callbacks are built, just before launching. Both callbacks
    // carry it so that ended can insert a whole record if needed.
    const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
    // id starts at -1. If the history was gone when started ran, ended passes -1, which matches no
    // row, so PlayHistory::ended inserts the whole play instead.
    started = [history = m_history, recorded = m_recorded, game, startMs, id] {
        if (const std::shared_ptr<PlayHistory> h = history.lock())
            *id = h->started(game, startMs);
        if (recorded)
            recorded();
    };
    return [history = m_history, recorded = m_recorded, game, startMs, id](const ProcessStarter::Ending &e) {
        const std::shared_ptr<PlayHistory> h = history.lock();
        if (!h)
            return;
        // An end with a failure within the watch time is a failed launch, not time played.
        const bool failed = e.inTime && endedBadly(e);
        h->ended(*id, game, startMs, failed ? 0 : e.ranMs, e.exitCode, e.signal, failed);
        if (recorded)
            recorded();
    };
}

bool PlayCommand::endedBadly(const ProcessStarter::Ending &e)
{
    // Ended by the user (or the session) rather than by a fault of its own.
    static constexpr int kUserSignals[] = {SIGINT, SIGTERM, SIGKILL, SIGHUP};
    // A signal of 0 means a normal exit, judged by its code alone. SIGTERM gives false, while
    // SIGSEGV, not in the list, gives true.
    if (e.signal == 0)
        return e.exitCode != 0;
    for (int s : kUserSignals)
        if (e.signal == s)
            return false;
    return true;
}

std::function<void(const ProcessStarter::Ending &)> PlayCommand::failureNotice(qint32 i) const
{
    // This command object is gone by the time the emulator ends; the state
    // and the messenger live as long as the starter that calls back.
    AppState &st = m_st;
    Messenger &msg = m_msg;
    // Falls back to the short name when the game has no full name.
    const QString game = st.games[i].sNombre.isEmpty() ? st.games[i].sIdent : st.games[i].sNombre;
    return [&st, &msg, game](const ProcessStarter::Ending &e) {
        if (endedBadly(e))
            msg.warn(CurrentMameTexts::emulatorFailed(st.iLenguaje, game, e.exitCode, e.signal,
                                                       e.errorTail),
                      st.sTitulo);
    };
}

bool PlayCommand::start(qint32 i)
{
    // The text line is shown to the user, and it is also what the error message names when no
    // program was found.
    const QString line = CommandLine::mame_GeneraParametros(m_st, i);
    m_hooks.showCommandLine(line);
    const CommandLine::Launch l = CommandLine::launch(m_st, i);

    QString program = l.program;
    QStringList args = l.args;
    QString reason;
    // With no program, both launch branches are skipped and the user gets the noExecutable reason.
    bool ready = !program.isEmpty();
    if (!ready)
        reason = noExecutableText(m_st.iLenguaje);

    // A classic MAME cannot read zip files: a set found only in the zip
    // directory goes through the AutoZIP launcher. A current MAME reads them.
    // The script keeps its own window: it is not watched.
    const bool script = ready && !m_st.mameIsCurrent && m_st.games[i].iExiste == 2;
    // When writing the script fails, program becomes the script's path so the message names it;
    // the args set below are then unused.
    if (script) {
        QStringList order{program};
        order += args;
        const QString script = AutoZipLauncher::scriptPath(m_st);
        ready = AutoZipLauncher::write(m_st, m_st.games[i].sIdent, order, &reason);
        program = ready ? QStringLiteral("/bin/sh") : script;
        args = {script, AutoZipLauncher::mark()};
    }
    // A detached script has no history record and no failure notice. If it does not start, control
    // falls through to the message, because the watched branch excludes scripts.
    if (ready && script && m_starter.startDetached(program, args, l.directory, &reason))
        return true;
    if (ready && !script) {
        // The play is recorded once the emulator runs; its end always comes
        // later, from the event loop.
        auto id = std::make_shared<qint64>(-1);
        std::function<void()> started;
        std::function<void(const ProcessStarter::Ending &)> ended = recordPlay(i, id, started);
        if (m_starter.startWatched(program, args, l.directory, kWatchMs, failureNotice(i), &reason,
                                   std::move(ended))) {
            // The start is recorded only after startWatched reports success.
            if (started)
                started();
            return true;
        }
    }

    // The pointer is cleared while the message is up and set again, because mame_Ejecuta clears it
    // after start returns.
    m_hooks.setBusyPointer(false);
    m_msg.display(doesNotStartText(m_st.iLenguaje, program.isEmpty() ? line : program, reason),
                  m_st.sTitulo);
    m_hooks.setBusyPointer(true);
    return false;
}
