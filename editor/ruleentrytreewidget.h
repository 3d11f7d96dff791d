#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <string>

class QMimeData;

// What the condition and action trees share: two-line rows, drops of IOs from
// the home tree (one URL per IO identifier) and emptying with the delegates of
// single rows. Each tree says which identifiers it takes.
class RuleEntryTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit RuleEntryTreeWidget(QWidget *parent = nullptr);

    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    // True when every URL named an IO this tree takes; what the URLs before a
    // refused one added stays. Parent, index and action are not used.
    bool dropMimeData(QTreeWidgetItem *parent, int index, const QMimeData *data,
                      Qt::DropAction action) override;

    // Removes every row, with any delegate set for a single row.
    void clearItems();

signals:
    void ioDropped(const QString &id);

protected:
    virtual bool acceptsDroppedId(const std::string &id) const = 0;
};
