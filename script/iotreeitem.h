#pragma once

#include <QTreeWidgetItem>

namespace Havrel {
class IOBase;
class Room;
}

// A row of the script dialogs' lists that carries its room or IO (item type
// UserType, as the editor page's own rows).
class IOTreeItem : public QTreeWidgetItem
{
public:
    explicit IOTreeItem(Havrel::IOBase *io, bool output = false)
        : QTreeWidgetItem(QTreeWidgetItem::UserType)
        , io(io)
        , output(output)
    {
    }
    explicit IOTreeItem(Havrel::Room *room)
        : QTreeWidgetItem(QTreeWidgetItem::UserType)
        , room(room)
    {
    }

    Havrel::IOBase *io = nullptr;
    Havrel::Room *room = nullptr;
    bool output = false;
};
