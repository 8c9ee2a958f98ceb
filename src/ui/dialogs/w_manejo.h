#pragma once

#include "GroupEditing.h"

#include <QDialog>
#include <functional>

class AppState;
class Messenger;
class SettingsStore;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QGridLayout;
class QListWidget;
class QPushButton;
class QRadioButton;
class MachineDataBox;

// The properties dialog. The language buttons, the two snapshot boxes and
// the generate button act at the click; everything else is written on OK
// (lResultadoDialogo = 1 and the flags iResetGrupos, iResetVecesJugadas,
// iRefrescarROMS); Cancel leaves lResultadoDialogo at -1 and writes nothing
// more. The main window then runs PropertiesClosing.
class w_manejo : public QDialog
{
    Q_OBJECT
public:
    w_manejo(AppState &st, SettingsStore &settings, Messenger &messenger, QWidget *parent = nullptr);

    // Hooks into the main window; an empty one is skipped.
    std::function<void()> generateList;     // mame_GeneraLista, with the stored paths
    std::function<void()> hidePicture;    // hide the snapshot window
    std::function<void()> placePicture; // place the snapshot window by SiempreVisible
    // Opens a directory picker that answers in sDirElegido (empty when
    // cancelled). Unset: the dialog's own w_dirselect.
    std::function<void()> chooseDirectory;

    // Every caption of the language table and the refusal text; nothing for
    // an unknown language.
    void PonIdiomaManejo(qint32 lang);

    // Group editing, also behind the buttons and keys F10, F2 and F3.
    void newGroup();
    void removeGroup();
    void renameGroup();
    void acceptName();
    void abandonNameEdit();
    bool inName() const { return m_inName; }
    const GroupEditing &groups() const { return m_groups; }

    void ok();
    int iRenombrando() const { return m_iRenombrando; }
    QString sMensajeGrupo0() const { return m_sMensajeGrupo0; }

    QGroupBox *fr_idioma = nullptr, *fr_pantalla = nullptr, *fr_grupos = nullptr;
    QRadioButton *rb_i1 = nullptr, *rb_i2 = nullptr, *rb_i3 = nullptr;
    QCheckBox *cbx_imagen = nullptr, *cbx_visible = nullptr, *cbx_buscar = nullptr;
    QCheckBox *cbx_rag = nullptr, *cbx_rcv = nullptr;
    QPushButton *cb_generar = nullptr, *cb_ok = nullptr, *cb_cancel = nullptr;
    QLabel *Image1 = nullptr;
    QListWidget *lb_lista = nullptr;
    QLabel *st_f1 = nullptr, *st_f2 = nullptr, *st_f3 = nullptr;
    QPushButton *cb_nuevo = nullptr, *cb_borrar = nullptr, *cb_renombrar = nullptr;
    QLabel *st_nombre = nullptr;
    QLineEdit *sle_nombre = nullptr;
    QPushButton *cb_n_ok = nullptr, *cb_n_cancel = nullptr;
    QLabel *st_exe = nullptr, *st_roms = nullptr, *st_zips = nullptr, *st_pics = nullptr;
    QLabel *st_rutatemp = nullptr;
    QLineEdit *sle_exe = nullptr, *sle_roms = nullptr, *sle_zips = nullptr, *sle_pics = nullptr;
    QLineEdit *sle_rutatemp = nullptr;
    QPushButton *cb_exe = nullptr, *cb_roms = nullptr, *cb_dir = nullptr, *pb_pics = nullptr;
    QPushButton *pb_rutatemp = nullptr;
    // Beside a current MAME only: where the machines' texts and pictures are.
    MachineDataBox *fr_datos = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void done(int r) override;

private:
    void build();
    // On a screen too low for the dialog (a large scale factor on a small
    // screen) the paths' captions go beside their fields and the group list
    // gives up height, down to a few lines; then the dialog is kept inside
    // the screen's available area.
    void fitScreen();
    void fill();
    void showGroups(int selection);
    void enterName();
    void leaveName(bool focusList);
    void setNameMode(bool name);
    void chooseLanguage(qint32 lang);
    void browse(QLineEdit *target, bool executable);
    // The directory the user chose in the picker, or "".
    QString chooseFolder();

    AppState &m_st;
    SettingsStore &m_settings;
    Messenger &m_messenger;
    GroupEditing m_groups;
    int m_iRenombrando = 0;
    bool m_inName = false;
    QString m_sMensajeGrupo0 = QStringLiteral("Can't delete group 0");
    QString m_maxGroupsMessage = QStringLiteral("There can be no more than 100 groups");
    QString m_sRomsAlAbrir, m_sZipsAlAbrir;
    QGridLayout *m_paths = nullptr;
};
