#pragma once

#include <QPointer>
#include <QWidget>

class AppState;
class MachineTexts;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class SettingsStore;

// The texts window beside the main window (with lists of a current MAME):
// the current game's history, machine info and commands (MachineTexts), a
// tab each, as plain text; a note above them tells of a text of the parent,
// an index being built, a damaged file or a text cut short. Only the tabs
// with a text are there; with none the window goes. F8 in the main window
// brings the keyboard here; Escape sends it back; Ctrl+Tab changes tabs.
class w_textos : public QWidget
{
    Q_OBJECT
public:
    w_textos(AppState &st, SettingsStore &settings, MachineTexts &texts, QWidget *parent = nullptr);

    // Shows game n's texts (again, after an index build); hides the window
    // when there are none, unless an index is being built or failed.
    void showGame(qint32 n);
    void idioma(int lang);
    void setFocusTarget(QWidget *w) { m_focusTarget = w; }
    // Takes the keyboard: the window comes forward with its text focused.
    void takeFocus();

    QTabWidget *tabs = nullptr;
    QLabel *note = nullptr;
    QPlainTextEdit *pages[3] = {};

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Escape in a text goes back to the list (the text would use it up).
    bool eventFilter(QObject *obj, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QString buildNote() const;
    bool giveFocusBack();

    AppState &m_st;
    SettingsStore &m_settings;
    MachineTexts &m_texts;
    QPointer<QWidget> m_focusTarget;
    qint32 m_game = 0;
    QString m_parent;
    bool m_cut = false;
};
