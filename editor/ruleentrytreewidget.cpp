/*
 * Turns URLs dropped on the tree into one ioDropped signal per identifier, asking the subclass
 * before each one whether it is taken, and empties the tree together with its per-row delegates.
 */
#include "editor/ruleentrytreewidget.h"

#include "widgets/twolineitemdelegate.h"

#include <QAbstractItemDelegate>
#include <QMimeData>
#include <QUrl>

RuleEntryTreeWidget::RuleEntryTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(false);
    // The view does not take ownership of a delegate, so the parent set here is what frees it.
    auto *delegate = new TwoLineItemDelegate;
    delegate->setParent(this);
    setItemDelegate(delegate);
}

QStringList RuleEntryTreeWidget::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

Qt::DropActions RuleEntryTreeWidget::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool RuleEntryTreeWidget::dropMimeData(QTreeWidgetItem *, int, const QMimeData *data, Qt::DropAction)
{
    if (!data)
        return false;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        const QByteArray id = url.toString().toUtf8();
        if (!acceptsDroppedId(id.toStdString()))
            return false;
        emit ioDropped(QString::fromUtf8(id));
    }
    return true;
}

void RuleEntryTreeWidget::clearItems()
{
    // Row delegates are tied to row numbers, not to items, so they must go while the rows can
    // still be counted; after clear() this loop would find none.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (QAbstractItemDelegate *delegate = itemDelegateForRow(row)) {
            setItemDelegateForRow(row, nullptr);
            delete delegate;
        }
    }
    clear();
}
