/*
 * Asks for the name, board model and code of a new wall panel and creates it as a "RemoteUI"
 * output of the given room. Both texts are checked first; only then are the Params built,
 * createOutput called and the dialog accepted.
 */
#include "remoteui/dialogremoteui.h"
#include "ui_dialogremoteui.h"

#include "model/params.h"
#include "model/roomlist.h"

DialogRemoteUI::DialogRemoteUI(Havrel::Room *room, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogRemoteUI)
    , m_room(room)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->labelError->hide();
    // The item data, not the label, is stored as device_type.
    ui->comboBoxType->addItem(QStringLiteral("Waveshare ESP32-P4-86-Panel"), QStringLiteral("waveshare-esp32-p4-86-panel"));
    ui->comboBoxType->addItem(QStringLiteral("Luckfox Luckfox-Pico-86-Panel"), QStringLiteral("luckfox-pico-86-panel"));
}

DialogRemoteUI::~DialogRemoteUI()
{
    delete ui;
}

// Connected by setupUi through its name. The name is checked before the code, so with both empty
// only the name message shows, and m_output stays null.
void DialogRemoteUI::on_buttonBox_accepted()
{
    // The two messages are the panel maker's wording, shown as they stand.
    if (ui->lineEditName->text().isEmpty()) {
        ui->labelError->setText(QStringLiteral("Name cannot be empty"));
        ui->labelError->show();
        return;
    }
    if (ui->lineEditCode->text().isEmpty()) {
        ui->labelError->setText(QStringLiteral("Code cannot be empty. Use the code written on the device screen"));
        ui->labelError->show();
        return;
    }
    Params params;
    params.add("name", ui->lineEditName->text().toStdString());
    params.add("device_type", ui->comboBoxType->currentData().toString().toStdString());
    params.add("provisioning_code", ui->lineEditCode->text().toStdString());
    params.add("visible", "false");
    params.add("type", "RemoteUI");
    m_output = Havrel::RoomList::instance()->createOutput(params, m_room);
    accept();
}
