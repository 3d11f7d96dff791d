#pragma once

#include <QStyledItemDelegate>

// Draws a row as two lines beside its icon: the first line (user role + 100) in
// the view's font, the second (user role + 101) smaller, italic and grey unless
// the row is selected. Rows without the first role are standard rows.
class TwoLineItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Roles : int { FirstLineRole = Qt::UserRole + 100, SecondLineRole = Qt::UserRole + 101 };

    TwoLineItemDelegate();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
