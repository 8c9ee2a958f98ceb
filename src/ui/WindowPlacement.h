#pragma once

#include <QString>

class QWidget;
class SettingsStore;

// Window placement on top of the settings store; the window's object name
// is the key prefix.
namespace WindowPlacement {
void CentraVentana(QWidget *w);
void GuardaVentana(SettingsStore &s, QWidget *w);
void GuardaPosicion(SettingsStore &s, QWidget *w);
void RestauraVentana(SettingsStore &s, QWidget *w);
void RestauraPosicion(SettingsStore &s, QWidget *w);
} // namespace WindowPlacement
