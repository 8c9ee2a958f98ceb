#pragma once

#include "DirectoryTree.h"

#include <QDialog>

class AppState;
class Messenger;
class SettingsStore;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

// The directory picker. OK gives in sDirElegido the directory named in the
// path field: the one highlighted in the tree, or a path typed or pasted
// there. A typed path that is not a directory is said in the picker, which
// stays open. Cancel leaves sDirElegido empty.
// Keys in the tree: arrows highlight, Right opens the highlighted directory
// (as a double click does), Enter is OK, Escape is Cancel.
class w_dirselect : public QDialog
{
    Q_OBJECT
public:
    // initial: the directory open at first; empty for the process's
    // current directory. drives: the drives; empty for the mounted volumes.
    w_dirselect(AppState &st, SettingsStore &settings, Messenger &messenger, QWidget *parent = nullptr,
                const QString &initial = QString(), const QStringList &drives = QStringList());

    QString sDirInicial() const { return m_sDirInicial; }
    QString openDirectory() const { return m_tree.current(); }

    // The drive list, the tree and the file list as the user drives them.
    // Lines of the tree are counted from 0, top to bottom.
    void chooseDrive(int driveIndex);
    void openRow(int row);
    int lines() const;
    QTreeWidgetItem *line(int row) const;
    int currentRow() const;
    void markRow(int row); // highlights without opening

    QComboBox *Drive1 = nullptr;
    QTreeWidget *Dir1 = nullptr; // the chain down to the open directory, then its subdirectories
    QListWidget *File1 = nullptr;
    QLabel *st_ruta = nullptr;
    QLineEdit *sle_ruta = nullptr; // the highlighted directory's path, or one typed
    QLabel *noticeLabel = nullptr;    // why the typed path was not taken
    QPushButton *cb_ok = nullptr;
    QPushButton *cb_cancel = nullptr;

protected:
    void done(int r) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void display();
    void showItemPath();
    void accepts();
    void openOrWarn(const QString &path);

    AppState &m_st;
    SettingsStore &m_settings;
    Messenger &m_messenger;
    DirectoryTree m_tree;
    QString m_sDirInicial;
    int m_openRow = 0;
};
