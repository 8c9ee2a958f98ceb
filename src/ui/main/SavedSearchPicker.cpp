/*
 * Keeps a drop-down beside the search field whose entries carry their words, a user search's name
 * or a save marker in item-data roles. fill rebuilds the entries from the built-in texts and
 * AppState's saved searches. followField keeps the shown entry matching the field's trimmed text.
 * onActivated either puts an entry's words into the field or asks for a name and emits
 * saveRequested. m_chosenName ties these together: it decides which of several entries with the
 * same words is shown. place splits the field's current geometry, so it must run after the field
 * has been given its whole place.
 */
#include "SavedSearchPicker.h"

#include "AppState.h"
#include "HistoryTexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// What an entry does: put words into the field, or save the field's text.
constexpr int kWordsRole = Qt::UserRole;
// Set only on user searches; built-ins and the save entry read back an empty string here, like an
// m_chosenName cleared by picking a built-in.
constexpr int kNameRole = Qt::UserRole + 1; // a search of the user's: its name
// Only the last entry carries this marker.
constexpr int kSaveRole = Qt::UserRole + 2;
// The share of the field's place the drop-down takes.
constexpr double kShare = 0.4;
} // namespace

SavedSearchPicker::SavedSearchPicker(const AppState &st, QLineEdit &field, QWidget &window)
    : QObject(&window), m_st(st), m_field(field), m_window(window)
{
    // Parented to the window, which owns it; it stays hidden until setShown(true).
    m_box = new QComboBox(&window);
    m_box->setObjectName(QStringLiteral("savedSearches"));
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Keeps minimumSizeHint, which place uses as the lower bound of the width, from shrinking
    // below about four characters.
    m_box->setMinimumContentsLength(4);
    m_box->hide();
    m_box->installEventFilter(this);
    QWidget::setTabOrder(&m_field, m_box);
    // activated comes only from the user's choice, not from the setCurrentIndex calls in this
    // class, so those calls do not re-enter onActivated.
    connect(m_box, &QComboBox::activated, this, [this](int i) { onActivated(i); });
    // Also fires when onActivated puts words into the field, so the shown entry follows every
    // change of the text.
    connect(&m_field, &QLineEdit::textChanged, this, [this] { followField(); });
    fill();
}

void SavedSearchPicker::fill()
{
    // The box emits nothing while it is cleared and refilled.
    const QSignalBlocker quiet(m_box);
    const qint32 lang = m_st.iLenguaje;
    m_box->clear();
    m_box->setPlaceholderText(HistoryTexts::savedSearchesHint(lang));
    m_box->setToolTip(HistoryTexts::savedSearchesHint(lang));
    // Built-ins take rows 0 to kBuiltIns-1, so k is also their row; the entries added afterwards
    // use count()-1, the row just appended.
    for (int k = 0; k < HistoryTexts::kBuiltIns; ++k) {
        m_box->addItem(HistoryTexts::builtInCaption(lang, k));
        m_box->setItemData(k, HistoryTexts::builtInWords(k), kWordsRole);
    }
    for (const SavedSearches::Search &s : m_st.savedSearches.searches()) {
        m_box->addItem(s.name);
        m_box->setItemData(m_box->count() - 1, s.text, kWordsRole);
        m_box->setItemData(m_box->count() - 1, s.name, kNameRole);
        m_box->setItemData(m_box->count() - 1, s.text, Qt::ToolTipRole);
    }
    m_box->addItem(HistoryTexts::saveEntry(lang));
    m_box->setItemData(m_box->count() - 1, true, kSaveRole);
    // No entry is current, so the placeholder shows until followField finds a match below.
    m_box->setCurrentIndex(-1);
    followField();
}

void SavedSearchPicker::setShown(bool shown)
{
    m_box->setVisible(shown);
}

void SavedSearchPicker::place()
{
    // While hidden, the field keeps its whole place.
    if (m_box->isHidden())
        return;
    // The field was just given the whole place: it keeps the left part.
    const QRect all = m_field.geometry();
    // Example: a field 300 wide gives 120 by share; if the minimum hint is 140, the box is 140
    // wide, the field shrinks to 300-140-2 = 158, and the box starts at the field's x plus 160.
    const int width = qMax(m_box->minimumSizeHint().width(), int(all.width() * kShare));
    const int gap = 2;
    // qMax keeps the field's width from going negative when the place is narrower than the box
    // plus the gap.
    m_field.resize(qMax(0, all.width() - width - gap), all.height());
    m_box->setGeometry(all.right() + 1 - width, all.y(), width, all.height());
}

QString SavedSearchPicker::ask(const QString &suggested, bool *ok)
{
    // When set, askName replaces the dialog, so a caller can answer without one.
    if (askName)
        return askName(suggested, ok);
    const qint32 lang = m_st.iLenguaje;
    return QInputDialog::getText(&m_window, HistoryTexts::saveTitle(lang), HistoryTexts::saveLabel(lang),
                                 QLineEdit::Normal, suggested, ok);
}

void SavedSearchPicker::onActivated(int index)
{
    if (m_box->itemData(index, kSaveRole).toBool()) {
        // An empty text still reaches saveRequested, which then removes the named search and
        // clears m_chosenName.
        const QString text = m_field.text().trimmed();
        bool ok = false;
        // The suggested name is the user search last picked or saved, or empty after a built-in.
        const QString name = ask(m_chosenName, &ok).trimmed();
        {
            const QSignalBlocker quiet(m_box);
            // The save entry must not stay shown as current; followField below shows the entry
            // matching the text instead.
            m_box->setCurrentIndex(-1);
        }
        // A cancelled dialog or an invalid name saves nothing and leaves the field as it was.
        if (ok && SavedSearches::validName(name)) {
            // The new name becomes the chosen one, so after the entries are refilled it wins over
            // other entries with the same words.
            m_chosenName = text.isEmpty() ? QString() : name;
            Q_EMIT saveRequested(name, text);
        }
        followField();
        return;
    }
    const QString words = m_box->itemData(index, kWordsRole).toString();
    m_chosenName = m_box->itemData(index, kNameRole).toString();
    // When the words differ, textChanged runs followField and every other listener on the field.
    m_field.setText(words);
    // setText moved nothing if the words were there: the entry stays shown.
    m_box->setCurrentIndex(index);
    Q_EMIT picked();
}

void SavedSearchPicker::followField()
{
    // The entry shown is the one whose words are in the field, or none.
    const QString text = m_field.text().trimmed();
    int shown = -1;
    // An empty text matches nothing and leaves no entry shown. Example: if a built-in at row 2 and
    // user searches A at row 5 and B at row 6 all hold the words, a chosen name of B shows row 6,
    // while an empty one shows row 2.
    for (int k = 0; k < m_box->count() && !text.isEmpty(); ++k) {
        if (m_box->itemData(k, kWordsRole).toString() != text)
            continue;
        // The user's search last picked or saved before another of the same words.
        if (shown < 0 || m_box->itemData(k, kNameRole).toString() == m_chosenName)
            shown = k;
    }
    const QSignalBlocker quiet(m_box);
    m_box->setCurrentIndex(shown);
}

bool SavedSearchPicker::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == m_box && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Returning true stops QComboBox's own handling, which would move the selection to the
        // next entry without opening the list.
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && !m_box->view()->isVisible()) {
            m_box->showPopup();
            return true;
        }
    }
    // Every other event takes its normal course.
    return QObject::eventFilter(obj, e);
}
