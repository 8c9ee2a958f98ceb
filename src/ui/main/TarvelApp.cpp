/*
 * Builds the application around one AppState and settings store shared by the main window and the
 * Program. The messenger, process starter and log viewer come from the caller or fall back to the
 * Qt ones held as members. wire then connects the window's requests to the program's slots. The
 * destructor tears things down in a fixed order: the gamepad, then the window, then the program.
 * The remaining methods pass straight on to Program.
 */
#include "TarvelApp.h"

#include "GamepadInput.h"
#include "GamepadNavigation.h"
#include "KeyboardTaking.h"
#include "Program.h"
#include "w_mame.h"

// A null msg, starter or viewer selects the member Qt implementation; only the pointer of a given
// one is kept, so it must outlive this object.
TarvelApp::TarvelApp(const QString &startPath, SettingsStore &settings, Messenger *msg,
                     ProcessStarter *starter, LogViewer *viewer)
    : m_settings(settings),
      m_msg(msg ? msg : &m_qtMsg),
      m_starter(starter ? starter : &m_qtStarter),
      m_viewer(viewer ? viewer : &m_qtViewer)
{
    // Set before the window is made, since the window is built on m_st.
    m_st.sRutaInicial = startPath;
    // The window comes first because Program takes a reference to it.
    m_window = std::make_unique<w_mame>(m_st, m_settings, *m_msg);
    m_qtMsg.setParentWidget(m_window.get());
    // The language is read through the lambda at each use, so notices follow a later change of
    // language.
    m_qtMsg.setLanguage([this] { return m_st.iLenguaje; });
    m_program = std::make_unique<Program>(m_st, m_settings, *m_msg, *m_starter, *m_viewer, *m_window);
    wire();
}

TarvelApp::~TarvelApp()
{
    // The gamepad goes first: its ignoring callback reads m_program and m_qtStarter.
    m_pad.reset();
    // The window's signals reach the program no more.
    m_window.reset();
    m_program.reset();
}

void TarvelApp::wire()
{
    // What the user asks for in the main window, carried out by the program.
    w_mame *v = m_window.get();
    Program *p = m_program.get();
    QObject::connect(v, &w_mame::playRequested, p, &Program::play);
    QObject::connect(v, &w_mame::exitRequested, p, &Program::quit);
    QObject::connect(v, &w_mame::closed, p, &Program::quit);
    QObject::connect(v, &w_mame::refreshRequested, p, &Program::refresh);
    QObject::connect(v, &w_mame::groupAssignmentRequested, p, &Program::assignToGroup);
    QObject::connect(v, &w_mame::aboutRequested, p, &Program::about);
    QObject::connect(v, &w_mame::keyHelpRequested, p, &Program::keyHelp);
    QObject::connect(v, &w_mame::favouriteRequested, p, &Program::toggleFavourite);
    QObject::connect(v, &w_mame::auditRequested, p, &Program::audit);
    QObject::connect(v, &w_mame::searchSaveRequested, p, &Program::saveSearch);
    QObject::connect(v, &w_mame::propertiesRequested, p, &Program::properties);
    QObject::connect(v, &w_mame::listGenerationRequested, p, &Program::generateLists);
    // When the game ends its window goes, and ours (or the notice of its
    // failure) takes the keyboard back.
    m_qtStarter.setAfterEachEnd([this] {
        QWidget *mainWindow = m_window.get();
        KeyboardTaking::takeBack(KeyboardTaking::target(mainWindow, m_qtMsg.lastNotice()), mainWindow);
    });
}

void TarvelApp::startGamepad()
{
    // A second call does nothing while a controller input exists.
    if (m_pad)
        return;
    m_pad = std::make_unique<GamepadInput>();
    // While MAME has the screen (or a play, a refresh runs) the controller is MAME's.
    m_pad->setIgnoring([this] { return m_program->busy() || m_qtStarter.running() > 0; });
    QString error;
    if (!m_pad->start(&error)) {
        qWarning("tarvel: no game controllers: %s", qPrintable(error));
        // On failure the input is dropped, so a later call tries again.
        m_pad.reset();
        return;
    }
    new GamepadNavigation(*m_pad, *m_window);
}

int TarvelApp::saved() const
{
    return m_program->saved();
}

bool TarvelApp::finished() const
{
    return m_program->finished();
}

void TarvelApp::Load()
{
    m_program->Load();
}

void TarvelApp::quit()
{
    m_program->quit();
}

void TarvelApp::refrescar_roms()
{
    m_program->refrescar_roms();
}

void TarvelApp::RecargaJuegos(qint16 modo, std::function<void()> noCatalogue)
{
    m_program->RecargaJuegos(modo, noCatalogue);
}

void TarvelApp::mame_GeneraLista()
{
    m_program->mame_GeneraLista();
}

void TarvelApp::properties()
{
    m_program->properties();
}

void TarvelApp::assignToGroup()
{
    m_program->assignToGroup();
}
