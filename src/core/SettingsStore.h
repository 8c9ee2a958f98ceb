#pragma once

#include <QRect>
#include <QSettings>
#include <QString>
#include <memory>

class AppState;

// The per-user settings store of application "Tarvel": section "General"
// (preferences, state, emulator profile 1) and section "Windows" (window
// placements). By default $XDG_CONFIG_HOME/Tarvel/Tarvel.ini; tests pass a
// file of their own.
class SettingsStore
{
public:
    SettingsStore();
    explicit SettingsStore(const QString &archivoIni);

    int GrabaDato(const QString &seccion, const QString &clave, const QString &valor);
    // 1 with the stored text; -1 with an empty text when the key is absent
    // or holds "XXXX".
    int LeeDato(const QString &seccion, const QString &clave, QString &valor);

    void datos_escribe(const AppState &st);
    void datos_lee(AppState &st);

    // Placements in pixels: N_x is the top, N_y the left.
    void GuardaVentana(const QString &nombre, const QRect &geom);
    void GuardaPosicion(const QString &nombre, const QRect &geom);
    void RestauraVentana(const QString &nombre, QRect &geom);
    void RestauraPosicion(const QString &nombre, QRect &geom);

    void sync();
    QString archivo() const;
    QSettings::Status status() const;

private:
    QString claveDe(const QString &seccion, const QString &clave) const;
    std::unique_ptr<QSettings> m_s;
};
