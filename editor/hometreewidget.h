#pragma once

#include <QPoint>
#include <QTreeWidget>

class QMimeData;

namespace Havrel {
class IOBase;
class Room;
}

// The home tree of rooms and IOs. An IO (a device with its members) can be
// dragged out with the left button and dropped on another room of this tree,
// which moves it there, or on the condition or action tree of the page.
class HomeTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit HomeTreeWidget(QWidget *parent = nullptr);
    ~HomeTreeWidget() override;

    // Payload of a drag: one URL made of the IO's "id" ("text/uri-list").
    static QMimeData *ioMimeData(const Havrel::IOBase *io);
    // Moves the IO with its members to the room in the model and their items under
    // the room's item; true when the model move was done. Emits nothing.
    static bool moveIOToRoom(QTreeWidget *tree, Havrel::IOBase *io, Havrel::Room *room);

    // The drop on a room: moves the IO to the room of the item at the position and
    // emits ioMoved; false (nothing changed) for a null IO, a device member, no
    // room there, or a move the model refuses.
    bool dropIOOnRoom(Havrel::IOBase *io, QPoint position);
    // Whether a drag of the IO may end at the position (another room than its own).
    bool canDropIOAt(const Havrel::IOBase *io, QPoint position) const;
    Havrel::IOBase *currentIO() const;
    // The IO being dragged by this tree; null outside a drag it started.
    Havrel::IOBase *draggedIO = nullptr;
    QPoint dragStartPosition;

signals:
    void ioMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
