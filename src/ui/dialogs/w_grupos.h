#pragma once

#include <QDialog>

class AppState;
class SettingsStore;
class QListWidget;
class QPushButton;

// The group picker: one group of the table, chosen for the current game.
// It answers in lResultadoDialogo: the chosen group id, or -1 when it was
// left without a choice (Cancel, Escape, F11, closing, OK with nothing
// selected).
class w_grupos : public QDialog
{
    Q_OBJECT
public:
    w_grupos(AppState &st, SettingsStore &settings, QWidget *parent = nullptr);

    // Shows a fresh picker modally; the answer is in lResultadoDialogo.
    // Behind w_mame::chooseGroup.
    static void choose(AppState &st, SettingsStore &settings, QWidget *parent);

    // Takes the selected entry as the answer and closes.
    void do_ok();

    QListWidget *lb_grupos = nullptr;
    QPushButton *cb_ok = nullptr;
    QPushButton *cb_cancel = nullptr;

protected:
    void done(int r) override;

private:
    void noChoice();

    AppState &m_st;
    SettingsStore &m_settings;
};
