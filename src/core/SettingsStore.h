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
// The file is read once, when the store is made (or at read()), and written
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
    explicit SettingsStore(const QString &iniFile);
    // The user's store, not read yet: read() reads it. The program reads its
    // settings only once it holds its start directory.
    struct Unread {};
    explicit SettingsStore(Unread);
    void read();
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    int GrabaDato(const QString &section, const QString &key, const QString &value);
    // 1 with the stored text; -1 with an empty text when the key is absent
    // or holds "XXXX".
    int LeeDato(const QString &section, const QString &key, QString &value);

    // False when the file could not be written (error() says why).
    bool datos_escribe(const AppState &st);
    void datos_lee(AppState &st);

    // Placements in pixels: N_x is the top, N_y the left.
    void GuardaVentana(const QString &name, const QRect &geom);
    void GuardaPosicion(const QString &name, const QRect &geom);
    void RestauraVentana(const QString &name, QRect &geom);
    void RestauraPosicion(const QString &name, QRect &geom);

    // Writes the whole file; false keeps the old file, with the reason in error().
    bool sync();
    QString file() const { return m_file; }
    QString error() const { return m_error; }
    // The file as the next sync writes it.
    QByteArray text() const;

    // The file was there but could not be read as settings. setBrokenAside()
    // sets it aside (once; the first sync does it too); setAsidePath() is then
    // the name it was set aside under, or empty with setAsideError().
    bool brokenPath() const { return m_broken; }
    void setBrokenAside();
    QString setAsidePath() const { return m_setAside; }
    QString setAsideError() const { return m_setAsideError; }
    // Bytes that no settings file holds: NUL and other control characters.
    static bool looksBinary(const QByteArray &bytes);

private:
    void load();
    QString keyOf(const QString &section, const QString &key) const;

    static QString userFile();

    QString m_file;
    bool m_read = false;
    QMap<QString, QString> m_values;
    bool m_pending = false;
    QString m_error;
    bool m_broken = false;
    QString m_setAside, m_setAsideError;
};
