// The standard condition and action forms on the small rule-side project: value
// menus by GUI type, what each edit writes, the IO chooser for variable values, the
// device command mode, and that what they write survives a save and reload.

#include "common/scriptedprompts.h"
#include "editor/ruleside_fixture.h"

#include "widgets/uiprompt.h"
#include "devices/devicecommandform.h"
#include "editor/dialogopeners.h"
#include "model/appsettings.h"
#include "model/iobase.h"
#include "model/roomlist.h"
#include "ruleforms/formactionstd.h"
#include "ruleforms/formconditionstd.h"
#include "ruleforms/ruleactionmenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <memory>

using namespace RuleSide;

namespace {

// Reads the top level only and skips actions that are not RuleActionMenu entries. An entry that
// opens a submenu counts with its own value, while the values inside that submenu are not
// included.
QStringList menuValues(QMenu *menu)
{
    QStringList values;
    for (QAction *action : menu->actions()) {
        if (auto *entry = qobject_cast<RuleActionMenu *>(action))
            values << entry->value;
    }
    return values;
}

// Unlike menuValues this takes every action, whatever its type. Comparing both lists with the same
// expectation therefore also shows that the menu holds no separators or foreign entries.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (QAction *action : menu->actions())
        titles << action->text();
    return titles;
}

template <typename T>
T *child(QWidget *form, const char *name)
{
    T *widget = form->findChild<T *>(QLatin1String(name));
    // The warning names the missing widget before the caller dereferences the null pointer, so the
    // log shows which object name was wrong.
    if (!widget)
        qWarning() << "no child" << name;
    return widget;
}

// An IO that no documentation describes, of the GUI type asked for.
std::unique_ptr<Havrel::IOBase> undocumented(const std::string &guiType, const std::string &id = "loose_0")
{
    // With a type the catalogue does not know, the form has to fall back on its lists by GUI type,
    // which is what these tests want to see. The id matters too: condition and action values are
    // stored under it, by default "loose_0".
    Params params;
    params.add("type", "NoSuchDocumentedType");
    params.add("id", id);
    params.add("name", "Loose");
    return std::make_unique<Havrel::IOBase>(params, guiType, 0, 2, "");
}

// A standard action of the rule sending to the output.
Havrel::Action *standardAction(Havrel::Rule &rule, Havrel::IOBase *output)
{
    // The output is attached before the action joins the rule, so the form is handed a complete
    // action. Values are later looked up under the output's id.
    auto *action = new Havrel::Action(Havrel::Action::Standard);
    action->addOutput(output);
    rule.addAction(action);
    return action;
}

// Accepts the IO chooser on its first listed row.
void acceptFirstChoice()
{
    UiPrompt::queueDialog([](QDialog *dialog) {
        // The chooser's selection is left as it opened, so callers check only that some id was
        // stored, not which one.
        dialog->accept();
        return int(QDialog::Accepted);
    });
}

} // namespace

// The forms are stack objects parented to m_page and are destroyed at the end of each test, before
// the page. Tests change rules of the loaded project directly, which works because init loads it
// afresh each time.
class TestStandardForms : public QObject
{
    Q_OBJECT

    QWidget m_page;

private slots:
    void initTestCase()
    {
        // Several tests compare visible texts such as "Edit as text", so the interface language is
        // fixed before any form is built.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("en"));
        ScriptedPrompts::enable();
        // QSignalSpy stores arguments as QVariant. These registrations are what allow the tests to
        // get the row pointer back and compare it.
        qRegisterMetaType<QTreeWidgetItem *>();
        qRegisterMetaType<Havrel::Condition *>();
        qRegisterMetaType<Havrel::Action *>();
        DialogOpeners::instance().reset();
    }
    void init()
    {
        // The history is cleared before loading, so cleanup judges only prompts that belong to the
        // current test.
        UiPrompt::reset();
        QVERIFY(load());
    }
    void cleanup()
    {
        // A prompt nobody answered means the form asked something the test did not foresee, and
        // its text becomes the failure message.
        for (const UiPrompt::Record &record : UiPrompt::history())
            QVERIFY2(record.answered, qPrintable(record.text));
    }
    void cleanupTestCase() { clearProject(); }

    void menuEntry()
    {
        QMenu menu;
        RuleActionMenu plain(&menu, QStringLiteral("true"), QString(), QStringLiteral("true"));
        // An empty description creates no label at all, so callers have to test descriptionLabel()
        // for null before using it.
        QVERIFY(!plain.descriptionLabel());
        QCOMPARE(plain.titleLabel()->text(), QStringLiteral("true"));
        RuleActionMenu described(&menu, QStringLiteral("set X"), descriptionFormat().arg(QStringLiteral("Dim")),
                                 QStringLiteral("set 50"));
        QVERIFY(described.descriptionLabel());
        auto *layout = qobject_cast<QVBoxLayout *>(described.defaultWidget()->layout());
        // The second item of the layout is checked for right alignment, so the order in which the
        // labels are added to it matters.
        QCOMPARE(layout->itemAt(1)->alignment(), Qt::AlignRight);
        QCOMPARE(described.defaultWidget()->property("class").toString(), QStringLiteral("MenuItem"));
        QCOMPARE(described.descriptionLabel()->text(),
                 QStringLiteral("<span style=\"font-style:italic; color: rgb(150, 150, 150);\">Dim</span>"));
        QSignalSpy picked(&described, &RuleActionMenu::actionTriggered);
        described.trigger();
        QCOMPARE(picked.count(), 1);
        // The entry passes itself along with the signal, so one slot can serve the whole menu and
        // read the value from whichever entry was picked.
        QCOMPARE(picked.first().first().value<RuleActionMenu *>(), &described);
    }

    // Each row gives a GUI type, whether the condition watches an output, and the exact values in
    // menu order. The last two rows cover types without a list: a standard condition gets an empty
    // menu, an output event still gets "changed".
    void conditionMenus_data()
    {
        QTest::addColumn<QString>("guiType");
        QTest::addColumn<bool>("outputEvent");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("switch") << "switch" << false << QStringList{"true", "false", "changed"};
        QTest::newRow("switch_long") << "switch_long" << false << QStringList{"1", "2"};
        QTest::newRow("switch3") << "switch3" << false << QStringList{"1", "2", "3"};
        QTest::newRow("var_int") << "var_int" << false << QStringList{"changed"};
        QTest::newRow("shutter_smart") << "shutter_smart" << true
                                       << QStringList{"open", "closed", "stop", "50", "changed"};
        QTest::newRow("audio_player") << "audio_player" << false
                                      << QStringList{"onplay", "onpause", "onstop", "onsongchange",
                                                     "onplaylistchange", "onvolumechange", "onerror"};
        QTest::newRow("unlisted standard") << "analog_in" << false << QStringList{};
        QTest::newRow("unlisted output event") << "analog_out" << true << QStringList{"changed"};
    }
    void conditionMenus()
    {
        QFETCH(QString, guiType);
        QFETCH(bool, outputEvent);
        QFETCH(QStringList, values);
        // Declared first so that it is destroyed last: the condition and the form keep using the
        // raw pointer taken from it.
        auto io = undocumented(guiType.toStdString());
        Havrel::Rule rule{Params()};
        auto *condition = new Havrel::Condition(outputEvent ? Havrel::Condition::Output : Havrel::Condition::Standard);
        // An output event refers to one output through its own field, while a standard condition
        // keeps a list of inputs. The form has to find its IO in the right one of the two.
        if (outputEvent)
            condition->output = io.get();
        else
            condition->addInput(io.get());
        rule.addCondition(condition);
        FormConditionStd form(&m_page);
        QTreeWidgetItem row;
        form.setCondition(&row, &rule, condition);
        QCOMPARE(menuValues(form.valueMenu()), values);
        // The button follows the menu: with no entries it is disabled, so the user cannot open an
        // empty menu.
        QCOMPARE(child<QPushButton>(&form, "buttonMore")->isEnabled(), !values.isEmpty());
        // Every entry is titled with its value.
        QCOMPARE(menuTitles(form.valueMenu()), values);
    }

    void conditionEdits()
    {
        Havrel::Rule *rule = ruleNamed("Compare");
        Havrel::Condition *condition = rule->conditions[0]; // input_3 SUP= 19, val_var intern_0
        // These are full copies, not references, so they keep the state from before loading and
        // reveal any write made by setCondition.
        const Params values = condition->values, operators = condition->operators, vars = condition->valueVars;
        FormConditionStd form(&m_page);
        QSignalSpy changed(&form, &FormConditionStd::conditionChanged);
        QTreeWidgetItem row;
        form.setCondition(&row, rule, condition);
        // Loading writes nothing.
        QCOMPARE(changed.count(), 0);
        QVERIFY(condition->values == values && condition->operators == operators && condition->valueVars == vars);
        auto *op = child<QComboBox>(&form, "comboOp");
        // The stored operator "SUP=" is shown as ">=". The combo box holds readable signs while
        // the project keeps its own words.
        QCOMPARE(op->currentText(), QStringLiteral(">="));
        QCOMPARE(child<QLineEdit>(&form, "editValue")->text(), QStringLiteral("19"));
        QCOMPARE(child<QLabel>(&form, "labelRoomName")->text(), QStringLiteral("Lounge"));
        QCOMPARE(child<QLabel>(&form, "labelItemName")->text(), QStringLiteral("Lounge temp"));
        QCOMPARE(child<QLabel>(&form, "labelRuleName")->text(), QStringLiteral("Compare"));

        op->setCurrentIndex(2);
        // Index 2 is stored as "SUP", without the equals sign, under the id of the condition's
        // input.
        QCOMPARE(condition->operators.get("input_3"), std::string("SUP"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<QTreeWidgetItem *>(), &row);

        // Typing removes the variable value.
        child<QLineEdit>(&form, "editValue")->setText(QStringLiteral("21"));
        QCOMPARE(condition->values.get("input_3"), std::string("21"));
        QVERIFY(!condition->valueVars.exists("input_3"));
        // Typing changes two things, the value and the variable reference, yet it must send a
        // single signal.
        QCOMPARE(changed.count(), 2);

        // A variable value through the IO chooser empties the value, keeps the field.
        acceptFirstChoice();
        // The chooser blocks inside this click, which is why its answer was queued beforehand. By
        // the next line the choice has been stored.
        QTest::mouseClick(child<QPushButton>(&form, "btMore"), Qt::LeftButton);
        QVERIFY(!condition->valueVars.get("input_3").empty());
        QCOMPARE(condition->values.get("input_3"), std::string());
        // The field still shows 21 although the stored value is now empty. Clearing the field
        // would count as typing and remove the variable that was just chosen.
        QCOMPARE(child<QLineEdit>(&form, "editValue")->text(), QStringLiteral("21"));
        QCOMPARE(changed.count(), 3);
        // A cancelled chooser changes nothing.
        UiPrompt::queueResult(QDialog::Rejected);
        const std::string chosen = condition->valueVars.get("input_3");
        QTest::mouseClick(child<QPushButton>(&form, "btMore"), Qt::LeftButton);
        // Comparing with the id remembered before the click shows that a cancel neither clears nor
        // replaces the variable, and no signal follows either.
        QCOMPARE(condition->valueVars.get("input_3"), chosen);
        QCOMPARE(changed.count(), 3);

        // The trigger check box writes the flag.
        child<QCheckBox>(&form, "checkTrigger")->setChecked(false);
        QVERIFY(!condition->trigger);
    }

    void conditionMenuPick()
    {
        Havrel::Rule *rule = ruleNamed("Kitchen");
        Havrel::Condition *condition = rule->conditions[0]; // input_4, a switch, "== true"
        // The stored value is set to "false" first. Picking "true" is then a real change of text,
        // which is what the signal count below relies on.
        condition->values.add("input_4", "false");
        FormConditionStd form(&m_page);
        QSignalSpy changed(&form, &FormConditionStd::conditionChanged);
        form.setCondition(nullptr, rule, condition);
        // The menu blocks like a dialog, so the entry to pick is queued by its title before the
        // button is clicked.
        UiPrompt::queueMenuEntry(QStringLiteral("true"));
        QTest::mouseClick(child<QPushButton>(&form, "buttonMore"), Qt::LeftButton);
        QCOMPARE(condition->values.get("input_4"), std::string("true"));
        QCOMPARE(changed.count(), 1);
    }

    void outputEventCondition()
    {
        Havrel::Rule *rule = ruleNamed("Lights");
        Havrel::Condition *event = rule->conditions[1]; // output_0 SUP= changed
        Havrel::Condition *standard = rule->conditions[0];
        FormConditionStd form(&m_page);
        form.setCondition(nullptr, rule, event);
        QCOMPARE(child<QComboBox>(&form, "comboOp")->currentText(), QStringLiteral(">="));
        QCOMPARE(child<QLineEdit>(&form, "editValue")->text(), QStringLiteral("changed"));
        child<QComboBox>(&form, "comboOp")->setCurrentIndex(1);
        child<QLineEdit>(&form, "editValue")->setText(QStringLiteral("true"));
        // For an output event the operator and value go into single fields. Index 1 gives "!="
        // here, and the maps keyed by input id must stay empty.
        QCOMPARE(event->outputOperator, std::string("!="));
        QCOMPARE(event->outputValue, std::string("true"));
        QVERIFY(event->operators.empty() && event->values.empty());
        acceptFirstChoice();
        QTest::mouseClick(child<QPushButton>(&form, "btMore"), Qt::LeftButton);
        QVERIFY(!event->outputValueVar.empty());
        // The choice of a variable empties the plain value, the same rule as for standard
        // conditions but applied to the output fields.
        QVERIFY(event->outputValue.empty());
        // The next standard condition's header icon is the standard one again;
        // the value menu button is enabled again.
        form.setCondition(nullptr, rule, standard);
        // The same form object is reused for a condition of another kind, so state left from the
        // output event has to be undone by the next load.
        QVERIFY(child<QPushButton>(&form, "buttonMore")->isEnabled());
        QCOMPARE(child<QComboBox>(&form, "comboOp")->currentIndex(), 0);
    }

    // Expected values for action menus by GUI type, in menu order. "audio_player" and "switch"
    // have condition lists but none for actions, so their menus stay empty.
    void actionBuiltInLists_data()
    {
        QTest::addColumn<QString>("guiType");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("var_bool") << "var_bool" << QStringList{"true", "false", "toggle"};
        QTest::newRow("light") << "light"
                               << QStringList{"true", "false", "toggle", "impulse 500", "impulse 500 200 500 200"};
        QTest::newRow("light_rgb") << "light_rgb"
                                   << QStringList{"true", "false", "toggle", "set 0", "up_red 1", "down_red 1",
                                                  "set_red 1", "up_green 1", "down_green 1", "set_green 1",
                                                  "up_blue 1", "down_blue 1", "set_blue 1"};
        QTest::newRow("shutter") << "shutter"
                                 << QStringList{"up", "down", "stop", "toggle", "impulse up 200", "impulse down 200"};
        // A timer takes a duration beside the two switch words, offered as the sample "0:0:0:200".
        QTest::newRow("timer") << "timer" << QStringList{"true", "false", "0:0:0:200"};
        QTest::newRow("audio_player") << "audio_player" << QStringList{};
        QTest::newRow("switch") << "switch" << QStringList{};
    }
    void actionBuiltInLists()
    {
        QFETCH(QString, guiType);
        QFETCH(QStringList, values);
        auto io = undocumented(guiType.toStdString());
        Havrel::Rule rule{Params()};
        Havrel::Action *action = standardAction(rule, io.get());
        FormActionStd form(&m_page);
        form.setAction(nullptr, &rule, action);
        // The whole list is compared, so an extra, missing or moved entry fails the row for that
        // GUI type.
        QCOMPARE(menuValues(form.valueMenu()), values);
        QCOMPARE(child<QPushButton>(&form, "buttonMore")->isEnabled(), !values.isEmpty());
    }

    void actionMenuPicks()
    {
        auto io = undocumented("audio");
        Havrel::Rule rule{Params()};
        Havrel::Action *action = standardAction(rule, io.get());
        FormActionStd form(&m_page);
        QSignalSpy changed(&form, &FormActionStd::actionChanged);
        form.setAction(nullptr, &rule, action);
        QCOMPARE(changed.count(), 0);
        UiPrompt::queueMenuEntry(QStringLiteral("volumle down X"));
        QTest::mouseClick(child<QPushButton>(&form, "buttonMore"), Qt::LeftButton);
        // The title shown and the value written are separate strings: the X in the title stands
        // for a number, and the entry inserts 1 in its place.
        QCOMPARE(action->values.get("loose_0"), std::string("volume down 1"));
        QCOMPARE(changed.count(), 1);
        // Documented actions come from the catalogue, each inserting its name.
        Havrel::Rule *lights = ruleNamed("Lights");
        form.setAction(nullptr, lights, lights->actions[0]); // output_0, a WODigital
        // Only one entry is looked for, because the full list comes from the catalogue and may
        // grow without breaking this test.
        QVERIFY(menuValues(form.valueMenu()).contains(QStringLiteral("impulse 500 200 500 200")));
        QCOMPARE(child<QLineEdit>(&form, "editValue")->text(), QStringLiteral("toggle"));
    }

    void avReceiverSources()
    {
        auto io = undocumented("avreceiver");
        // The inputs are given as 3, then 1. The submenu is expected to list source 1 first, so
        // the order follows the numbers.
        io->avReceiverInputs = {{3, "TV"}, {1, "DVD"}};
        Havrel::Rule rule{Params()};
        Havrel::Action *action = standardAction(rule, io.get());
        FormActionStd form(&m_page);
        form.setAction(nullptr, &rule, action);
        QCOMPARE(menuValues(form.valueMenu()),
                 (QStringList{"volume 10", "power on", "power off", "source 0", "custom "}));
        // Position 3 is the "source 0" entry. It carries the submenu with one entry for each named
        // input.
        QMenu *sources = form.valueMenu()->actions().at(3)->menu();
        QVERIFY(sources);
        QCOMPARE(menuValues(sources), (QStringList{"source 1", "source 3"}));
        auto *first = qobject_cast<RuleActionMenu *>(sources->actions().first());
        QVERIFY(first->descriptionLabel()->text().contains(QStringLiteral("Set source to DVD")));
        first->trigger();
        // Triggering an entry of the submenu writes its value just as a top-level entry does, here
        // the one described as DVD.
        QCOMPARE(action->values.get("loose_0"), std::string("source 1"));
        // Without input names there is no "source X".
        io->avReceiverInputs.clear();
        // Loading the same action again refills the menu from the inputs the receiver has now, so
        // the source entry disappears along with its submenu.
        form.setAction(nullptr, &rule, action);
        QCOMPARE(menuValues(form.valueMenu()), (QStringList{"volume 10", "power on", "power off", "custom "}));
    }

    void actionVariableValue()
    {
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Action *action = lights->actions[0]; // output_0 "toggle"
        FormActionStd form(&m_page);
        QSignalSpy changed(&form, &FormActionStd::actionChanged);
        form.setAction(nullptr, lights, action);
        acceptFirstChoice();
        QTest::mouseClick(child<QPushButton>(&form, "btMore"), Qt::LeftButton);
        QVERIFY(!action->valueVars.get("output_0").empty());
        // Actions differ from conditions here: choosing a variable leaves the old value "toggle"
        // stored next to it.
        QCOMPARE(action->values.get("output_0"), std::string("toggle"));
        QCOMPARE(changed.count(), 1);
        child<QLineEdit>(&form, "editValue")->setText(QStringLiteral("true"));
        // Typing a fixed value drops the variable reference, so the two cannot contradict each
        // other after a manual edit.
        QVERIFY(!action->valueVars.exists("output_0"));
        QCOMPARE(changed.count(), 2);
        QVERIFY(form.width() >= 438 && form.height() >= 192);
    }

    // Covers the starting mode for a stored command. Empty text and a JSON object open the form,
    // and a single mode word opens as text but can be converted. Text that cannot be read, or a
    // variable value, stays text with the mode button disabled.
    void deviceCommandMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("formMode");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::newRow("empty") << "" << false << true << true;
        QTest::newRow("json object") << R"({"mode":"heat"})" << false << true << true;
        QTest::newRow("mode word") << "heat" << false << false << true;
        QTest::newRow("unreadable") << "warmer please" << false << false << false;
        QTest::newRow("variable value") << "" << true << false << false;
    }
    void deviceCommandMode()
    {
        QFETCH(QString, stored);
        QFETCH(bool, variable);
        QFETCH(bool, formMode);
        QFETCH(bool, buttonEnabled);
        Havrel::Device *device = addThermostat();
        Havrel::Rule rule{Params()};
        Havrel::Action *action = standardAction(rule, device);
        action->values.add("climate_0", stored.toStdString());
        // The variable is set next to an empty value. An empty value alone would open the form, so
        // this row proves that the variable takes precedence.
        if (variable)
            action->valueVars.add("climate_0", "intern_0");
        FormActionStd form(&m_page);
        QSignalSpy changed(&form, &FormActionStd::actionChanged);
        form.setAction(nullptr, &rule, action);
        QCOMPARE(changed.count(), 0);
        // isHidden reports the widget's own state. The page is never shown, so isVisible would be
        // false for both editors and could not tell the modes apart.
        QCOMPARE(!form.commandForm()->isHidden(), formMode);
        QCOMPARE(child<QLineEdit>(&form, "editValue")->isHidden(), formMode);
        QVERIFY(!form.modeButton()->isHidden());
        // The caption names the mode a click leads to, not the current one: while the form is
        // showing it reads "Edit as text".
        QCOMPARE(form.modeButton()->text(), formMode ? QStringLiteral("Edit as text") : QStringLiteral("Use the form"));
        QCOMPARE(form.modeButton()->isEnabled(), buttonEnabled);
        // The tooltip is present exactly when the button is disabled, so the user can learn why
        // switching is not possible.
        QCOMPARE(form.modeButton()->toolTip().isEmpty(), buttonEnabled);
        QVERIFY(!child<QPushButton>(&form, "buttonMore")->isEnabled());
    }

    void deviceCommandThroughForm()
    {
        Havrel::Device *device = addThermostat();
        Havrel::Rule rule{Params()};
        Havrel::Action *action = standardAction(rule, device);
        action->values.add("climate_0", "heat");
        FormActionStd form(&m_page);
        QSignalSpy changed(&form, &FormActionStd::actionChanged);
        form.setAction(nullptr, &rule, action);
        // The stored word "heat" is readable as a command, so switching to the form carries it
        // over as a ticked first row instead of starting empty.
        QTest::mouseClick(form.modeButton(), Qt::LeftButton);
        QVERIFY(!form.commandForm()->isHidden());
        const DeviceCommandForm::CommandRow &mode = form.commandForm()->rows().at(0);
        QVERIFY(mode.check->isChecked());
        // A change in the command form is copied into the text and stored.
        auto *target = form.commandForm()->findChild<QCheckBox *>(QStringLiteral("check_target_temp"));
        target->setChecked(true);
        // Ticking the target temperature turns the single word into a JSON object that keeps the
        // mode. The row brings its own starting value, 21, which lies within the setpoint's limits
        // of 7 and 35.
        QCOMPARE(action->values.get("climate_0"), std::string(R"({"mode":"heat","target_temp":21})"));
        QCOMPARE(child<QLineEdit>(&form, "editValue")->text(), QStringLiteral(R"({"mode":"heat","target_temp":21})"));
        // Changing the mode alone sends nothing, and copying the command into the text field does
        // not add a second signal to the one for the edit.
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(form.modeButton(), Qt::LeftButton);
        QVERIFY(form.commandForm()->isHidden());
        QVERIFY(!child<QLineEdit>(&form, "editValue")->isHidden());
    }

    void editsSurviveReload()
    {
        Havrel::Rule *compare = ruleNamed("Compare");
        FormConditionStd conditionForm(&m_page);
        conditionForm.setCondition(nullptr, compare, compare->conditions[0]);
        // Index 5 stands for "INF=", as the comparison after the reload shows.
        child<QComboBox>(&conditionForm, "comboOp")->setCurrentIndex(5);
        child<QLineEdit>(&conditionForm, "editValue")->setText(QStringLiteral("22.5"));
        Havrel::Rule *lights = ruleNamed("Lights");
        FormActionStd actionForm(&m_page);
        actionForm.setAction(nullptr, lights, lights->actions[0]);
        child<QLineEdit>(&actionForm, "editValue")->setText(QStringLiteral("impulse 500"));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // Rules are fetched by name again, because the pointers used for editing belong to the
        // project before the reload.
        Havrel::Condition *condition = ruleNamed("Compare")->conditions[0];
        QCOMPARE(condition->operators.get("input_3"), std::string("INF="));
        QCOMPARE(condition->values.get("input_3"), std::string("22.5"));
        // The condition started with a variable value. Its removal by typing has to reach the
        // saved project too, or the old reference would return here.
        QVERIFY(!condition->valueVars.exists("input_3"));
        QCOMPARE(ruleNamed("Lights")->actions[0]->values.get("output_0"), std::string("impulse 500"));
    }

private:
    // A thermostat in the first room with a sensor, a setpoint and a heating relay.
    static Havrel::Device *addThermostat()
    {
        Havrel::RoomList *rooms = Havrel::RoomList::instance();
        // One helper creates both kinds of IO in the first room and returns the new object. The
        // extra pairs are copied into the parameters before the call ends, so passing a temporary
        // list is fine.
        const auto add = [rooms](bool output, const char *type, const char *id,
                                 std::initializer_list<std::pair<const char *, const char *>> extra) {
            Params params;
            params.add("type", type);
            params.add("id", id);
            for (const auto &item : extra)
                params.add(item.first, item.second);
            return output ? rooms->createOutput(params, room(0)) : rooms->createInput(params, room(0));
        };
        add(false, "MqttInputTemp", "t_sensor", {});
        // The limits and the step belong to the setpoint, not to the device. The command form's
        // value of 21 in deviceCommandThroughForm falls between them.
        add(false, "InternalInt", "t_sp", {{"value_min", "7"}, {"value_max", "35"}, {"step", "0.5"}});
        add(true, "MqttOutputLight", "t_relay", {});
        Params params;
        params.add("type", "climate");
        params.add("impl", "thermostat");
        params.add("id", "climate_0");
        params.add("name", "Climate");
        Havrel::Device *device = rooms->createDevice(params, room(0));
        // Each link ties a role of the thermostat to an IO by its id. The ids must match the three
        // created above, which is why those come first.
        device->links = {{"current_temp", "t_sensor", ""}, {"target_temp", "t_sp", ""}, {"output_heat", "t_relay", ""}};
        return device;
    }
};

QTEST_MAIN(TestStandardForms)
#include "tst_standardforms.moc"
