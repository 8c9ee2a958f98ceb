#pragma once

#include "MachineDataFolders.h"

#include <QGroupBox>

class AppState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The properties dialog's frame on the machines' texts and pictures, beside
// a current MAME: for each kind (history.xml, mameinfo.dat, command.dat,
// each artwork kind) what was found and the user's own folder, searched
// before MAME's. The arrows choose a kind in the list; Tab reaches its
// folder's field and the button that opens the folder chooser.
class MachineDataBox : public QGroupBox
{
    Q_OBJECT
public:
    MachineDataBox(const AppState &st, QWidget *parent = nullptr);

    void setLanguage(qint32 lang);
    // The folders as the user left them.
    const MachineDataFolders &folders() const { return m_folders; }
    // The chosen kind's folder, as the chooser gives it.
    void setFolder(const QString &folder);
    int currentEntry() const;

    QTreeWidget *lv_datos = nullptr;
    QLabel *st_carpeta = nullptr;
    QLineEdit *sle_carpeta = nullptr;
    QPushButton *pb_carpeta = nullptr;

private:
    void showEntry(int entry);
    void updateRow(int entry);
    QString kindName(int entry) const;

    const AppState &m_st;
    MachineDataFolders m_folders;
    qint32 m_lang = 0;
};
