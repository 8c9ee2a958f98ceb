#pragma once

#include <QObject>
#include <QString>
#include <functional>

class AppState;
class QComboBox;
class QLineEdit;
class QWidget;

// The drop-down of saved searches beside the search field, shown only
// beside a current MAME: the built-in searches (favourites, and the play
// history's last played, most played and most time), then the user's own
// by name, then an entry that saves the field's text under a name asked
// for. Picking a search puts its words into the field. Up and Down on the
// closed drop-down open it, so that moving through it never saves by
// mistake; Enter or a click picks.
class SavedSearchPicker : public QObject
{
    Q_OBJECT
public:
    SavedSearchPicker(const AppState &st, QLineEdit &field, QWidget &window);

    QComboBox *box() const { return m_box; }
    // The entries again, in the interface language now set.
    void fill();
    // Shown beside a current MAME only.
    void setShown(bool shown);
    // The field was given the whole of its place: when shown, the drop-down
    // takes the right part of it.
    void place();
    // The name asked for when saving: a test or a caller may answer it.
    std::function<QString(const QString &suggested, bool *ok)> askName;

Q_SIGNALS:
    // Save text under name (an empty text removes that search).
    void saveRequested(const QString &name, const QString &text);
    // A search was picked and is in the field.
    void picked();

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void onActivated(int index);
    void followField();
    QString ask(const QString &suggested, bool *ok);

    const AppState &m_st;
    QLineEdit &m_field;
    QWidget &m_window;
    QComboBox *m_box;
    QString m_chosenName; // the user's search shown, to select again after a refill
};
