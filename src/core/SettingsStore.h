#pragma once

#include <QMap>
#include <QRect>
#include <QString>

class AppState;

// The per-user settings store of application "Tarvel": section "General"
// (preferences, state, emulator profile 1) and section "Windows" (window
// placements). By default $XDG_CONFIG_HOME/Tarvel/Tarvel.ini; tests pass a
// file of their own.
//
// The file is read once, when the store is made (or at lee()), and written
// whole at each sync through a temporary file, so that a failed write (a
// full disk) leaves the previous file as it was. A file that cannot be read
// as settings (not text, or not in the INI layout) leaves the store empty,
// so that the program starts from its defaults; it is set aside under a name
// of its own before anything is written in its place (a store that only
// reads leaves it where it is).
class SettingsStore
{
public:
    SettingsStore();
    explicit SettingsStore(const QString &archivoIni);
    // The user's store, not read yet: lee() reads it. The program reads its
    // settings only once it holds its start directory.
    struct SinLeer {};
    explicit SettingsStore(SinLeer);
    void lee();
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    int GrabaDato(const QString &seccion, const QString &clave, const QString &valor);
    // 1 with the stored text; -1 with an empty text when the key is absent
    // or holds "XXXX".
    int LeeDato(const QString &seccion, const QString &clave, QString &valor);

    // False when the file could not be written (error() says why).
    bool datos_escribe(const AppState &st);
    void datos_lee(AppState &st);

    // Placements in pixels: N_x is the top, N_y the left.
    void GuardaVentana(const QString &nombre, const QRect &geom);
    void GuardaPosicion(const QString &nombre, const QRect &geom);
    void RestauraVentana(const QString &nombre, QRect &geom);
    void RestauraPosicion(const QString &nombre, QRect &geom);

    // Writes the whole file; false keeps the old file, with the reason in error().
    bool sync();
    QString archivo() const { return m_archivo; }
    QString error() const { return m_error; }
    // The file as the next sync writes it.
    QByteArray texto() const;

    // The file was there but could not be read as settings. apartaRoto()
    // sets it aside (once; the first sync does it too); apartado() is then
    // the name it was set aside under, or empty with errorApartado().
    bool roto() const { return m_roto; }
    void apartaRoto();
    QString apartado() const { return m_apartado; }
    QString errorApartado() const { return m_errorApartado; }
    // Bytes that no settings file holds: NUL and other control characters.
    static bool pareceBinario(const QByteArray &bytes);

private:
    void carga();
    QString claveDe(const QString &seccion, const QString &clave) const;

    static QString archivoDeUsuario();

    QString m_archivo;
    bool m_leido = false;
    QMap<QString, QString> m_valores;
    bool m_pendiente = false;
    QString m_error;
    bool m_roto = false;
    QString m_apartado, m_errorApartado;
};
