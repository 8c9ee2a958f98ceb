#pragma once

#include "GameListLines.h"
#include "GameSearch.h"

#include <QObject>
#include <functional>
#include <vector>

class AppState;
class GameListModel;
class QLineEdit;

// The search field over the game list. The list shows the lines of the
// group and view mode that the field's words let through (GameSearch); each
// change of the text refills it and reports the first game found, which the
// window makes current (beside a current MAME the best match, and a word
// that cannot be read is told in the field's hint). The list's texts are folded for the search when the
// field takes the focus, so that the first letter typed only looks.
class SearchBox : public QObject
{
public:
    SearchBox(const AppState &st, QLineEdit &field, GameListModel &model, QObject *parent = nullptr);

    // A new list of the group and view mode, shown through the words typed.
    void fill(std::vector<GameListLines::Row> rows);
    void clearAll();
    // The problem with the words typed as the field's hint shows it ("" for none).
    const QString &problem() const { return m_problem; }
    // Words typed: the list shows only what they let through.
    bool filtering() const { return !m_words.isEmpty(); }
    // The field's hint again, in the interface language now set.
    void languageChanged();
    // Clears the field (the whole list comes back).
    void clear();
    // The play history changed: a play-history view is filled again (true),
    // without a game made current; other searches stay as they are.
    bool refreshPlays();

    // After the list was refilled for a change of the text: the first game
    // found (0 when nothing was found or no word is typed).
    std::function<void(qint32 firstOne)> onSearch;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void changeText();
    // Puts the lines that the words let through into the model; returns the
    // first game found, or 0.
    qint32 apply();
    // Beside a current MAME the field's tooltip lists the filter words,
    // under the problem of the words typed, which also shows at once.
    void showHint(const SearchQuery &query);

    const AppState &m_st;
    QLineEdit &m_field;
    GameListModel &m_model;
    GameSearch m_search;
    QStringList m_words;
    QString m_problem;
    bool m_hinted = false;
};
