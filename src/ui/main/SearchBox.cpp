/*
 * Ties a line edit to a GameSearch and a GameListModel. Each text change is split into words, and
 * only a change of the word list refills the model and reports the first game found through
 * onSearch. When the field takes the focus, the search's texts are prepared first. The tooltip
 * hint is rebuilt after each refill and on a change of language. m_problem holds the last problem
 * shown, so the hint pops up only when that problem changes.
 */
#include "SearchBox.h"

#include "AppState.h"
#include "GameListModel.h"
#include "SearchTexts.h"

#include <QEvent>
#include <QLineEdit>
#include <QToolTip>

SearchBox::SearchBox(const AppState &st, QLineEdit &field, GameListModel &model, QObject *parent)
    : QObject(parent), m_st(st), m_field(field), m_model(model)
{
    connect(&m_field, &QLineEdit::textChanged, this, [this] { changeText(); });
    m_field.installEventFilter(this);
}

bool SearchBox::eventFilter(QObject *obj, QEvent *e)
{
    // Runs on every focus-in; the event is still passed on below.
    if (obj == &m_field && e->type() == QEvent::FocusIn)
        m_search.prepare(m_st);
    return QObject::eventFilter(obj, e);
}

void SearchBox::fill(std::vector<GameListLines::Row> rows)
{
    // The rows move into the search and are filtered by the words already typed; onSearch is not
    // called from here.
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
    SearchQuery query = GameSearch::query(m_st, m_words);
    // first receives a row of the lines given to the model, or stays -1 when nothing matched;
    // gameIndex turns it into a game.
    m_model.setRows(m_search.filter(m_st, query, &first));
    showHint(query);
    // With no words typed the result is 0 even if lines were shown.
    return filtering() && first >= 0 ? m_model.gameIndex(first) : 0;
}

bool SearchBox::refreshPlays()
{
    // Nothing is refilled when no word is typed or the query does not depend on the play history.
    if (m_words.isEmpty() || !GameSearch::query(m_st, m_words).needsPlays())
        return false;
    apply();
    return true;
}

void SearchBox::languageChanged()
{
    // Emptied so that showHint sees a change and pops the problem up again.
    m_problem.clear(); // told again in the new language
    showHint(GameSearch::query(m_st, m_words));
}

void SearchBox::showHint(const SearchQuery &query)
{
    if (!m_st.mameIsCurrent) {
        // Classic lists: the field is as it always was.
        if (std::exchange(m_hinted, false))
            m_field.setToolTip(QString());
        return;
    }
    m_hinted = true;
    const QString problem = SearchTexts::problem(m_st.iLenguaje, query.problem(), query.problemWord());
    QStringList hint = SearchTexts::helpLines(m_st.iLenguaje);
    if (!problem.isEmpty())
        hint.prepend(problem);
    m_field.setToolTip(hint.join(u'\n'));
    // Typing on with the same problem stays quiet; a new problem pops up only while the field is
    // visible, just under its bottom-left corner.
    if (problem != m_problem) {
        m_problem = problem;
        if (problem.isEmpty())
            QToolTip::hideText();
        else if (m_field.isVisible())
            QToolTip::showText(m_field.mapToGlobal(QPoint(0, m_field.height())), problem, &m_field);
    }
}

void SearchBox::changeText()
{
    QStringList words = GameSearch::words(m_field.text());
    // Blanks typed between or after the words: the same list.
    if (words == m_words)
        return;
    m_words = std::move(words);
    // Only a change of the words reaches onSearch, with 0 when nothing was found.
    const qint32 firstOne = apply();
    if (onSearch)
        onSearch(firstOne);
}
