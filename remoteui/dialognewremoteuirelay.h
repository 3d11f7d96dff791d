#pragma once

#include <QDialog>

namespace Havrel {
class IOBase;
class Room;
}
namespace Ui {
class DialogNewRemoteUIRelay;
}

// Adds a relay output of a wall panel (of any room) to a room.
class DialogNewRemoteUIRelay : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNewRemoteUIRelay(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewRemoteUIRelay() override;

    Havrel::IOBase *getOutput() const { return m_output; }

private slots:
    void on_buttonBox_accepted();

private:
    void fillRemoteUIList();
    void showError(const QString &text);

    Ui::DialogNewRemoteUIRelay *ui;
    Havrel::Room *m_room;
    Havrel::IOBase *m_output = nullptr;
};
