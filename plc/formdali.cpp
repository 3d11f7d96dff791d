/*
 * Drives the DALI page as chains of controller commands: send() names a reply slot, and that slot
 * decides what is sent next. A visit asks for the line status until it is ready, then the search
 * fills `lights` and usedAddresses, on which the selection and the menus rely. Memberships load
 * one light at a time, with groupCursor as the position and groupFlags as the cache. Addressing
 * commands start a timer that polls the status and ends in a new visit. A live `loader` marks the
 * page as busy; a group reload wanted meanwhile waits for hideLoading().
 */
#include "formdali.h"

#include "ui_formdali.h"

#include "widgets/qanimationlabel.h"
#include "widgets/uiprompt.h"
#include "plc/dalicommands.h"
#include "plc/dialogdalideviceconfig.h"
#include "plc/wagoconnect.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QListWidgetItem>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace {

const QString DaliIcon = QStringLiteral(":/img/dali.png");
const QString AddressingIcon = QStringLiteral(":/img/system-software-update.png");
const QString LightOnIcon = QStringLiteral(":/img/icon_light_on.png");
const QString LightOffIcon = QStringLiteral(":/img/icon_light_off.png");
const QString TrashIcon = QStringLiteral(":/img/user-trash.png");
const QString RenameIcon = QStringLiteral(":/img/edit-rename.png");
const QString GroupAddIcon = QStringLiteral(":/img/go-last.png");
const QString LoaderImage = QStringLiteral(":/img/loader.gif");

QString lightName(int address)
{
    return QStringLiteral("Lumière #%1").arg(address);
}

// Diagnostics of the page go to standard output.
void printLine(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

FormDali::FormDali(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormDali)
{
    ui->setupUi(this);

    const QIcon daliIcon(DaliIcon);
    // Until the first search the list shows the addresses as placeholders, which cannot be
    // selected without item flags. Passing the list as parent adds the item and hands over its
    // ownership.
    for (int a = 1; a <= DaliLine::AddressCount; ++a) {
        auto *item = new QListWidgetItem(daliIcon, lightName(a), ui->listLights);
        item->setFlags(Qt::NoItemFlags);
    }

    // The prompt takes index 0, so that the combo index is the group number: "Groupe #5" sits at
    // index 5. chosenGroup() and on_comboGroups_currentIndexChanged() count on this.
    ui->comboGroups->addItem(QStringLiteral("<Choisir un groupe>"));
    for (int g = 1; g <= DaliLine::GroupCount; ++g)
        ui->comboGroups->addItem(QStringLiteral("Groupe #%1").arg(g));

    addressingMenu = new QMenu(this);
    const QIcon addressingIcon(AddressingIcon);
    addressingMenu->addAction(addressingIcon, QStringLiteral("Adressage complet"), this, &FormDali::newAddressing);
    addressingMenu->addAction(addressingIcon, QStringLiteral("Adressage des nouveaux équipements"), this,
                              &FormDali::expansionAddressing);

    // A poll must not outlive the link: its requests would only be refused.
    connect(&WagoConnect::Instance(), &WagoConnect::disconnected, this, &FormDali::linkDown);
}

FormDali::~FormDali()
{
    delete ui;
}

// The reply slot travels as text and is called by its name, so renaming a slot means changing its
// string too; the compiler does not notice. Without a slot no receiver is given.
void FormDali::send(const QString &command, const char *replySlot)
{
    if (replySlot)
        WagoConnect::Instance().SendCommand(command, this, QString::fromLatin1(replySlot));
    else
        WagoConnect::Instance().SendCommand(command, nullptr, QString());
}

// Items are compared by pointer against `lights`, so a placeholder row or an empty selection gives
// 0. Addresses start at 1, which lets callers use the result directly as a condition.
int FormDali::selectedAddress() const
{
    QListWidgetItem *item = ui->listLights->currentItem();
    if (!item)
        return 0;
    for (const auto &light : lights)
        if (light.first == item)
            return light.second;
    return 0;
}

int FormDali::chosenGroup() const
{
    // Index 0 is the prompt and -1 an empty choice; both give 0, which callers take as "no group".
    const int index = ui->comboGroups->currentIndex();
    return index >= 1 && index <= DaliLine::GroupCount ? index : 0;
}

bool FormDali::groupCursorValid() const
{
    return groupCursor >= 0 && groupCursor < lights.size();
}

// ---------------------------------------------------------------- busy state

void FormDali::showLoading()
{
    ui->buttonAddressing->setEnabled(false);
    ui->buttonCentralOn->setEnabled(false);
    ui->buttonCentralOff->setEnabled(false);
    ui->listLights->setEnabled(false);
    ui->groupProps->setEnabled(false);
    ui->groupBoxGroups->setEnabled(false);

    // Busy spells can follow each other without a hideLoading() between them; the old animation
    // goes first, so that no second one piles up in the layout.
    delete loader;
    loader = new QAnimationLabel(LoaderImage, this);
    ui->spinnerLayout->addWidget(loader, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    loader->start();
}

void FormDali::hideLoading()
{
    ui->buttonAddressing->setEnabled(true);
    ui->buttonCentralOn->setEnabled(true);
    ui->buttonCentralOff->setEnabled(true);
    ui->listLights->setEnabled(true);
    ui->groupProps->setEnabled(true);
    ui->groupBoxGroups->setEnabled(true);

    // The QPointer turns null with the deletion, so isBusy() and the tests on `loader` report idle
    // from here on.
    delete loader;

    if (m_groupsReloadPending) {
        // After the caller has finished its own step, which may be a new
        // visit (that forgets the reload) or another busy spell (that keeps it).
        QTimer::singleShot(0, this, [this] {
            if (!m_groupsReloadPending || loader)
                return;
            m_groupsReloadPending = false;
            LoadGroups();
        });
    }
}

// ---------------------------------------------------------------- visit

void FormDali::Init()
{
    showLoading();
    ui->groupProps->hide();
    // Emptying groupFlags makes the next group choice load again, and a cursor of -1 makes
    // LoadGroups_cb drop a reply still on its way from the previous visit.
    groupFlags.clear();
    m_groupsReloadPending = false;
    ui->comboGroups->setCurrentIndex(0);
    ui->listGroups->clear();
    groupCursor = -1;
    send(DaliLine::statusCommand(), "Init_cb");
}

// A "not ready" reply asks for the status again, so the loop is paced by the controller's replies.
// Once the line is ready the search starts, with the page still busy.
void FormDali::Init_cb(QString cmd, QString res)
{
    Q_UNUSED(cmd);
    if (DaliLine::isLineReady(res))
        send(DaliLine::searchCommand(), "searchDevices_cb");
    else
        send(DaliLine::statusCommand(), "Init_cb");
}

// Rebuilds the list from the presence flags and ends the busy spell begun in Init(). Entry i of
// the reply belongs to address i + 1: for true, false, true the addresses 1 and 3 become lights,
// while 2 stays a greyed row and counts as free.
void FormDali::searchDevices_cb(QString cmd, QString res)
{
    Q_UNUSED(cmd);
    hideLoading();

    ui->listLights->clear();
    // `lights` holds pointers to the items that clear() has just deleted, so it must be emptied
    // with the list; the cursor is an index into it and loses its meaning too.
    lights.clear();
    usedAddresses.clear();
    groupCursor = -1;

    const QIcon daliIcon(DaliIcon);
    const QList<bool> present = DaliLine::presence(res);
    for (int i = 0; i < present.size(); ++i) {
        auto *item = new QListWidgetItem(daliIcon, lightName(i + 1), ui->listLights);
        if (present.at(i)) {
            lights.append(qMakePair(item, i + 1));
            usedAddresses.append(true);
        } else {
            item->setFlags(Qt::NoItemFlags);
            usedAddresses.append(false);
        }
    }
}

void FormDali::on_listLights_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous);
    for (const auto &light : lights) {
        if (light.first == current) {
            ui->groupProps->show();
            ui->groupProps->setTitle(QStringLiteral("Propriétés #%1").arg(light.second));
            return;
        }
    }
}

// ---------------------------------------------------------------- switching

void FormDali::on_buttonCentralOn_clicked()
{
    send(DaliLine::centralCommand(true));
}

void FormDali::on_buttonCentralOff_clicked()
{
    send(DaliLine::centralCommand(false));
}

void FormDali::on_buttonOn_clicked()
{
    // On and off are level commands with 100 and 0, the same command that the slider sends with
    // its own value. Address 0 skips the sending.
    if (const int a = selectedAddress())
        send(DaliLine::setLevelCommand(DaliLine::ShortAddress, a, 100));
}

void FormDali::on_buttonOff_clicked()
{
    if (const int a = selectedAddress())
        send(DaliLine::setLevelCommand(DaliLine::ShortAddress, a, 0));
}

void FormDali::on_sliderLight_sliderReleased()
{
    if (const int a = selectedAddress())
        send(DaliLine::setLevelCommand(DaliLine::ShortAddress, a, ui->sliderLight->value()));
}

void FormDali::on_buttonBlink_clicked()
{
    if (const int a = selectedAddress())
        send(DaliLine::blinkCommand(DaliLine::ShortAddress, a));
}

void FormDali::on_buttonBlinkStop_clicked()
{
    if (selectedAddress())
        send(DaliLine::blinkStopCommand());
}

void FormDali::on_buttonGrpOn_clicked()
{
    if (const int g = chosenGroup())
        send(DaliLine::setLevelCommand(DaliLine::Group, g, 100));
}

void FormDali::on_buttonGrpOff_clicked()
{
    if (const int g = chosenGroup())
        send(DaliLine::setLevelCommand(DaliLine::Group, g, 0));
}

void FormDali::on_buttonGrpBlink_clicked()
{
    if (const int g = chosenGroup())
        send(DaliLine::blinkCommand(DaliLine::Group, g));
}

void FormDali::on_buttonGrpBlinkStop_clicked()
{
    // Sent whether or not a group is chosen, since the command carries none.
    send(DaliLine::blinkStopCommand());
}

// ---------------------------------------------------------------- addressing

void FormDali::on_buttonAddressing_clicked()
{
    const QPoint corner = ui->buttonAddressing->mapToGlobal(QPoint(ui->buttonAddressing->width(), 0));
    UiPrompt::execMenu(addressingMenu, corner);
}

void FormDali::newAddressing()
{
    const QString text = QStringLiteral("Attention !\n"
                                        "Etes-vous sûr de vouloir effectuer un adressage complet?\n"
                                        "Les équipements déjà adressés vont être remis à zéro.");
    // Cancel is the default button, and any answer but Ok leaves the controller untouched.
    if (UiPrompt::question(this, tr("Havrel Installer"), text, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    send(DaliLine::newAddressingCommand());
    startAddressingPoll();
}

void FormDali::expansionAddressing()
{
    send(DaliLine::addAddressingCommand());
    startAddressingPoll();
}

void FormDali::deleteAddress()
{
    const int a = selectedAddress();
    if (!a)
        return;
    // Removing an address goes through the same poll as an addressing, and the Init() at its end
    // lists the lights anew.
    send(DaliLine::deleteAddressCommand(a));
    startAddressingPoll();
}

void FormDali::changeAddress(int new_address)
{
    const int a = selectedAddress();
    if (!a)
        return;
    send(DaliLine::changeAddressCommand(a, new_address));
    startAddressingPoll();
}

// Called after the command has been sent, so the first status request leaves one interval later,
// after 500 ms by default. A poll still running is replaced and its outstanding mark cleared, or
// the new timer would skip its ticks waiting for a reply.
void FormDali::startAddressingPoll()
{
    showLoading();
    stopAddressingPoll();
    m_pollOutstanding = false;
    addressingTimer = new QTimer(this);
    connect(addressingTimer, &QTimer::timeout, this, &FormDali::addressingInProgress_cb);
    addressingTimer->start(m_pollIntervalMs);
}

void FormDali::stopAddressingPoll()
{
    delete addressingTimer;
}

void FormDali::linkDown()
{
    // The page stays busy; the next visit starts afresh.
    stopAddressingPoll();
    m_pollOutstanding = false;
}

void FormDali::addressingInProgress_cb()
{
    if (!WagoConnect::Instance().isConnected()) {
        linkDown();
        return;
    }
    // One request at a time: a slow controller must not fill the link's queue.
    if (m_pollOutstanding)
        return;
    m_pollOutstanding = true;
    send(DaliLine::statusCommand(), "addressingStatus_cb");
}

void FormDali::addressingStatus_cb(QString cmd, QString res)
{
    Q_UNUSED(cmd);
    m_pollOutstanding = false;
    // Not ready yet: the timer keeps running, and its next tick may ask again because the mark is
    // cleared.
    if (!DaliLine::isLineReady(res))
        return;
    stopAddressingPoll();
    // Ends the addressing's own busy spell; Init() then starts a new one and forgets a pending
    // group reload, so the reload queued by hideLoading() finds nothing to do.
    hideLoading();
    Init();
}

// ---------------------------------------------------------------- context menu of the lights

void FormDali::on_listLights_customContextMenuRequested(QPoint pos)
{
    QListWidgetItem *item = ui->listLights->itemAt(pos);
    // Rows without flags are addresses with no device, so they get no menu. The actions below work
    // on the list's current item through selectedAddress(), not on `item`.
    if (!item || item->flags() == Qt::NoItemFlags)
        return;

    QMenu menu(this);
    if (const int g = chosenGroup()) {
        menu.addAction(QIcon(GroupAddIcon), QStringLiteral("Ajouter au groupe #%1").arg(g), this,
                       &FormDali::addToGroup);
        menu.addSeparator();
    }
    menu.addAction(QIcon(LightOnIcon), QStringLiteral("Allumer"), this, &FormDali::on_buttonOn_clicked);
    menu.addAction(QIcon(LightOffIcon), QStringLiteral("Eteindre"), this, &FormDali::on_buttonOff_clicked);
    menu.addSeparator();
    menu.addAction(QIcon(TrashIcon), QStringLiteral("Supprimer l'adresse"), this, &FormDali::deleteAddress);

    QMenu *change = menu.addMenu(QStringLiteral("Changer l'addresse"));
    for (int a = 1; a <= DaliLine::AddressCount; ++a) {
        QAction *entry = change->addAction(QStringLiteral("Adresse #%1").arg(a));
        // An address the last search did not cover is unknown, so not offered.
        const bool free = a - 1 < usedAddresses.size() && !usedAddresses.at(a - 1);
        // With usedAddresses holding true, false, address 1 is taken, 2 is free and 3 lies past
        // the end, hence disabled. The light's own address counts as taken.
        entry->setEnabled(free);
        connect(entry, &QAction::triggered, this, [this, a] { changeAddress(a); });
    }

    menu.addSeparator();
    menu.addAction(QIcon(RenameIcon), QStringLiteral("Propriétés..."), this, &FormDali::on_buttonAdvanced_clicked);

    UiPrompt::execMenu(&menu, QCursor::pos());
}

// ---------------------------------------------------------------- groups

void FormDali::on_comboGroups_currentIndexChanged(int index)
{
    ui->listGroups->clear();
    if (index <= 0)
        return;
    currentGroup = index;
    // A full-length groupFlags serves as cache: another group is then only a filter over it and
    // needs no request. Init() empties it, so the first choice of a visit loads.
    if (groupFlags.size() == DaliLine::AddressCount)
        ShowGroup(index);
    else
        LoadGroups();
}

// Three cases meet here. An idle page starts a new load at the first light; a busy page with a
// valid cursor is a load under way, continued by LoadGroups_cb with the next light; a busy page
// without one puts the load off.
void FormDali::LoadGroups()
{
    if (lights.isEmpty())
        return;
    if (!loader) {
        showLoading();
        groupFlags.clear();
        ui->listGroups->clear();
        // One entry per address, not per light; addresses without a device keep the empty string,
        // which ShowGroup() passes over.
        for (int i = 0; i < DaliLine::AddressCount; ++i)
            groupFlags.append(QString());
        groupCursor = 0;
    } else if (!groupCursorValid()) {
        // Busy for another reason (a parameter request, an addressing): load
        // once that has ended; what is shown until then is stale.
        m_groupsReloadPending = true;
        return;
    }
    send(DaliLine::getGroupsCommand(lights.at(groupCursor).second), "LoadGroups_cb");
}

void FormDali::LoadGroups_cb(QString cmd, QString res)
{
    // A load that Init abandoned, or an answer for another light than the one asked.
    if (!groupCursorValid() || cmd != DaliLine::getGroupsCommand(lights.at(groupCursor).second))
        return;
    QString flags;
    if (!DaliLine::groupFlags(res, &flags)) {
        printLine(QStringLiteral("LoadGroups_cb: command response error: ") + res);
        return;
    }
    // Filed by address, not by cursor: with lights at addresses 1 and 4, the reply for cursor 1
    // goes into entry 3.
    const int address = lights.at(groupCursor).second;
    if (address - 1 < groupFlags.size())
        groupFlags[address - 1] = flags;
    ++groupCursor;
    if (!groupCursorValid()) {
        // Past the last light. The cursor goes back to -1 before the page is released, so that
        // neither modifyGroup_cb nor a late reply takes this load for a running one.
        groupCursor = -1;
        ShowGroup(currentGroup);
        hideLoading();
    } else {
        LoadGroups();
    }
}

// Appends to listGroups without clearing it: both paths that lead here have emptied the list
// before.
void FormDali::ShowGroup(int group)
{
    const QIcon daliIcon(DaliIcon);
    for (int i = 0; i < groupFlags.size(); ++i) {
        const QString &flags = groupFlags.at(i);
        if (flags.isEmpty())
            continue;
        bool valid = false;
        const bool member = DaliLine::inGroup(flags, group, &valid);
        if (!valid) {
            printLine(QStringLiteral("FormDali::ShowGroup(): Error, length != 16 !"));
            continue;
        }
        if (!member)
            continue;
        auto *item = new QListWidgetItem(daliIcon, lightName(i + 1), ui->listGroups);
        // The row does not tell the address: members 2 and 7 sit in rows 0 and 1. delFromGroup()
        // reads it back from here.
        item->setData(Qt::UserRole, i + 1);
    }
}

void FormDali::on_listGroups_customContextMenuRequested(QPoint pos)
{
    if (!ui->listGroups->itemAt(pos))
        return;
    QMenu menu(this);
    menu.addAction(QIcon(TrashIcon), QStringLiteral("Supprimer du groupe #%1").arg(chosenGroup()), this,
                   &FormDali::delFromGroup);
    UiPrompt::execMenu(&menu, QCursor::pos());
}

void FormDali::addToGroup()
{
    const int a = selectedAddress();
    const int g = chosenGroup();
    if (!a || !g)
        return;
    send(DaliLine::addToGroupCommand(a, g), "modifyGroup_cb");
}

void FormDali::delFromGroup()
{
    QListWidgetItem *item = ui->listGroups->currentItem();
    const int g = chosenGroup();
    if (!item || !g)
        return;
    send(DaliLine::delFromGroupCommand(item->data(Qt::UserRole).toInt(), g), "modifyGroup_cb");
}

void FormDali::modifyGroup_cb(QString cmd, QString res)
{
    Q_UNUSED(cmd);
    Q_UNUSED(res);
    // Joining a load under way would run two request chains over one cursor
    // and file a light's flags under the next light: load again after it.
    if (loader && groupCursorValid()) {
        m_groupsReloadPending = true;
        return;
    }
    // With the page busy for another reason, LoadGroups() itself notes the reload for later.
    LoadGroups();
}

// ---------------------------------------------------------------- device parameters

void FormDali::on_buttonAdvanced_clicked()
{
    const int a = selectedAddress();
    if (!a)
        return;
    // Disabling the list also keeps the user from selecting another light while the parameters are
    // on their way.
    showLoading();
    send(DaliLine::getDeviceInfoCommand(a), "advancedInfo_cb");
}

void FormDali::advancedInfo_cb(QString cmd, QString res)
{
    Q_UNUSED(cmd);
    // Released before the answer is parsed, so that an unreadable one does not leave the page
    // busy.
    hideLoading();
    DaliLine::DeviceInfo info;
    if (!DaliLine::deviceInfo(res, &info)) {
        printLine(QStringLiteral("FormDali::advancedInfo_cb: error in answer !"));
        return;
    }
    auto *dialog = new DialogDaliDeviceConfig(this);
    dialog->setFadeRate(info.fadeRate);
    dialog->setFadeTime(info.fadeTime);
    dialog->setMaxValue(info.maxLevel);
    dialog->setMinValue(info.minLevel);
    dialog->setSystemFailureLevel(info.systemFailureLevel);
    dialog->setPowerOnLevel(info.powerOnLevel);
    connect(dialog, &QDialog::accepted, this, &FormDali::sendDeviceInfo);
    // Released once closed, whichever way.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    m_deviceDialog = dialog;
    // open() returns at once, so the dialog lives on the heap and its values are filled in
    // beforehand.
    dialog->open();
}

void FormDali::sendDeviceInfo()
{
    // The accepting dialog is the sender; m_deviceDialog serves a call that did not come from its
    // signal. Its deleteLater() takes effect only back in the event loop, so the fields can still
    // be read here.
    auto *dialog = qobject_cast<DialogDaliDeviceConfig *>(sender());
    if (!dialog)
        dialog = m_deviceDialog;
    const int a = selectedAddress();
    if (!dialog || !a)
        return;
    DaliLine::DeviceInfo info;
    info.fadeRate = dialog->fadeRate();
    info.fadeTime = dialog->fadeTime();
    info.maxLevel = dialog->maxValue();
    info.minLevel = dialog->minValue();
    info.systemFailureLevel = dialog->systemFailureLevel();
    info.powerOnLevel = dialog->powerOnLevel();
    send(DaliLine::setDeviceInfoCommand(a, info));
}

// ---------------------------------------------------------------- quit, language

void FormDali::on_pushButton_clicked()
{
    emit closeDaliForm();
    // Stops the asking only: nothing is sent, so an addressing that the controller has begun is
    // not called off.
    stopAddressingPoll();
}

void FormDali::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Rewrites the texts that come from the form; the light names, group entries and menus built
    // in code keep theirs.
    ui->retranslateUi(this);
    // The form's title is a placeholder; the selected light's own one stays.
    if (const int a = selectedAddress())
        ui->groupProps->setTitle(QStringLiteral("Propriétés #%1").arg(a));
}
