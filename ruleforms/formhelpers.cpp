/*
 * Small helpers shared by the rule forms. Two run an editor dialog on a string of the caller and
 * overwrite it in place on acceptance, one refills a combo box with the cameras of the room list,
 * and one builds a label and button row.
 */
#include "ruleforms/formhelpers.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/roomlist.h"
#include "ruleforms/dialogmailmessage.h"
#include "script/dialogscripteditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace RuleFormHelpers {

void editScript(std::string &script)
{
    DialogScriptEditor editor(QString::fromStdString(script), nullptr);
    if (UiPrompt::exec(&editor) == QDialog::Accepted)
        script = editor.getScript().toStdString();
}

void editMessage(std::string &message)
{
    DialogMailMessage dialog(QString::fromStdString(message), nullptr);
    if (UiPrompt::exec(&dialog) == QDialog::Accepted)
        message = dialog.getMessage().toStdString();
}

// Each entry carries the camera id as item data beside the shown name. Refilling moves the current
// index, so a connected currentIndexChanged slot runs unless the combo's signals are blocked.
void fillCameraList(QComboBox *combo, const std::string &storedId)
{
    combo->clear();
    combo->addItem(QCoreApplication::translate("RuleForms", "<None>"), QString());
    combo->setCurrentIndex(0);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    const int count = rooms->outputCount();
    for (int i = 0; i < count; ++i) {
        Havrel::IOBase *io = rooms->outputAt(i);
        if (!io || io->guiType != "camera")
            continue;
        const std::string id = io->param("id");
        combo->addItem(QString::fromStdString(io->param("name")), QString::fromStdString(id));
        // The entry just added is count() - 1. The loop index would not do, since it also counts
        // other outputs: after two lights the first camera has i = 2 but is entry 1.
        if (id == storedId)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

QPushButton *addButtonRow(QGridLayout *grid, int row, QWidget *parent, QLabel *&label, const char *labelName,
                          const char *buttonName)
{
    label = new QLabel(parent);
    label->setObjectName(QLatin1String(labelName));
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(buttonName));
    grid->addWidget(label, row, 0);
    grid->addWidget(button, row, 1);
    return button;
}

} // namespace RuleFormHelpers
