#pragma once

#include <QDialog>

namespace Havrel {
class IOBase;
class Room;
}
namespace Ui {
class DialogRemoteUI;
}

// Adds a wall panel to a room: board model, name and the provisioning code that
// the panel shows on its screen.
class DialogRemoteUI : public QDialog
{
    Q_OBJECT

public:
    explicit DialogRemoteUI(Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogRemoteUI() override;

    Havrel::IOBase *getOutput() const { return m_output; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogRemoteUI *ui;
    Havrel::Room *m_room;
    Havrel::IOBase *m_output = nullptr;
};
