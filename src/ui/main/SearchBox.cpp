#include "SearchBox.h"

#include "GameListModel.h"

#include <QEvent>
#include <QLineEdit>

SearchBox::SearchBox(const AppState &st, QLineEdit &field, GameListModel &model, QObject *parent)
    : QObject(parent), m_st(st), m_field(field), m_model(model)
{
    connect(&m_field, &QLineEdit::textChanged, this, [this] { changeText(); });
    m_field.installEventFilter(this);
}

bool SearchBox::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == &m_field && e->type() == QEvent::FocusIn)
        m_search.prepare(m_st);
    return QObject::eventFilter(obj, e);
}

void SearchBox::fill(std::vector<GameListLines::Row> rows)
{
    m_search.setRows(std::move(rows));
    apply();
}

void SearchBox::clearAll()
{
    m_search.clearAll();
    m_model.clearAll();
}

void SearchBox::clear()
{
    m_field.clear();
}

qint32 SearchBox::apply()
{
    int first = -1;
    m_model.setRows(m_search.filter(m_st, m_words, &first));
    return filtering() && first >= 0 ? m_model.gameIndex(first) : 0;
}

void SearchBox::changeText()
{
    QStringList words = GameSearch::words(m_field.text());
    // Blanks typed between or after the words: the same list.
    if (words == m_words)
        return;
    m_words = std::move(words);
    const qint32 firstOne = apply();
    if (onSearch)
        onSearch(firstOne);
}
