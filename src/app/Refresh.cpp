#include "Refresh.h"

#include "AppState.h"
#include "DetailsRun.h"
#include "ListImport.h"
#include "LogViewer.h"
#include "MainView.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "ProgressSink.h"
#include "RomSearch.h"

#include <QDir>
#include <QFileInfo>

Refresh::Refresh(AppState &st, Messenger &msg, LogViewer &visor, MainView &vista,
                 ProcessStarter *starter)
    : m_st(st), m_msg(msg), m_visor(visor), m_vista(vista), m_starter(starter)
{
}

// The machine details for the lists about to be read; classic lists have
// none. Returns the search log's line about a failure, or "".
QString Refresh::actualizaDetalles(ProgressSink &progreso, bool conMame)
{
    if (!DetailsRun::currentLists(m_st)) {
        m_st.detalles.clear();
        return QString();
    }
    DetailsRun d(m_st, conMame ? m_starter : nullptr, progreso);
    d.update();
    return CurrentMameTexts::logNote(m_st.iLenguaje, d.failure(), d.detail());
}

void Refresh::RecargaJuegos(qint16 modo, ProgressSink &progreso,
                            const std::function<void()> &sinCatalogo)
{
    if (modo == 1) {
        m_vista.VaciaLista();
        // The current game is followed by its short name, as its data is.
        const qint32 actual = m_st.lJuegoActual;
        const QString ident = (actual >= 1 && actual <= m_st.cantidad()) ? m_st.juegos[actual].sIdent : QString();
        const QString nota = actualizaDetalles(progreso, true);
        ListImport importa(m_st, m_msg, progreso);
        if (!m_st.detalles.isEmpty())
            importa.dejaFuera = [this](QStringView corto) { return m_st.detalles.leftOut(corto); };
        importa.mame_ImportaLista(); // reports its own failures
        if (!importa.aplicada() && sinCatalogo)
            sinCatalogo();
        if (!ident.isEmpty() && m_st.GetPosOfROM(ident) > 0)
            m_st.lJuegoActual = m_st.GetPosOfROM(ident);
        RomSearch busca(m_st, m_msg, progreso);
        busca.setNota(nota);
        busca.mame_BuscaROMS();
        m_rutaLog = busca.rutaLog();
        m_vista.PonIdioma(m_st.iLenguaje);
    } else {
        actualizaDetalles(progreso, false);
    }
    m_vista.LlenaListaJuegos();
}

void Refresh::refrescar_roms()
{
    // The import rewrites the catalogue: no command may run meanwhile.
    m_vista.blockCommands(true);
    m_vista.setBusyPointer(true);
    ProgressSink *progreso = m_vista.openProgress();
    NullProgress nada;
    if (progreso)
        progreso->pumpNow();
    RecargaJuegos(1, progreso ? *progreso : nada);
    m_vista.closeProgress();
    m_vista.blockCommands(false);
    m_vista.setBusyPointer(false);
    // Once the refresh is over; a viewer that does not start, or whose
    // opener fails afterwards, is told about without holding anything up.
    if (m_rutaLog.isEmpty())
        return;
    // The late report comes after this object is gone: it keeps its own copies.
    Messenger *msg = &m_msg;
    const QString texto = MessageTexts::textoOIngles(MessageTexts::Id::LogNoAbre, m_st.iLenguaje)
                              .arg(QDir::toNativeSeparators(QFileInfo(m_rutaLog).absoluteFilePath()));
    const QString titulo = m_st.sTitulo;
    const auto avisa = [msg, texto, titulo] { msg->avisa(texto, titulo); };
    if (!m_visor.abre(m_rutaLog, avisa))
        avisa();
}
