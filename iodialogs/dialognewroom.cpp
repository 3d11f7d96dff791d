/*
 * Collects a name and a type for a room and stays open with an error message if the name is empty
 * or the room list already finds such a room. Otherwise it adds a new Room to the shared list and
 * closes.
 */
#include "iodialogs/dialognewroom.h"
#include "ui_dialognewroom.h"

#include "model/room.h"
#include "model/roomlist.h"

#include <QEvent>
#include <QFont>

DialogNewRoom::DialogNewRoom(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogNewRoom)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    QFont normal = font();
    normal.setWeight(QFont::Normal);
    setFont(normal);
    ui->list_type->setCurrentRow(-1);
    ui->label_error_exists->hide();
    ui->label_error_empty->hide();
    ui->edit_name->setFocus(Qt::OtherFocusReason);
}

DialogNewRoom::~DialogNewRoom()
{
    // ui only holds pointers to the widgets. Qt's parent ownership destroys those, so just the
    // holder is freed here.
    delete ui;
}

void DialogNewRoom::on_buttonBox_accepted()
{
    const QString text = ui->edit_name->text();
    if (text.isEmpty()) {
        ui->label_error_empty->show();
        return;
    }
    const QByteArray name = text.toUtf8();
    const std::string roomName(name.constData(), static_cast<size_t>(name.size()));
    const std::string roomType = Havrel::roomTypeName(ui->list_type->currentRow());

    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // The lookup gets both name and type, and a match keeps the dialog open for another try.
    if (rooms->findRoom(roomName, roomType)) {
        ui->label_error_empty->hide();
        ui->label_error_exists->show();
        return;
    }
    rooms->addRoom(new Havrel::Room(roomName, roomType));
    accept();
}

void DialogNewRoom::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
