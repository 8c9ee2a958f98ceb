#include "Program.h"

#include "AppState.h"
#include "AuditTexts.h"
#include "CatalogueFallback.h"
#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "DetailsRun.h"
#include "FirstStartTexts.h"
#include "GroupAssignment.h"
#include "ListGeneration.h"
#include "MainView.h"
#include "MameFolders.h"
#include "MameLocator.h"
#include "MameVersion.h"
#include "HistoryTexts.h"
#include "MessageTexts.h"
#include "Messenger.h"
#include "PlayCommand.h"
#include "PlayHistory.h"
#include "ProgressSink.h"
#include "PropertiesClosing.h"
#include "Refresh.h"
#include "SearchTexts.h"
#include "SettingsStore.h"
#include "StartupCheck.h"
#include "WindowAudit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

Program::Program(AppState &st, SettingsStore &settings, Messenger &msg, ProcessStarter &starter,
                 LogViewer &viewer, MainView &view, QObject *parent)
    : QObject(parent),
      m_st(st),
      m_settings(settings),
      m_msg(msg),
      m_starter(starter),
      m_viewer(viewer),
      m_view(view),
      m_audit(new WindowAudit(st, this))
{
    connect(m_audit, &WindowAudit::progressed, this,
            [this](qsizetype done, qsizetype total) { m_view.showAudit(done, total); });
    connect(m_audit, &WindowAudit::finished, this, &Program::auditEnded);
}

void Program::exclusive(const std::function<void()> &f)
{
    if (m_busy)
        return;
    m_busy = true;
    f();
    m_busy = false;
}

void Program::play()
{
    // Input still queued when the exit ran plays nothing and saves nothing more.
    if (m_finished)
        return;
    exclusive([this] {
        PlayCommand c(m_st, m_msg, m_starter, m_view, [this] { return GuardaCatalogo(); });
        c.recordIn(m_history, [self = QPointer<Program>(this)] {
            if (self)
                self->playRecorded();
        });
        c.do_jugar();
    });
}

void Program::refresh()
{
    exclusive([this] { refrescar_roms(); });
}

void Program::generateLists()
{
    exclusive([this] { mame_GeneraLista(); });
}

void Program::about()
{
    m_view.showAbout();
}

void Program::keyHelp()
{
    m_view.showKeyHelp();
}

bool Program::GuardaCatalogo()
{
    return m_finished || saveCatalogue();
}

bool Program::saveCatalogue()
{
    ++m_saved;
    NullProgress nothing;
    m_view.setBusyPointer(true);
    const bool ok = CatalogueFiles(m_st, m_msg, nothing, &CatalogueMessages::text).GuardaCatalogo(m_settings);
    m_view.setBusyPointer(false);
    return ok;
}

ProgressSink *Program::openSplash()
{
    return m_view.openProgress();
}

void Program::closeSplash()
{
    m_view.closeProgress();
}

void Program::readMameDialect()
{
    m_st.mameIsCurrent = DetailsRun::currentLists(m_st);
    // A file that cannot be read leaves no favourites, and is not written over
    // until the user marks one.
    if (!m_st.mameIsCurrent || !m_st.favourites.read(favouritesPath()))
        m_st.favourites.clear();
    if (!m_st.mameIsCurrent || !m_st.savedSearches.read(savedSearchesPath()))
        m_st.savedSearches.clear();
    if (!m_st.mameIsCurrent || !m_st.verdicts.read(AuditVerdicts::pathFor(m_st.sRutaInicial)))
        m_st.verdicts.clear();
    if (m_st.mameIsCurrent)
        openHistory();
    else
        m_st.playTotals.clear();
}

QString Program::savedSearchesPath() const
{
    return QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(SavedSearches::kFileName));
}

void Program::saveSearch(const QString &name, const QString &text)
{
    if (!m_st.mameIsCurrent || !m_st.savedSearches.put(name, text))
        return;
    QString error;
    if (!m_st.savedSearches.write(savedSearchesPath(), &error))
        m_msg.display(HistoryTexts::searchesNotSaved(m_st.iLenguaje, savedSearchesPath(), error), m_st.sTitulo);
    m_view.showSavedSearches();
}

void Program::openHistory()
{
    if (!m_history) {
        m_history = std::make_shared<PlayHistory>();
        m_history->open(m_historyPath.isEmpty() ? PlayHistory::defaultPath() : m_historyPath);
    }
    m_st.playTotals = m_history->totals();
    tellHistoryProblem(true);
}

void Program::tellHistoryProblem(bool atStart)
{
    if (!m_history || m_history->problem() == HistoryTexts::Problem::None)
        return;
    const QString text = HistoryTexts::problem(m_st.iLenguaje, m_history->problem(), m_history->path(),
                                               m_history->asidePath(), m_history->reason());
    m_history->problemTold();
    if (atStart)
        m_msg.display(text, m_st.sTitulo);
    else
        m_msg.warn(text, m_st.sTitulo);
}

void Program::playRecorded()
{
    if (!m_history)
        return;
    m_st.playTotals = m_history->totals();
    tellHistoryProblem(false);
    if (!m_finished)
        m_view.showPlayTotals();
}

QString Program::favouritesPath() const
{
    return QDir(m_st.sRutaInicial).filePath(QString::fromLatin1(Favourites::kFileName));
}

void Program::toggleFavourite()
{
    const qint32 n = m_st.lJuegoActual;
    if (!m_st.mameIsCurrent || n < 1 || n > m_st.count() || m_st.games[n].sIdent.isEmpty())
        return;
    m_st.favourites.toggle(m_st.games[n].sIdent);
    QStringList order;
    order.reserve(m_st.count());
    for (qint32 i = 1; i <= m_st.count(); ++i)
        order.append(m_st.games[i].sIdent);
    QString error;
    if (!m_st.favourites.write(favouritesPath(), order, &error))
        m_msg.display(SearchTexts::favouritesNotSaved(m_st.iLenguaje, favouritesPath(), error), m_st.sTitulo);
    m_view.showFavourite(n);
}

void Program::audit()
{
    if (!m_st.mameIsCurrent || m_finished)
        return;
    if (m_audit->running()) {
        m_audit->stop();
        return;
    }
    m_audit->start();
    m_view.showAudit(0, 0);
}

bool Program::auditing() const
{
    return m_audit->running();
}

void Program::auditEnded()
{
    if (m_finished)
        return;
    const bool ran = !m_audit->stopped() && m_audit->problem().isEmpty();
    // Lists of the classic layout read meanwhile take nothing of it.
    if (ran && m_st.mameIsCurrent) {
        m_st.verdicts = m_audit->verdicts();
        m_st.verdicts.applyPresence(m_st);
        m_view.LlenaListaJuegos();
    }
    m_view.showAudit(0, -1);
    if (ran)
        Refresh::openLog(m_st, m_msg, m_viewer, m_audit->logPath());
    else if (!m_audit->stopped())
        m_msg.warn(AuditTexts::failed(m_st.iLenguaje, m_audit->problem()), m_st.sTitulo);
}

void Program::RecargaJuegos(qint16 modo, const std::function<void()> &noCatalogue)
{
    NullProgress nothing;
    ProgressSink *splash = m_view.openedProgress();
    Refresh r(m_st, m_msg, m_viewer, m_view, &m_starter);
    r.RecargaJuegos(modo, splash ? *splash : static_cast<ProgressSink &>(nothing), noCatalogue);
    m_noSetsIn.clear();
    if (r.searched() && r.setsFound() == 0)
        m_noSetsIn = r.foldersSearched();
}

void Program::refrescar_roms()
{
    Refresh(m_st, m_msg, m_viewer, m_view, &m_starter).refrescar_roms();
}

void Program::mame_GeneraLista()
{
    ListGeneration g(m_st, m_msg, m_starter);
    g.refreshRoms = [this] { refrescar_roms(); };
    if (ListGeneration::classicLists(m_st)) {
        g.mame_GeneraLista();
        return;
    }
    // Beside a current MAME the program waits for the lists itself, under the
    // splash; the start reads them in its own refresh.
    const bool atStart = m_st.iOcupado != 0;
    ProgressSink *splash = m_view.openedProgress();
    const bool opened = !splash;
    if (opened)
        splash = openSplash();
    NullProgress nothing;
    const bool made = g.writeAndWait(splash ? *splash : static_cast<ProgressSink &>(nothing));
    m_listsWritten = made ? ListsWritten::Made : ListsWritten::Failed;
    if (opened && (!made || atStart))
        closeSplash();
    if (!made)
        m_msg.display(FirstStartTexts::listsFailed(m_st.iLenguaje, g.failure(), g.detail()), m_st.sTitulo);
    else if (!atStart)
        refrescar_roms();
}

void Program::assignToGroup()
{
    GroupAssignment::do_asignarAGrupo(m_st, m_view);
    m_view.focusGameList();
}

void Program::properties()
{
    PropertiesClosing::run(m_st, m_view, [this] { refrescar_roms(); });
    // Folders the user chose (or emptied) there replace MAME's own at once.
    MameFolders::adopt(m_st);
}

void Program::Load()
{
    m_st.iOcupado = -1;
    m_view.setBusyPointer(true);
    m_view.placeWindow();
    m_st.lJuegoActual = 1;
    Inicializa();
    m_view.showWindow();
    m_view.RestauraSeleccion();
    // Enter plays the current game from the start.
    m_view.focusGameList();
    m_view.afterShow();
    m_view.setBusyPointer(false);
    m_st.iOcupado = 0;
    // After the start: the window never waits for MAME's answer.
    QTimer::singleShot(0, this, &Program::askMameVersion);
}

void Program::askMameVersion()
{
    if (!m_st.mameIsCurrent || !m_st.mameVersionFound.isEmpty())
        return;
    std::unique_ptr<QProcess> p = MameVersion::ask(m_starter, m_st, [this](const QString &version) {
        if (version.isEmpty() || m_finished)
            return;
        m_st.mameVersionFound = version;
        m_view.showMameVersion();
    });
    if (!p)
        return;
    QProcess *raw = p.release();
    raw->setParent(this);
    connect(raw, &QProcess::finished, raw, &QObject::deleteLater);
}

void Program::Inicializa()
{
    // Constants, profile defaults and the start values that precede the settings.
    const QString start = m_st.sRutaInicial;
    m_st.setDefaults();
    m_st.sRutaInicial = start;
    m_st.lMaxJuegos = GameCatalogue::kMaxClassic;
    m_st.maxGamesCurrentMame = GameCatalogue::kMaxGames;
    m_st.lMaxGrupos = AppState::kMaxGroups;
    m_st.lGrupoEnCurso = 0;
    m_view.clearForStart();

    m_settings.datos_lee(m_st);
    m_st.dataFolders.read(m_settings);
    // Before anything is listed or worded by them.
    m_view.sanitizeSettings();
    warnBrokenSettings();
    // Before the lists are made: the list script and the play use this MAME.
    MameLocator::adoptFound(m_st);

    openSplash();

    StartupCheck check(m_st);
    m_listsWritten = ListsWritten::NotAsked;
    check.generateList = [this] { mame_GeneraLista(); };
    const qint16 n = check.CompruebaArchivos();
    readMameDialect();
    MameFolders::adopt(m_st);
    // The list generation's refresh closes the splash: the rest runs without it.
    NullProgress noSplash;
    ProgressSink *splash = m_view.openedProgress();
    ProgressSink &progress = splash ? *splash : static_cast<ProgressSink &>(noSplash);

    // A first start whose lists could not be made keeps a catalogue that exists.
    const bool first = n > 0 && !(!check.listsPresent() && check.cataloguePresent());
    if (first) {
        CatalogueFiles files(m_st, m_msg, progress, &CatalogueMessages::text);
        files.GruposPorDefecto();
        // The count in the settings belongs to a catalogue that was not read.
        m_st.emu().lCantidad = 0;
        m_st.parked.clear();
        // A game file left without its group file: what the user keeps about
        // the games follows them into the new catalogue.
        if (QFileInfo(CatalogueFallback::toRead(m_st, m_st.sArchivoDataJuegos)).isFile())
            files.loadGamesFile();
        // An import that gives no catalogue must not replace the one on disk.
        // Lists MAME could not write were told about: no import to miss them.
        if (m_listsWritten == ListsWritten::Failed && !check.listsPresent())
            RecargaJuegos(0);
        else
            RecargaJuegos(1, [this, &progress] { loadGroups(progress); });
        m_st.lJuegoActual = 0;
        saveCatalogue();
        m_st.lJuegoActual = 1;
        // A new user beside a current MAME learns where the ROM sets go.
        if (m_st.mameIsCurrent && !m_noSetsIn.isEmpty())
            m_msg.display(FirstStartTexts::noRomsFound(m_st.iLenguaje, m_noSetsIn), m_st.sTitulo);
    } else {
        CatalogueFiles(m_st, m_msg, progress, &CatalogueMessages::text).CargaCatalogo();
        // Lists just written are read whatever the start's search setting;
        // lists MAME could not write were told about, the catalogue stays.
        if (m_listsWritten == ListsWritten::Failed && !check.listsPresent())
            RecargaJuegos(0);
        else
            RecargaJuegos(m_listsWritten == ListsWritten::Made ? qint16(1) : qint16(m_st.lBuscarAlComenzar));
    }
    m_view.sanitizeState();
    m_view.LlenaGrupos();
    m_view.PonIdioma(m_st.iLenguaje);
    // The lists read tell which MAME the label names.
    m_view.showMameVersion();
    m_view.setDisplayMode();
    closeSplash();
    // Made (and placed beside the main window) here; shown once the main
    // window is on the screen (afterShow), with the image plugins that read
    // its picture.
    m_view.prepareSnapshotWindow();
    m_view.mame_GeneraParametros(m_st.lJuegoActual);
}

void Program::loadGroups(ProgressSink &progress)
{
    // A missing group file leaves the default groups.
    if (QFileInfo(CatalogueFallback::toRead(m_st, m_st.sArchivoDataGrupos)).isFile())
        CatalogueFiles(m_st, m_msg, progress, &CatalogueMessages::text).loadGroupsFile();
}

void Program::warnBrokenSettings()
{
    // Said once, at the start that found the file: later saves write a good one.
    if (!m_settings.brokenPath())
        return;
    m_settings.setBrokenAside();
    using MessageTexts::Id;
    const QString text =
        m_settings.setAsidePath().isEmpty()
            ? MessageTexts::textOrEnglish(Id::SettingsUnreadable, m_st.iLenguaje)
                  .arg(m_settings.file(), m_settings.setAsideError())
            : MessageTexts::textOrEnglish(Id::SettingsSetAside, m_st.iLenguaje)
                  .arg(m_settings.file(), m_settings.setAsidePath());
    m_msg.display(text, m_st.sTitulo);
}

void Program::quit()
{
    if (m_finished)
        return; // closing the window after the exit command saves nothing more
    m_finished = true;
    if (m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1)
        m_view.PonVisibleImageSegun(0);
    m_view.processEvents();
    m_view.GuardaOpciones(m_st.lJuegoActual);
    saveCatalogue();
    m_view.processEvents();
    m_view.storePlacementAndClose();
    QCoreApplication::exit(0);
}
