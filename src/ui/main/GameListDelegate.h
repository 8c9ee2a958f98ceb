#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws a game list line as far as the user is meant to read it: the full
// name with its suffix, never the blanks and the catalogue index that end
// the line's text (a list wider than the blank run would show the index).
// A name too long for the list is shortened with an ellipsis before the
// suffix, so that "(NO EXISTE)" and its kin always stay in sight.
class GameListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The part of a line that is shown: up to the blank run before the index.
    static QString visiblePart(const QString &line);
    // The text drawn for a line in the given place of the view.
    QString shownText(const QAbstractItemView &view, const QModelIndex &index) const;

    // A line is as high as its text: a mark beside it takes no height.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
