#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AppState;
class LogViewer;
class Messenger;
class ProcessStarter;
class ProgressSink;

// Brings the catalogue up to date with the disk: import MAME's lists,
// search the directories, rewrite the count line, refill the game list,
// and open the search log. The main window supplies its steps as hooks.
class Refresh
{
public:
    struct Vista {
        std::function<void()> vaciaLista;        // lb_juegos emptied
        std::function<void(qint32)> ponIdioma;   // captions and count line
        std::function<void()> llenaLista;        // LlenaListaJuegos
        std::function<ProgressSink *()> abreProgreso; // splash screen shown
        std::function<void()> cierraProgreso;
        std::function<void(bool)> ocupado;       // commands blocked, busy pointer
        // The import gave no catalogue (a list missing or refused); runs
        // before the search.
        std::function<void()> sinCatalogo;
    };

    // With current MAME lists the starter has MAME list its machine
    // details when they are missing or out of date; without one only the
    // details file is read.
    Refresh(AppState &st, Messenger &msg, LogViewer &visor, Vista vista,
            ProcessStarter *starter = nullptr);

    void RecargaJuegos(qint16 modo, ProgressSink &progreso);
    void refrescar_roms();

private:
    QString actualizaDetalles(ProgressSink &progreso, bool conMame);

    AppState &m_st;
    Messenger &m_msg;
    LogViewer &m_visor;
    Vista m_vista;
    ProcessStarter *m_starter;
    QString m_rutaLog;
};
