/*
 * A group box listing each data entry's kind, the file found for it, and its folder, with an
 * editor for the selected entry's folder. Edits go into m_folders, a copy of the state's folders
 * that callers read back. The found text is cached in column 1 under Qt::UserRole and recomputed
 * only when the row's folder changes. setLanguage relabels headers, kinds and rows.
 */
#include "MachineDataBox.h"

#include "AppState.h"
#include "MachineDataLookup.h"
#include "MachineTextTexts.h"
#include "MachineTexts.h"
#include "MameIni.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

MachineDataBox::MachineDataBox(const AppState &st, QWidget *parent)
    : QGroupBox(parent), m_st(st), m_folders(st.dataFolders)
{
    setObjectName(QStringLiteral("fr_datos"));
    lv_datos = new QTreeWidget(this);
    lv_datos->setObjectName(QStringLiteral("lv_datos"));
    lv_datos->setColumnCount(3);
    lv_datos->setRootIsDecorated(false);
    lv_datos->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_datos->setUniformRowHeights(true);
    // The fixed width is about 60 average characters.
    lv_datos->setFixedWidth(fontMetrics().averageCharWidth() * 60); // the dialog may narrow it
    st_carpeta = new QLabel(this);
    st_carpeta->setObjectName(QStringLiteral("st_carpeta"));
    st_carpeta->setWordWrap(true); // the frame may be narrowed to the list's width
    sle_carpeta = new QLineEdit(this);
    sle_carpeta->setObjectName(QStringLiteral("sle_carpeta"));
    st_carpeta->setBuddy(sle_carpeta);
    pb_carpeta = new QPushButton(QStringLiteral("..."), this);
    pb_carpeta->setObjectName(QStringLiteral("pb_carpeta"));
    pb_carpeta->setAutoDefault(false);
    pb_carpeta->setFixedWidth(pb_carpeta->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);

    auto *l = new QGridLayout(this);
    l->addWidget(lv_datos, 0, 0, 1, 2);
    l->addWidget(st_carpeta, 1, 0, 1, 2);
    l->addWidget(sle_carpeta, 2, 0);
    l->addWidget(pb_carpeta, 2, 1);

    // The first lookups use the user's ini; later lookups in updateRow use the overload without
    // it.
    const MameIni ini = MachineDataLookup::userIni(m_st);
    for (int e = 0; e < MachineDataFolders::kEntries; ++e) {
        auto *item = new QTreeWidgetItem(lv_datos);
        const QString found = MachineDataLookup::found(m_st, ini, m_folders, e);
        item->setData(1, Qt::UserRole, found);
        item->setText(2, m_folders.folder(e));
    }
    // currentEntry is -1 when no item is current, and showEntry ignores that.
    connect(lv_datos, &QTreeWidget::currentItemChanged, this, [this] { showEntry(currentEntry()); });
    // textEdited fires only on user edits, not on setText, so showEntry filling the field does not
    // come back here.
    connect(sle_carpeta, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int e = currentEntry();
        m_folders.setFolder(e, text);
        updateRow(e);
    });
    // Rows are created and the first is made current before setLanguage, which indexes every row
    // and shows the current entry.
    lv_datos->setCurrentItem(lv_datos->topLevelItem(0));
    setLanguage(m_st.iLenguaje);
}

int MachineDataBox::currentEntry() const
{
    return lv_datos->indexOfTopLevelItem(lv_datos->currentItem());
}

QString MachineDataBox::kindName(int entry) const
{
    // For text entries the entry number is used directly as the Tab and as the Source.
    if (MachineDataFolders::isText(entry))
        return MachineTextTexts::textKind(m_lang, MachineTextTexts::Tab(entry),
                                          QString::fromLatin1(MachineTexts::fileName(MachineTextIndex::Source(entry))));
    return MachineTextTexts::kindName(m_lang, MachineDataFolders::kind(entry));
}

void MachineDataBox::setLanguage(qint32 lang)
{
    m_lang = lang;
    using MachineTextTexts::Column;
    setTitle(MachineTextTexts::propertiesFrame(lang));
    lv_datos->setHeaderLabels({MachineTextTexts::column(lang, Column::Kind), MachineTextTexts::column(lang, Column::Found),
                               MachineTextTexts::column(lang, Column::Folder)});
    for (int e = 0; e < MachineDataFolders::kEntries; ++e) {
        lv_datos->topLevelItem(e)->setText(0, kindName(e));
        updateRow(e);
    }
    lv_datos->resizeColumnToContents(0);
    showEntry(currentEntry());
}

void MachineDataBox::showEntry(int entry)
{
    if (entry < 0)
        return;
    st_carpeta->setText(MachineTextTexts::folderField(m_lang, kindName(entry)));
    sle_carpeta->setText(m_folders.folder(entry));
}

void MachineDataBox::updateRow(int entry)
{
    QTreeWidgetItem *item = lv_datos->topLevelItem(entry);
    if (!item)
        return;
    // What is found follows the folder the user gives.
    if (item->text(2) != m_folders.folder(entry)) {
        item->setText(2, m_folders.folder(entry));
        item->setData(1, Qt::UserRole, MachineDataLookup::found(m_st, m_folders, entry));
    }
    const QString found = item->data(1, Qt::UserRole).toString();
    // An empty cached result shows the language's not-found text.
    item->setText(1, found.isEmpty() ? MachineTextTexts::notFound(m_lang) : found);
}

void MachineDataBox::setFolder(const QString &folder)
{
    const int e = currentEntry();
    if (e < 0)
        return;
    m_folders.setFolder(e, folder);
    // The field is refilled from m_folders, so it shows what was stored for the entry.
    sle_carpeta->setText(m_folders.folder(e));
    updateRow(e);
}
