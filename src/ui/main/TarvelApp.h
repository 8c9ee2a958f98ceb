#pragma once

#include "AppState.h"
#include "QtMessenger.h"
#include "QtProcessStarter.h"
#include "DesktopLogViewer.h"
#include "FocusReturn.h"
#include "SettingsStore.h"

#include <QPointer>
#include <functional>
#include <memory>

class ProcessStarter;
class ProgressSink;
class LogViewer;
class Messenger;
class w_instruc;
class w_intro;
class w_mame;

// The program as a whole: owns the state, the settings, the seams and the
// main window; starts (first start or normal start), carries out the
// commands that span several parts, and stops with exactly one save.
class TarvelApp
{
public:
    // The seams may be replaced (tests); by default the real ones are used.
    TarvelApp(const QString &rutaInicial, SettingsStore &settings, Messenger *msg = nullptr,
              ProcessStarter *starter = nullptr, LogViewer *visor = nullptr);
    ~TarvelApp();

    // The main window's Load event: the whole start-up. Shows the window.
    void Load();
    // The exit command: save once, keep the main window's placement, end.
    void salir();

    AppState &estado() { return m_st; }
    w_mame *ventana() const { return m_ventana.get(); }
    int guardados() const { return m_guardados; }
    bool terminado() const { return m_terminado; }

    void refrescar_roms();
    // sinCatalogo runs when the import gives no catalogue, before the search.
    void RecargaJuegos(qint16 modo, std::function<void()> sinCatalogo = {});
    void mame_GeneraLista();
    void propiedades();
    void asignarAGrupo();

private:
    void Inicializa();
    // The part of the start that waits until the main window is on the
    // screen: the snapshot window and the search field's clear button.
    void afterShow();
    void cablea();
    bool guardaCatalogo();
    w_intro *abreSplash();
    void cierraSplash();
    void ocupado(bool si);
    void leeDialectoMame();
    void avisaAjustesRotos();
    void cargaGrupos(ProgressSink &progreso);

    AppState m_st;
    SettingsStore &m_settings;
    FocusReturn m_focoDeVuelta;
    QtMessenger m_qtMsg;
    QtProcessStarter m_qtStarter;
    DesktopLogViewer m_qtVisor;
    Messenger *m_msg;
    ProcessStarter *m_starter;
    LogViewer *m_visor;
    std::unique_ptr<w_mame> m_ventana;
    std::unique_ptr<w_intro> m_splash;
    std::unique_ptr<w_intro> m_splashOculto; // hidden, gone a moment later
    QPointer<w_instruc> m_instruc;
    int m_guardados = 0;
    bool m_terminado = false;
};
