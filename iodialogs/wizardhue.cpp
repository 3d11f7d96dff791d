/*
 * Guides the installer from an unknown Hue bridge to a list of chosen lights. A UDP search yields
 * bridgeAddress, a POST to the bridge yields apiUser, and a GET with that user yields the lights;
 * each step needs the result of the one before. retryTimer repeats the search or the user request
 * until a key arrives or the ticks run out, which shows the error page. On the selection page
 * lights are copied from the left tree to the right one, and accepting the dialog turns the new
 * rows into lightParams.
 */
#include "iodialogs/wizardhue.h"

#include "iodialogs/newiodialog.h"
#include "model/endpoints.h"
#include "plc/udpbind.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "resources/icons/icons.h"

#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QUrl>
#include <QVBoxLayout>

using NewIODialog::named;

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.hue.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.hue", QtInfoMsg)
// Rows of the chosen list that stand for outputs the project already has.
constexpr int ExistingRole = Qt::UserRole + 1;
// Sent as the MX header, the time within which SSDP devices spread their answers. At 3 seconds it
// stays below the default tick of 5, so answers normally arrive before the next search goes out.
constexpr int MaxAnswerDelaySeconds = 3;
} // namespace

// giveUpTicks is not read here and keeps its default of 12.
WizardHue::Settings WizardHue::Settings::fromEndpoints()
{
    Settings s;
    s.searchAddress = QHostAddress(Endpoints::text(Endpoints::HueSearchAddress));
    s.searchPort = Endpoints::port(Endpoints::HueSearchPort, 1900);
    s.bridgePort = Endpoints::port(Endpoints::HueBridgePort, 80);
    s.tickMs = int(Endpoints::count(Endpoints::HueTick).value_or(5000));
    return s;
}

// SSDP uses HTTP-style headers: each ends in CR LF, and the empty line at the end closes the
// request. HOST keeps the standard multicast address even when the settings send the datagram
// elsewhere.
QByteArray WizardHue::searchDatagram()
{
    return QByteArrayLiteral("M-SEARCH * HTTP/1.1\r\n"
                             "HOST: 239.255.255.250:1900\r\n"
                             "MAN: \"ssdp:discover\"\r\n"
                             "MX: ")
        + QByteArray::number(MaxAnswerDelaySeconds) + QByteArrayLiteral("\r\nST: libhue:idl\r\n");
}

WizardHue::WizardHue(QWidget *parent, const Settings &settings)
    : QDialog(parent)
    , m_settings(settings)
{
    // The form must exist first, as the lines below use its pages, button box and tree.
    buildForm();
    networkManager = new QNetworkAccessManager(this);
    udpSocket = new QUdpSocket(this);
    retryTimer = new QTimer(this);
    retryTimer->setObjectName(QStringLiteral("retryTimer"));
    connect(retryTimer, &QTimer::timeout, this, &WizardHue::timeout);
    searchBridge();
    retryTimer->start(m_settings.tickMs);
    // Connecting after the first search loses nothing, because the socket reports incoming data
    // from the event loop, which runs after the constructor.
    connect(udpSocket, &QUdpSocket::readyRead, this, &WizardHue::readPendingDatagrams);
    stackedWidget->setCurrentWidget(bridgeDetectionPage);
    // Hidden until configReceived() has filled the lists, so there is no OK without a bridge
    // answer.
    buttonBox->hide();
    // on_accepted() carries no child's object name, so connectSlotsByName() does not wire it and
    // it is connected by hand.
    connect(this, &QDialog::accepted, this, &WizardHue::on_accepted);
    connect(treeSelectedHue, &QTreeWidget::itemDoubleClicked, this, &WizardHue::on_treeWidgetItemDoubleClicked);
}

WizardHue::~WizardHue()
{
    // Requests still running end here, before the widgets their answers fill go.
    retryTimer->stop();
    disconnect(udpSocket, nullptr, this, nullptr);
    for (QNetworkReply *reply : networkManager->findChildren<QNetworkReply *>()) {
        // abort() emits finished() at once; without this disconnect the reply slots would run
        // inside the destructor.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

void WizardHue::buildForm()
{
    setObjectName(QStringLiteral("WizardHue"));
    setWindowTitle(tr("Dialog"));
    resize(761, 660);
    auto *top = new QVBoxLayout(this);
    stackedWidget = named<QStackedWidget>(this, "stackedWidget");
    top->addWidget(stackedWidget);

    bridgeDetectionPage = named<QWidget>(stackedWidget, "bridgeDetectionPage");
    auto *detect = new QVBoxLayout(bridgeDetectionPage);
    auto *label_2 = named<QLabel>(bridgeDetectionPage, "label_2");
    label_2->setText(tr("Press the link button on the bridge."));
    auto *label = named<QLabel>(bridgeDetectionPage, "label");
    label->setPixmap(pictogram(QStringLiteral(":/img/hue_find_bridge.png"), 48, label->devicePixelRatioF()));
    detect->addWidget(label_2);
    detect->addWidget(label);
    stackedWidget->addWidget(bridgeDetectionPage);

    errorPage = named<QWidget>(stackedWidget, "errorPage");
    auto *error = new QVBoxLayout(errorPage);
    auto *label_3 = named<QLabel>(errorPage, "label_3");
    label_3->setText(tr("Bridge not detected !\nDid you really press the link button on the bridge ?"));
    QFont big = label_3->font();
    big.setPointSize(28);
    label_3->setFont(big);
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);
    error->addWidget(label_3);
    stackedWidget->addWidget(errorPage);

    hueSelectionPage = named<QWidget>(stackedWidget, "hueSelectionPage");
    auto *columns = new QHBoxLayout(hueSelectionPage);
    auto *left = new QVBoxLayout;
    auto *label_4 = named<QLabel>(hueSelectionPage, "label_4");
    label_4->setText(tr("Available Hue Lights :"));
    treeAllHue = named<QTreeWidget>(hueSelectionPage, "treeAllHue");
    treeAllHue->setHeaderLabels({tr("ID"), tr("Hue Name")});
    left->addWidget(label_4);
    left->addWidget(treeAllHue);
    auto *middle = new QVBoxLayout;
    middle->addWidget(named<QLabel>(hueSelectionPage, "label_6"));
    buttonAdd = named<QPushButton>(hueSelectionPage, "buttonAdd");
    buttonAdd->setIcon(QIcon(QStringLiteral(":/img/1rightarrow.png")));
    buttonDel = named<QPushButton>(hueSelectionPage, "buttonDel");
    buttonDel->setIcon(QIcon(QStringLiteral(":/img/1leftarrow.png")));
    middle->addWidget(buttonAdd);
    middle->addWidget(buttonDel);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    auto *label_5 = named<QLabel>(hueSelectionPage, "label_5");
    label_5->setText(tr("Hue Lights in config:"));
    treeSelectedHue = named<QTreeWidget>(hueSelectionPage, "treeSelectedHue");
    treeSelectedHue->setHeaderLabels({tr("ID"), tr("Hue Name"), tr("Havrel Name"), tr("Room")});
    // Editing starts solely from on_treeWidgetItemDoubleClicked(), which decides which row and
    // column may change.
    treeSelectedHue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    right->addWidget(label_5);
    right->addWidget(treeSelectedHue);
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    stackedWidget->addWidget(hueSelectionPage);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttonBox);
    // Wires on_buttonAdd_clicked() and on_buttonDel_clicked() through the object names set by
    // named(). It must come after the buttons are created, and renaming a button or its slot
    // breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

QUrl WizardHue::bridgeUrl(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(bridgeAddress.toString());
    // Port 80 is the default of http and is left out; a setting of 8080, for instance, is written
    // into the URL.
    if (m_settings.bridgePort != 80)
        url.setPort(m_settings.bridgePort);
    url.setPath(path);
    return url;
}

// Called by the constructor and again on each tick without a bridge, since a UDP search or its
// answer may get lost.
void WizardHue::searchBridge()
{
    bindUdp(udpSocket); // once, to a free port: the bridges answer there
    udpSocket->writeDatagram(searchDatagram(), m_settings.searchAddress, m_settings.searchPort);
}

void WizardHue::readPendingDatagrams()
{
    // Reads until the queue is empty, including datagrams that are not wanted, because readyRead
    // is not emitted again for data left waiting.
    while (udpSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = udpSocket->receiveDatagram(udpSocket->pendingDatagramSize());
        // The first usable answer decides the bridge; later ones, from it or from others, are read
        // and dropped.
        if (bridgeFound)
            continue;
        bool ok = false;
        // An IPv4 sender may be reported in IPv6-mapped form; the conversion gives the plain IPv4
        // address. A sender with a true IPv6 address fails it and is skipped.
        const quint32 v4 = datagram.senderAddress().toIPv4Address(&ok);
        if (!ok)
            continue;
        bridgeAddress = QHostAddress(v4);
        qCDebug(lcTrace) << "found bridge :" << bridgeAddress.toString();
        bridgeFound = true;
        // The first request goes out without waiting for a tick; timeout() repeats it while the
        // key is missing.
        createUser();
    }
}

// Asks the bridge for a user name. The bridge refuses until its link button is pressed, which is
// why the same request is sent again on every tick.
void WizardHue::createUser()
{
    if (!bridgeFound)
        return;
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("devicetype"), QStringLiteral("havrel")}})
                                .toJson(QJsonDocument::Indented);
    QNetworkReply *reply = networkManager->post(QNetworkRequest(bridgeUrl(QStringLiteral("/api"))), body);
    connect(reply, &QNetworkReply::finished, this, &WizardHue::apiKeyReceived);
}

void WizardHue::apiKeyReceived()
{
    // Several requests can be in flight, so the reply is taken from the signal's sender and not
    // kept in a member.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    qCDebug(lcTrace) << "create user finished";
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // A failed connection usually ends here too, as its empty body is not valid JSON. The timer
    // keeps running, so the next tick tries again.
    if (parseError.error != QJsonParseError::NoError) {
        qWarning() << "cannot parse response:" << parseError.errorString() << body;
        return;
    }
    // The answer is an array whose first object holds either "error" or "success". A document that
    // is not an array gives an empty one, and so reaches the last branch below.
    const QJsonArray answers = document.array();
    const QJsonObject first = answers.isEmpty() ? QJsonObject() : answers.first().toObject();
    // The usual case while the button is not yet pressed: page and timer stay as they are, and the
    // next tick asks again.
    if (first.contains(QStringLiteral("error"))) {
        qWarning() << "error creating user"
                   << first.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
    } else if (first.contains(QStringLiteral("success"))) {
        // The user name is the bridge's key: it goes to no log.
        apiUser = first.value(QStringLiteral("success")).toObject().value(QStringLiteral("username")).toString();
        // A success that arrives after the give-up still leads here and replaces the error page.
        stackedWidget->setCurrentWidget(hueSelectionPage);
        // Without this stop the ticks would go on creating users and at last put the error page
        // over the selection.
        retryTimer->stop();
        requestConfig();
    } else {
        qWarning() << "Huh? Neither error nor success contained in response...";
    }
}

void WizardHue::timeout()
{
    ++tickCount;
    // With the defaults the twelfth tick gives up, 12 x 5000 ms = 60 seconds after the start. By
    // then the constructor and eleven ticks have made twelve attempts.
    if (tickCount >= m_settings.giveUpTicks) {
        retryTimer->stop();
        tickCount = 0;
        qDebug() << (bridgeFound ? "Api Key not received" : "Bridge not found");
        stackedWidget->setCurrentWidget(errorPage);
        return;
    }
    // Repeats whichever step is still open: the search while no bridge is known, the user request
    // after that.
    if (!bridgeFound)
        searchBridge();
    else
        createUser();
}

void WizardHue::requestConfig()
{
    QNetworkReply *reply = networkManager->get(QNetworkRequest(bridgeUrl(QStringLiteral("/api/") + apiUser)));
    connect(reply, &QNetworkReply::finished, this, &WizardHue::configReceived);
}

void WizardHue::configReceived()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // A body that cannot be parsed gives an empty object, so "lights" is then undefined and the
    // check below skips the list.
    bridgeConfig = QJsonDocument::fromJson(reply->readAll()).object();
    const QJsonValue lights = bridgeConfig.value(QStringLiteral("lights"));
    // Create-user requests in flight together may all succeed, and each success asks
    // for the lights: the list shows the last answer, and the project's lights once.
    // An answer without a lights object (a page, a cut body, an error) tells nothing
    // of them and leaves the list as it was.
    if (lights.isObject()) {
        // The light the installer marked for Add keeps its mark while the bridge still has it.
        const QTreeWidgetItem *current = treeAllHue->currentItem();
        // The mark is copied out before clear(), which deletes the item that current points to.
        const bool marked = current != nullptr;
        const QString markedId = marked ? current->text(0) : QString();
        const bool markedSelected = marked && current->isSelected();
        treeAllHue->clear();
        const QJsonObject found = lights.toObject();
        // The key is the light's ID and its value describes it: "3" with the name "Desk" becomes
        // the row 3, Desk. Keys come in text order, so "10" stands before "2".
        for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
            auto *item = new QTreeWidgetItem(treeAllHue);
            item->setText(0, it.key());
            item->setText(1, it.value().toObject().value(QStringLiteral("name")).toString());
            // NoUpdate makes the item current without selecting it, so a mark that was not
            // highlighted does not become so. on_buttonAdd_clicked() goes by the current item in
            // both cases.
            if (marked && it.key() == markedId)
                treeAllHue->setCurrentItem(item, 0,
                                           markedSelected ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                          : QItemSelectionModel::NoUpdate);
        }
    }
    // The lights the project already has, shown so that they are not added again.
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // existingListed is part of the loop condition, so a second answer adds no project rows again.
    for (int r = 0; !existingListed && r < rooms->roomCount(); ++r) {
        Havrel::Room *room = rooms->getRoom(r);
        for (Havrel::IOBase *io : room->outputs) {
            if (io->param("type") != "HueOutputLightRGB")
                continue;
            addSelectedRow(QString::fromStdString(io->param("id_hue")), QString::fromStdString(io->param("name")), true,
                           QString::fromStdString(room->name));
        }
    }
    // Reached for an answer without lights as well: the project's rows and the buttons still
    // appear.
    existingListed = true;
    buttonBox->show();
}

// Adds one of two kinds of row. An existing light is greyed, shows its room as text and cannot be
// edited; a new one gets an editable name and a box with the project's rooms. The flag under
// ExistingRole tells them apart later.
void WizardHue::addSelectedRow(const QString &id, const QString &name, bool existing, const QString &roomName)
{
    auto *item = new QTreeWidgetItem(treeSelectedHue);
    item->setText(0, id);
    item->setText(1, name);
    item->setText(2, name);
    item->setData(0, ExistingRole, existing);
    if (existing) {
        item->setText(3, roomName);
        item->setToolTip(0, tr("Already in the project"));
        for (int c = 0; c < 4; ++c)
            item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
        return;
    }
    // editItem() needs this flag. It covers the whole row, so the double-click handler limits
    // editing to the name column.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    auto *roomsBox = new QComboBox(treeSelectedHue);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int r = 0; r < rooms->roomCount(); ++r)
        roomsBox->addItem(QString::fromStdString(rooms->getRoom(r)->name));
    // The tree takes ownership of the box, so nothing here deletes it.
    treeSelectedHue->setItemWidget(item, 3, roomsBox);
}

void WizardHue::on_buttonAdd_clicked()
{
    QTreeWidgetItem *current = treeAllHue->currentItem();
    if (!current)
        return;
    // The light stays in the left list, and its values are copied into the new row.
    addSelectedRow(current->text(0), current->text(1), false, QString());
}

void WizardHue::on_buttonDel_clicked()
{
    // Deleting an item takes it out of the tree, and with no current item this deletes null, which
    // does nothing. Removing an existing light's row does not touch the project's output.
    delete treeSelectedHue->currentItem();
}

void WizardHue::on_treeWidgetItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (column == 1 && item && !item->data(0, ExistingRole).toBool())
        treeSelectedHue->editItem(item, 1);
}

// Runs inside accept(), so lightParams is filled before exec() returns to the opener.
void WizardHue::on_accepted()
{
    for (int i = 0; i < treeSelectedHue->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeSelectedHue->topLevelItem(i);
        // Existing lights already have their output and must not give a second one.
        if (item->data(0, ExistingRole).toBool())
            continue;
        Params light;
        light.add("id_hue", toStd(item->text(0)));
        // Column 1 is the one the installer can edit, so a changed name is what goes into the map.
        light.add("name", toStd(item->text(1)));
        // Each map carries the API user and the bridge address, as both would otherwise be lost
        // with the dialog.
        light.add("api", toStd(apiUser));
        light.add("host", bridgeAddress.toString().toStdString());
        light.add("type", "HueOutputLightRGB");
        light.add("io_type", "output");
        lightParams.push_back(light);
    }
}
