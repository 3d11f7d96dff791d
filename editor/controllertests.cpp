/*
 * Turns a light or shutter test into command texts and sends them through the shared WagoConnect
 * link. commands only builds the texts from the IO's parameters, so it can be used without
 * sending; run finds the IO behind a tree item and sends the texts in list order.
 */
#include "editor/controllertests.h"

#include "editor/treeitems.h"
#include "model/iobase.h"
#include "plc/wagoconnect.h"

namespace {

QString param(const Havrel::IOBase *io, const char *key)
{
    const std::string value = io->param(key);
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// The state must bring its own leading space: with "12" stored under var, " 0" gives
// "WAGO_SET_OUTPUT 12 0".
QString setOutput(const Havrel::IOBase *io, const char *var, const char *state)
{
    return QStringLiteral("WAGO_SET_OUTPUT ") + param(io, var) + QLatin1String(state);
}

} // namespace

namespace ControllerTests {

QStringList commands(Test test, const Havrel::IOBase *io)
{
    if (!io)
        return {};
    const std::string type = io->param("type");
    switch (test) {
    case LightOn:
    case LightOff: {
        const bool on = test == LightOn;
        if (type == "WODigital") {
            const QString head = io->param("knx") == "true" ? QStringLiteral("WAGO_SET_KNX_OUTPUT ")
                                                            : QStringLiteral("WAGO_SET_OUTPUT ");
            return {head + param(io, "var") + (on ? QStringLiteral(" 1") : QStringLiteral(" 0"))};
        }
        // With group not "1", address 5 and fade time 3, switching on gives "WAGO_DALI_SET 1 0 5
        // 100 3".
        if (type == "WODali") {
            return {QStringLiteral("WAGO_DALI_SET 1 ") + (io->param("group") == "1" ? QStringLiteral("1 ") : QStringLiteral("0 "))
                    + param(io, "address") + (on ? QStringLiteral(" 100 ") : QStringLiteral(" 0 "))
                    + param(io, "fade_time")};
        }
        // DALI RGB lights are offered the test but have no command of their own.
        return {};
    }
    case ShutterUp:
    case ShutterDown:
    case ShutterStop:
        // Two relays drive a shutter, so each test sends two commands. Switching one off before
        // the other goes on keeps the commands from asking for both directions at once.
        if (type != "WOVolet" && type != "WOVoletSmart")
            return {};
        // The relay that is switched off always goes first.
        if (test == ShutterUp)
            return {setOutput(io, "var_down", " 0"), setOutput(io, "var_up", " 1")};
        if (test == ShutterDown)
            return {setOutput(io, "var_up", " 0"), setOutput(io, "var_down", " 1")};
        return {setOutput(io, "var_down", " 0"), setOutput(io, "var_up", " 0")};
    }
    return {};
}

void run(Test test, QTreeWidgetItem *item)
{
    auto *output = dynamic_cast<QTreeWidgetItemOutput *>(item);
    if (!output || !output->io)
        return;
    for (const QString &command : commands(test, output->io))
        WagoConnect::Instance().SendCommand(command, nullptr, QString());
}

} // namespace ControllerTests
