/*
 * Checks that rules survive the way from XML into the model and back. Loading adds rules to the
 * rule list and looks up the IOs they name in the room list; names that are not found become
 * placeholder IOs, which the summary then reports. Saving turns the rules back into bytes, which
 * are compared with exact expected text, or is refused with the old file left as it was. The IOs
 * have to be loaded before the rules, or each reference would end as a placeholder. Rules, rooms,
 * placeholders and the id registry are shared state, so init() resets the project before each
 * test.
 */
#include <QtTest>

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <csignal>
#include <sys/resource.h>

#include "model/idregistry.h"
#include "model/iobase.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"
#include "xmltesthelpers.h"

using namespace Havrel;

namespace {

const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Wraps rule elements in a root that declares the project prefix. It builds input for loading
// only; expected output is spelled out in the tests that compare it.
QByteArray rulesDocument(const QByteArray &content)
{
    return header + "<havrel:rules xmlns:havrel=\"" + projectNamespaceUri.toUtf8() + "\">\n" + content
        + "</havrel:rules>\n";
}

Rule *rule(int index)
{
    return RuleList::instance()->get(index);
}

// Writes to memory, so that a test can compare the bytes without going through saveRulesXml() and
// a file.
QByteArray rulesToBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    setupProjectXmlWriter(writer);
    // The same buffer goes in twice, inside the writer and as the plain device.
    writeRules(writer, &buffer);
    return buffer.data();
}

// The new output is reached afterwards through RoomList::findOutput() with the id given here.
Room *addRoomWithOutput(const char *id)
{
    Room *room = new Room("R", "misc");
    RoomList::instance()->addRoom(room);
    Params p;
    p.add("type", "WODigital");
    p.add("id", id);
    RoomList::instance()->createOutput(p, room);
    return room;
}

} // namespace

class TestRulesXml : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, removed together with the test object. All slots share it, so
    // a file written by one test is still there for the next.
    QTemporaryDir m_dir;
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }
    // Overwrites the same file on each call and loads it by path, so that opening the file is
    // exercised as well. The result may be left out when only success matters.
    bool loadBytes(const QByteArray &data, XmlLoadResult *result = nullptr)
    {
        const QString path = tempPath(QStringLiteral("in-rules.xml"));
        XmlTest::writeAll(path, data);
        return loadRulesXml(path, result);
    }
    // A failing QVERIFY here leaves just this helper: the test is recorded as failed, but the
    // calling slot runs on.
    void loadFixture()
    {
        QVERIFY(loadIOXml(XmlTest::projectFixture("rules", "io.xml")));
        QVERIFY(loadRulesXml(XmlTest::projectFixture("rules", "rules.xml")));
    }

private slots:
    void init() { XmlTest::resetProject(); }
    // init() runs only before tests, so the state left by the last one is cleared here.
    void cleanupTestCase() { XmlTest::resetProject(); }

    // The project text is also the name of the fixture folder and part of the names of the files
    // written.
    void fixturesRoundTrip_data()
    {
        QTest::addColumn<QString>("project");
        QTest::newRow("empty rule list") << "empty";
        QTest::newRow("every form with missing IOs") << "rules";
    }

    void fixturesRoundTrip()
    {
        QFETCH(QString, project);
        QVERIFY(loadIOXml(XmlTest::projectFixture(project, "io.xml")));
        XmlLoadResult result;
        QVERIFY(loadRulesXml(XmlTest::projectFixture(project, "rules.xml"), &result));
        QVERIFY(result.ok());
        const QString first = tempPath(project + "-rules-1.xml");
        QString error;
        QVERIFY2(saveRulesXml(first, &error), qPrintable(error));
        const QByteArray written = XmlTest::readAll(first);
        // Done before the comparison, so that the output can still be looked at when the
        // comparison fails. The variable names an existing folder to write to.
        if (qEnvironmentVariableIsSet("HAVREL_XML_DUMP"))
            XmlTest::writeAll(qEnvironmentVariable("HAVREL_XML_DUMP") + "/" + project + "-rules.xml", written);
        // The expected text is a fixture of its own, because the input holds entries that loading
        // skips and so is not what the writer produces.
        XMLTEST_COMPARE_BYTES(written, XmlTest::readAll(XmlTest::expectedFixture(project, "rules.xml")));

        // The whole project again, from what was written.
        const QString ioFirst = tempPath(project + "-io-1.xml");
        QVERIFY(saveIOXml(ioFirst));
        // Loading adds to the rules already there, so without this reset the second file would
        // hold each rule twice.
        XmlTest::resetProject();
        QVERIFY(loadIOXml(ioFirst));
        QVERIFY(loadRulesXml(first));
        const QString second = tempPath(project + "-rules-2.xml");
        QVERIFY(saveRulesXml(second));
        // Writing has to be stable: a second round through the model may not change a byte.
        XMLTEST_COMPARE_BYTES(XmlTest::readAll(second), written);
    }

    void readsEveryForm()
    {
        loadFixture();
        QCOMPARE(RuleList::instance()->count(), 3); // the unprefixed rule is not one
        Rule *evening = rule(0);
        QCOMPARE(evening->params.get("name"), std::string("Evening & \"night\""));
        QCOMPARE(evening->params.get("colour"), std::string("<blue>"));

        // "Standard" with a capital is skipped; a missing type reads as standard.
        QCOMPARE(evening->conditions.size(), std::size_t(3));
        Condition *standard = evening->conditions[0];
        QCOMPARE(standard->type, int(Condition::Standard));
        QCOMPARE(standard->trigger, false);
        QCOMPARE(standard->inputs.size(), std::size_t(3));
        QCOMPARE(standard->operators.get("input_1"), std::string("!="));
        QCOMPARE(standard->valueVars.get("input_1"), std::string("intern_0"));
        // An attribute that is absent leaves no map entry, rather than an empty one.
        QVERIFY(!standard->valueVars.exists("input_0"));
        // The third input is input_99, which no IO carries. It keeps its place in the list through
        // a placeholder, so saving does not lose it.
        QVERIFY(isMissingIOPlaceholder(standard->inputs[2]));

        Condition *byIid = evening->conditions[1];
        QCOMPARE(byIid->trigger, true); // "False" is not "false"
        // References through "iid" are kept under the IO's "id"; an audio player
        // without "id" keeps its "iid".
        QCOMPARE(byIid->values.get("input_2_output_1"), std::string("1"));
        QCOMPARE(byIid->values.get("input_3"), std::string("play"));
        // The room list finds this IO by "input_2", while its value above is kept under the "id",
        // input_2_output_1.
        QCOMPARE(byIid->inputs[0], RoomList::instance()->findInput("input_2"));

        Condition *output = evening->conditions[2];
        QCOMPARE(output->type, int(Condition::Output));
        QCOMPARE(output->outputOperator, std::string("INF="));
        QCOMPARE(output->outputValueVar, std::string(""));

        QCOMPARE(evening->actions.size(), std::size_t(2));
        QCOMPARE(evening->actions[0]->outputs.size(), std::size_t(2));
        QCOMPARE(evening->actions[1]->touchscreenAction, std::string("view_camera"));

        Rule *scripted = rule(1);
        Condition *script = scripted->conditions[0];
        QCOMPARE(script->type, int(Condition::Script));
        QCOMPARE(script->trigger, true);
        QCOMPARE(script->scriptInputs.size(), std::size_t(3));
        // The text holds "]]>", which ends a CDATA section, so a single section could not carry
        // it.
        QCOMPARE(script->script, std::string("local t = \"a]]>b\"\nreturn t ~= nil"));
        QCOMPARE(scripted->actions.size(), std::size_t(7)); // the unknown type is dropped
        QCOMPARE(scripted->actions[0]->script, std::string("havrel:setOutputValue(\"output_0\", true)"));
        QCOMPARE(scripted->actions[1]->script, std::string()); // "Lua" is not "lua"
        Action *mail = scripted->actions[2];
        QCOMPARE(mail->mailRecipients, std::string("b@example.com,c@example.com"));
        QCOMPARE(mail->attachment, std::string("input_2_output_1"));
        QCOMPARE(mail->message, std::string("Someone at the door.\nSecond line."));
        Action *emptyMail = scripted->actions[3];
        QCOMPARE(emptyMail->type, int(Action::Mail));
        // A mail action without any details is kept with empty fields, not dropped.
        QVERIFY(emptyMail->mailSender.empty() && emptyMail->message.empty());
        QCOMPARE(scripted->actions[4]->message, std::string("Push text"));
        QCOMPARE(scripted->actions[5]->touchscreenCamera, std::string()); // not view_camera
        QCOMPARE(scripted->actions[6]->outputs.size(), std::size_t(2));  // the empty id is skipped
        QCOMPARE(scripted->actions[6]->values.get("input_3"), std::string()); // audio: "oid" as output
        // The audio player goes by two names: input_3 when it is a condition's input, as above,
        // and output_2 when it is an action's output. The value is keyed by the name that fits the
        // role.
        QCOMPARE(scripted->actions[6]->values.get("output_2"), std::string("play"));
        QVERIFY(rule(2)->conditions.empty() && rule(2)->actions.empty());
    }

    void placeholdersOfMissingIOs()
    {
        loadFixture();
        const auto &placeholders = placeholderIOs();
        // The key joins the direction and the identifier, so x_1, named once as input and once as
        // output, has two placeholders. The four are in:input_99, in:x_1, out:output_77 and
        // out:x_1.
        QCOMPARE(placeholders.size(), std::size_t(4));
        IOBase *missing = placeholders.at("in:input_99");
        QCOMPARE(missing->param("name"), std::string("Missing IO (input_99)"));
        QCOMPARE(missing->param("type"), std::string("unknown"));
        QCOMPARE(missing->guiType, std::string("unknown"));
        QCOMPARE(missing->kind, 1);
        QCOMPARE(missing->valueType(), 2);
        QCOMPARE(placeholders.at("out:x_1")->kind, 2);
        // One placeholder for every rule naming the identifier.
        QCOMPARE(rule(0)->conditions[0]->inputs[2], missing);
        QCOMPARE(rule(1)->conditions[0]->scriptInputs[1], missing);
        QVERIFY(IdRegistry::instance()->contains("input_99"));
        QVERIFY(IdRegistry::instance()->contains("x_1"));
        QVERIFY(IdRegistry::instance()->contains("output_77"));
        // Three and not four: the registry knows identifiers only, and both placeholders of x_1
        // share one.
        QCOMPARE(IdRegistry::instance()->size(), 3);
        // Placeholders belong to no room.
        QCOMPARE(RoomList::instance()->findInput("input_99"), nullptr);
        // x_1 is taken by the placeholders but x_0 is free, so the lowest free number is handed
        // out.
        QCOMPARE(RoomList::instance()->makeUniqueId("x_"), std::string("x_0"));

        // Inputs come before outputs, each group ordered by identifier. A name used by several
        // rules gets one line that lists them all.
        QCOMPARE(missingIOSummary(),
                 QStringList({"• input input_99 (Evening & \"night\", Scripted)", "• input x_1 (Scripted)",
                              "• output output_77 (Evening & \"night\")", "• output x_1 (Scripted)"}));
    }

    void summaryIsCapped_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("twenty") << 20 << 20;
        // Here the count and the number of lines agree by chance: twenty names and one closing
        // line that says 1 more. With 25 names the result is again 21 lines, the last one saying 5
        // more.
        QTest::newRow("twenty-one") << 21 << 21;
        QTest::newRow("twenty-five") << 25 << 21;
    }

    void summaryIsCapped()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QByteArray content = "    <havrel:rule name=\"Many\" type=\"T\">\n        <havrel:condition type=\"script\">\n";
        // Counting from 100 gives every id three digits, so the order as text equals the order as
        // numbers. With plain numbers, m_10 would sort before m_2.
        for (int i = 0; i < count; ++i)
            content += "            <havrel:input id=\"m_" + QByteArray::number(100 + i) + "\"/>\n";
        content += "        </havrel:condition>\n    </havrel:rule>\n";
        QVERIFY(loadBytes(rulesDocument(content)));
        const QStringList summary = missingIOSummary();
        QCOMPARE(summary.size(), lines);
        if (count > 20)
            QCOMPARE(summary.last(), QString("... and %1 more (the full list is written to the application log)")
                                         .arg(count - 20));
        if (count > 0)
            QCOMPARE(summary.first(), QString("• input m_100 (Many)"));
    }

    // If the line were built with chained QString::arg() calls, a "%1" or "%3" inside a name
    // already inserted would be taken for a place marker and replaced.
    void summaryKeepsPercentSigns()
    {
        QVERIFY(loadBytes(rulesDocument("    <havrel:rule name=\"r%1\" type=\"T\"><havrel:condition>"
                                        "<havrel:input id=\"a%3b\"/></havrel:condition></havrel:rule>\n")));
        QCOMPARE(missingIOSummary(), QStringList({"• input a%3b (r%1)"}));
    }

    void loadingTwiceKeepsPlaceholdersAlive()
    {
        // Run under the address sanitizer: no rule may point at a freed placeholder.
        loadFixture();
        IOBase *first = placeholderIOs().at("in:input_99");
        QVERIFY(loadRulesXml(XmlTest::projectFixture("rules", "rules.xml")));
        // The second load adds its three rules after the first three instead of replacing them.
        QCOMPARE(RuleList::instance()->count(), 6);
        // The map now leads to a new placeholder under the same key. The first one has to stay
        // alive, because the rules of the first load still point at it.
        IOBase *second = placeholderIOs().at("in:input_99");
        QVERIFY(first != second);
        QVERIFY(isMissingIOPlaceholder(first));
        QCOMPARE(rule(0)->conditions[0]->inputs[2], first);
        const QString path = tempPath("twice.xml");
        QVERIFY(saveRulesXml(path));
        const QByteArray text = XmlTest::readAll(path);
        // Each load names input_99 twice, once in a standard and once in a script condition, so
        // two loads give four.
        QCOMPARE(text.count("id=\"input_99\""), 4);

        // Once the rules are gone, the next load releases the old placeholders.
        RuleList::instance()->clear();
        QVERIFY(loadRulesXml(XmlTest::projectFixture("empty", "rules.xml")));
        // Both objects are gone by now, so the check has to go by the address alone and may not
        // read through the pointer.
        QVERIFY(!isMissingIOPlaceholder(first));
        QVERIFY(!isMissingIOPlaceholder(second));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The damaged rows start from a document that loads, so the damage alone explains the
        // refusal.
        const QByteArray good = XmlTest::readAll(XmlTest::projectFixture("rules", "rules.xml"));
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("comment only") << QByteArray(header + "<!-- nothing -->\n");
        // Half of the document is sound, so rules may have been read before the error shows.
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QByteArray badBytes = good;
        // The byte c3 opens a sequence of two bytes, and 28 cannot continue it, so this is not
        // valid UTF-8.
        badBytes.replace("Push text", "Push \xc3\x28 text");
        QTest::newRow("not utf-8") << badBytes;
        QByteArray mismatched = good;
        mismatched.replace("</havrel:condition>", "</havrel:conditions>");
        QTest::newRow("mismatched tag") << mismatched;
        // The first root is complete and correct; the error comes only after it.
        QTest::newRow("two roots") << QByteArray(good + "<havrel:rules/>");
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, data);
        QVERIFY(loadIOXml(XmlTest::projectFixture("rules", "io.xml")));
        // An entry from before the load. The size of 0 checked at the end shows that a failed load
        // drops it too.
        IdRegistry::instance()->add("stale");
        XmlLoadResult result;
        QVERIFY(!loadBytes(data, &result));
        QCOMPARE(result.status, XmlLoadResult::Failed);
        QVERIFY(!result.errorString.isEmpty());
        // Nothing of a broken file reaches the model.
        QCOMPARE(RuleList::instance()->count(), 0);
        QVERIFY(placeholderIOs().empty());
        QVERIFY(missingReferences().empty());
        QVERIFY(missingIOSummary().isEmpty());
        QCOMPARE(IdRegistry::instance()->size(), 0);
    }

    // A read that breaks off adds no rule and leaves no placeholder behind, also
    // where the bytes read so far make a whole document.
    void readErrorAddsNothing_data()
    {
        QTest::addColumn<qsizetype>("failAt");
        const QByteArray full = XmlTest::readAll(XmlTest::projectFixture("rules", "rules.xml"));
        // Lands inside the start tag of the first rule, before its attributes.
        QTest::newRow("inside a rule") << full.indexOf("<havrel:rule ") + 5;
        // The closing tag is 15 characters long, so the break comes right after a complete root
        // element.
        QTest::newRow("after the root") << full.lastIndexOf("</havrel:rules>") + 15;
    }

    void readErrorAddsNothing()
    {
        QFETCH(qsizetype, failAt);
        QVERIFY(loadIOXml(XmlTest::projectFixture("rules", "io.xml")));
        const QByteArray full = XmlTest::readAll(XmlTest::projectFixture("rules", "rules.xml"));
        // For the row after the root, the file must hold something behind the closing tag.
        // Otherwise the read would reach the normal end and never fail.
        QVERIFY(failAt > 0 && failAt < full.size());
        // A name no IO carries, so that a placeholder would be made before the break.
        QByteArray data = full;
        data.replace("<havrel:rule ", "<havrel:rule name=\"X\"><havrel:condition><havrel:input id=\"nowhere_1\"/>"
                                     "</havrel:condition></havrel:rule><havrel:rule ");
        // Moves the break by all that was inserted. For the row after the root it stays exactly
        // there; for the other it falls behind at least one whole inserted rule, so the name
        // nowhere_1 has been read by then.
        failAt += data.size() - full.size();
        XmlTest::FailingReadDevice device(data, failAt);
        XmlLoadResult result;
        QVERIFY(!loadRulesXml(device, QStringLiteral("rules.xml"), &result));
        QCOMPARE(result.status, XmlLoadResult::Failed);
        // The message has to give the error of the device, not a complaint that the XML ended too
        // early.
        QVERIFY2(result.errorString.contains("Input/output error"), qPrintable(result.errorString));
        QCOMPARE(RuleList::instance()->count(), 0);
        QVERIFY(placeholderIOs().empty());
        QCOMPARE(IdRegistry::instance()->size(), 0);
    }

    void missingFile()
    {
        XmlLoadResult result;
        QVERIFY(!loadRulesXml(tempPath("nope.xml"), &result));
        // Kept apart from Failed, so that a caller can tell a file that is not there from one that
        // is broken.
        QCOMPARE(result.status, XmlLoadResult::NotOpened);
    }

    void otherPrefixesHoldNoRule_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("loads");
        // Rules under another binding of the project namespace would be dropped and
        // lost at the next save: the load fails instead (nothing is added).
        QTest::newRow("other prefix")
            << QByteArray(header + "<h:rules xmlns:h=\"" + projectNamespaceUri.toUtf8() + "\"><h:rule name=\"a\"/></h:rules>")
            << false;
        QTest::newRow("default namespace")
            << QByteArray(header + "<rules xmlns=\"" + projectNamespaceUri.toUtf8() + "\"><rule name=\"a\"/></rules>")
            << false;
        // Loads although the prefix is not declared, because the root has the literal name the
        // loader compares with.
        QTest::newRow("empty root") << QByteArray(header + "<havrel:rules/>") << true;
    }

    // A reader that processes namespaces would reject this document for its undeclared prefix.
    void undeclaredPrefixIsRead()
    {
        // Names are compared as written; the prefix need not be declared.
        QVERIFY(loadBytes(header + "<havrel:rules><havrel:rule name=\"a\" type=\"t\"><havrel:condition type=\"start\"/>"
                                   "</havrel:rule></havrel:rules>"));
        QCOMPARE(RuleList::instance()->count(), 1);
        QCOMPARE(rule(0)->conditions.size(), std::size_t(1));
    }

    void formatLockedProjectKeepsBothFiles()
    {
        const QString folder = tempPath("locked-project");
        QDir().mkpath(folder);
        for (const char *file : {"io.xml", "rules.xml"}) {
            // QFile::copy() does not overwrite, so a file left from before has to go first.
            QFile::remove(folder + "/" + file);
            QVERIFY(QFile::copy(XmlTest::projectFixture("formatlock", file), folder + "/" + file));
        }
        QVERIFY(loadIOXml(folder + "/io.xml"));
        QVERIFY(loadRulesXml(folder + "/rules.xml"));
        QCOMPARE(RuleList::instance()->count(), 1);
        QString ioError, rulesError;
        // The format read from io.xml is kept with the rooms and bars saving, not loading. Saving
        // the rules asks for it too, so that one file of the project is not rewritten without the
        // other.
        QVERIFY(!saveIOXml(folder + "/io.xml", &ioError));
        QVERIFY(!saveRulesXml(folder + "/rules.xml", &rulesError));
        QCOMPARE(ioError, ioFormatMessage());
        QCOMPARE(rulesError, ioFormatMessage());
        for (const char *file : {"io.xml", "rules.xml"})
            QCOMPARE(XmlTest::readAll(folder + "/" + file), XmlTest::readAll(XmlTest::projectFixture("formatlock", file)));
    }

    void otherPrefixesHoldNoRule()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, loads);
        // Either way no rule is added; the rows differ in whether the load reports this as a
        // failure.
        QCOMPARE(loadBytes(data), loads);
        QCOMPARE(RuleList::instance()->count(), 0);
    }

    void scriptTexts_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("script");
        QTest::newRow("one cdata") << QByteArray("<havrel:script type=\"lua\"><![CDATA[a < b]]></havrel:script>") << "a < b";
        // This is how "]]>" is stored: the first section ends after "x]]" and the second begins
        // with ">y". The reader has to join them without a gap.
        QTest::newRow("split cdata") << QByteArray("<havrel:script type=\"lua\"><![CDATA[x]]]]><![CDATA[>y]]></havrel:script>")
                                     << "x]]>y";
        // The line breaks and spaces around the section are layout and not part of the script.
        QTest::newRow("indented cdata")
            << QByteArray("<havrel:script type=\"lua\">\n    <![CDATA[code]]>\n</havrel:script>") << "code";
        QTest::newRow("plain text") << QByteArray("<havrel:script type=\"lua\">return 1 &lt; 2</havrel:script>")
                                    << "return 1 < 2";
        // Text inside a foreign element is left out, while the sections on both sides of it are
        // joined.
        QTest::newRow("nested element ignored")
            << QByteArray("<havrel:script type=\"lua\"><![CDATA[a]]><x>no</x><![CDATA[b]]></havrel:script>") << "ab";
        // XML turns CR LF into a single LF on reading, even inside CDATA.
        QTest::newRow("crlf") << QByteArray("<havrel:script type=\"lua\"><![CDATA[a\r\nb]]></havrel:script>") << "a\nb";
    }

    void scriptTexts()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, script);
        // The same element is put into a condition and an action, so that both ways of reading a
        // script are held to one result.
        QVERIFY(loadBytes(rulesDocument("<havrel:rule name=\"s\"><havrel:condition type=\"script\">" + element
                                        + "</havrel:condition><havrel:action type=\"script\">" + element
                                        + "</havrel:action></havrel:rule>")));
        QCOMPARE(QString::fromStdString(rule(0)->conditions[0]->script), script);
        QCOMPARE(QString::fromStdString(rule(0)->actions[0]->script), script);
    }

    void writerForms()
    {
        addRoomWithOutput("output_0");
        IOBase *out = RoomList::instance()->findOutput("output_0");
        Params p;
        p.add("name", "R");
        p.add("type", "T");
        auto *r = new Rule(p);
        // Without an output there is nothing to refer to, so this condition is left out of the
        // file with a warning. The standard condition without inputs is left out silently.
        auto *orphan = new Condition(Condition::Output); // no output IO
        r->addCondition(orphan);
        r->addCondition(new Condition(Condition::Standard)); // no input
        auto *script = new Condition(Condition::Script);
        // Covers two things the file cannot hold as they are: CR LF is written as LF, and "]]>" is
        // split over two sections after its brackets.
        script->script = "line1\r\nline2 ]]> end\r\n";
        r->addCondition(script);
        auto *emptyAction = new Action(Action::Standard);
        r->addAction(emptyAction);
        auto *standard = new Action(Action::Standard);
        standard->addOutput(out);
        // An action with two outputs is written as two action elements with one output each. Both
        // get the value "on", since values are looked up by id; the action above without outputs
        // gives no element at all.
        standard->addOutput(out);
        standard->values.add("output_0", "on");
        r->addAction(standard);
        auto *touch = new Action(Action::Touchscreen);
        touch->touchscreenAction = "view_camera";
        r->addAction(touch);
        // No action type has the number 0, so nothing is written for it.
        r->addAction(new Action(0));
        RuleList::instance()->add(r);

        // Has to come before the call that warns. It also makes the test fail if the warning does
        // not appear.
        QTest::ignoreMessage(QtWarningMsg, "Skipping an output condition without any output");
        const QByteArray ns = projectNamespaceUri.toUtf8();
        const QByteArray expected = header + "<havrel:rules xmlns:havrel=\"" + ns + "\">\n"
            "    <havrel:rule name=\"R\" type=\"T\">\n"
            "        <havrel:condition type=\"script\">\n"
            "            <havrel:script type=\"lua\"><![CDATA[line1\nline2 ]]]]><![CDATA[> end\n]]></havrel:script>\n"
            "        </havrel:condition>\n"
            "        <havrel:action type=\"standard\">\n"
            "            <havrel:output id=\"output_0\" val=\"on\"/>\n"
            "        </havrel:action>\n"
            "        <havrel:action type=\"standard\">\n"
            "            <havrel:output id=\"output_0\" val=\"on\"/>\n"
            "        </havrel:action>\n"
            "        <havrel:action type=\"touchscreen\" action=\"view_camera\" camera=\"\"/>\n"
            "    </havrel:rule>\n"
            "</havrel:rules>\n";
        XMLTEST_COMPARE_BYTES(rulesToBytes(), expected);
    }

    void audioPlayerIsNamedByItsIid()
    {
        // An audio player has no "id": named by "id" it would be lost on the next load.
        Room *room = new Room("R", "misc");
        RoomList::instance()->addRoom(room);
        Params audio;
        audio.add("type", "slim");
        IOBase *player = RoomList::instance()->createAudio(audio, room);
        QVERIFY(!player->params().exists("id"));
        Params p;
        p.add("name", "Music");
        auto *r = new Rule(p);
        auto *condition = new Condition(Condition::Standard);
        condition->addInput(player);
        condition->values.add("", "playing"); // keyed as an editor keys it, by the empty "id"
        condition->operators.add("", "==");
        r->addCondition(condition);
        auto *action = new Action(Action::Standard);
        action->addOutput(player);
        action->values.add("", "pause");
        r->addAction(action);
        RuleList::instance()->add(r);
        const QByteArray text = rulesToBytes();
        // The value was stored under the empty id, yet the element has to carry the player's
        // "iid"; for the action below it is the "oid".
        QVERIFY2(text.contains("<havrel:input id=\"" + QByteArray::fromStdString(player->param("iid"))
                               + "\" oper=\"==\" val=\"playing\"/>"), text.constData());
        QVERIFY(text.contains("<havrel:output id=\"" + QByteArray::fromStdString(player->param("oid"))
                              + "\" val=\"pause\"/>"));

        const QString path = tempPath("audio-rules.xml");
        XmlTest::writeAll(path, text);
        // Only the rules are cleared. The room stays, so the names in the file must lead back to
        // the very same player object.
        RuleList::instance()->clear();
        QVERIFY(loadRulesXml(path));
        QCOMPARE(rule(0)->conditions[0]->inputs[0], player);
        QCOMPARE(rule(0)->actions[0]->outputs[0], player);
        QVERIFY(placeholderIOs().empty());
        // After loading, the values are keyed by the player's own names instead of the empty id,
        // and the output must still be the same.
        XMLTEST_COMPARE_BYTES(rulesToBytes(), text);
    }

    // With no rules the root closes itself, but it still declares the namespace.
    void emptyRuleList()
    {
        const QByteArray expected = header + "<havrel:rules xmlns:havrel=\"" + projectNamespaceUri.toUtf8() + "\"/>\n";
        XMLTEST_COMPARE_BYTES(rulesToBytes(), expected);
    }

    void formatLockKeepsRules()
    {
        const QString path = tempPath("locked-rules.xml");
        XmlTest::writeAll(path, "old rules");
        // Set directly, without loading any file, to show that this field alone blocks the save.
        // The old content is not even XML, so any rewrite would show.
        RoomList::instance()->format = "3";
        QString error;
        QVERIFY(!saveRulesXml(path, &error));
        QVERIFY(error.contains("format \"3\""));
        QCOMPARE(XmlTest::readAll(path), QByteArray("old rules"));
    }

    void unwritableRuleIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("writable");
        // Keys of a rule become attribute names and its values attribute texts. A space cannot
        // stand in a name, "foo" is bound to no namespace, and the character 2 is not allowed in
        // XML 1.0 at all.
        QTest::newRow("space in key") << "my prop" << "1" << false;
        QTest::newRow("undeclared prefix") << "foo:bar" << "1" << false;
        QTest::newRow("control character") << "note" << "a\x02" << false;
        // Allowed because the root element declares this prefix.
        QTest::newRow("project prefix") << "havrel:extra" << "1" << true;
        // Reserved characters in a value can be escaped, so they are no reason to refuse.
        QTest::newRow("plain") << "priority" << "<&>\"" << true;
    }

    void unwritableRuleIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, writable);
        Params p;
        p.add("name", "Rule A");
        p.add(key.toStdString(), value.toStdString());
        RuleList::instance()->add(new Rule(p));
        const QString path = tempPath("refused-rules.xml");
        XmlTest::writeAll(path, "old rules");
        QString error;
        QCOMPARE(saveRulesXml(path, &error), writable);
        if (!writable) {
            QVERIFY2(error.contains("\"Rule A\""), qPrintable(error));
            QCOMPARE(XmlTest::readAll(path), QByteArray("old rules"));
        } else {
            // Loading adds to the list, so without this rule(0) would still be the original and
            // the check would prove nothing.
            RuleList::instance()->clear();
            QVERIFY(loadRulesXml(path));
            QCOMPARE(rule(0)->params.get(key.toStdString()), value.toStdString());
        }
    }

    // The refusal quotes names with the characters that do not show written out,
    // so that the one to remove can be found.
    void refusalShowsInvisibleCharacters_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("error");
        QTest::newRow("control character in the name")
            << QByteArray("Bad\x01rule") << QByteArray("priority")
            << "The property \"name\" of rule \"Bad\\x01rule\" holds a character that XML cannot store.";
        // The bytes ef bf be are U+FFFE. Control characters show as two hex digits, \x09 for the
        // tab and \x1B for escape, and U+FFFE as four.
        QTest::newRow("tab, escape and a character XML cannot hold")
            << QByteArray("a\tb\x1b\xef\xbf\xbe") << QByteArray("priority")
            << "The property \"name\" of rule \"a\\x09b\\x1B\\uFFFE\" holds a character that XML cannot store.";
        // The accents and the emoji stay as they are: just characters that cannot be seen are
        // written out.
        QTest::newRow("control character in a key")
            << QByteArray("Rule \xc3\xa9t\xc3\xa9 \xf0\x9f\x92\xa1") << QByteArray("no\x02te")
            << QStringLiteral("The property name \"no\\x02te\" of rule \"Rule \u00e9t\u00e9 \U0001F4A1\" is not a valid "
                              "XML name: rename it before saving.");
    }

    void refusalShowsInvisibleCharacters()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, key);
        QFETCH(QString, error);
        Params p;
        p.add("name", name.toStdString());
        p.add(key.toStdString(), "1");
        RuleList::instance()->add(new Rule(p));
        // Gets the message by itself, without trying to save to a file.
        QCOMPARE(rulesXmlWriteProblem(), error);
        // The model keeps the name as it is.
        QCOMPARE(rule(0)->params.get("name"), name.toStdString());
    }

    void writeErrorKeepsOldFile()
    {
        loadFixture();
        // Loading twenty more times brings the list to 63 rules, so that the output is far larger
        // than the limit set below.
        for (int i = 0; i < 20; ++i)
            QVERIFY(loadRulesXml(XmlTest::projectFixture("rules", "rules.xml")));
        const QString path = tempPath("full-rules.xml");
        const QByteArray old(300, 'r');
        XmlTest::writeAll(path, old);
        struct rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        // By default this signal ends the process when a write passes the size limit. Ignored, the
        // write fails with an error that the save can report.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = previous;
        // Only the soft limit is lowered, so the process may raise it again afterwards.
        small.rlim_cur = 2048;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = saveRulesXml(path);
        // Limit and handler are put back before the checks, because a failing check returns at
        // once and the limit would then hit the tests that follow.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!saved);
        // The old content must survive whole, so a save that breaks off may not have touched the
        // target file.
        QCOMPARE(XmlTest::readAll(path), old);
    }
};

QTEST_GUILESS_MAIN(TestRulesXml)
#include "tst_rulesxml.moc"
