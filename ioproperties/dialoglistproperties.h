#pragma once

#include "model/params.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class Room;
}

// A list of text properties to change, add and delete, on a copy of the map; a
// few keys are protected. Kind 3 is a room (name, type, hits), kind 4 a rule (name,
// type); any other kind is a general list. The opener reads getParams() after OK.
class DialogListProperties : public QDialog
{
    Q_OBJECT
public:
    enum Kind { RoomKind = 3, RuleKind = 4 };

    DialogListProperties(const Params &params, int kind, QWidget *parent = nullptr);

    Params getParams() const { return m_params; }
    // The room being edited: it is not a duplicate of itself.
    void setEditedRoom(const Havrel::Room *room) { m_editedRoom = room; }

    // "autoscenario_..." and "as_..." belong to the server's automatic scenarios.
    static bool isReservedPropertyName(const std::string &name);

private slots:
    void on_treeProperties_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_treeProperties_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_modifyButton_clicked();
    void on_addButton_clicked();
    void on_delButton_clicked();
    void on_buttonBox_accepted();

private:
    // A single-line text input run through the prompt door; false when cancelled.
    bool askText(const QString &title, const QString &label, const QString &initial, QString &text);
    void warn(const QString &text);
    QTreeWidgetItem *addItem(const QString &key, const QString &value);

    Params m_params;
    int m_kind;
    QTreeWidgetItem *m_current = nullptr;
    bool m_modified = false;
    const Havrel::Room *m_editedRoom = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_modify = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
};
