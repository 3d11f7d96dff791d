#pragma once

#include <QDialog>

class QEvent;

namespace Ui {
class DialogNewRoom;
}

// Asks for a room name and type and appends the room to the room list on OK.
// The opener takes the new room as the last room of the list.
class DialogNewRoom : public QDialog
{
    Q_OBJECT
public:
    explicit DialogNewRoom(QWidget *parent = nullptr);
    ~DialogNewRoom() override;

private slots:
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogNewRoom *ui;
};
