#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/params.h"

class QWidget;

namespace Havrel {
class Device;
class IOBase;
class Room;
}

// What a command hands to the dialog it opens. Each dialog reads the fields it
// takes: the room it creates in, a kind, an IO or device, a map of parameters, a
// flag (editable, read-only).
struct DialogRequest
{
    QWidget *parent = nullptr;
    Havrel::Room *room = nullptr;
    int kind = 0;
    Havrel::IOBase *io = nullptr;
    Havrel::Device *device = nullptr;
    Params params;
    bool flag = false;
    QStringList texts; // setup notes to show
};

// What the dialog reports once it closed. A dialog that is cancelled, or that is
// not there, reports accepted false and nothing else.
struct DialogOutcome
{
    bool accepted = false;
    Havrel::IOBase *io = nullptr;          // the IO the dialog created
    std::string ioType;                    // the type a creation dialog chose
    bool okNext = false;                   // closed with "Ok, next"
    bool changed = false;                  // an editor reports a change
    Params params;                         // the edited or built map
    std::vector<Params> paramsList;        // one map per chosen item (Hue lights)
    std::vector<Havrel::IOBase *> ios;     // IOs created (imports) or deleted (climate program)
    std::vector<Havrel::Device *> devices; // devices created
    Havrel::Device *device = nullptr;      // the device created
    Havrel::Room *room = nullptr;          // the room the result went into
    QStringList notes;                     // setup notes or report lines
};

using DialogOpener = std::function<DialogOutcome(const DialogRequest &)>;

// The editor page's seam to the dialogs of the other parts of the program: one
// opener per dialog, keyed by the dialog's class name ("DialogNewWago",
// "DialogIOProperties", "WizardHue"...). A dialog with no opener is a fault of
// the build: the user is told, a warning is logged, and it ends as cancelled.
class DialogOpeners
{
public:
    static DialogOpeners &instance();

    void set(const QString &dialog, DialogOpener opener);
    void remove(const QString &dialog);
    bool has(const QString &dialog) const;
    QStringList names() const;
    // Runs the dialog's opener; without one, tells the user and gives a cancelled outcome.
    DialogOutcome open(const QString &dialog, const DialogRequest &request) const;
    // Forgets every opener and plugs the built-in ones in again.
    void reset();

private:
    DialogOpeners();
    void installBuiltIns();

    std::map<QString, DialogOpener> m_openers;
};

// The openers each dialog library plugs in, called by installBuiltIns(); one
// file editor/openers_<area>.cpp each.
void installIOPropertiesOpeners(DialogOpeners &openers);
void installTimeProgramOpeners(DialogOpeners &openers);
void installRuleFormOpeners(DialogOpeners &openers);
void installScriptOpeners(DialogOpeners &openers);
void installDeviceOpeners(DialogOpeners &openers);
void installRemoteUIOpeners(DialogOpeners &openers);
void installMqttOpeners(DialogOpeners &openers);
void installZigbee2mqttOpeners(DialogOpeners &openers);

// Shorthand for DialogOpeners::instance().open(...).
DialogOutcome openDialog(const QString &dialog, const DialogRequest &request = DialogRequest());
