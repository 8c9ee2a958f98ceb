/*
 * A modal directory picker drawn over a DirectoryTree. display() turns the tree's flat list of
 * rows into nested items and stores each item's row index in Qt::UserRole, which is how every
 * handler maps an item back to m_tree.lines(). Choosing a drive, double clicking or pressing Right
 * asks the tree to open a path, then redraws. Highlighting a row copies its path into the field,
 * and accepts() resolves the field into an absolute directory in sDirElegido. done() clears that
 * answer on any close but OK, reopens the directory the tree had at construction and saves the
 * window position.
 */
#include "w_dirselect.h"

#include "AppState.h"
#include "DialogTexts.h"
#include "Messenger.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

// m_tree is built in the initializer list, so the fallbacks for empty drives or an empty initial
// path are applied there, before any widget exists.
w_dirselect::w_dirselect(AppState &st, SettingsStore &settings, Messenger &messenger, QWidget *parent,
                         const QString &initial, const QStringList &drives)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_st(st), m_settings(settings), m_messenger(messenger),
      m_tree(drives.isEmpty() ? DirectoryTree::mountedDrives() : drives,
              initial.isEmpty() ? QDir::currentPath() : initial)
{
    setObjectName(QStringLiteral("w_dirselect"));
    setModal(true);
    // Fixed size in twips, for example 6300 x 5130 at 96 DPI gives 6300*96/1440 = 420 by
    // 5130*96/1440 = 342 pixels.
    setFixedSize(Twips::x(this, 6300), Twips::y(this, 5130));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips::rect(this, 90, 90, 3000, 330));
    Dir1 = new QTreeWidget(this);
    Dir1->setHeaderHidden(true);
    Dir1->setRootIsDecorated(false);
    // Lines cannot be collapsed by the user; display() expands them all after every redraw.
    Dir1->setItemsExpandable(false);
    // Every line is open or closed by its folder picture alone.
    Dir1->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    Dir1->setIndentation(Twips::x(this, 180));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips::rect(this, 90, 480, 3000, 3120));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Twips::rect(this, 3180, 90, 3030, 3510));
    // The file list only shows contents: with no selection and no focus, Tab skips it, and its
    // darker base colour marks it as not editable.
    File1->setSelectionMode(QAbstractItemView::NoSelection);
    File1->setFocusPolicy(Qt::NoFocus);
    QPalette grey = File1->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window).darker(112));
    File1->setPalette(grey);
    st_ruta = new QLabel(this);
    st_ruta->setObjectName(QStringLiteral("st_ruta"));
    st_ruta->setGeometry(Twips::rect(this, 90, 3690, 1000, 330));
    sle_ruta = new QLineEdit(this);
    sle_ruta->setObjectName(QStringLiteral("sle_ruta"));
    sle_ruta->setGeometry(Twips::rect(this, 1110, 3690, 5100, 330));
    st_ruta->setBuddy(sle_ruta);
    noticeLabel = new QLabel(this);
    noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    noticeLabel->setGeometry(Twips::rect(this, 90, 4080, 6120, 420));
    noticeLabel->setWordWrap(true);
    noticeLabel->setTextFormat(Qt::PlainText);
    QPalette red = noticeLabel->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    noticeLabel->setPalette(red);
    cb_ok = new QPushButton(QStringLiteral("OK"), this);
    cb_ok->setObjectName(QStringLiteral("cb_ok"));
    cb_ok->setGeometry(Twips::rect(this, 3180, 4590, 1425, 420));
    // OK is the default button, so Enter in the tree or the field goes to accepts(); Cancel is
    // kept from becoming the default when it has focus.
    cb_ok->setDefault(true);
    cb_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    cb_cancel->setGeometry(Twips::rect(this, 4785, 4590, 1425, 420));
    cb_cancel->setAutoDefault(false);

    for (const QString &u : m_tree.drives())
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), u);

    // activated fires only on a user choice, not on display()'s own setCurrentIndex, so redrawing
    // cannot call chooseDrive again.
    connect(Drive1, &QComboBox::activated, this, &w_dirselect::chooseDrive);
    connect(Dir1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { openRow(item->data(0, Qt::UserRole).toInt()); });
    // Connected before the first display(), so the initial current item already fills the path
    // field.
    connect(Dir1, &QTreeWidget::currentItemChanged, this, &w_dirselect::showItemPath);
    Dir1->installEventFilter(this);
    // Any edit by the user removes a previous "not a directory" notice.
    connect(sle_ruta, &QLineEdit::textEdited, noticeLabel, &QLabel::clear);
    connect(cb_ok, &QPushButton::clicked, this, &w_dirselect::accepts);
    connect(cb_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(Drive1, Dir1);
    setTabOrder(Dir1, sle_ruta);
    setTabOrder(sle_ruta, cb_ok);
    setTabOrder(cb_ok, cb_cancel);

    // Centre first, then apply a saved position if there is one, so the saved position wins.
    WindowPlacement::CentraVentana(this);
    WindowPlacement::RestauraPosicion(m_settings, this);
    // Recorded from the tree rather than from initial, so done() reopens exactly the directory the
    // tree opened.
    m_sDirInicial = m_tree.current();
    setWindowTitle(DialogTexts::directoryTitle(m_st.iLenguaje));
    st_ruta->setText(DialogTexts::directoryField(m_st.iLenguaje));
    cb_ok->setText(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Ok));
    cb_cancel->setText(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Cancel));
    display();
    Dir1->setFocus();
}

void w_dirselect::display()
{
    {
        // The combo follows the tree's drive silently; a drive missing from the list gives index
        // -1, which leaves the combo with nothing selected.
        const QSignalBlocker b(Drive1);
        Drive1->setCurrentIndex(m_tree.drives().indexOf(m_tree.drive()));
    }
    // Clearing can report a null current item; showItemPath() then sees row -1 and leaves the
    // field alone.
    Dir1->clear();
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem *parent = nullptr;
    QTreeWidgetItem *openItem = nullptr;
    int row = 0;
    // Each expanded row becomes the parent of all rows after it. For example, rows "/" and "/home"
    // expanded, then "/home/a" and "/home/b": "/home" nests under "/", both subdirectories nest
    // under "/home", and m_openRow ends as 1.
    for (const DirectoryTree::Row &l : m_tree.lines()) {
        QString name = QFileInfo(l.path).fileName();
        // A root such as "/" has no file name, so the whole path is shown instead.
        if (name.isEmpty())
            name = l.path;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Dir1);
        item->setText(0, name);
        item->setIcon(0, l.expanded ? opened : closedIcon);
        item->setToolTip(0, l.path);
        item->setData(0, Qt::UserRole, row);
        if (l.expanded) {
            parent = item;
            openItem = item;
            m_openRow = row;
        }
        ++row;
    }
    // Needed because items were made non-expandable by the user.
    Dir1->expandAll();
    if (openItem) {
        Dir1->setCurrentItem(openItem);
        Dir1->scrollToItem(openItem);
    }
    File1->clear();
    File1->addItems(m_tree.files());
}

void w_dirselect::showItemPath()
{
    const int row = currentRow();
    const auto &lines = m_tree.lines();
    // Row -1 (no current item) or a row past the tree's lines leaves the field as it is.
    if (row < 0 || row >= static_cast<int>(lines.size()))
        return;
    sle_ruta->setText(QDir::toNativeSeparators(lines[static_cast<size_t>(row)].path));
    noticeLabel->clear();
}

void w_dirselect::accepts()
{
    QString text = sle_ruta->text().trimmed();
    // An empty field falls back to the highlighted row's path.
    if (text.isEmpty()) {
        showItemPath();
        text = sle_ruta->text();
    }
    // A pasted file:// address, a home-relative path and one relative to
    // the open directory are taken too.
    QString path = text;
    if (path.startsWith(QLatin1String("file://")))
        path = QUrl(path).toLocalFile();
    path = QDir::fromNativeSeparators(path);
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    // A relative path is resolved against the open directory, then cleaned. For example, with
    // "/home/u" open, "../x/" becomes "/home/x".
    path = QDir::cleanPath(QDir(m_tree.current()).absoluteFilePath(path));
    // On failure the dialog stays open, and the notice quotes the text exactly as typed. Selecting
    // all lets the next keystrokes replace it.
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        noticeLabel->setText(DialogTexts::missingDirectory(m_st.iLenguaje).arg(text));
        sle_ruta->setFocus();
        sle_ruta->selectAll();
        return;
    }
    // Set before accept() so that done(Accepted) keeps it.
    m_st.sDirElegido = path;
    accept();
}

void w_dirselect::openOrWarn(const QString &path)
{
    if (m_tree.open(path)) {
        display();
        return;
    }
    display(); // the drive list back on the directory still open
    m_messenger.display(DialogTexts::unreadableDirectory(m_st.iLenguaje).arg(QDir::toNativeSeparators(path)),
                        windowTitle());
}

void w_dirselect::chooseDrive(int driveIndex)
{
    // value() returns an empty string for an index outside the list, so such an index does
    // nothing.
    const QString root = m_tree.drives().value(driveIndex);
    if (root.isEmpty())
        return;
    if (m_tree.changeDrive(root)) {
        display();
        return;
    }
    // Redrawn even on failure so the combo returns to the drive the tree still uses, then the
    // message is shown.
    display();
    m_messenger.display(DialogTexts::unreadableDirectory(m_st.iLenguaje).arg(root), windowTitle());
}

void w_dirselect::openRow(int row)
{
    const auto &lines = m_tree.lines();
    // Out-of-range rows are ignored rather than passed to the tree.
    if (row < 0 || row >= static_cast<int>(lines.size()))
        return;
    openOrWarn(lines[static_cast<size_t>(row)].path);
}

int w_dirselect::lines() const
{
    // Matches the item count of Dir1 after each display().
    return static_cast<int>(m_tree.lines().size());
}

QTreeWidgetItem *w_dirselect::line(int row) const
{
    // Linear walk over every item in display order; returns null when no item carries that row.
    for (QTreeWidgetItemIterator it(Dir1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == row)
            return *it;
    return nullptr;
}

int w_dirselect::currentRow() const
{
    const QTreeWidgetItem *item = Dir1->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void w_dirselect::markRow(int row)
{
    // setCurrentItem still fires currentItemChanged, so the path field follows, but nothing is
    // opened; an unknown row changes nothing.
    if (QTreeWidgetItem *item = line(row))
        Dir1->setCurrentItem(item);
}

bool w_dirselect::eventFilter(QObject *obj, QEvent *ev)
{
    // Right opens the highlighted directory to show what is inside; Enter
    // is left to the dialog's OK.
    if (obj == Dir1 && ev->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(ev);
        // Keypad modifier is ignored so the keypad's arrow also works. The open row is excluded
        // because it is already open, and returning true keeps the tree from handling the key too.
        if (key->key() == Qt::Key_Right && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            currentRow() >= 0 &&
            currentRow() != m_openRow) {
            openRow(currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(obj, ev);
}

void w_dirselect::done(int r)
{
    // OK, Cancel, Escape and closing the window all pass through here, so only an accepted close
    // keeps the answer.
    if (r != QDialog::Accepted)
        m_st.sDirElegido.clear();
    // The tree goes back to where it was at opening.
    m_tree.open(m_sDirInicial);
    // The position is saved on every close, whichever way the dialog was closed.
    WindowPlacement::GuardaPosicion(m_settings, this);
    QDialog::done(r);
}
