// Deletion from the home tree: the preview shown (its real dialog, read by the
// scripted answer), the model and the tree afterwards.

#include "common/scriptedprompts.h"
#include "homecmds_fixture.h"

#include "widgets/dialogdeleteimpact.h"
#include "editor/deletecommand.h"
#include "editor/formrules.h"
#include "model/deleteimpact.h"
#include "model/idregistry.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// What one preview showed, copied out while the dialog still exists, because the tests compare it
// after the deletion has returned.
struct Preview
{
    QString title;
    QString lead;
    // Flattened in display order: a section with two listed children gives three entries, its
    // header and then the children. A deletion without side effects leaves the list empty.
    QStringList sections; // header, then "  " + each child
    bool treeVisible = false;
};

// Answers the next preview with the result after reading it into the record.
void answerPreview(Preview *preview, int result)
{
    // The handler runs later, when the deletion opens its dialog, and writes through the raw
    // pointer. The Preview must therefore outlive the deleteContext() call that follows.
    UiPrompt::queueDialog([preview, result](QDialog *dialog) {
        auto *d = qobject_cast<DialogDeleteImpact *>(dialog);
        if (d) {
            preview->title = d->findChild<QLabel *>(QStringLiteral("title"))->text();
            preview->lead = d->findChild<QLabel *>(QStringLiteral("lead"))->text();
            preview->treeVisible = d->impactTree()->isVisible();
            for (int i = 0; i < d->impactTree()->topLevelItemCount(); ++i) {
                QTreeWidgetItem *s = d->impactTree()->topLevelItem(i);
                preview->sections << s->text(0);
                for (int c = 1; c < s->childCount(); ++c) // child 0 is the explanation
                    preview->sections << QStringLiteral("  ") + s->child(c)->text(0);
            }
        }
        return result;
    });
}

} // namespace

// Runs DeleteCommand against a bare HomePageState and tree, and in onThePage() against the real
// FormRules. A deletion test builds its model, fills the tree, queues an answer and then deletes,
// in that order, since the question is asked within the deleting call.
class TestDeleteCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTreeWidget> tree;
    // Works on the tree above through a plain pointer. It is declared after the tree so that it is
    // also destroyed before it.
    std::unique_ptr<HomePageState> page;
    Room *living = nullptr;
    Room *kitchen = nullptr;
    Room *garage = nullptr;

    // The command takes its target from the page, so the item has to be set as context item before
    // the call. Null is allowed and means no item.
    void deleteContext(QTreeWidgetItem *item)
    {
        page->setContextItem(item);
        DeleteCommand::deleteItem(*page);
    }

private slots:
    void initTestCase() { ScriptedPrompts::enable(); }

    void init()
    {
        // Rooms, rules and identifiers live in singletons that outlast a test, so leftovers would
        // upset the exact counts checked below.
        resetProject();
        tree = std::make_unique<QTreeWidget>();
        page = std::make_unique<HomePageState>(tree.get());
        living = new Room("Living", "salon");
        kitchen = new Room("Kitchen", "cuisine");
        garage = new Room("Garage", "garage");
        // The order counts: Living is tree row 0, Kitchen row 1, and Garage, as the last room, is
        // the one that becomes current after a deletion.
        for (Room *r : {living, kitchen, garage})
            RoomList::instance()->addRoom(r);
    }

    void cleanup()
    {
        page.reset();
        tree.reset();
        resetProject();
    }

    // Two rules meet the lamp in different ways: "Evening" acts on it and goes with it, while
    // "Copy" acts on another output and merely names the lamp's identifier in a value, so it stays
    // and is reported.
    void ioUsedByARule()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        IOBase *other = makeIO(living, "WODigital", "Other", false);
        makeRule("Evening", "Lights", lamp);
        Rule *kept = makeRule("Copy", "", other);
        // The entry links the other output's identifier to the lamp's. It is text, not a pointer,
        // so it can remain in the rule once the lamp is gone.
        kept->actions[0]->valueVars.add(other->param("id"), lamp->param("id"));
        fillTree(*page);
        // Identifier and row text are copied now, because the checks after the deletion can no
        // longer read them from the lamp or its row.
        const std::string lampId = lamp->param("id");
        QTreeWidgetItem *lampItem = itemOf(tree.get(), lamp);
        const QString text = lampItem->text(0);

        // Cancel first: nothing changes.
        Preview cancelled;
        answerPreview(&cancelled, QDialog::Rejected);
        deleteContext(lampItem);
        QCOMPARE(RuleList::instance()->count(), 2);
        QVERIFY(living->hasOutput(lamp));
        QVERIFY(!page->modified);
        // The context item survives a refusal, so the same deletion can be asked for again.
        QCOMPARE(page->contextItem(), lampItem);

        Preview preview;
        answerPreview(&preview, QDialog::Accepted);
        deleteContext(lampItem);
        QCOMPARE(preview.title, QStringLiteral("Delete \"%1\"?").arg(text));
        QCOMPARE(preview.lead, QStringLiteral("This also changes the rest of the project:"));
        QCOMPARE(preview.sections,
                 (QStringList{"Rules deleted (1)", "  Evening (Lights)",
                              "Rules still naming a deleted variable (1)",
                              QStringLiteral("  Copy, variable \"%1\"").arg(QString::fromStdString(lampId))}));
        QVERIFY(page->modified);
        QCOMPARE(page->contextItem(), nullptr);
        // One refresh in all: the cancelled attempt before added none to the counter.
        QCOMPARE(page->rulesRefreshed, 1);
        QCOMPARE(RuleList::instance()->count(), 1);
        QCOMPARE(RuleList::instance()->get(0), kept);
        QVERIFY(!living->hasOutput(lamp));
        QVERIFY(!itemOf(tree.get(), lamp));
        QVERIFY(itemOf(tree.get(), other));
        // The identifier still named stays reserved.
        QVERIFY(IdRegistry::instance()->contains(lampId));
        QCOMPARE(page->currentRoom(), nullptr); // untouched
    }

    // Membership decides what goes, not the room: the member in the kitchen is deleted with the
    // device, while "Outside", in the device's own room, stays.
    void deviceWithMembers()
    {
        Device *device = makeDevice(living, "Plug");
        IOBase *a = makeIO(living, "WODigital", "Relay", false);
        // An empty name makes the preview show the bare identifier, where "Relay" gets its
        // identifier in brackets after the name.
        IOBase *b = makeIO(kitchen, "WIDigitalBP", "", true); // a member kept in another room
        device->addItem(a);
        device->addItem(b);
        IOBase *outside = makeIO(living, "WODigital", "Outside", false);
        fillTree(*page);
        const QString aId = QString::fromStdString(a->param("id"));
        const QString bId = QString::fromStdString(b->param("id"));
        Preview preview;
        answerPreview(&preview, QDialog::Accepted);
        deleteContext(itemOf(tree.get(), device));
        QCOMPARE(preview.title, QStringLiteral("Delete device \"Plug\" and its IOs?"));
        QCOMPARE(preview.sections, (QStringList{"Deleted with it (2)",
                                                QStringLiteral("  Relay (%1)").arg(aId),
                                                QStringLiteral("  ") + bId}));
        QCOMPARE(preview.lead, QStringLiteral("No rule and no other device uses them."));
        QCOMPARE(living->outputs.size(), size_t(1));
        QCOMPARE(living->outputs[0], outside);
        QVERIFY(kitchen->inputs.empty());
        QVERIFY(living->inputs.empty());
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 0);
    }

    void deviceWithoutMembers()
    {
        Device *device = makeDevice(living, "Empty");
        fillTree(*page);
        Preview preview;
        answerPreview(&preview, QDialog::Accepted);
        deleteContext(itemOf(tree.get(), device));
        QVERIFY(preview.sections.isEmpty()); // no empty "Deleted with it" section
        QVERIFY(!preview.treeVisible);
        QCOMPARE(preview.lead, QStringLiteral("No rule and no device uses it."));
        QVERIFY(living->outputs.empty() && living->inputs.empty());
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    }

    void emptyRoomAndCurrentRoom()
    {
        fillTree(*page);
        // The current room is not the one deleted, yet the deletion still moves the current room
        // to the end of the list.
        page->setCurrentRoom(kitchen);
        Preview preview;
        answerPreview(&preview, QDialog::Accepted);
        deleteContext(itemOf(tree.get(), living));
        QCOMPARE(preview.title, QStringLiteral("Delete room \"Living\" and everything in it?"));
        QCOMPARE(preview.lead, QStringLiteral("No rule and no device uses it."));
        QVERIFY(!preview.treeVisible);
        QCOMPARE(RoomList::instance()->roomCount(), 2);
        // The last room of the list, not a neighbour of the deleted one.
        QCOMPARE(page->currentRoom(), garage);
        QCOMPARE(tree->topLevelItemCount(), 2);

        // Deletes the project down to nothing; with no last room to fall back on, the current room
        // becomes null.
        for (Room *room : {kitchen, garage}) {
            answerPreview(&preview, QDialog::Accepted);
            deleteContext(itemOf(tree.get(), room));
        }
        QCOMPARE(RoomList::instance()->roomCount(), 0);
        QCOMPARE(page->currentRoom(), nullptr);
        QCOMPARE(tree->topLevelItemCount(), 0);
    }

    // A single deletion that touches all three rooms: Living goes with its lamp, button and plug,
    // the plug pulls its member out of the kitchen, and the garage's device is left with a link to
    // the lamp.
    void roomWithEverything()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        IOBase *button = makeIO(living, "WIDigitalBP", "Button", true);
        Device *device = makeDevice(living, "Plug");
        IOBase *member = makeIO(kitchen, "WODigital", "Far relay", false);
        device->addItem(member);
        IOBase *stay = makeIO(kitchen, "WODigital", "Stay", false);
        Device *keptDevice = makeDevice(garage, "Keeper");
        keptDevice->links.push_back({"output", lamp->param("id"), ""});
        makeRule("Uses lamp", "L", lamp, button);
        Rule *script = makeRule("Script", "S");
        auto *c = new Havrel::Condition(Havrel::Condition::Script);
        c->scriptInputs.push_back(button);
        // Inserted at the front so that conditions[0] below is this condition, whatever makeRule()
        // may have put in the list.
        script->conditions.insert(script->conditions.begin(), c);
        fillTree(*page);
        page->setCurrentRoom(living);

        const auto label = [](IOBase *io) {
            return QStringLiteral("  %1 (%2)").arg(QString::fromStdString(io->param("name")),
                                                   QString::fromStdString(io->param("id")));
        };
        // The preview does not follow the order of creation: the button comes first, the plug is
        // followed at once by its member, and the lamp, made first, is last.
        const QStringList going{"Deleted with it (4)", label(button), label(device), label(member), label(lamp)};
        const QString link = QStringLiteral("  Keeper (%1): link \"output\" to %2")
                                 .arg(QString::fromStdString(keptDevice->param("id")),
                                      QString::fromStdString(lamp->param("id")));
        Preview preview;
        answerPreview(&preview, QDialog::Accepted);
        deleteContext(itemOf(tree.get(), living));
        QCOMPARE(preview.sections.mid(0, 5), going);
        QCOMPARE(preview.sections.mid(5), (QStringList{"Rules deleted (1)", "  Uses lamp (L)",
                                                       "Script rules that will never run (1)", "  Script (S)",
                                                       "Device links left pointing at nothing (1)", link}));

        // Exactly what was shown went: the far member too, not the rest of the kitchen.
        QCOMPARE(RoomList::instance()->roomCount(), 2);
        QVERIFY(!RoomList::instance()->containsRoom(living));
        QCOMPARE(kitchen->outputs.size(), size_t(1));
        QCOMPARE(kitchen->outputs[0], stay);
        QCOMPARE(RuleList::instance()->count(), 1);
        QCOMPARE(RuleList::instance()->get(0), script);
        // The rule itself stays, but its condition must give up the deleted button, or it would
        // keep a dangling pointer.
        QVERIFY(script->conditions[0]->scriptInputs.empty());
        QCOMPARE(page->currentRoom(), garage);
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 1); // the kitchen keeps "Stay" only
    }

    // A member of a climate device cannot be deleted alone: a message is shown instead of a
    // preview, and model and flag stay as they were.
    void climateMemberAndOtherItems()
    {
        Device *climate = makeDevice(living, "Thermostat", "climate", "thermostat");
        IOBase *level = makeIO(living, "InPlageHoraire", "Level 1", true);
        climate->addItem(level);
        climate->links.push_back({"heat_level1", level->param("id"), ""});
        fillTree(*page);
        ScriptedPrompts::expect(QStringLiteral("Deleted with its device"));
        deleteContext(itemOf(tree.get(), level));
        QCOMPARE(UiPrompt::lastRecord().kind, UiPrompt::Kind::Message);
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Information);
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Havrel Installer"));
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Deleted with its device"));
        QVERIFY(living->hasInput(level));
        QVERIFY(!page->modified);

        // A rule item or no item: nothing at all.
        UiPrompt::reset();
        Rule *rule = makeRule("R", "T");
        QTreeWidgetItemRule ruleItem(rule);
        deleteContext(&ruleItem);
        // Also replaces the context item on the page, which would otherwise still point at
        // ruleItem, a local, when the test ends.
        deleteContext(nullptr);
        QVERIFY(UiPrompt::history().isEmpty());
        QCOMPARE(RuleList::instance()->count(), 1);
    }

    void subjects()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        Device *device = makeDevice(living, "Plug");
        fillTree(*page);
        // A value that none of the three kinds uses (0 for an IO, 1 for a device, 2 for a room),
        // so the first check proves that kind was written.
        int kind = -2;
        QTreeWidgetItem *lampItem = itemOf(tree.get(), lamp);
        QCOMPARE(DeleteCommand::subjectOf(lampItem, &kind), QLatin1Char('"') + lampItem->text(0) + QLatin1Char('"'));
        QCOMPARE(kind, 0);
        QTreeWidgetItem *deviceItem = itemOf(tree.get(), device);
        QCOMPARE(DeleteCommand::subjectOf(deviceItem, &kind),
                 QStringLiteral("device \"%1\" and its IOs").arg(deviceItem->text(0)));
        QCOMPARE(kind, 1);
        QCOMPARE(DeleteCommand::subjectOf(itemOf(tree.get(), living), &kind),
                 QStringLiteral("room \"Living\" and everything in it"));
        QCOMPARE(kind, 2);
    }

    // On the real page: after a confirmed deletion the condition and action
    // trees are empty and the rule tree shows the remaining rules.
    void onThePage()
    {
        IOBase *lamp = makeIO(living, "WODigital", "Lamp", false);
        IOBase *other = makeIO(kitchen, "WODigital", "Other", false);
        makeRule("Uses lamp", "L", lamp);
        makeRule("Keeps", "K", other);
        FormRules form;
        form.PopulateRoomsTree();
        form.PopulateRulesTree();
        QTreeWidget *rules = form.rulesTree();
        QCOMPARE(rules->topLevelItemCount(), 2);
        // Shows the rule that is about to go, so that rows of its action are in the tree when the
        // deletion starts.
        rules->setCurrentItem(rules->topLevelItem(0));
        QVERIFY(form.actionTree()->topLevelItemCount() > 0);
        // Filling the trees raises the flag, so it is lowered here to make the next checks mean
        // something.
        form.setProjectModified(false);

        QTreeWidgetItem *lampItem = itemOf(form.homeTree(), lamp);
        QVERIFY(lampItem);
        form.contextItem = lampItem;
        UiPrompt::queueResult(QDialog::Rejected);
        form.deleteItem();
        QVERIFY(!form.isProjectModified());
        QCOMPARE(rules->topLevelItemCount(), 2);

        // The context item is still set after the refusal, so this second call works on the lamp
        // again.
        UiPrompt::queueResult(QDialog::Accepted);
        form.deleteItem();
        QVERIFY(form.isProjectModified());
        QCOMPARE(form.contextItem, nullptr);
        QCOMPARE(rules->topLevelItemCount(), 1);
        QCOMPARE(rules->topLevelItem(0)->text(1), QStringLiteral("Keeps"));
        // The refilled rule tree makes its first rule current: the condition and
        // action trees hold its rows only, none of the deleted rule's.
        QCOMPARE(form.getCurrentRule(), RuleList::instance()->get(0));
        QCOMPARE(form.conditionTree()->topLevelItemCount(), 0);
        QCOMPARE(form.actionTree()->topLevelItemCount(), 1);
        QVERIFY(!itemOf(form.homeTree(), lamp));

        // The room: the current room becomes the last room of the list.
        form.currentRoom = living;
        form.contextItem = itemOf(form.homeTree(), living);
        UiPrompt::queueResult(QDialog::Accepted);
        form.deleteItem();
        QCOMPARE(form.currentRoom, garage);
        QCOMPARE(form.homeTree()->topLevelItemCount(), 2);
    }
};

QTEST_MAIN(TestDeleteCommand)
#include "tst_deletecommand.moc"
