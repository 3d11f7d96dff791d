/*
 * Searches in two phases. A click on Refresh broadcasts one datagram and collects the senders of
 * the answers in m_servers until m_timer fires. Then queryNextServer visits these one at a time
 * over m_client: first the player count, then ID and name by index, with one answer triggering the
 * next question. m_serverIndex and m_playerIndex hold the position, m_current the player being
 * filled in, and m_players the result. Errors and timeouts move on to the next server, and
 * searchDone unlocks the dialog and fills the list.
 */
#include "iodialogs/dialogdetectsqueezebox.h"

#include "widgets/qanimationlabel.h"
#include "iodialogs/newiodialog.h"
#include "iodialogs/squeezeserver.h"
#include "model/endpoints.h"
#include "plc/udpbind.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QVBoxLayout>

using NewIODialog::named;

DialogDetectSqueezebox::Settings DialogDetectSqueezebox::Settings::fromEndpoints()
{
    Settings s;
    s.discoveryAddress = QHostAddress(Endpoints::text(Endpoints::SqueezeDiscoveryAddress));
    s.discoveryPort = Endpoints::port(Endpoints::SqueezeDiscoveryPort, 3483);
    s.bindPort = Endpoints::port(Endpoints::SqueezeLocalPort, 3483);
    s.cliPort = Endpoints::port(Endpoints::SqueezeCliPort, 9090);
    // Without a configured value the window stays open for 2000 ms, and a silent server is given
    // 5000 ms.
    s.windowMs = int(Endpoints::count(Endpoints::SqueezeDiscoveryWindow).value_or(2000));
    s.serverTimeoutMs = int(Endpoints::count(Endpoints::SqueezeServerTimeout).value_or(5000));
    return s;
}

QByteArray DialogDetectSqueezebox::discoveryRequest()
{
    // Unset bytes stay zero. readUDPDatagrams compares incoming data with this same array, so it
    // must come out identical on each call.
    QByteArray request(24, '\0');
    request[0] = 'd';
    request[2] = 0x01;
    request[3] = 0x11;
    return request;
}

DialogDetectSqueezebox::DialogDetectSqueezebox(QWidget *parent)
    : QDialog(parent)
    , m_settings(Settings::fromEndpoints())
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("DialogDetectSqueezebox"));
    setFixedSize(551, 436);
    auto *top = new QVBoxLayout(this);
    treeSqueezebox = named<QTreeWidget>(this, "treeSqueezebox");
    treeSqueezebox->setColumnCount(3);
    treeSqueezebox->setAlternatingRowColors(true);
    treeSqueezebox->setRootIsDecorated(false);
    treeSqueezebox->setUniformRowHeights(true);
    top->addWidget(treeSqueezebox);
    auto *row = new QHBoxLayout;
    buttonRefresh = named<QPushButton>(this, "buttonRefresh");
    row->addWidget(buttonRefresh);
    label_status = named<QLabel>(this, "label_status");
    label_status->setWordWrap(true);
    row->addWidget(label_status, 1);
    top->addLayout(row);
    buttonBox = NewIODialog::addButtonBox(this, top, true);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The item is made current first, because selectedPlayer reads the current item after
    // acceptance.
    connect(treeSqueezebox, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        treeSqueezebox->setCurrentItem(item);
        accept();
    });
    retranslate();
    // Finds on_buttonRefresh_clicked by object name, so the button has to exist by now. No search
    // starts here, which leaves room for setSettings before the first click.
    QMetaObject::connectSlotsByName(this);
}

DialogDetectSqueezebox::~DialogDetectSqueezebox()
{
    disposeClient();
}

void DialogDetectSqueezebox::retranslate()
{
    setWindowTitle(tr("Squeezebox detection"));
    treeSqueezebox->setHeaderLabels({tr("Squeezebox"), tr("ID"), tr("Server")});
    buttonRefresh->setText(tr("Refresh"));
}

void DialogDetectSqueezebox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

bool DialogDetectSqueezebox::isSearching() const
{
    // The button is disabled from the click until searchDone, which covers both the collecting
    // window and the server queries, while m_timer covers just the first.
    return !buttonRefresh->isEnabled();
}

std::optional<SqueezePlayer> DialogDetectSqueezebox::selectedPlayer() const
{
    QTreeWidgetItem *item = treeSqueezebox->currentItem();
    // Rows and m_players share their index: searchDone adds the rows in list order and the tree
    // isn't sorted. Without a current item the row is -1 and the result empty.
    const int row = item ? treeSqueezebox->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= m_players.size())
        return std::nullopt;
    return m_players.at(row);
}

void DialogDetectSqueezebox::on_buttonRefresh_clicked()
{
    if (m_timer && m_timer->isActive())
        return; // the collecting window of a search is open
    treeSqueezebox->setEnabled(false);
    buttonBox->setEnabled(false);
    buttonRefresh->setEnabled(false);
    treeSqueezebox->clear();
    label_status->clear();
    m_servers.clear();
    m_players.clear();
    m_silentServers.clear();

    delete m_overlay.data();
    m_overlay = new QWidget(this);
    m_overlay->setGeometry(treeSqueezebox->geometry());
    m_overlayLayout = new QHBoxLayout(m_overlay);
    m_overlayLayout->setContentsMargins(0, 0, 0, 0);
    m_overlay->show();
    delete m_animation.data();
    m_animation = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), m_overlay);
    m_overlayLayout->addWidget(m_animation, 0, Qt::AlignCenter);
    m_animation->start();

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &DialogDetectSqueezebox::timerDoneAndDiscoverPlayers);
    m_timer->start(m_settings.windowMs);

    m_udp = new QUdpSocket(this);
    bindUdp(m_udp, m_settings.bindPort); // a failure only loses the answers
    connect(m_udp, &QUdpSocket::readyRead, this, &DialogDetectSqueezebox::readUDPDatagrams);
    m_udp->writeDatagram(discoveryRequest(), m_settings.discoveryAddress, m_settings.discoveryPort);
}

void DialogDetectSqueezebox::readUDPDatagrams()
{
    while (m_udp && m_udp->hasPendingDatagrams()) {
        // 24 bytes are enough, since the content is only compared with the request; of an answer
        // just the sender's address is kept.
        const QNetworkDatagram datagram = m_udp->receiveDatagram(24);
        // Our own broadcast comes back to the socket bound on the discovery port.
        if (datagram.data() == discoveryRequest())
            continue;
        m_servers << datagram.senderAddress();
    }
}

void DialogDetectSqueezebox::timerDoneAndDiscoverPlayers()
{
    if (m_udp)
        m_udp->deleteLater();
    // This runs in the timer's own timeout signal, hence deleteLater.
    if (m_timer)
        m_timer->deleteLater();
    m_udp = nullptr;
    m_timer = nullptr;
    if (m_servers.isEmpty()) {
        searchDone();
        return;
    }
    m_serverIndex = 0;
    queryNextServer();
}

void DialogDetectSqueezebox::disposeClient()
{
    // Callers may be running inside a signal of this client or timer, so both are released later.
    // Disconnecting first keeps a late signal of the old client from advancing m_serverIndex a
    // second time.
    if (m_client) {
        disconnect(m_client, nullptr, this, nullptr);
        m_client->deleteLater();
    }
    m_client = nullptr;
    if (m_serverTimer)
        m_serverTimer->deleteLater();
    m_serverTimer = nullptr;
}

void DialogDetectSqueezebox::queryNextServer()
{
    disposeClient();
    if (m_serverIndex < 0 || m_serverIndex >= m_servers.size()) {
        searchDone();
        return;
    }
    m_client = new SqueezeServer(this);
    connect(m_client, &SqueezeServer::connected, this, &DialogDetectSqueezebox::squeezeConnected);
    connect(m_client, &SqueezeServer::error, this, &DialogDetectSqueezebox::squeezeError);
    // A server that accepts the connection and then stays silent is left.
    m_serverTimer = new QTimer(this);
    m_serverTimer->setSingleShot(true);
    connect(m_serverTimer, &QTimer::timeout, this, &DialogDetectSqueezebox::serverTimedOut);
    m_serverTimer->start(m_settings.serverTimeoutMs);

    const QHostAddress address = m_servers.at(m_serverIndex);
    m_client->connectToServer(address, m_settings.cliPort);
    m_current = SqueezePlayer();
    QString text = address.toString();
    // An IPv4 address that arrived through an IPv6 socket reads "::ffff:a.b.c.d"; cutting the
    // first seven characters leaves "a.b.c.d".
    if (address.protocol() == QAbstractSocket::IPv6Protocol && text.startsWith(QLatin1String("::ffff:")))
        text = text.mid(7);
    m_current.server = text;
}

// The timeout restarts with each command, so it limits one answer and not a whole server: with
// 5000 ms and three players, seven commands may take up to 5 s apiece. The slot is passed as text,
// so renaming one means changing the string at the call too.
void DialogDetectSqueezebox::send(const QString &command, const char *slot)
{
    if (m_serverTimer)
        m_serverTimer->start(m_settings.serverTimeoutMs);
    m_client->sendCommand(command, this, QLatin1String(slot));
}

void DialogDetectSqueezebox::serverTimedOut()
{
    // Players already read from this server stay in m_players. The division by 1000.0 keeps
    // fractions: 2500 ms shows as 2.5.
    m_silentServers << m_current.server;
    label_status->setText(tr("No answer within %1 s, skipped: %2")
                              .arg(m_settings.serverTimeoutMs / 1000.0)
                              .arg(m_silentServers.join(QStringLiteral(", "))));
    ++m_serverIndex;
    queryNextServer();
}

void DialogDetectSqueezebox::squeezeConnected()
{
    send(QStringLiteral("player count ?"), "squeezePlayerCount");
}

void DialogDetectSqueezebox::squeezePlayerCount(QString, QString res)
{
    const QStringList parts = squeezeParts(res);
    bool ok = false;
    // The third part is the number: "2" gives the indexes 0 and 1. A missing or non-numeric part
    // leaves ok false, and the count of 0 makes askPlayerId leave the server.
    m_playerCount = parts.size() > 2 ? parts.at(2).toInt(&ok, 10) : 0;
    if (!ok)
        m_playerCount = 0;
    m_playerIndex = 0;
    askPlayerId();
}

void DialogDetectSqueezebox::askPlayerId()
{
    if (m_playerIndex < 0 || m_playerIndex >= m_playerCount) {
        ++m_serverIndex;
        queryNextServer();
        return;
    }
    send(QStringLiteral("player id %1 ?").arg(m_playerIndex), "squeezePlayerId");
}

void DialogDetectSqueezebox::squeezePlayerId(QString, QString res)
{
    const QStringList parts = squeezeParts(res);
    // Without a fourth part there is no ID, so this player is skipped and the next index asked.
    if (parts.size() < 4) {
        ++m_playerIndex;
        askPlayerId();
        return;
    }
    m_current.id = squeezeDecode(parts.at(3));
    askPlayerName();
}

void DialogDetectSqueezebox::askPlayerName()
{
    send(QStringLiteral("player name %1 ?").arg(m_playerIndex), "squeezePlayerName");
}

void DialogDetectSqueezebox::squeezePlayerName(QString, QString res)
{
    const QStringList parts = squeezeParts(res);
    if (parts.size() > 3) {
        m_current.name = squeezeDecode(parts.at(3));
        // Appended by value, so m_current can be reused: its server stays for the next player,
        // while ID and name are overwritten.
        m_players << m_current;
    }
    ++m_playerIndex;
    askPlayerId();
}

// Unlike a timeout, an error isn't noted in label_status.
void DialogDetectSqueezebox::squeezeError()
{
    ++m_serverIndex;
    queryNextServer();
}

void DialogDetectSqueezebox::searchDone()
{
    // Also reached straight from the window timer when nobody answered, so the pointers may be
    // null already.
    disposeClient();
    if (m_timer)
        m_timer->deleteLater();
    if (m_udp)
        m_udp->deleteLater();
    m_timer = nullptr;
    m_udp = nullptr;
    delete m_animation.data();
    delete m_overlay.data();
    treeSqueezebox->setEnabled(true);
    buttonBox->setEnabled(true);
    buttonRefresh->setEnabled(true);
    for (const SqueezePlayer &player : m_players) {
        auto *item = new QTreeWidgetItem(treeSqueezebox);
        item->setIcon(0, QIcon(QStringLiteral(":/img/icon_sound.png")));
        item->setText(0, player.name);
        item->setText(1, player.id);
        item->setText(2, player.server);
    }
    treeSqueezebox->resizeColumnToContents(0);
    treeSqueezebox->resizeColumnToContents(1);
}
