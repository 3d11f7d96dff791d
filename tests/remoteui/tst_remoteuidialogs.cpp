// The wall-panel, relay output and IO selector dialogs, on real widgets.

#include "remoteui_fixture.h"
#include "remoteui/dialogioselector.h"
#include "remoteui/dialognewremoteuirelay.h"
#include "remoteui/dialogremoteui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace PanelFixture;

namespace {

// Finds the button box by type rather than by object name, so the dialog must hold one with an Ok
// button.
QPushButton *okButton(QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Lists the ids a user would see, in tree order: top-level items are rooms, their children are
// IOs, and column 2 of a child holds its id.
QStringList shownIds(QTreeWidget *tree)
{
    QStringList ids;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *room = tree->topLevelItem(r);
        // Hiding a room does not change its children's own hidden flags, so the room has to be
        // tested before its IOs.
        if (room->isHidden())
            continue;
        for (int i = 0; i < room->childCount(); ++i) {
            if (!room->child(i)->isHidden())
                ids << room->child(i)->text(2);
        }
    }
    return ids;
}

} // namespace

class TestRemoteUIDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The project lists are shared by the whole process, so rooms from the previous test would
        // otherwise show up in the next dialog.
        clearProject();
    }

    void cleanupTestCase()
    {
        clearProject();
    }

    void newPanel()
    {
        Havrel::Room *room = addRoom("Hall");
        DialogRemoteUI dialog(room);
        auto *error = dialog.findChild<QLabel *>("labelError");
        auto *name = dialog.findChild<QLineEdit *>("lineEditName");
        auto *code = dialog.findChild<QLineEdit *>("lineEditCode");
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // The dialog is never shown, so isVisible() would be false for every label. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(error->isHidden());

        okButton(dialog)->click();
        QCOMPARE(error->text(), QStringLiteral("Name cannot be empty"));
        QVERIFY(!error->isHidden());
        // Two spaces count as a name: the next click passes the name check and stops at the code
        // instead. The name is stored untrimmed as well, as the comparison after acceptance shows.
        name->setText("  ");
        okButton(dialog)->click();
        QCOMPARE(error->text(), QStringLiteral("Code cannot be empty. Use the code written on the device screen"));
        QVERIFY(!dialog.getOutput());
        // Rejected is also the result a QDialog starts with, so this only says that neither failed
        // click accepted the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        code->setText("ABC123");
        // The second entry of the type list is expected to become the device_type compared below.
        dialog.findChild<QComboBox *>("comboBoxType")->setCurrentIndex(1);
        okButton(dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        Havrel::IOBase *panel = dialog.getOutput();
        QVERIFY(panel);
        QCOMPARE(panel->param("name"), std::string("  "));
        QCOMPARE(panel->param("device_type"), std::string("luckfox-pico-86-panel"));
        QCOMPARE(panel->param("provisioning_code"), std::string("ABC123"));
        QCOMPARE(panel->param("visible"), std::string("false"));
        QCOMPARE(panel->guiType, std::string("remote_ui"));
        QCOMPARE(panel->kind, int(Havrel::IOBase::OutputKind));
        // The dialog picks the number itself, so only the prefix is fixed here.
        QVERIFY(QString::fromStdString(panel->param("id")).startsWith("output_"));
        QCOMPARE(room->outputs.back(), panel);
    }

    void relayWithoutPanel()
    {
        // The room holds no RemoteUI output, so the error must show and Ok must be off right after
        // construction, without a click.
        DialogNewRemoteUIRelay dialog(addRoom("Hall"));
        auto *error = dialog.findChild<QLabel *>("labelError");
        QVERIFY(!error->isHidden());
        QCOMPARE(error->text(), QStringLiteral("No Remote UI device found. Add one first."));
        QVERIFY(!okButton(dialog)->isEnabled());
    }

    void relayOnPanelOfAnotherRoom()
    {
        Havrel::Room *hall = addRoom("Hall");
        Havrel::Room *kitchen = addRoom("Kitchen");
        // Both panels have the same name, so only the id in the label tells them apart. The lamp
        // is an output too, but no panel, and must stay out of the list.
        addIO(hall, false, "output_3", "Panel", "RemoteUI");
        addIO(kitchen, false, "output_7", "Panel", "RemoteUI");
        addIO(kitchen, false, "output_8", "Lamp", "OutputFake");

        DialogNewRemoteUIRelay dialog(hall);
        auto *panels = dialog.findChild<QComboBox *>("comboBoxRemoteUI");
        QCOMPARE(panels->count(), 2);
        QCOMPARE(panels->itemText(0), QStringLiteral("Panel (output_3)"));
        QCOMPARE(panels->itemText(1), QStringLiteral("Panel (output_7)"));
        auto *relay = dialog.findChild<QSpinBox *>("spinBoxRelayNum");
        // The spin box is left alone from here on, so the relay_num of "1" checked below is its
        // starting value.
        QCOMPARE(relay->minimum(), 1);
        QCOMPARE(relay->maximum(), 99);

        okButton(dialog)->click();
        QCOMPARE(dialog.findChild<QLabel *>("labelError")->text(), QStringLiteral("Name cannot be empty"));
        dialog.findChild<QLineEdit *>("lineEditName")->setText("Boiler relay");
        // Picks output_7 in the kitchen while the dialog was opened for the hall, to keep the
        // panel's room and the relay's room apart.
        panels->setCurrentIndex(1);
        dialog.findChild<QComboBox *>("comboBoxStyle")->setCurrentIndex(1);
        okButton(dialog)->click();
        Havrel::IOBase *io = dialog.getOutput();
        QVERIFY(io);
        QCOMPARE(io->param("type"), std::string("RemoteUIOutputRelay"));
        QCOMPARE(io->param("remote_ui_id"), std::string("output_7"));
        QCOMPARE(io->param("relay_num"), std::string("1"));
        QCOMPARE(io->param("io_style"), std::string("boiler"));
        QCOMPARE(io->param("visible"), std::string("true"));
        QCOMPARE(hall->outputs.back(), io); // in the target room, not the panel's
    }

    void selectorEmptyProject()
    {
        DialogIOSelector dialog;
        QCOMPARE(dialog.findChild<QTreeWidget *>()->topLevelItemCount(), 0);
        QVERIFY(!okButton(dialog)->isEnabled());
    }

    void selectorSelectionAndDoubleClick()
    {
        Havrel::Room *hall = addRoom("Hall");
        addIO(hall, true, "input_1", "Door", "GpioInputSwitch");
        Havrel::IOBase *lamp = addIO(hall, false, "output_2", "Lamp", "OutputFake");

        // An id that no IO has is treated like no id: nothing is selected and Ok stays off.
        DialogIOSelector unknown(QStringLiteral("output_99"));
        QVERIFY(!unknown.selectedIO());
        QVERIFY(!okButton(unknown)->isEnabled());

        DialogIOSelector dialog(QStringLiteral("output_2"));
        QCOMPARE(dialog.selectedIO(), lamp);
        QCOMPARE(dialog.selectedRoom(), hall);
        QVERIFY(okButton(dialog)->isEnabled());

        auto *tree = dialog.findChild<QTreeWidget *>();
        QTreeWidgetItem *roomItem = tree->topLevelItem(0);
        QVERIFY(roomItem->font(0).bold());
        QVERIFY(!(roomItem->flags() & Qt::ItemIsSelectable));
        // Ok must follow the selection both ways, so it is checked again after the preselected
        // lamp is dropped.
        tree->clearSelection();
        QVERIFY(!okButton(dialog)->isEnabled());
        // A room item can become current without being selected, since its selectable flag is off,
        // so there is still no IO to return.
        tree->setCurrentItem(roomItem);
        QVERIFY(!dialog.selectedIO());

        // The handler is called directly, without mouse events. On a room it must leave the dialog
        // open, so the result keeps its starting value.
        dialog.onItemDoubleClicked(roomItem, 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // No real click selects the item here, so it has to be selected by hand before the handler
        // runs. Child 0 is the door input.
        roomItem->child(0)->setSelected(true);
        dialog.onItemDoubleClicked(roomItem->child(0), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedIO(), hall->inputs.front());
    }

    void selectorFilter()
    {
        Havrel::Room *hall = addRoom("Hall");
        Havrel::Room *kitchen = addRoom("Kitchen");
        addRoom("Empty");
        addIO(hall, true, "input_1", "Door", "GpioInputSwitch");
        addIO(hall, false, "output_2", "Ceiling", "OutputFake");
        addIO(kitchen, false, "output_3", "Dimmer", "WODali");
        addIO(kitchen, true, "input_4", "Sensor", "OWTemp");

        DialogIOSelector dialog;
        auto *tree = dialog.findChild<QTreeWidget *>();
        auto *filter = dialog.findChild<QLineEdit *>("filterLineEdit");
        // Before any filter is typed, the room without IOs is still shown. It is the third room
        // added, hence index 2.
        QVERIFY(!tree->topLevelItem(2)->isHidden());

        // The padding and capitals must not matter. Neither "Ceiling" nor "Dimmer" contains
        // "light", and nor do their ids or type params, so the match rests on something other than
        // those texts.
        filter->setText("  LIGHT ");
        QCOMPARE(shownIds(tree), (QStringList{"output_2", "output_3"}));
        // Part of a room's name brings up all its IOs. The sensor was added after the dimmer yet
        // comes first, because inputs are listed before outputs.
        filter->setText("kitch");
        QCOMPARE(shownIds(tree), (QStringList{"input_4", "output_3"}));
        // An emptied filter brings back the four IOs, but not the state before filtering: the
        // empty room was visible then and is hidden now.
        filter->clear();
        QCOMPARE(shownIds(tree).size(), 4);
        QVERIFY(tree->topLevelItem(2)->isHidden()); // a room without IOs stays hidden
    }
};

QTEST_MAIN(TestRemoteUIDialogs)
#include "tst_remoteuidialogs.moc"
