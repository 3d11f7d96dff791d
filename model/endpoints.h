#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Every default host, port, service address, time-out and limit of the program, with
// its environment override, read here and nowhere else. The defaults are the
// production values; the overrides point the finished program (or a test) at a
// simulator on loopback.
//
// One entry per endpoint: what it is, its environment variable (nullptr: none) and
// its default as text. The kind says how a value is parsed:
//   Port     decimal 1..65535, nothing else (no sign, blanks or trailing text)
//   Host     an IPv4/IPv6 address or a host name, no blanks, no port
//   HostPort "host:port" or "[v6]:port" (both parts as above)
//   Url      an absolute http or https address
//   Count    decimal 1..2^62 (time-outs in milliseconds, sizes in bytes, limits)
//   Program  a program name looked up on the search path, or an absolute path
// A set variable whose value does not parse is refused: the default holds and one
// warning names the variable and the value (once per value and process).
//
// A subsystem adds its own entries here, next to the others, in one block:
//     inline constexpr Endpoint MqttBrokerPort{"MQTT broker port", "HAVREL_MQTT_PORT",
//                                              Endpoint::Port, "1883"};
// and reads them with Endpoints::port(MqttBrokerPort), host(), hostPort(), url() or
// count(). Tests of the parser call the parse functions directly.
struct Endpoint
{
    enum Kind { Port, Host, HostPort, Url, Count, Program };

    const char *name;     // for the warning
    const char *variable; // environment override, or nullptr
    Kind kind;
    const char *fallback; // the default, as text of the same kind
    const char *settingsKey = nullptr; // when the user can store their own value
};

struct HostAndPort
{
    QString host;
    quint16 port = 0;
    bool operator==(const HostAndPort &o) const { return host == o.host && port == o.port; }
};

namespace Endpoints {

// --- the controller ---------------------------------------------------------------
// UDP command link, the same port both ways unless the local one is given apart.
inline constexpr Endpoint WagoUdpPort{"controller UDP port", "HAVREL_WAGO_UDP_PORT", Endpoint::Port, "4646"};
// Local port of the UDP link; unset, it is the command port.
inline constexpr Endpoint WagoUdpLocalPort{"controller UDP local port", "HAVREL_WAGO_UDP_LOCAL_PORT",
                                           Endpoint::Port, nullptr};
inline constexpr Endpoint WagoModbusPort{"controller Modbus port", "HAVREL_WAGO_MODBUS_PORT", Endpoint::Port, "502"};
inline constexpr Endpoint WagoFtpPort{"controller FTP port", "HAVREL_WAGO_FTP_PORT", Endpoint::Port, "21"};
// The controller's address as the user stored it in the options, else the default.
inline constexpr Endpoint WagoHost{"controller address", nullptr, Endpoint::Host, "10.0.0.123",
                                   "havrel/wago_host"};

// --- every UDP socket of the program ------------------------------------------------
// The local address they bind to; unset, all local addresses. Tests bind loopback.
inline constexpr Endpoint UdpBindAddress{"UDP bind address", "HAVREL_UDP_BIND_ADDR", Endpoint::Host, nullptr};

// --- the server -------------------------------------------------------------------
// Discovery: the request goes to this address and port, answers come back to it.
inline constexpr Endpoint DiscoveryAddress{"discovery address", "HAVREL_DISCOVERY_ADDR", Endpoint::Host,
                                           "255.255.255.255"};
inline constexpr Endpoint DiscoveryPort{"discovery port", "HAVREL_DISCOVERY_PORT", Endpoint::Port, "4545"};
// The port the web API switches to for HTTPS; unset, the address's own port.
inline constexpr Endpoint HttpsSwitchPort{"HTTPS switch port", "HAVREL_HTTPS_SWITCH_PORT", Endpoint::Port, nullptr};

// The list of system images that "Create New Image" offers.
inline constexpr Endpoint ImageListUrl{"image list address", "HAVREL_IMAGE_LIST_URL", Endpoint::Url,
                                       "http://update.havrel.com/update?versions=all"};

// --- the MQTT broker --------------------------------------------------------------
// Port proposed for a broker whose port is not given.
inline constexpr Endpoint MqttBrokerPort{"MQTT broker port", "HAVREL_MQTT_PORT", Endpoint::Port, "1883"};
// Address the Zigbee2MQTT dialog proposes before a broker was ever remembered.
inline constexpr Endpoint MqttZigbeeBrokerHost{"Zigbee2MQTT broker address", nullptr, Endpoint::Host,
                                               "192.168.0.10", "havrel/mqtt_broker_host"};

// --- media servers and Hue bridges ---------------------------------------------------
// Media server discovery: the request goes to this address and port; the answers
// name the servers, whose command-line interface listens on the second port.
inline constexpr Endpoint SqueezeDiscoveryAddress{"media server discovery address", "HAVREL_SQUEEZE_DISCOVERY_ADDR",
                                                  Endpoint::Host, "255.255.255.255"};
inline constexpr Endpoint SqueezeDiscoveryPort{"media server discovery port", "HAVREL_SQUEEZE_DISCOVERY_PORT",
                                               Endpoint::Port, "3483"};
// The local port the search sends from and hears the answers on.
inline constexpr Endpoint SqueezeLocalPort{"media server discovery local port", "HAVREL_SQUEEZE_LOCAL_PORT",
                                           Endpoint::Port, "3483"};
inline constexpr Endpoint SqueezeCliPort{"media server command-line port", "HAVREL_SQUEEZE_CLI_PORT", Endpoint::Port,
                                         "9090"};
// How long the answers are collected, and how long one server may take to answer.
inline constexpr Endpoint SqueezeDiscoveryWindow{"media server discovery window", "HAVREL_SQUEEZE_WINDOW_MS",
                                                 Endpoint::Count, "2000"};
inline constexpr Endpoint SqueezeServerTimeout{"media server answer time-out", "HAVREL_SQUEEZE_TIMEOUT_MS",
                                               Endpoint::Count, "5000"};
// Hue bridge search (SSDP) and the bridge's REST port.
inline constexpr Endpoint HueSearchAddress{"Hue search address", "HAVREL_HUE_SSDP_ADDR", Endpoint::Host,
                                           "239.255.255.250"};
inline constexpr Endpoint HueSearchPort{"Hue search port", "HAVREL_HUE_SSDP_PORT", Endpoint::Port, "1900"};
inline constexpr Endpoint HueBridgePort{"Hue bridge HTTP port", "HAVREL_HUE_BRIDGE_PORT", Endpoint::Port, "80"};
inline constexpr Endpoint HueTick{"Hue wizard tick", "HAVREL_HUE_TICK_MS", Endpoint::Count, "5000"};

// --- the panel flasher ------------------------------------------------------------
// What a downloaded tool or firmware archive may unpack to.
inline constexpr Endpoint ArchiveMaxBytes{"archive extraction size limit", "HAVREL_ARCHIVE_MAX_BYTES", Endpoint::Count,
                                          "1073741824"};
inline constexpr Endpoint ArchiveMaxEntries{"archive entry limit", "HAVREL_ARCHIVE_MAX_ENTRIES", Endpoint::Count,
                                            "10000"};
inline constexpr Endpoint ArchiveMaxDepth{"archive depth limit", "HAVREL_ARCHIVE_MAX_DEPTH", Endpoint::Count, "16"};
// The largest flash tool archive taken from a direct download address.
inline constexpr Endpoint ToolDownloadMaxBytes{"direct tool download size limit", "HAVREL_TOOL_DOWNLOAD_MAX_BYTES",
                                               Endpoint::Count, "268435456"};
// GitHub's REST API, for the firmware and flash tool release lists.
inline constexpr Endpoint GitHubApiUrl{"GitHub API address", "HAVREL_GITHUB_API_URL", Endpoint::Url,
                                       "https://api.github.com"};
// The flasher's web client: overall limit of a JSON answer, the silence after which a
// JSON request or a download fails, and the largest JSON answer taken.
inline constexpr Endpoint FlasherJsonTimeout{"flasher JSON time-out", "HAVREL_FLASHER_JSON_TIMEOUT_MS",
                                             Endpoint::Count, "30000"};
inline constexpr Endpoint FlasherJsonTransferTimeout{"flasher JSON transfer time-out",
                                                     "HAVREL_FLASHER_JSON_TRANSFER_TIMEOUT_MS", Endpoint::Count,
                                                     "15000"};
inline constexpr Endpoint FlasherDownloadTransferTimeout{"flasher download transfer time-out",
                                                         "HAVREL_FLASHER_DOWNLOAD_TRANSFER_TIMEOUT_MS",
                                                         Endpoint::Count, "60000"};
inline constexpr Endpoint FlasherMaxJsonBytes{"flasher JSON size cap", "HAVREL_FLASHER_MAX_JSON_BYTES",
                                              Endpoint::Count, "1048576"};

// --- the panel flasher ------------------------------------------------------------
// The program that runs a panel's flash tool with administrator rights.
inline constexpr Endpoint ElevationProgram{"elevation program", "HAVREL_ELEVATION_PROGRAM", Endpoint::Program,
                                           "pkexec"};

// --- reading ----------------------------------------------------------------------
// The override when set and valid, else the default; nullopt when neither gives one.
std::optional<quint16> port(const Endpoint &entry);
std::optional<QString> host(const Endpoint &entry);
std::optional<HostAndPort> hostPort(const Endpoint &entry);
std::optional<QUrl> url(const Endpoint &entry);
std::optional<qint64> count(const Endpoint &entry);

// The same, with a fallback where the entry has no default of its own.
quint16 port(const Endpoint &entry, quint16 fallback);

// The text the entry resolves to before parsing: the environment value when it is
// set and parses, else the default (nullptr default: empty).
QString text(const Endpoint &entry);

// --- parsing (pure) ---------------------------------------------------------------
std::optional<quint16> parsePort(const QString &text);
std::optional<QString> parseHost(const QString &text);
std::optional<HostAndPort> parseHostPort(const QString &text);
std::optional<QUrl> parseUrl(const QString &text);
std::optional<qint64> parseCount(const QString &text);
std::optional<QString> parseProgram(const QString &text);
// Whether text parses as the entry's kind.
bool isValid(Endpoint::Kind kind, const QString &text);

} // namespace Endpoints
