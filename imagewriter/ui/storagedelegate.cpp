/*
 * Draws and measures list rows that show two lines of text beside an icon. Both methods first look
 * for a valid title under DiskTitleRole; a row without one gets the standard painting and size.
 * They share the icon width and subtitle font helpers, so a change to the layout in paint() needs
 * a matching change in sizeHint().
 */
#include "storagedelegate.h"

#include "platform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>

namespace {

int iconWidth(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The actual size can be smaller than decorationSize but not larger, so text placed by it sits
    // close to a small icon.
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    return icon.actualSize(option.decorationSize, QIcon::Normal, QIcon::Off).width();
}

QFont subtitleFont(QFont font)
{
    // The font is a copy, so the caller's title font stays as it was; 10 points become 9.
    font.setPointSize(font.pointSize() - 1);
    font.setItalic(true);
    return font;
}

} // namespace

void StorageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(UsbDiskModel::DiskTitleRole).isValid())
        return;
    // Pen and font changes must not leak into the next row. The early return comes before this
    // save, which keeps save and restore paired.
    painter->save();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString title = index.data(UsbDiskModel::DiskTitleRole).toString();
    const QString subtitle = index.data(UsbDiskModel::DiskVolumesRole).toString();
    const int width = iconWidth(option, index);
    // With the text cleared, this pass of the style leaves out the display text, and the two lines
    // are drawn by hand below.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // Disabled is tested first, so a disabled row in an active window still takes the Disabled
    // colours.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active)  ? QPalette::Active
                                                                             : QPalette::Inactive;
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.brush(group, selected ? QPalette::HighlightedText : QPalette::Text).color());
    const QFont titleFont = painter->font();
    QRect rect = opt.rect;
    // setLeft() keeps the right edge, so the width shrinks. With a row 300 wide and 41 high at 0,0
    // and a 32 pixel icon, text starts at 40 and is 260 wide; half is 20, and the odd pixel stays
    // at the bottom.
    rect.setLeft(rect.left() + width + 8);
    const int half = opt.rect.height() / 2;
    const QRect titleBox(rect.left(), rect.top(), rect.width(), half);
    const QRect subtitleBox(rect.left(), rect.top() + half, rect.width(), half);
    painter->setFont(titleFont);
    painter->drawText(titleBox, int(opt.displayAlignment), title);
    painter->setFont(subtitleFont(titleFont));
    // A selected row keeps the highlight text colour for both lines, as grey could be hard to read
    // there.
    if (!selected)
        painter->setPen(QColor(QStringLiteral("#A0A0A0")));
    painter->drawText(subtitleBox, int(opt.displayAlignment), subtitle);
    painter->restore();
}

QSize StorageDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.data(UsbDiskModel::DiskTitleRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    const QFont title = QApplication::font();
    const QFont subtitle = subtitleFont(title);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics subtitleMetrics(subtitle);
    // The wider line decides. Lines of 120 and 90 with a 32 pixel icon give 162, which the minimum
    // below raises to 180.
    const int width = qMax(titleMetrics.horizontalAdvance(index.data(UsbDiskModel::DiskTitleRole).toString()),
                           subtitleMetrics.horizontalAdvance(index.data(UsbDiskModel::DiskVolumesRole).toString()))
                      + iconWidth(option, index) + 10;
    return QSize(qMax(width, 180), titleMetrics.height() + subtitleMetrics.height() + 8);
}
