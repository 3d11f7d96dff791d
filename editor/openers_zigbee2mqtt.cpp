#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"
#include "mqtt/dialogzigbee2mqtt.h"

void installZigbee2mqttOpeners(DialogOpeners &openers)
{
    // Without a parent, as the page runs it: the params go back to the page, which
    // has them confirmed and creates the IO.
    openers.set(QStringLiteral("DialogZigbee2mqtt"), [](const DialogRequest &) {
        DialogOutcome outcome;
        DialogZigbee2mqtt dialog;
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        if (outcome.accepted)
            outcome.params = dialog.getParams();
        return outcome;
    });
}
