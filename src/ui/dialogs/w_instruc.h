#pragma once

#include <QPointer>
#include <QWidget>

class AppState;
class SettingsStore;
class QPlainTextEdit;
class QPushButton;

// The key help window: where the search log lies, how snapshots are found,
// and MAME's keys. Modeless and resizable; it deletes itself when closed.
class w_instruc : public QWidget
{
    Q_OBJECT
public:
    w_instruc(const AppState &st, SettingsStore &settings, QWidget *parent = nullptr);

    // Opens the window, or only brings it to the front (its text untouched)
    // when the one held in opened is still open. The caller keeps opened.
    static w_instruc *open(const AppState &st, SettingsStore &settings,
                           QPointer<w_instruc> &opened, QWidget *parent = nullptr);

    // Caption "MAME" and the help lines of the current language; for an
    // unknown language only the caption.
    void fill_mame();
    // The "Keys" caption of the current language.
    void idioma();

    QPushButton *cb_teclas = nullptr;
    QPushButton *cb_salir = nullptr;
    QPlainTextEdit *mle_texto = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void fitText();

    const AppState &m_st;
    SettingsStore &m_settings;
};
