/*
 * Measures and paints view rows that carry two texts, leaving other rows to the standard delegate.
 * The view asks sizeHint() for the room a row needs, then paint() splits the given rectangle into
 * two halves. Both use the same helpers for the row test, the second font and the icon size, so a
 * change in one must be matched in the other.
 */
#include "widgets/twolineitemdelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QStyle>

namespace {

bool isTwoLineRow(const QModelIndex &index)
{
    // The role has to hold a valid variant; an empty string is valid, so such a row still counts
    // as two-line.
    return index.model() && index.data(TwoLineItemDelegate::FirstLineRole).isValid();
}

QFont secondLineFont(QFont font)
{
    // One point smaller than the font passed in: 9 gives 8.
    font.setPointSize(font.pointSize() - 1);
    font.setItalic(true);
    return font;
}

QSize iconSizeOf(const QModelIndex &index, const QStyleOptionViewItem &option)
{
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    return icon.actualSize(option.decorationSize, QIcon::Normal, QIcon::Off);
}

} // namespace

TwoLineItemDelegate::TwoLineItemDelegate()
    : QStyledItemDelegate(nullptr)
{
}

QSize TwoLineItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isTwoLineRow(index))
        return QStyledItemDelegate::sizeHint(option, index);

    const QSize iconSize = iconSizeOf(index, option);
    const QFont fontA = QApplication::font();
    const QFont fontB = secondLineFont(fontA);
    const QFontMetrics metricsA(fontA);
    const QFontMetrics metricsB(fontB);
    const QString line1 = index.data(FirstLineRole).toString();
    const QString line2 = index.data(SecondLineRole).toString();

    const int textWidth = qMax(metricsA.horizontalAdvance(line1), metricsB.horizontalAdvance(line2));
    // Texts 120 and 90 wide with a 16 wide icon need 146, which is raised to 180; a 200 wide text
    // gives 226.
    const int width = qMax(textWidth + iconSize.width() + 10, 180);
    const int height = metricsA.height() + metricsB.height() + 8;
    return QSize(width, height);
}

void TwoLineItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!isTwoLineRow(index))
        return;

    painter->save();
    QStyleOptionViewItem opt = option;
    // Fills the copy from the model, including the alignment used for both lines below.
    initStyleOption(&opt, index);
    const QString line1 = index.data(FirstLineRole).toString();
    const QString line2 = index.data(SecondLineRole).toString();
    const QSize iconSize = iconSizeOf(index, option);

    // Background, selection and icon again, without the standard text.
    opt.text.clear();
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);

    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));

    // Read before any setFont call, so the second font derives from the painter's own font.
    const QFont font1 = painter->font();
    const QFont font2 = secondLineFont(font1);

    const QRect rect = option.rect;
    // QRect corners are inclusive, hence the -1 below. In a row 39 high, half is 19: the first
    // line takes rows 0 to 18, the second 19 to 37, and one is left over.
    const int half = rect.height() / 2;
    const int textLeft = rect.left() + iconSize.width() + 8;

    painter->setFont(font1);
    painter->drawText(QRect(QPoint(textLeft, rect.top()), QPoint(rect.right(), rect.top() + half - 1)),
                      int(opt.displayAlignment), line1);

    painter->setFont(font2);
    // On a selected row the grey could be hard to read, so the highlight colour stays.
    if (!selected)
        painter->setPen(QColor(160, 160, 160, 255));
    painter->drawText(QRect(QPoint(textLeft, rect.top() + half), QPoint(rect.right(), rect.top() + 2 * half - 1)),
                      int(opt.displayAlignment), line2);

    painter->restore();
}
