/*
 * Collects the settings of a relay on an existing wall panel and creates it as an output of the
 * given room. The panel list is gathered from the outputs of all rooms, so panel and relay may be
 * in different rooms. With OK the fields are checked, packed into Params and handed to
 * RoomList::createOutput; the result is kept for getOutput before the dialog accepts.
 */
#include "remoteui/dialognewremoteuirelay.h"
#include "ui_dialognewremoteuirelay.h"

#include "model/iobase.h"
#include "model/params.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QPushButton>

DialogNewRemoteUIRelay::DialogNewRemoteUIRelay(Havrel::Room *room, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogNewRemoteUIRelay)
    , m_room(room)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->labelError->hide();
    // The translated label is only for display; the second argument is what goes into io_style.
    ui->comboBoxStyle->addItem(tr("Light"), QStringLiteral("light"));
    ui->comboBoxStyle->addItem(tr("Boiler"), QStringLiteral("boiler"));
    ui->comboBoxStyle->addItem(tr("Heater"), QStringLiteral("heater"));
    ui->comboBoxStyle->addItem(tr("Outlet"), QStringLiteral("outlet"));
    ui->comboBoxStyle->addItem(tr("Pump"), QStringLiteral("pump"));
    fillRemoteUIList();
}

DialogNewRemoteUIRelay::~DialogNewRemoteUIRelay()
{
    // The Ui object is a plain struct without a parent and needs its own delete; the widgets are
    // children of the dialog.
    delete ui;
}

void DialogNewRemoteUIRelay::showError(const QString &text)
{
    ui->labelError->setText(text);
    ui->labelError->show();
}

void DialogNewRemoteUIRelay::fillRemoteUIList()
{
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int r = 0; r < rooms->roomCount(); ++r) {
        // A panel is an output whose guiType is "remote_ui". Its id goes into the item data and
        // later becomes remote_ui_id.
        for (const Havrel::IOBase *io : rooms->getRoom(r)->outputs) {
            if (io->guiType != "remote_ui")
                continue;
            const QString id = QString::fromStdString(io->param("id"));
            ui->comboBoxRemoteUI->addItem(
                QStringLiteral("%1 (%2)").arg(QString::fromStdString(io->param("name")), id), id);
        }
    }
    if (ui->comboBoxRemoteUI->count() == 0) {
        showError(tr("No Remote UI device found. Add one first."));
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    }
}

// setupUi connects this slot by its name, so renaming the slot or the button box breaks the link.
// A failed check returns before anything is created, and getOutput stays null.
void DialogNewRemoteUIRelay::on_buttonBox_accepted()
{
    if (ui->lineEditName->text().isEmpty()) {
        showError(tr("Name cannot be empty"));
        return;
    }
    if (ui->comboBoxRemoteUI->count() == 0) {
        showError(tr("No Remote UI device available"));
        return;
    }
    Params params;
    params.add("name", ui->lineEditName->text().toStdString());
    params.add("type", "RemoteUIOutputRelay");
    params.add("remote_ui_id", ui->comboBoxRemoteUI->currentData().toString().toStdString());
    params.add("relay_num", std::to_string(ui->spinBoxRelayNum->value()));
    params.add("io_style", ui->comboBoxStyle->currentData().toString().toStdString());
    params.add("visible", "true");
    m_output = Havrel::RoomList::instance()->createOutput(params, m_room);
    accept();
}
