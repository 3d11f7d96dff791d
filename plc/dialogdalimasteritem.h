#pragma once

#include "plc/dalimastercsv.h"

#include <QDialog>
#include <QList>

class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class DialogDaliMasterItem;
}

// Edits one entry of the DALI master device list, or adds one. The list's items are the
// data: the type name and four numbers in item data roles of the first column.
class DialogDaliMasterItem : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TypeRole = Qt::UserRole + 1;
    static constexpr int FirstNumberRole = Qt::UserRole + 2; // four roles, +2 to +5

    explicit DialogDaliMasterItem(QTreeWidget *list, QTreeWidgetItem *item = nullptr, QWidget *parent = nullptr);
    ~DialogDaliMasterItem() override;

    // Stores the type and numbers in the item and sets its texts and icon from them.
    static void fillItem(QTreeWidgetItem *item, const QString &type, int n1, int n2, int n3, int n4);
    static DaliMasterCsv::Device itemDevice(const QTreeWidgetItem *item);

public slots:
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTypes();

    Ui::DialogDaliMasterItem *ui;
    QTreeWidget *m_list;
    QTreeWidgetItem *m_item;
    QList<QList<QSpinBox *>> m_spins; // per page, in the type's number order
};
