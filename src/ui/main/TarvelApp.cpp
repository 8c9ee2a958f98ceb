#include "TarvelApp.h"

#include "CatalogueFiles.h"
#include "CatalogueMessages.h"
#include "DetailsRun.h"
#include "GroupAssignment.h"
#include "InfoBox.h"
#include "ListGeneration.h"
#include "MameLocator.h"
#include "MessageTexts.h"
#include "PlayCommand.h"
#include "PropertiesClosing.h"
#include "Refresh.h"
#include "StartupCheck.h"
#include "WaitPointer.h"
#include "WindowPlacement.h"
#include "w_grupos.h"
#include "w_imagen.h"
#include "w_info.h"
#include "w_instruc.h"
#include "w_intro.h"
#include "w_mame.h"
#include "w_manejo.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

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
    cablea();
}

TarvelApp::~TarvelApp()
{
    m_ventana.reset();
    m_splash.reset();
    m_splashOculto.reset();
}

void TarvelApp::cablea()
{
    w_mame *v = m_ventana.get();
    // Input still queued when the exit ran plays nothing and saves nothing more.
    v->ganchos.jugar = [this] {
        if (!m_terminado)
            PlayCommand(m_st, *m_msg, *m_starter, *m_ventana).do_jugar();
    };
    v->ganchos.salir = [this] { salir(); };
    v->ganchos.cerrar = [this] { salir(); };
    v->ganchos.refrescar = [this] { refrescar_roms(); };
    v->ganchos.asignarAGrupo = [this] { asignarAGrupo(); };
    v->ganchos.acercaDe = [this] {
        w_info info(m_st, m_ventana.get());
        info.exec();
    };
    v->ganchos.ayudaTeclas = [this] { w_instruc::abre(m_st, m_settings, m_instruc, m_ventana.get()); };
    v->ganchos.propiedades = [this] { propiedades(); };
    v->ganchos.guardaCatalogo = [this] { return m_terminado || guardaCatalogo(); };
}

bool TarvelApp::guardaCatalogo()
{
    ++m_guardados;
    NullProgress nada;
    QApplication::setOverrideCursor(WaitPointer::cursor());
    const bool ok = CatalogueFiles(m_st, *m_msg, nada, &CatalogueMessages::texto).GuardaCatalogo(m_settings);
    QApplication::restoreOverrideCursor();
    return ok;
}

w_intro *TarvelApp::abreSplash()
{
    if (!m_splash)
        m_splash = std::make_unique<w_intro>(m_st);
    // A splash screen shown before the event loop runs takes its events at
    // once: when the window system has shown it by then, it is painted.
    m_splash->show();
    m_splash->raise();
    m_splash->pumpNow();
    m_splash->pumpNow();
    if (!m_splash->pintado())
        m_splash->repaint();
    return m_splash.get();
}

void TarvelApp::cierraSplash()
{
    if (!m_splash)
        return;
    // Hidden rather than closed: closing a window takes its window-system
    // window away at once, and programs that follow the windows being shown
    // (task bars, start timers) may still ask for the name of one they saw
    // appear. It goes a moment later, with the splash itself.
    m_splash->hide();
    m_splashOculto = std::move(m_splash);
    QTimer::singleShot(1000, m_ventana.get(), [this] { m_splashOculto.reset(); });
}

void TarvelApp::ocupado(bool si)
{
    // While the catalogue is rewritten no command of the window may run.
    m_ventana->setEnabled(!si);
    if (si)
        QApplication::setOverrideCursor(WaitPointer::cursor());
    else
        QApplication::restoreOverrideCursor();
}

void TarvelApp::leeDialectoMame()
{
    m_st.lMameActual = DetailsRun::currentLists(m_st);
}

void TarvelApp::RecargaJuegos(qint16 modo, std::function<void()> sinCatalogo)
{
    w_mame *v = m_ventana.get();
    Refresh::Vista vista;
    vista.vaciaLista = [v] { v->VaciaLista(); };
    vista.ponIdioma = [v](qint32 i) { v->PonIdioma(i); };
    vista.llenaLista = [v] { v->LlenaListaJuegos(); };
    vista.sinCatalogo = std::move(sinCatalogo);
    NullProgress nada;
    Refresh r(m_st, *m_msg, *m_visor, vista, m_starter);
    r.RecargaJuegos(modo, m_splash ? static_cast<ProgressSink &>(*m_splash) : nada);
}

void TarvelApp::refrescar_roms()
{
    w_mame *v = m_ventana.get();
    Refresh::Vista vista;
    vista.vaciaLista = [v] { v->VaciaLista(); };
    vista.ponIdioma = [v](qint32 i) { v->PonIdioma(i); };
    vista.llenaLista = [v] { v->LlenaListaJuegos(); };
    vista.abreProgreso = [this]() -> ProgressSink * { return abreSplash(); };
    vista.cierraProgreso = [this] { cierraSplash(); };
    vista.ocupado = [this](bool si) { ocupado(si); };
    Refresh(m_st, *m_msg, *m_visor, vista, m_starter).refrescar_roms();
}

void TarvelApp::mame_GeneraLista()
{
    ListGeneration g(m_st, *m_msg, *m_starter);
    g.refresca = [this] { refrescar_roms(); };
    g.mame_GeneraLista();
}

void TarvelApp::asignarAGrupo()
{
    w_mame *v = m_ventana.get();
    GroupAssignment::Vista vista;
    vista.guardaOpciones = [v](qint32 j) { v->GuardaOpciones(j); };
    vista.muestraOpciones = [v](qint32 j) { v->MuestraOpciones(j); };
    vista.llenaListaJuegos = [v] { v->LlenaListaJuegos(); };
    vista.seleccionaJuego = [v](qint32 j) { v->SeleccionaJuego(j); };
    vista.seleccionaGrupo = [v](qint32 g) { v->SeleccionaGrupo(g); };
    vista.eligeGrupo = [this, v] { w_grupos::elige(m_st, m_settings, v); };
    GroupAssignment::do_asignarAGrupo(m_st, vista);
    v->lb_juegos->setFocus(Qt::OtherFocusReason);
}

void TarvelApp::propiedades()
{
    w_mame *v = m_ventana.get();
    GroupAssignment::Vista grupos;
    grupos.muestraOpciones = [v](qint32 j) { v->MuestraOpciones(j); };
    grupos.llenaListaJuegos = [v] { v->LlenaListaJuegos(); };
    grupos.seleccionaJuego = [v](qint32 j) { v->SeleccionaJuego(j); };
    grupos.seleccionaGrupo = [v](qint32 g) { v->SeleccionaGrupo(g); };

    PropertiesClosing::Acciones a;
    a.guardaOpciones = [this, v] { v->GuardaOpciones(m_st.lJuegoActual); };
    a.muestraDialogo = [this, v] {
        w_manejo d(m_st, m_settings, *m_msg, v);
        d.generaLista = [this] { mame_GeneraLista(); };
        d.ocultaImagen = [v] {
            if (v->imagen())
                v->imagen()->hide();
        };
        d.ponVisibleImage = [this, v] {
            if (m_st.MostrarImagen != 0) {
                v->PonVisibleImage();
                v->MuestraImagen(m_st.lJuegoActual);
            }
        };
        d.exec();
    };
    a.resetGrupos = [this, grupos] { GroupAssignment::Reset_AsignacionGrupos(m_st, grupos); };
    a.resetVecesJugadas = [this, grupos] { GroupAssignment::Reset_VecesJugadas(m_st, grupos); };
    a.ponIdioma = [v](qint32 i) {
        v->PonIdioma(i);
        if (v->imagen())
            v->imagen()->idioma(i);
    };
    a.llenaGrupos = [v] { v->LlenaGrupos(); };
    a.seleccionaGrupo = [v](qint32 g) { v->SeleccionaGrupo(g); };
    a.muestraOpciones = [v](qint32 j) { v->MuestraOpciones(j); };
    a.refrescarRoms = [this] { refrescar_roms(); };
    a.restauraSeleccion = [v] { v->RestauraSeleccion(); };
    a.focoLista = [v] { v->lb_juegos->setFocus(Qt::OtherFocusReason); };
    PropertiesClosing::ejecuta(m_st, a);
}

void TarvelApp::Load()
{
    w_mame *v = m_ventana.get();
    m_st.iOcupado = -1;
    QApplication::setOverrideCursor(WaitPointer::cursor());
    WindowPlacement::CentraVentana(v);
    WindowPlacement::RestauraVentana(m_settings, v);
    v->AcomodaEnResize();
    m_st.lJuegoActual = 1;
    Inicializa();
    v->show();
    v->RestauraSeleccion();
    // Enter plays the current game from the start.
    v->lb_juegos->setFocus(Qt::OtherFocusReason);
    afterShow();
    QApplication::restoreOverrideCursor();
    m_st.iOcupado = 0;
}

void TarvelApp::Inicializa()
{
    w_mame *v = m_ventana.get();
    // Constants, profile defaults and the start values that precede the settings.
    const QString inicio = m_st.sRutaInicial;
    m_st.ponDefectos();
    m_st.sRutaInicial = inicio;
    m_st.lMaxJuegos = GameCatalogue::kMaxClasico;
    m_st.lMaxJuegosActual = GameCatalogue::kMaxJuegos;
    m_st.lMaxGrupos = AppState::kMaxGrupos;
    v->infoLine().reinicia();
    v->PonInfo(QString());
    v->st_sNombre->clear();
    v->st_sIdent->clear();
    v->st_vecesjugadas->clear();
    v->setWindowTitle(m_st.sTitulo);
    m_st.lGrupoEnCurso = 0;
    v->sle_res_x->clear();
    v->sle_res_y->clear();
    v->sle_vis_lin->clear();
    v->sle_info->clear();
    v->st_idGrupo->clear();
    v->st_sGrupo->clear();
    v->st_mame->setText(m_st.emu().sNombre + QLatin1Char(' ') + m_st.emu().sVersion);

    m_settings.datos_lee(m_st);
    // Before anything is listed or worded by them.
    v->SaneaAjustes();
    avisaAjustesRotos();
    // Before the lists are made: the list script and the play use this MAME.
    MameLocator::adopta(m_st);

    abreSplash();

    StartupCheck check(m_st);
    check.generaLista = [this] { mame_GeneraLista(); };
    const qint16 n = check.CompruebaArchivos();
    leeDialectoMame();
    // The list generation's refresh closes the splash: the rest runs without it.
    NullProgress sinSplash;
    ProgressSink &progreso = m_splash ? static_cast<ProgressSink &>(*m_splash) : sinSplash;

    // A first start whose lists could not be made keeps a catalogue that exists.
    const bool primera = n > 0 && !(!check.listasPresentes() && check.catalogoPresente());
    if (primera) {
        CatalogueFiles archivos(m_st, *m_msg, progreso, &CatalogueMessages::texto);
        archivos.GruposPorDefecto();
        // The count in the settings belongs to a catalogue that was not read.
        m_st.emu().lCantidad = 0;
        m_st.parked.clear();
        // A game file left without its group file: what the user keeps about
        // the games follows them into the new catalogue.
        if (QFileInfo(m_st.resuelve(m_st.sArchivoDataJuegos)).isFile())
            archivos.CargaJuegos();
        // An import that gives no catalogue must not replace the one on disk.
        RecargaJuegos(1, [this, &progreso] { cargaGrupos(progreso); });
        m_st.lJuegoActual = 0;
        guardaCatalogo();
        m_st.lJuegoActual = 1;
    } else {
        CatalogueFiles(m_st, *m_msg, progreso, &CatalogueMessages::texto).CargaCatalogo();
        RecargaJuegos(qint16(m_st.lBuscarAlComenzar));
    }
    v->SaneaEstado();
    v->LlenaGrupos();
    v->PonIdioma(m_st.iLenguaje);
    v->PonModoVisualizacion();
    cierraSplash();
    // Made (and placed beside the main window) here; shown once the main
    // window is on the screen (afterShow), with the image plugins that read
    // its picture.
    v->CargaImagen();
    v->mame_GeneraParametros(m_st.lJuegoActual);
}

void TarvelApp::afterShow()
{
    w_mame *v = m_ventana.get();
    v->PonVisibleImage();
    if (m_st.MostrarImagen == 0) {
        if (v->imagen())
            v->imagen()->hide();
    } else {
        v->MuestraImagen(m_st.lJuegoActual);
    }
    // Shown (or shown and hidden) after the main window, the snapshot window
    // leaves it the keyboard also where the window system activates every
    // window that is shown.
    v->activateWindow();
    // Not seen until something is typed into the search field.
    QTimer::singleShot(0, v, [v] { v->addSearchClearButton(); });
}

void TarvelApp::cargaGrupos(ProgressSink &progreso)
{
    // A missing group file leaves the default groups.
    if (QFileInfo(m_st.resuelve(m_st.sArchivoDataGrupos)).isFile())
        CatalogueFiles(m_st, *m_msg, progreso, &CatalogueMessages::texto).CargaGrupos();
}

void TarvelApp::avisaAjustesRotos()
{
    // Said once, at the start that found the file: later saves write a good one.
    if (!m_settings.roto())
        return;
    m_settings.apartaRoto();
    using MessageTexts::Id;
    const QString texto =
        m_settings.apartado().isEmpty()
            ? MessageTexts::textoOIngles(Id::AjustesIlegibles, m_st.iLenguaje)
                  .arg(m_settings.archivo(), m_settings.errorApartado())
            : MessageTexts::textoOIngles(Id::AjustesApartados, m_st.iLenguaje)
                  .arg(m_settings.archivo(), m_settings.apartado());
    m_msg->muestra(texto, m_st.sTitulo);
}

void TarvelApp::salir()
{
    if (m_terminado)
        return; // closing the window after the exit command saves nothing more
    m_terminado = true;
    w_mame *v = m_ventana.get();
    if (m_st.SiempreVisible == 1 && m_st.MostrarImagen == 1)
        v->PonVisibleImageSegun(0);
    QCoreApplication::processEvents();
    v->GuardaOpciones(m_st.lJuegoActual);
    guardaCatalogo();
    QCoreApplication::processEvents();
    WindowPlacement::GuardaVentana(m_settings, v);
    if (m_instruc)
        m_instruc->close();
    if (v->imagen())
        v->imagen()->close();
    v->close();
    QCoreApplication::exit(0);
}
