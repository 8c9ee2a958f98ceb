#include "GameListDelegate.h"

#include "GameListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

QString GameListDelegate::visiblePart(const QString &line)
{
    // The index (digits, a minus sign for a negative one), then the blanks.
    qsizetype end = line.size();
    while (end > 0 && (line.at(end - 1).isDigit() || line.at(end - 1) == QLatin1Char('-')))
        --end;
    const qsizetype digits = line.size() - end;
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    // A text without the blank run before a number is shown whole.
    return digits > 0 && end < line.size() - digits ? line.left(end) : line;
}

void GameListDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    QString text = visiblePart(option->text);
    const QString suffix = index.data(GameListModel::SuffixRole).toString();
    // The room for the text: the line less the mark and the style's margins.
    const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    int room = option->rect.width() - 2 * margin;
    if (option->features.testFlag(QStyleOptionViewItem::HasDecoration))
        room -= option->decorationSize.width() + 2 * margin;
    if (room > 0 && option->fontMetrics.horizontalAdvance(text) > room && text.endsWith(suffix)) {
        const QString name = text.chopped(suffix.size());
        const int nameRoom = qMax(0, room - option->fontMetrics.horizontalAdvance(suffix));
        text = option->fontMetrics.elidedText(name, Qt::ElideRight, nameRoom) + suffix;
    }
    option->text = text;
    // Anything still too long (a suffix wider than the list) ends in an ellipsis.
    option->textElideMode = Qt::ElideRight;
}

QString GameListDelegate::shownText(const QAbstractItemView &view, const QModelIndex &index) const
{
    // The option as the view makes it for painting.
    QStyleOptionViewItem o;
    o.initFrom(&view);
    o.widget = &view;
    o.rect = view.visualRect(index);
    const int icon = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    o.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(icon, icon);
    initStyleOption(&o, index);
    return o.text;
}

QSize GameListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QSize withMark = o.widget ? o.widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), o.widget)
                                    : QStyledItemDelegate::sizeHint(option, index);
    o.features &= ~QStyleOptionViewItem::HasDecoration;
    o.icon = QIcon();
    o.decorationSize = QSize();
    const QStyle *style = o.widget ? o.widget->style() : QApplication::style();
    return QSize(withMark.width(), style->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), o.widget).height());
}
