/*
 * Maps dialog names to functions that run them, so a command can open a window without knowing its
 * class. The single instance fills the map with the built-in openers on first use; set() with a
 * name already present replaces that entry, and open() looks the name up and passes the request
 * on. reset() goes back to the built-in set.
 */
#include "editor/dialogopeners.h"

#include "widgets/uiprompt.h"

#include <QCoreApplication>
#include "editor/openers_iodialogs.h"
#include "iodialogs/dialognewroom.h"

DialogOpeners &DialogOpeners::instance()
{
    // Constructed during the first call, so the constructor must not come back here: the install
    // functions get the object by reference instead.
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
    // An empty function removes the entry. If it were stored, has() would report true and open()
    // would throw std::bad_function_call.
    if (opener)
        m_openers[dialog] = std::move(opener);
    else
        m_openers.erase(dialog);
}

void DialogOpeners::remove(const QString &dialog)
{
    m_openers.erase(dialog);
}

QStringList DialogOpeners::names() const
{
    QStringList all;
    for (const auto &entry : m_openers)
        all << entry.first;
    return all;
}

bool DialogOpeners::has(const QString &dialog) const
{
    return m_openers.count(dialog) > 0;
}

DialogOutcome DialogOpeners::open(const QString &dialog, const DialogRequest &request) const
{
    auto found = m_openers.find(dialog);
    if (found == m_openers.end()) {
        // Every command's dialog is plugged in: one that is not is a fault of the
        // build, said out loud rather than ending as if the user had cancelled.
        qWarning("DialogOpeners::open(): no dialog is plugged in for %s.", qPrintable(dialog));
        UiPrompt::warning(request.parent, QCoreApplication::translate("DialogOpeners", "Havrel Installer"),
                          QCoreApplication::translate("DialogOpeners",
                                                      "This command cannot open its window (%1): it is "
                                                      "missing from this build of the program.")
                              .arg(dialog));
        return DialogOutcome();
    }
    return found->second(request);
}

void DialogOpeners::reset()
{
    // Cleared first, so that names added later through set() do not survive.
    m_openers.clear();
    installBuiltIns();
}

DialogOutcome openDialog(const QString &dialog, const DialogRequest &request)
{
    return DialogOpeners::instance().open(dialog, request);
}
