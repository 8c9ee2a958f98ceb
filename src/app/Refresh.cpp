#include "Refresh.h"

#include "AppState.h"
#include "DetailsRun.h"
#include "MameIni.h"
#include "ListImport.h"
#include "LogViewer.h"
#include "MainView.h"
#include "MameFolders.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "ProgressSink.h"
#include "RomSearch.h"

#include <QDir>
#include <QFileInfo>

Refresh::Refresh(AppState &st, Messenger &msg, LogViewer &viewer, MainView &viewMode,
                 ProcessStarter *starter)
    : m_st(st), m_msg(msg), m_viewer(viewer), m_view(viewMode), m_starter(starter)
{
}

// The machine details for the lists about to be read; classic lists have
// none. Returns the search log's line about a failure, or "".
QString Refresh::updateDetails(ProgressSink &progress, bool conMame)
{
    if (!DetailsRun::currentLists(m_st)) {
        m_st.details.clear();
        m_st.traits.clear();
        m_st.roms.clear();
        m_st.verdicts.clear();
        m_st.categories.clear();
        return QString();
    }
    DetailsRun d(m_st, conMame ? m_starter : nullptr, progress);
    d.update(MameIni::load(QDir::homePath(), m_st.mameIniPath).paths(QStringLiteral("categorypath")));
    return CurrentMameTexts::logNote(m_st.iLenguaje, d.failure(), d.detail());
}

void Refresh::RecargaJuegos(qint16 modo, ProgressSink &progress,
                            const std::function<void()> &noCatalogue)
{
    if (modo == 1) {
        m_view.clearGameList();
        // The current game is followed by its short name, as its data is.
        const qint32 current = m_st.lJuegoActual;
        const QString ident = (current >= 1 && current <= m_st.count()) ? m_st.games[current].sIdent : QString();
        const QString note = updateDetails(progress, true);
        ListImport importLists(m_st, m_msg, progress);
        if (!m_st.details.isEmpty())
            importLists.leaveOut = [this](QStringView shortName) { return m_st.details.leftOut(shortName); };
        importLists.mame_ImportaLista(); // reports its own failures
        if (!importLists.applied() && noCatalogue)
            noCatalogue();
        if (!ident.isEmpty() && m_st.GetPosOfROM(ident) > 0)
            m_st.lJuegoActual = m_st.GetPosOfROM(ident);
        // The lists read tell whether the user's MAME's folders apply.
        MameFolders::adopt(m_st);
        RomSearch find(m_st, m_msg, progress);
        find.setNote(note);
        find.mame_BuscaROMS();
        // The last audit's verdicts outweigh the names found (current lists only).
        m_st.verdicts.applyPresence(m_st);
        m_logPath = find.logPath();
        m_searched = true;
        m_setsFound = find.setsFound();
        m_foldersSearched = find.searched();
        m_view.PonIdioma(m_st.iLenguaje);
    } else {
        updateDetails(progress, false);
    }
    m_view.LlenaListaJuegos();
}

void Refresh::refrescar_roms()
{
    // The import rewrites the catalogue: no command may run meanwhile.
    m_view.blockCommands(true);
    m_view.setBusyPointer(true);
    ProgressSink *progress = m_view.openProgress();
    NullProgress nothing;
    if (progress)
        progress->pumpNow();
    RecargaJuegos(1, progress ? *progress : nothing);
    m_view.closeProgress();
    m_view.blockCommands(false);
    m_view.setBusyPointer(false);
    // Once the refresh is over.
    openLog(m_st, m_msg, m_viewer, m_logPath);
}

void Refresh::openLog(const AppState &st, Messenger &msg, LogViewer &viewer, const QString &path)
{
    if (path.isEmpty())
        return;
    // The late report comes after the caller is gone: it keeps its own copies.
    Messenger *m = &msg;
    const QString text = MessageTexts::textOrEnglish(MessageTexts::Id::LogCannotOpen, st.iLenguaje)
                              .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    const QString title = st.sTitulo;
    const auto warn = [m, text, title] { m->warn(text, title); };
    if (!viewer.open(path, warn))
        warn();
}
