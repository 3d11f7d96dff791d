/*
 * Looks for servers by sending a UDP request at once and again on each timer tick, and collects
 * the addresses that come back in a list. The constructor starts the cycle; sendDiscover() and
 * readPendingDatagrams() share one socket, so answers reach the port the request left from. OK
 * stays disabled until the first answer, and the caller reads the choice with getAddress().
 */
#include "app/dialogautodetect.h"
#include "ui_dialogautodetect.h"

#include "model/endpoints.h"
#include "plc/udpbind.h"

#include <QListWidgetItem>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>

namespace {

const QByteArray kRequest("HAVREL_DISCOVER");
const QByteArray kAnswerPrefix("HAVREL_IP");

} // namespace

QHostAddress DialogAutoDetect::defaultTarget()
{
    QHostAddress address;
    // setAddress() takes only a literal IP address; other text, a host name included, falls
    // through to the broadcast address.
    if (address.setAddress(Endpoints::text(Endpoints::DiscoveryAddress)))
        return address;
    return QHostAddress(QHostAddress::Broadcast);
}

quint16 DialogAutoDetect::defaultPort()
{
    return Endpoints::port(Endpoints::DiscoveryPort, 0);
}

DialogAutoDetect::DialogAutoDetect(QWidget *parent)
    : DialogAutoDetect(defaultTarget(), defaultPort(), parent)
{
}

DialogAutoDetect::DialogAutoDetect(const QHostAddress &target, quint16 port, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAutoDetect)
    , m_socket(new QUdpSocket(this))
    , m_timer(new QTimer(this))
    , m_target(target)
    , m_port(port)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    connect(m_timer, &QTimer::timeout, this, &DialogAutoDetect::timeout);
    sendDiscover();
    m_timer->start(kRepeatMs);
    connect(m_socket, &QUdpSocket::readyRead, this, &DialogAutoDetect::readPendingDatagrams);
}

DialogAutoDetect::~DialogAutoDetect()
{
    delete ui;
}

void DialogAutoDetect::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void DialogAutoDetect::sendDiscover()
{
    bindUdp(m_socket); // once, to a free port: the answers come back there
    m_socket->writeDatagram(kRequest, m_target, m_port);
}

void DialogAutoDetect::timeout()
{
    sendDiscover();
}

void DialogAutoDetect::readPendingDatagrams()
{
    // All waiting datagrams are read in one go, since readyRead() is not emitted again while one
    // is still unread.
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QByteArray data = datagram.data();
        // Anything else on the port is skipped; the answers behind it still count.
        if (!data.startsWith(kAnswerPrefix))
            continue;
        // The address is the answer's own text after the 9-character prefix, not the sender's:
        // "HAVREL_IPabc" gives "abc".
        const QString address = QString::fromUtf8(data.mid(kAnswerPrefix.size()));
        bool listed = false;
        // Each repeated request brings the same servers back, so a known text is not added again.
        for (int i = 0; i < ui->list->count(); ++i) {
            if (ui->list->item(i)->text() == address) {
                listed = true;
                break;
            }
        }
        if (!listed) {
            ui->list->addItem(address);
            // The first answer becomes the current row, so getAddress() has something to return
            // even without a click.
            if (ui->list->count() == 1)
                ui->list->setCurrentRow(0);
        }
        ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    }
}

QString DialogAutoDetect::getAddress() const
{
    QListWidgetItem *item = ui->list->currentItem();
    return item ? item->text() : QString();
}

void DialogAutoDetect::on_list_doubleClicked(const QModelIndex &)
{
    accept();
}
