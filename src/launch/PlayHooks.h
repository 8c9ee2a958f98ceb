#pragma once

#include <QString>
#include <QtGlobal>

// What the play command asks of the main window. Every step does nothing by
// default, so that headless callers implement only what they have.
class PlayHooks
{
public:
    virtual ~PlayHooks() = default;
    // Keyboard focus to the game list.
    virtual void enfocaLista() {}
    // Rewrite the play-count label of game i.
    virtual void PonVecesJugadas(qint32 i) { Q_UNUSED(i); }
    // Store the options panel into record i.
    virtual void GuardaOpciones(qint32 i) { Q_UNUSED(i); }
    // Show a freshly built command line in the command line box.
    virtual void muestraParametros(const QString &linea) { Q_UNUSED(linea); }
    // Save both catalogue files and the settings; false when that failed
    // (the user has been told).
    virtual bool GuardaCatalogo() { return true; }
    // Put the snapshot window into (1) or out of (0) the always-on-top layer.
    virtual void PonVisibleImageSegun(int modo) { Q_UNUSED(modo); }
    // Let pending window events run.
    virtual void procesaEventos() {}
    // Busy pointer on (true) or off (false); always balanced.
    virtual void punteroOcupado(bool ocupado) { Q_UNUSED(ocupado); }
};
