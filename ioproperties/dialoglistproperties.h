#pragma once

#include "model/params.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class Room;
}

// A list of text properties (key and value) edited on a copy: values changed,
// properties added and deleted, a few keys protected. Kind 3 is a room, 4 a rule,
// any other a general list.
class DialogListProperties : public QDialog
{
    Q_OBJECT
public:
    DialogListProperties(const Params &params, int kind, QWidget *parent = nullptr);

    const Params &getParams() const { return m_params; }
    // The room the list belongs to (kind 3), so that it does not count as its own duplicate.
    void setEditedRoom(const Havrel::Room *room) { m_editedRoom = room; }

    // Names that belong to the automatic scenarios.
    static bool isReservedPropertyName(const std::string &name);

private slots:
    void on_treeProperties_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_treeProperties_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_modifyButton_clicked();
    void on_addButton_clicked();
    void on_delButton_clicked();
    void on_buttonBox_accepted();

private:
    void refuse(const QString &text);
    // A single-line text input; false when cancelled.
    bool askText(const QString &title, const QString &label, const QString &start, QString &text);

    Params m_params;
    int m_kind;
    QTreeWidgetItem *m_current = nullptr;
    bool m_modified = false;
    const Havrel::Room *m_editedRoom = nullptr;
    QTreeWidget *m_tree = nullptr;
};
