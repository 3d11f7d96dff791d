/*
 * Works out which MQTT broker to offer and how to reach it from this machine, and keeps the chosen
 * one in the application settings. A broker host in the project is written from the server's point
 * of view, so a loopback host there means the server's own machine and has to be replaced by an
 * address that works from here. mostUsedMqttBroker takes its proposal from the project's IOs,
 * while loadSavedMqttBroker and saveMqttBroker share the setting keys and the cipher for the
 * password.
 */
#include "mqttbroker.h"

#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QUrl>

namespace {

const QString kHostKey = QStringLiteral("havrel/mqtt_broker_host");
const QString kPortKey = QStringLiteral("havrel/mqtt_broker_port");
const QString kUserKey = QStringLiteral("havrel/mqtt_broker_user");
const QString kPassKey = QStringLiteral("havrel/mqtt_broker_pass");
const QString kCurrentAuthKey = QStringLiteral("havrel/current_auth");

} // namespace

bool isLocalBrokerHost(const QString &host)
{
    const QString h = host.trimmed().toLower();
    if (h == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    if (h.isEmpty() || !address.setAddress(h))
        return false;
    return address.isLoopback();
}

QString hostOfAddress(const QString &address)
{
    const QString a = address.trimmed();
    if (a.contains(QLatin1String("://")))
        return QUrl(a, QUrl::TolerantMode).host(QUrl::FullyDecoded);
    if (a.count(QLatin1Char(':')) == 1)
        return a.left(a.indexOf(QLatin1Char(':')));
    return a;
}

bool isSameBrokerHost(const QString &host, const QString &brokerHost,
                      const QString &serverAddress)
{
    const QString h = host.trimmed().toLower();
    if (h.isEmpty())
        return false;
    if (isLocalBrokerHost(brokerHost))
        return h == hostOfAddress(serverAddress).toLower();
    return h == brokerHost.trimmed().toLower();
}

QString brokerHostFromHere(const QString &brokerHost, const QString &savedHost,
                           const QString &serverAddress)
{
    if (!isLocalBrokerHost(brokerHost))
        return brokerHost.trimmed();
    const QString saved = savedHost.trimmed();
    // A saved host wins over the server address, unless it is itself loopback and would point at
    // this machine instead of the server.
    if (!saved.isEmpty() && !isLocalBrokerHost(saved))
        return saved;
    return hostOfAddress(serverAddress);
}

QString savedMqttBrokerHost()
{
    AppSettings *settings = AppSettings::instance();
    if (!settings->settings().contains(kHostKey))
        return QString();
    return settings->value(kHostKey).toString();
}

QString currentServerHost()
{
    AppSettings *settings = AppSettings::instance();
    bool ok = false;
    // Without a stored index, or with one that is no number, the first login is taken. A number
    // outside the list gives an empty host instead.
    int index = settings->value(kCurrentAuthKey, 0).toInt(&ok);
    if (!ok)
        index = 0;
    const QList<AuthEntry> logins = settings->authList();
    if (index < 0 || index >= logins.size())
        return QString();
    return logins.at(index).host;
}

MqttBrokerUse mostUsedMqttBroker()
{
    struct Tally
    {
        MqttBroker broker;
        int rank = 0;
        int count = 0;
    };
    QHash<QString, Tally> tallies;

    auto count = [&tallies](const Havrel::IOBase *io) {
        const Params &params = io->params();
        const std::string &type = params.getRef("type");
        const std::string &host = params.getRef("host");
        if (type.compare(0, 4, "Mqtt") != 0 || host.empty())
            return;
        MqttBroker broker;
        broker.host = QString::fromStdString(host);
        // A missing port is replaced by the default before the key is built, so IOs with and
        // without the explicit default port are counted together.
        const std::string &port = params.getRef("port");
        broker.port = port.empty() ? MqttDefaults::port() : QString::fromStdString(port).toInt();
        broker.user = QString::fromStdString(params.getRef("user"));
        broker.password = QString::fromStdString(params.getRef("password"));
        // Host, port and user name one broker; a unit separator keeps the parts apart.
        const QString key = broker.host + QChar(0x1f) + QString::number(broker.port)
                            + QChar(0x1f) + broker.user;
        auto it = tallies.find(key);
        if (it == tallies.end()) {
            Tally tally;
            tally.broker = broker;
            // Notes the order in which brokers are first met, 1 for the first. The password is not
            // part of the key, so the one from that first IO is kept.
            tally.rank = static_cast<int>(tallies.size()) + 1;
            it = tallies.insert(key, tally);
        }
        ++it->count;
    };

    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    for (int i = 0; i < rooms->roomCount(); ++i) {
        const Havrel::Room *room = rooms->getRoom(i);
        for (const Havrel::IOBase *io : room->inputs)
            count(io);
        for (const Havrel::IOBase *io : room->outputs)
            count(io);
    }

    MqttBrokerUse result;
    const Tally *best = nullptr;
    for (const Tally &tally : std::as_const(tallies)) {
        // A hash has no dependable order, so equal counts are settled by rank: of two brokers with
        // three IOs each, the one met first wins.
        if (!best || tally.count > best->count
            || (tally.count == best->count && tally.rank < best->rank))
            best = &tally;
    }
    if (best) {
        result.broker = best->broker;
        result.found = true;
    }
    return result;
}

MqttBroker loadSavedMqttBroker(const QString &defaultHost)
{
    AppSettings *settings = AppSettings::instance();
    MqttBroker broker;
    broker.host = settings->value(kHostKey, defaultHost).toString();
    bool ok = false;
    // The default covers a missing port, and ok covers a stored text that is no number.
    const int port = settings->value(kPortKey, int(MqttDefaults::port())).toInt(&ok);
    broker.port = ok ? port : MqttDefaults::port();
    broker.user = settings->value(kUserKey).toString();
    const QString stored = settings->value(kPassKey).toString();
    if (!stored.isEmpty()) {
        StringCipher &cipher = settings->cipher();
        const QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
        // Must run before lastError is read below, which reports on this call. Data under three
        // bytes is never deciphered, so the size is tested there again.
        const QString clear = bytes.size() >= 3 ? cipher.decryptToString(bytes) : QString();
        // A value that was not written through the cipher is dropped: guessing
        // whether it is a clear password would put stray text on the wire.
        if (bytes.size() >= 3 && cipher.lastError() == StringCipher::ok)
            broker.password = clear;
        else
            qWarning("loadSavedMqttBroker: the saved broker password does not decipher; it is ignored.");
    }
    return broker;
}

// The password goes through the same cipher that loadSavedMqttBroker uses, and is written as text
// that it decodes from Base64. Both sides must change together, or saved passwords are dropped on
// the next load.
void saveMqttBroker(const MqttBroker &broker)
{
    AppSettings *settings = AppSettings::instance();
    settings->setValue(kHostKey, broker.host);
    settings->setValue(kPortKey, broker.port);
    settings->setValue(kUserKey, broker.user);
    settings->setValue(kPassKey, settings->cipher().encryptToString(broker.password));
}
