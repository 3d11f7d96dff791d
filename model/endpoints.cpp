/*
 * Turns an Endpoint entry into a usable value in two steps: text() chooses between the environment
 * override and the default, then a strict parser converts the chosen text. The typed readers port,
 * host, hostPort, url and count all take this path. Nothing is cached, so a changed variable
 * counts from the next read; the only shared state is the mutex-guarded set of refusals already
 * reported. An entry's settingsKey is not consulted here, so a value stored by the user has to be
 * fetched by the caller.
 */
#include "model/endpoints.h"

#include <QDebug>
#include <QMutex>
#include <QSet>

namespace Endpoints {

namespace {

// Accepts ASCII digits only. The number parsers call it first because toInt and toLongLong would
// also take a sign or surrounding blanks, such as "+80".
bool allDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isIpv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // The length limit comes before toInt, so the conversion cannot overflow. An empty part,
        // as in "1..2.3", already fails in allDigits.
        if (!allDigits(part) || part.size() > 3 || part.toInt() > 255)
            return false;
    }
    return true;
}

bool isIpv6(const QString &text)
{
    if (!text.contains(QLatin1Char(':')) || text.size() > 45)
        return false;
    int colons = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char(':'))
            ++colons;
        else if (!(c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                   || c == QLatin1Char('.')))
            return false;
    }
    // Eight groups need seven colons, and the shortest form, "::", has two. That lower bound also
    // turns away "ab:80", whose characters would all pass.
    return colons >= 2 && colons <= 7 && text.count(QStringLiteral(":::")) == 0
           && text.count(QStringLiteral("::")) <= 1;
}

bool isHostName(const QString &text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    const QStringList labels = text.split(QLatin1Char('.'));
    for (const QString &label : labels) {
        // Splitting leaves an empty label for a doubled or trailing dot, so "a..b" and "host." are
        // refused. 63 and 253 are the DNS length limits.
        if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-'))
            || label.endsWith(QLatin1Char('-')))
            return false;
        for (const QChar c : label) {
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-'))
                return false;
        }
    }
    // All-numeric dotted text is an address or nothing.
    bool numeric = true;
    for (const QChar c : text)
        numeric = numeric && (c.isDigit() || c == QLatin1Char('.'));
    return !numeric || isIpv4(text);
}

// Warns once per variable and value, so that a refused override is named once
// however often it is read.
void warnRefused(const Endpoint &entry, const QString &value)
{
    static QMutex mutex;
    static QSet<QString> warned;
    const QString key = QString::fromLatin1(entry.variable) + QLatin1Char('=') + value;
    {
        // The lock ends before the warning is written, so a message handler that reads an endpoint
        // itself cannot block on this mutex.
        QMutexLocker lock(&mutex);
        if (warned.contains(key))
            return;
        warned.insert(key);
    }
    // The four-argument arg replaces all places in one pass, so a "%1" inside the refused value is
    // printed as it stands.
    qWarning().noquote() << QStringLiteral("Ignoring %1=\"%2\": not a valid %3; using %4.")
                                .arg(QString::fromLatin1(entry.variable), value,
                                     QString::fromLatin1(entry.name),
                                     entry.fallback ? QStringLiteral("the default %1").arg(QLatin1String(entry.fallback))
                                                    : QStringLiteral("no override"));
}

} // namespace

std::optional<quint16> parsePort(const QString &text)
{
    // Five digits fit an int, so the range test below sees the true number: "65536" is refused
    // there, and "00080" gives 80.
    if (!allDigits(text) || text.size() > 5)
        return std::nullopt;
    const int value = text.toInt();
    if (value < 1 || value > 65535)
        return std::nullopt;
    return quint16(value);
}

std::optional<QString> parseHost(const QString &text)
{
    if (isIpv4(text) || isIpv6(text) || isHostName(text))
        return text;
    return std::nullopt;
}

std::optional<HostAndPort> parseHostPort(const QString &text)
{
    QString host;
    QString port;
    if (text.startsWith(QLatin1Char('['))) {
        // For "[::1]:80" close is 4, so the host is the 3 characters from 1, "::1", and the port
        // starts at 6.
        const int close = text.indexOf(QStringLiteral("]:"));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        port = text.mid(close + 2);
        if (!isIpv6(host))
            return std::nullopt;
    } else {
        // The last colon splits host from port. An IPv6 address without brackets is refused:
        // "::1:80" leaves "::1", which is neither an IPv4 address nor a host name.
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        host = text.left(colon);
        port = text.mid(colon + 1);
        if (!isIpv4(host) && !isHostName(host))
            return std::nullopt;
    }
    const std::optional<quint16> number = parsePort(port);
    if (!number)
        return std::nullopt;
    return HostAndPort{host, *number};
}

std::optional<QUrl> parseUrl(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<qint64> parseCount(const QString &text)
{
    if (!allDigits(text) || text.size() > 19)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // A 19-digit text can still exceed qint64, which ok reports. The cap of 2^62 lets a caller add
    // two results, unless both are at the cap, without overflow.
    if (!ok || value < 1 || value > (qint64(1) << 62))
        return std::nullopt;
    return value;
}

std::optional<QString> parseProgram(const QString &text)
{
    // A bare name or an absolute path; no blanks at the ends, no control characters.
    if (text.isEmpty() || text != text.trimmed())
        return std::nullopt;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    // "bin/tool" is refused because its meaning would depend on the working directory. Whether the
    // program exists is not checked.
    if (text.contains(QLatin1Char('/')) && !text.startsWith(QLatin1Char('/')))
        return std::nullopt;
    return text;
}

bool isValid(Endpoint::Kind kind, const QString &text)
{
    switch (kind) {
    case Endpoint::Port:
        return parsePort(text).has_value();
    case Endpoint::Host:
        return parseHost(text).has_value();
    case Endpoint::HostPort:
        return parseHostPort(text).has_value();
    case Endpoint::Url:
        return parseUrl(text).has_value();
    case Endpoint::Count:
        return parseCount(text).has_value();
    case Endpoint::Program:
        return parseProgram(text).has_value();
    }
    // Reached only by a value outside the enum. With no default branch above, compilers can warn
    // when a new kind lacks its case.
    return false;
}

// Program entries have no typed reader; their callers use this text, and an override has passed
// parseProgram by then.
QString text(const Endpoint &entry)
{
    if (entry.variable && qEnvironmentVariableIsSet(entry.variable)) {
        const QString value = qEnvironmentVariable(entry.variable);
        if (isValid(entry.kind, value))
            return value;
        // An empty variable is as good as unset, but still worth a word when set.
        warnRefused(entry, value);
    }
    // Every parser refuses the empty string, so an entry with neither override nor default reads
    // as nullopt.
    return entry.fallback ? QString::fromLatin1(entry.fallback) : QString();
}

std::optional<quint16> port(const Endpoint &entry)
{
    return parsePort(text(entry));
}

quint16 port(const Endpoint &entry, quint16 fallback)
{
    // The fallback counts only when the entry yields nothing: WagoUdpLocalPort without an override
    // gives it, whereas a refused override of WagoUdpPort still gives 4646.
    return port(entry).value_or(fallback);
}

std::optional<QString> host(const Endpoint &entry)
{
    return parseHost(text(entry));
}

std::optional<HostAndPort> hostPort(const Endpoint &entry)
{
    return parseHostPort(text(entry));
}

std::optional<QUrl> url(const Endpoint &entry)
{
    return parseUrl(text(entry));
}

std::optional<qint64> count(const Endpoint &entry)
{
    return parseCount(text(entry));
}

} // namespace Endpoints
