// The five switch and shutter conversions, with and without rewriting the rules
// that use a switch, and what survives a save and a reload.

#include "ruleside_page.h"

#include <QLineEdit>

#include "editor/ioconversions.h"
#include "model/iobase.h"

#include <QTest>

using namespace RuleSide;
using IOConversions::Result;
using IOConversions::SwitchKind;

// Tests the conversions at two levels: through the slots of the editor page, which ask questions,
// and through the IOConversions functions directly. convertSwitch changes the IO's type and
// guiType, rewritesRules tells from the old guiType and the target whether the rules are
// concerned, and rewriteSwitchRules then changes the condition values as a separate step. Page
// tests set contextItem and queue their answers before calling a slot, since the slot asks while
// it runs. init reloads the project for each test function because the IOs and rules are modified
// in place. The metatype declarations let the two enums serve as test data columns.
Q_DECLARE_METATYPE(IOConversions::SwitchKind)
Q_DECLARE_METATYPE(IOConversions::Result)

class TestIOConversions : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    // ---- On the editor page ----

    // Yes, Yes: the switch and its rules change, the filter shows the rules of
    // the IO, the current rule's rows show the new value.
    void pageSwitchToTriple()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::IOBase *io = input("input_0");
        QTreeWidgetItem *item = p.homeItemOf(io);
        // The conversion slots take their IO from contextItem, so it has to be set before each
        // call.
        page.contextItem = item;
        // Answers are used in order: the first confirms the switch conversion, the second the
        // rewriting of the rules.
        UiPrompt::queueButton(QMessageBox::Yes);
        UiPrompt::queueButton(QMessageBox::Yes);
        // Cleared first, so that the flag found set at the end comes from the conversion.
        page.setProjectModified(false);
        page.itemConvertInterTriple();
        const QList<UiPrompt::Record> asked = UiPrompt::history();
        // Also protects the two index accesses below, since a failed QCOMPARE leaves the function.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, QStringLiteral("Are you sure to convert this switch into a triple click switch?"));
        QCOMPARE(asked[1].text, QStringLiteral("Do you want to automatically convert the rules?"));
        QCOMPARE(io->guiType, std::string("switch3"));
        // The fixture's value is "true"; a triple click switch expects a number, so it becomes
        // "1".
        QCOMPARE(ruleNamed("Lights")->conditions[0]->values.get("input_0"), std::string("1"));
        QCOMPARE(page.findChild<QLineEdit *>("filterEditRules")->text(), QStringLiteral("inout:input_0"));
        QTreeWidgetItemRule *lights = p.ruleItemOf(ruleNamed("Lights"));
        QVERIFY(!lights->isHidden());
        // Kitchen has no condition on input_0, so the filter the slot has just set hides it.
        QVERIFY(p.ruleItemOf(ruleNamed("Kitchen"))->isHidden());
        QCOMPARE(page.getCurrentRule(), ruleNamed("Lights"));
        // Column 2 shows the condition's value; the row must be refreshed, not just the model.
        QCOMPARE(page.conditionTree()->topLevelItem(0)->text(2), QStringLiteral("1"));
        QVERIFY(page.isProjectModified());
        QCOMPARE(item->text(0), QStringLiteral("Wall switch"));
        // The visible name stays the same, while the tooltip must pick up the new type.
        QVERIFY(item->toolTip(0).contains("WIDigitalTriple"));
    }

    // No to the rules: the switch changes, the rules stay, the project is modified.
    void pageSwitchRulesDeclined()
    {
        Page p;
        FormRules &page = p.page;
        page.contextItem = p.homeItemOf(input("input_0"));
        UiPrompt::queueButton(QMessageBox::Yes);
        UiPrompt::queueButton(QMessageBox::No);
        page.setProjectModified(false);
        page.itemConvertInterLong();
        QCOMPARE(input("input_0")->param("type"), std::string("WIDigitalLong"));
        // The condition keeps the push button value although the switch is now a long press one;
        // declining does not undo the conversion.
        QCOMPARE(ruleNamed("Lights")->conditions[0]->values.get("input_0"), std::string("true"));
        QVERIFY(page.isProjectModified());
    }

    // Towards a push button, a value it cannot take is reported once; rules the
    // filter hides are walked too.
    void pageSwitchToPushButton()
    {
        Page p;
        FormRules &page = p.page;
        Havrel::IOBase *io = input("input_1");
        // A second rule on the switch, hidden by a filter on the rule name.
        auto *other = new Havrel::Condition(Havrel::Condition::Standard);
        other->addInput(io);
        // Values are keyed by the IO's identifier. "1" is the one number that has a push button
        // equivalent, "true".
        other->values.add("input_1", "1");
        ruleNamed("Kitchen")->addCondition(other);
        page.contextItem = p.homeItemOf(io);
        UiPrompt::queueButton(QMessageBox::Yes);
        UiPrompt::queueButton(QMessageBox::Yes);
        // Announces the warning before the slot runs, as it is raised in the middle of the call.
        ScriptedPrompts::expect(QStringLiteral("Warning, the rules with double/triple were not converted"));
        page.itemConvertInterBP();
        QCOMPARE(UiPrompt::lastRecord().text,
                 QStringLiteral("Warning, the rules with double/triple were not converted, do it manually."));
        QCOMPARE(UiPrompt::lastRecord().icon, QMessageBox::Warning);
        // The rule mixes both cases: "1" turns into "true", while "3" has no equivalent on a push
        // button and is left as it was.
        QCOMPARE(ruleNamed("Triple")->conditions[0]->values.get("input_1"), std::string("true"));
        QCOMPARE(ruleNamed("Triple")->conditions[1]->values.get("input_1"), std::string("3"));
        QCOMPARE(other->values.get("input_1"), std::string("true"));
        // lastRecord cannot reveal a repeated warning, so the whole history is counted: one per
        // conversion, not one per rule.
        int warnings = 0;
        for (const UiPrompt::Record &record : UiPrompt::history())
            warnings += record.icon == QMessageBox::Warning ? 1 : 0;
        QCOMPARE(warnings, 1);

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        QCOMPARE(input("input_1")->param("type"), std::string("WIDigitalBP"));
        QCOMPARE(ruleNamed("Triple")->conditions[0]->values.get("input_1"), std::string("true"));
        // Index 1 is the condition added above, after the one Kitchen already had, so the order of
        // conditions survives the save.
        QCOMPARE(ruleNamed("Kitchen")->conditions[1]->values.get("input_1"), std::string("true"));
    }

    // A long switch to triple: no rules question, values kept.
    void pageLongToTriple()
    {
        Page p;
        FormRules &page = p.page;
        page.contextItem = p.homeItemOf(input("input_2"));
        // One answer is enough: long and triple switches both use numbers in their conditions, so
        // the rules question is skipped.
        UiPrompt::queueButton(QMessageBox::Yes);
        page.itemConvertInterTriple();
        QCOMPARE(UiPrompt::history().size(), 1);
        // The driver is kept: a Gpio switch becomes the Gpio triple type, not the WIDigital one.
        QCOMPARE(input("input_2")->param("type"), std::string("GpioInputSwitchTriple"));
    }

    void pageRefusals()
    {
        Page p;
        FormRules &page = p.page;
        // Another driver: the first question, then the warning; nothing changes.
        page.contextItem = p.homeItemOf(input("input_5"));
        // The question comes before the driver is checked, so an answer is needed even though the
        // conversion then fails.
        UiPrompt::queueButton(QMessageBox::Yes);
        ScriptedPrompts::expect(QStringLiteral("Sorry, this is not implemented !"));
        page.setProjectModified(false);
        page.itemConvertInterTriple();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Sorry, this is not implemented !"));
        QCOMPARE(input("input_5")->guiType, std::string("switch"));
        // A refused conversion must not mark the project as modified, or the user would be asked
        // to save nothing.
        QVERIFY(!page.isProjectModified());
        // No to the first question.
        page.contextItem = p.homeItemOf(input("input_0"));
        // A single No ends the conversion, so no answer for the rules is queued.
        UiPrompt::queueButton(QMessageBox::No);
        page.itemConvertInterTriple();
        QCOMPARE(input("input_0")->guiType, std::string("switch"));
        QVERIFY(!page.isProjectModified());
        // Wrong kinds of item or IO: nothing asked.
        const int asked = UiPrompt::history().size();
        // No answers are queued from here on; the history size was taken just before, so one extra
        // question in this series shows up as a difference.
        page.itemConvertInterBP(); // a push button already
        // output_1 is a standard shutter: wrong for the switch slot, and already in the state that
        // the standard shutter slot would produce.
        page.contextItem = p.homeItemOf(output("output_1"));
        page.itemConvertInterTriple();
        page.itemConvertShutterStandard();
        // A room item carries no IO to convert.
        page.contextItem = page.homeTree()->topLevelItem(0);
        page.itemConvertShutterSmart();
        // Without a context item the slot must return without dereferencing it.
        page.contextItem = nullptr;
        page.itemConvertInterLong();
        QCOMPARE(UiPrompt::history().size(), asked);
    }

    void pageShutters()
    {
        Page p;
        FormRules &page = p.page;
        QTreeWidgetItem *item = p.homeItemOf(output("output_1"));
        page.contextItem = item;
        // Shutters ask one question, with none about rules.
        UiPrompt::queueButton(QMessageBox::Yes);
        page.setProjectModified(false);
        page.itemConvertShutterSmart();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Do you want to convert to a smart shutter?"));
        QCOMPARE(output("output_1")->guiType, std::string("shutter_smart"));
        QVERIFY(page.isProjectModified());
        QVERIFY(item->toolTip(0).contains("WOVoletSmart"));

        UiPrompt::queueButton(QMessageBox::No);
        // The first conversion set the flag, so it has to be cleared for the declined one to be
        // checked.
        page.setProjectModified(false);
        page.itemConvertShutterStandard();
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("Do you want to convert to normal shutter?"));
        QCOMPARE(output("output_1")->guiType, std::string("shutter_smart"));
        QVERIFY(!page.isProjectModified());
        UiPrompt::queueButton(QMessageBox::Yes);
        page.itemConvertShutterStandard();
        QCOMPARE(output("output_1")->guiType, std::string("shutter"));
        // Going back to a standard shutter removes the parameter that the smart one had received.
        QVERIFY(!output("output_1")->params().exists("var_save"));
    }

    // Columns must be filled in the order they are declared and with matching types. type and gui
    // describe the IO after the call, so rows that do not convert repeat its initial values.
    void switchConversions_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<SwitchKind>("target");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gui");

        QTest::newRow("BP to triple") << "input_0" << SwitchKind::TripleClick << Result::Converted
                                      << "WIDigitalTriple" << "switch3";
        QTest::newRow("BP to long") << "input_0" << SwitchKind::LongPress << Result::Converted
                                    << "WIDigitalLong" << "switch_long";
        // Converting to the kind the switch already has is NotApplicable, not a success that
        // changes nothing.
        QTest::newRow("BP to BP") << "input_0" << SwitchKind::PushButton << Result::NotApplicable
                                  << "WIDigitalBP" << "switch";
        QTest::newRow("triple to BP") << "input_1" << SwitchKind::PushButton << Result::Converted
                                      << "WIDigitalBP" << "switch";
        QTest::newRow("triple to long") << "input_1" << SwitchKind::LongPress << Result::Converted
                                        << "WIDigitalLong" << "switch_long";
        QTest::newRow("triple to triple") << "input_1" << SwitchKind::TripleClick << Result::NotApplicable
                                          << "WIDigitalTriple" << "switch3";
        // The Gpio rows show that the new type is chosen within the driver's own family: the
        // suffix changes and the driver stays.
        QTest::newRow("gpio long to triple") << "input_2" << SwitchKind::TripleClick << Result::Converted
                                             << "GpioInputSwitchTriple" << "switch3";
        QTest::newRow("gpio long to BP") << "input_2" << SwitchKind::PushButton << Result::Converted
                                         << "GpioInputSwitch" << "switch";
        // NotImplemented is for a real switch whose driver has no counterpart; an IO that is no
        // switch at all, like the temperature below, gives NotApplicable.
        QTest::newRow("other driver") << "input_5" << SwitchKind::TripleClick << Result::NotImplemented
                                      << "PingInputSwitch" << "switch";
        QTest::newRow("temperature") << "input_3" << SwitchKind::TripleClick << Result::NotApplicable
                                     << "WITemp" << "temp";
    }
    void switchConversions()
    {
        QFETCH(QString, id);
        QFETCH(SwitchKind, target);
        QFETCH(Result, result);
        QFETCH(QString, type);
        QFETCH(QString, gui);
        // Keeps the characters alive for the two c_str calls below.
        const std::string sid = id.toStdString();
        Havrel::IOBase *io = input(sid.c_str());
        QVERIFY(io);
        // Copied now because the conversion overwrites guiType.
        const std::string oldGui = io->guiType;
        std::string seen;
        QCOMPARE(IOConversions::convertSwitch(io, target, &seen), result);
        QCOMPARE(QString::fromStdString(io->param("type")), type);
        QCOMPARE(QString::fromStdString(io->guiType), gui);
        // The old guiType is also reported when the driver is not supported. For NotApplicable
        // nothing is expected of it.
        if (result != Result::NotApplicable)
            QCOMPARE(seen, oldGui);
        // The other results leave the IO unchanged, so there is nothing to save and read back.
        if (result != Result::Converted)
            return;
        // Identifier and room stay; the next load agrees with the new kind.
        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // io belongs to the model from before the reload, so the IO is fetched again by
        // identifier.
        Havrel::IOBase *reloaded = input(sid.c_str());
        QVERIFY(reloaded);
        QCOMPARE(QString::fromStdString(reloaded->param("type")), type);
        QCOMPARE(QString::fromStdString(reloaded->guiType), gui);
        QCOMPARE(Havrel::RoomList::instance()->roomOfInput(reloaded), room(0));
    }

    // The rules are concerned when one side is a push button, whose conditions hold "true" where
    // the other kinds hold numbers. Between long and triple the values already fit, so the answer
    // is false in both directions.
    void whenRulesAreAsked_data()
    {
        QTest::addColumn<QString>("oldGui");
        QTest::addColumn<SwitchKind>("target");
        QTest::addColumn<bool>("asked");
        QTest::newRow("switch to triple") << "switch" << SwitchKind::TripleClick << true;
        QTest::newRow("switch to long") << "switch" << SwitchKind::LongPress << true;
        QTest::newRow("long to triple") << "switch_long" << SwitchKind::TripleClick << false;
        QTest::newRow("triple to long") << "switch3" << SwitchKind::LongPress << false;
        QTest::newRow("triple to BP") << "switch3" << SwitchKind::PushButton << true;
        QTest::newRow("long to BP") << "switch_long" << SwitchKind::PushButton << true;
    }
    void whenRulesAreAsked()
    {
        QFETCH(QString, oldGui);
        QFETCH(SwitchKind, target);
        QFETCH(bool, asked);
        // Takes the old guiType as text because the IO may already be converted by then;
        // convertSwitch hands that text out through its last argument.
        QCOMPARE(IOConversions::rewritesRules(oldGui.toStdString(), target), asked);
    }

    // "true" becomes "1" towards a triple switch; the other rules and the
    // operators stay, and the rewrite is written to rules.xml.
    void rulesToTriple()
    {
        Havrel::IOBase *io = input("input_0");
        QCOMPARE(IOConversions::convertSwitch(io, SwitchKind::TripleClick), Result::Converted);
        // convertSwitch leaves the rules alone, so the rewrite is a call of its own and needs the
        // same target.
        const IOConversions::RuleRewrite rewrite = IOConversions::rewriteSwitchRules(io, SwitchKind::TripleClick);
        // One condition uses input_0, the one in Lights, and its "true" can be converted, hence 1
        // changed and 0 left over.
        QCOMPARE(rewrite.changed, 1);
        QCOMPARE(rewrite.notConverted, 0);
        Havrel::Condition *condition = ruleNamed("Lights")->conditions[0];
        QCOMPARE(condition->values.get("input_0"), std::string("1"));
        QCOMPARE(condition->operators.get("input_0"), std::string("=="));
        // This condition also holds "true" but for another IO, so the value alone does not trigger
        // a rewrite.
        QCOMPARE(ruleNamed("Kitchen")->conditions[0]->values.get("input_4"), std::string("true"));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        QCOMPARE(ruleNamed("Lights")->conditions[0]->values.get("input_0"), std::string("1"));
        QCOMPARE(input("input_0")->guiType, std::string("switch3"));
    }

    // Answering No to the rules question: the IO changes, the rules do not.
    void convertWithoutRules()
    {
        Havrel::IOBase *io = input("input_0");
        QCOMPARE(IOConversions::convertSwitch(io, SwitchKind::TripleClick), Result::Converted);
        QCOMPARE(ruleNamed("Lights")->conditions[0]->values.get("input_0"), std::string("true"));
        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        QCOMPARE(input("input_0")->param("type"), std::string("WIDigitalTriple"));
        // Loading does not adapt the value to the new kind of switch: the mismatch stays in the
        // project until the rules are changed.
        QCOMPARE(ruleNamed("Lights")->conditions[0]->values.get("input_0"), std::string("true"));
    }

    // "1" becomes "true", "3" stays and is counted once for the warning.
    void rulesToPushButton()
    {
        Havrel::IOBase *io = input("input_1");
        QCOMPARE(IOConversions::convertSwitch(io, SwitchKind::PushButton), Result::Converted);
        const IOConversions::RuleRewrite rewrite = IOConversions::rewriteSwitchRules(io, SwitchKind::PushButton);
        // Two conditions use the switch: "1" is converted and counted here, "3" is counted in
        // notConverted.
        QCOMPARE(rewrite.changed, 1);
        QCOMPARE(rewrite.notConverted, 1);
        Havrel::Rule *triple = ruleNamed("Triple");
        QCOMPARE(triple->conditions[0]->values.get("input_1"), std::string("true"));
        QCOMPARE(triple->conditions[1]->values.get("input_1"), std::string("3"));
        // A missing value is not invented; a second run counts "true", "3" and it.
        auto *extra = new Havrel::Condition(Havrel::Condition::Standard);
        // The input is added without a value, a state the rewrite must cope with.
        extra->addInput(io);
        triple->addCondition(extra);
        // A value that is already right counts as not converted too, so running the rewrite twice
        // would give a misleading warning. It belongs once after a conversion.
        QCOMPARE(IOConversions::rewriteSwitchRules(io, SwitchKind::PushButton).notConverted, 3);
        QVERIFY(!extra->values.exists("input_1"));
    }

    // Output-event conditions, variable values naming the switch and actions
    // are left alone; only the given rules are walked.
    void onlyInputConditions()
    {
        Havrel::IOBase *io = input("input_0");
        Havrel::Rule *lights = ruleNamed("Lights");
        auto *event = new Havrel::Condition(Havrel::Condition::Output);
        // The switch appears here as the source of an event, outside the inputs and values that
        // the rewrite looks at.
        event->output = io;
        event->outputValue = "true";
        lights->addCondition(event);
        Havrel::Condition *other = ruleNamed("Kitchen")->conditions[0];
        // The switch is named as the variable to compare with, while the condition's own input is
        // input_4.
        other->valueVars.add("input_4", "input_0");
        // Lights is not in the list, so its value is still "true" afterwards.
        IOConversions::rewriteSwitchRules(io, SwitchKind::LongPress, {ruleNamed("Kitchen")});
        QCOMPARE(lights->conditions[0]->values.get("input_0"), std::string("true"));
        // Without a list the project's rules are walked and Lights is reached. The IO was never
        // converted here: the rewrite follows the target it is given, not the IO's current kind.
        IOConversions::rewriteSwitchRules(io, SwitchKind::LongPress);
        QCOMPARE(lights->conditions[0]->values.get("input_0"), std::string("1"));
        QCOMPARE(event->outputValue, std::string("true"));
        QCOMPARE(other->values.get("input_4"), std::string("true"));
        // A null IO matches no condition and gives a count of zero.
        QCOMPARE(IOConversions::rewriteSwitchRules(nullptr, SwitchKind::LongPress).changed, 0);
    }

    // time 30 gives time_up and time_down 30 and a free var_save (the kitchen's
    // smart shutter holds 0); back, var_save goes and the times stay.
    void shutterRoundTrip()
    {
        Havrel::IOBase *shutter = output("output_1");
        // Already standard, so nothing happens and the next conversion starts from the fixture's
        // state.
        QCOMPARE(IOConversions::convertToStandardShutter(shutter), Result::NotApplicable);
        QCOMPARE(IOConversions::convertToSmartShutter(shutter), Result::Converted);
        QCOMPARE(shutter->param("type"), std::string("WOVoletSmart"));
        QCOMPARE(shutter->guiType, std::string("shutter_smart"));
        QCOMPARE(shutter->param("time_up"), std::string("30"));
        QCOMPARE(shutter->param("time_down"), std::string("30"));
        // The single time is kept next to the two new ones, which lets the way back find it again.
        QCOMPARE(shutter->param("time"), std::string("30"));
        // 0 is taken by the other smart shutter, so the next number is given. Sharing one would
        // make two shutters save to the same place.
        QCOMPARE(shutter->param("var_save"), std::string("1"));

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // The pointer must be renewed after each reload, as the old one belongs to the replaced
        // model.
        shutter = output("output_1");
        QCOMPARE(shutter->guiType, std::string("shutter_smart"));
        // The number is read back as saved and not assigned afresh.
        QCOMPARE(shutter->param("var_save"), std::string("1"));
        QCOMPARE(shutter->param("time_up"), std::string("30"));

        QCOMPARE(IOConversions::convertToStandardShutter(shutter), Result::Converted);
        QCOMPARE(shutter->param("type"), std::string("WOVolet"));
        QCOMPARE(shutter->guiType, std::string("shutter"));
        QVERIFY(!shutter->params().exists("var_save"));
        QCOMPARE(shutter->param("time"), std::string("30"));
        // The way back leaves the separate times in place, so a later conversion to smart can
        // reuse them.
        QCOMPARE(shutter->param("time_up"), std::string("30"));
        QCOMPARE(shutter->param("time_down"), std::string("30"));

        // A second directory keeps this save apart from the files of the first one.
        QTemporaryDir again;
        QVERIFY(saveAndReload(again));
        shutter = output("output_1");
        QCOMPARE(shutter->guiType, std::string("shutter"));
        QVERIFY(!shutter->params().exists("var_save"));
    }

    // Existing parameters are kept; "time" comes from "time_up" when missing.
    void shutterKeepsParameters()
    {
        Havrel::IOBase *smart = output("output_2");
        QCOMPARE(IOConversions::convertToStandardShutter(smart), Result::Converted);
        // This shutter has time_up 20 and time_down 25 but no time, and 20 shows that time_up is
        // the source.
        QCOMPARE(smart->param("time"), std::string("20"));
        QCOMPARE(smart->param("time_down"), std::string("25"));
        // Set by hand on a shutter that is standard at this point, to show that a number already
        // present is kept and no free one is looked for.
        smart->setParam("var_save", "7");
        QCOMPARE(IOConversions::convertToSmartShutter(smart), Result::Converted);
        QCOMPARE(smart->param("var_save"), std::string("7"));
        QCOMPARE(smart->param("time_up"), std::string("20"));
        // time is 20 by now, yet it does not overwrite the 25: it fills in missing times and
        // leaves existing ones.
        QCOMPARE(smart->param("time_down"), std::string("25"));
    }

    void shutterOtherDrivers()
    {
        Havrel::IOBase *shutter = output("output_1");
        // Just the type changes and guiType stays "shutter", so the IO still counts as a shutter
        // and fails on its driver.
        shutter->setParam("type", "KNXOutputShutter");
        QCOMPARE(IOConversions::convertToSmartShutter(shutter), Result::NotImplemented);
        QCOMPARE(shutter->guiType, std::string("shutter"));
        // The refusal comes before any parameter is added, so the IO is not left half converted.
        QVERIFY(!shutter->params().exists("var_save"));
        // output_0 is not a shutter, so the result is NotApplicable, the same as for a null IO.
        QCOMPARE(IOConversions::convertToSmartShutter(output("output_0")), Result::NotApplicable);
        QCOMPARE(IOConversions::convertToSmartShutter(nullptr), Result::NotApplicable);
    }
};

// Generates main with a QApplication, which the page tests need for their widgets.
QTEST_MAIN(TestIOConversions)
#include "tst_ioconversions.moc"
