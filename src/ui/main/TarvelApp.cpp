#include "TarvelApp.h"

#include "KeyboardTaking.h"
#include "Program.h"
#include "w_mame.h"

TarvelApp::TarvelApp(const QString &rutaInicial, SettingsStore &settings, Messenger *msg,
                     ProcessStarter *starter, LogViewer *visor)
    : m_settings(settings),
      m_msg(msg ? msg : &m_qtMsg),
      m_starter(starter ? starter : &m_qtStarter),
      m_visor(visor ? visor : &m_qtVisor)
{
    m_st.sRutaInicial = rutaInicial;
    m_ventana = std::make_unique<w_mame>(m_st, m_settings, *m_msg);
    m_qtMsg.setPadre(m_ventana.get());
    m_qtMsg.setLanguage([this] { return m_st.iLenguaje; });
    m_programa = std::make_unique<Program>(m_st, m_settings, *m_msg, *m_starter, *m_visor, *m_ventana);
    cablea();
}

TarvelApp::~TarvelApp()
{
    // The window's signals reach the program no more.
    m_ventana.reset();
    m_programa.reset();
}

void TarvelApp::cablea()
{
    // What the user asks for in the main window, carried out by the program.
    w_mame *v = m_ventana.get();
    Program *p = m_programa.get();
    QObject::connect(v, &w_mame::playRequested, p, &Program::play);
    QObject::connect(v, &w_mame::exitRequested, p, &Program::salir);
    QObject::connect(v, &w_mame::closed, p, &Program::salir);
    QObject::connect(v, &w_mame::refreshRequested, p, &Program::refresh);
    QObject::connect(v, &w_mame::groupAssignmentRequested, p, &Program::asignarAGrupo);
    QObject::connect(v, &w_mame::aboutRequested, p, &Program::about);
    QObject::connect(v, &w_mame::keyHelpRequested, p, &Program::keyHelp);
    QObject::connect(v, &w_mame::propertiesRequested, p, &Program::propiedades);
    QObject::connect(v, &w_mame::listGenerationRequested, p, &Program::generateLists);
    // When the game ends its window goes, and ours (or the notice of its
    // failure) takes the keyboard back.
    m_qtStarter.setAfterEachEnd([this] {
        QWidget *principal = m_ventana.get();
        KeyboardTaking::takeBack(KeyboardTaking::target(principal, m_qtMsg.lastNotice()), principal);
    });
}

int TarvelApp::guardados() const
{
    return m_programa->guardados();
}

bool TarvelApp::terminado() const
{
    return m_programa->terminado();
}

void TarvelApp::Load()
{
    m_programa->Load();
}

void TarvelApp::salir()
{
    m_programa->salir();
}

void TarvelApp::refrescar_roms()
{
    m_programa->refrescar_roms();
}

void TarvelApp::RecargaJuegos(qint16 modo, std::function<void()> sinCatalogo)
{
    m_programa->RecargaJuegos(modo, sinCatalogo);
}

void TarvelApp::mame_GeneraLista()
{
    m_programa->mame_GeneraLista();
}

void TarvelApp::propiedades()
{
    m_programa->propiedades();
}

void TarvelApp::asignarAGrupo()
{
    m_programa->asignarAGrupo();
}
