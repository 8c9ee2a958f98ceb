/*
 * A modal picker that lists groups 1 to lGruposCantidad from AppState's table with the current
 * group preselected. It answers in lResultadoDialogo. That value is reset to -1 at construction
 * and again on any rejected close. OK or a double click sets it to the id read back from the
 * selected entry's text. The window's placement is restored at opening and saved at closing.
 */
#include "w_grupos.h"

#include "AppState.h"
#include "DialogTexts.h"
#include "GroupAssignment.h"
#include "SettingsStore.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

w_grupos::w_grupos(AppState &st, SettingsStore &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_st(st), m_settings(settings)
{
    setObjectName(QStringLiteral("w_grupos"));
    setWindowTitle(DialogTexts::groupsTitle(m_st.iLenguaje));
    setModal(true);
    // A previous answer is never taken for this one.
    m_st.lResultadoDialogo = -1;

    setFixedSize(Twips::x(this, 2685), Twips::y(this, 3750));
    lb_grupos = new QListWidget(this);
    lb_grupos->setObjectName(QStringLiteral("lb_grupos"));
    lb_grupos->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_grupos->setGeometry(Twips::rect(this, 30, 90, 2625, 3180));
    cb_ok = new QPushButton(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Ok), this);
    cb_ok->setObjectName(QStringLiteral("cb_ok"));
    cb_ok->setGeometry(Twips::rect(this, 270, 3360, 945, 345));
    cb_ok->setDefault(true);
    cb_cancel = new QPushButton(DialogTexts::button(m_st.iLenguaje, DialogTexts::Button::Cancel), this);
    cb_cancel->setObjectName(QStringLiteral("cb_cancel"));
    cb_cancel->setGeometry(Twips::rect(this, 1500, 3360, 915, 345));
    cb_cancel->setAutoDefault(false);

    connect(cb_ok, &QPushButton::clicked, this, &w_grupos::do_ok);
    connect(lb_grupos, &QListWidget::itemDoubleClicked, this, &w_grupos::do_ok);
    connect(cb_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The key that opens the picker closes it without a choice.
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, &QDialog::reject);

    WindowPlacement::CentraVentana(this);
    WindowPlacement::RestauraVentana(m_settings, this);

    // The count is clamped to 0..kMaxGroups, so a negative count lists nothing. Indexing starts at
    // 1, so slot 0 of the table is never shown.
    const int n = qBound(0, m_st.lGruposCantidad, AppState::kMaxGroups);
    for (int i = 1; i <= n; ++i) {
        const tGrupo &g = m_st.groups[static_cast<size_t>(i)];
        auto *item = new QListWidgetItem(GroupAssignment::entry(g), lb_grupos);
        // The current group is both selected and current, so Enter confirms it at once.
        if (g.idGrupo == m_st.lGrupoEnCurso) {
            item->setSelected(true);
            lb_grupos->setCurrentItem(item);
        }
    }
    lb_grupos->setFocus();
}

void w_grupos::choose(AppState &st, SettingsStore &settings, QWidget *parent)
{
    // A stack object: exec() blocks until closed, and the dialog is destroyed on return.
    w_grupos picker(st, settings, parent);
    picker.exec();
}

void w_grupos::do_ok()
{
    m_st.lResultadoDialogo = -1;
    const QList<QListWidgetItem *> sel = lb_grupos->selectedItems();
    // With single selection this loop sets at most one id; an empty selection leaves -1. The id
    // comes from the entry's text, not its position.
    for (const QListWidgetItem *item : sel)
        m_st.lResultadoDialogo = GroupAssignment::entryId(item->text());
    accept();
}

void w_grupos::noChoice()
{
    m_st.lResultadoDialogo = -1;
}

void w_grupos::done(int r)
{
    // Cancel, Escape, F11 and the window's close all arrive here as rejections.
    if (r != QDialog::Accepted)
        noChoice();
    WindowPlacement::GuardaVentana(m_settings, this);
    QDialog::done(r);
}
