#include "editor/dialogopeners.h"

#include "app/widgets/uiprompt.h"
#include "editor/openers_iodialogs.h"
#include "iodialogs/dialognewroom.h"

DialogOpeners &DialogOpeners::instance()
{
    static DialogOpeners openers;
    return openers;
}

DialogOpeners::DialogOpeners()
{
    installBuiltIns();
}

void DialogOpeners::installBuiltIns()
{
    // The new-room dialog is built with the page: the add menu needs it for every room.
    m_openers[QStringLiteral("DialogNewRoom")] = [](const DialogRequest &) {
        DialogOutcome outcome;
        DialogNewRoom dialog(nullptr);
        outcome.accepted = UiPrompt::exec(&dialog) == QDialog::Accepted;
        return outcome;
    };
    installIOPropertiesOpeners(*this);
    installTimeProgramOpeners(*this);
    installRuleFormOpeners(*this);
    installScriptOpeners(*this);
    installIODialogOpeners(*this);
    installDeviceOpeners(*this);
    installRemoteUIOpeners(*this);
    installMqttOpeners(*this);
    installZigbee2mqttOpeners(*this);
}

void DialogOpeners::set(const QString &dialog, DialogOpener opener)
{
    if (opener)
        m_openers[dialog] = std::move(opener);
    else
        m_openers.erase(dialog);
}

void DialogOpeners::remove(const QString &dialog)
{
    m_openers.erase(dialog);
}

bool DialogOpeners::has(const QString &dialog) const
{
    return m_openers.count(dialog) > 0;
}

DialogOutcome DialogOpeners::open(const QString &dialog, const DialogRequest &request) const
{
    auto found = m_openers.find(dialog);
    if (found == m_openers.end())
        return DialogOutcome();
    return found->second(request);
}

void DialogOpeners::reset()
{
    m_openers.clear();
    installBuiltIns();
}

DialogOutcome openDialog(const QString &dialog, const DialogRequest &request)
{
    return DialogOpeners::instance().open(dialog, request);
}
