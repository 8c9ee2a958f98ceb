#include "PlayCommand.h"

#include "AppState.h"
#include "AutoZipLauncher.h"
#include "CommandLine.h"
#include "CurrentMameTexts.h"
#include "GameCatalogue.h"
#include "MainView.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "ProcessStarter.h"

#include <csignal>
#include <limits>

PlayCommand::PlayCommand(AppState &st, Messenger &msg, ProcessStarter &starter, MainView &view,
                         std::function<bool()> guardaCatalogo)
    : m_st(st), m_msg(msg), m_starter(starter), m_hooks(view), m_guardaCatalogo(std::move(guardaCatalogo))
{
}

QString PlayCommand::textoNoExiste(qint32 iLenguaje)
{
    return MessageTexts::textoOIngles(MessageTexts::Id::NoMarcado, iLenguaje);
}

QString PlayCommand::textoSinJuego(qint32 iLenguaje)
{
    return MessageTexts::textoOIngles(MessageTexts::Id::SinJuego, iLenguaje);
}

QString PlayCommand::textoSinEjecutable(qint32 iLenguaje)
{
    return MessageTexts::textoOIngles(MessageTexts::Id::SinEjecutable, iLenguaje);
}

QString PlayCommand::textoNoArranca(qint32 iLenguaje, const QString &programa, const QString &motivo)
{
    QString t = MessageTexts::textoOIngles(MessageTexts::Id::NoArranca, iLenguaje);
    t += QStringLiteral(":\n") + programa;
    if (!motivo.isEmpty())
        t += QStringLiteral("\n") + motivo;
    return t;
}

bool PlayCommand::do_jugar()
{
    const qint32 i = m_st.lJuegoActual;
    if (i < 1 || i > m_st.cantidad() || i > GameCatalogue::kMaxJuegos) {
        m_msg.muestra(textoSinJuego(m_st.iLenguaje), m_st.sTitulo);
        return false;
    }
    m_hooks.focusGameList();
    tJuego &j = m_st.juegos[i];
    if (j.lVecesJugadas < std::numeric_limits<qint32>::max())
        ++j.lVecesJugadas;
    m_hooks.PonVecesJugadas(i);
    m_hooks.GuardaOpciones(i);
    m_hooks.showCommandLine(CommandLine::mame_GeneraParametros(m_st, i));
    for (int k = 0; k < 4; ++k)
        m_hooks.processEvents();
    m_hooks.GuardaOpciones(i);
    if (m_guardaCatalogo)
        m_guardaCatalogo();
    m_hooks.processEvents();
    const bool lanzado = mame_Ejecuta(i);
    m_hooks.processEvents();
    m_st.iRecolocarImagen = 1;
    return lanzado;
}

bool PlayCommand::mame_Ejecuta(qint32 i)
{
    if (i < 1 || i > GameCatalogue::kMaxJuegos)
        return false;
    m_hooks.setBusyPointer(true);
    m_hooks.GuardaOpciones(i);
    if (m_st.juegos[i].iExiste == 0) {
        m_hooks.setBusyPointer(false);
        m_msg.muestra(textoNoExiste(m_st.iLenguaje), m_st.sTitulo);
        return false;
    }
    if (m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1)
        m_hooks.PonVisibleImageSegun(0);
    const bool lanzado = arranca(i);
    m_hooks.setBusyPointer(false);
    return lanzado;
}

bool PlayCommand::terminoMal(const ProcessStarter::Ending &e)
{
    // Ended by the user (or the session) rather than by a fault of its own.
    static constexpr int kPorElUsuario[] = {SIGINT, SIGTERM, SIGKILL, SIGHUP};
    if (e.signal == 0)
        return e.exitCode != 0;
    for (int s : kPorElUsuario)
        if (e.signal == s)
            return false;
    return true;
}

std::function<void(const ProcessStarter::Ending &)> PlayCommand::avisoDeFallo(qint32 i) const
{
    // This command object is gone by the time the emulator ends; the state
    // and the messenger live as long as the starter that calls back.
    AppState &st = m_st;
    Messenger &msg = m_msg;
    const QString juego = st.juegos[i].sNombre.isEmpty() ? st.juegos[i].sIdent : st.juegos[i].sNombre;
    return [&st, &msg, juego](const ProcessStarter::Ending &e) {
        if (terminoMal(e))
            msg.avisa(CurrentMameTexts::emulatorFailed(st.iLenguaje, juego, e.exitCode, e.signal,
                                                       e.errorTail),
                      st.sTitulo);
    };
}

bool PlayCommand::arranca(qint32 i)
{
    const QString linea = CommandLine::mame_GeneraParametros(m_st, i);
    m_hooks.showCommandLine(linea);
    const CommandLine::Lanzamiento l = CommandLine::lanzamiento(m_st, i);

    QString programa = l.programa;
    QStringList argumentos = l.argumentos;
    QString motivo;
    bool listo = !programa.isEmpty();
    if (!listo)
        motivo = textoSinEjecutable(m_st.iLenguaje);

    // A classic MAME cannot read zip files: a set found only in the zip
    // directory goes through the AutoZIP launcher. A current MAME reads them.
    // The script keeps its own window: it is not watched.
    const bool guion = listo && !m_st.lMameActual && m_st.juegos[i].iExiste == 2;
    if (guion) {
        QStringList orden{programa};
        orden += argumentos;
        const QString script = AutoZipLauncher::rutaScript(m_st);
        listo = AutoZipLauncher::escribe(m_st, m_st.juegos[i].sIdent, orden, &motivo);
        programa = listo ? QStringLiteral("/bin/sh") : script;
        argumentos = {script, AutoZipLauncher::marca()};
    }
    if (listo
        && (guion ? m_starter.startDetached(programa, argumentos, l.directorio, &motivo)
                  : m_starter.startWatched(programa, argumentos, l.directorio, kVigilanciaMs,
                                           avisoDeFallo(i), &motivo)))
        return true;

    m_hooks.setBusyPointer(false);
    m_msg.muestra(textoNoArranca(m_st.iLenguaje, programa.isEmpty() ? linea : programa, motivo),
                  m_st.sTitulo);
    m_hooks.setBusyPointer(true);
    return false;
}
