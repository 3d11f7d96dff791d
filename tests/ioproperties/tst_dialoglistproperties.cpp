// The property list dialog: protected and reserved keys, duplicates, and the
// checks of a room's hits and name.

#include "ioproperties/dialoglistproperties.h"

#include "app/widgets/uiprompt.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Feeds property maps to the property list dialog and checks which edits it takes and which it
// refuses with a warning. The number passed with the map selects the rules: 3 is a room, 4 a rule,
// while 0 and 7 are used here as general lists. A test picks a row, queues the answers in the
// order the prompts will appear, clicks a button and reads getParams, which shows an accepted edit
// at once. The check for duplicate rooms waits until OK.
Params map(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    Params params;
    for (const auto &entry : entries)
        params.add(entry.first, entry.second);
    return params;
}

void answerText(const QString &text)
{
    // The text is captured by value because the function runs at a later click, after answerText
    // has returned. The cast is not checked, so the next prompt must be a text input.
    UiPrompt::queueDialog([text](QDialog *dialog) {
        static_cast<QInputDialog *>(dialog)->setTextValue(text);
        return int(QDialog::Accepted);
    });
}

QPushButton *button(DialogListProperties &d, const char *name)
{
    return d.findChild<QPushButton *>(QLatin1String(name));
}

void pick(DialogListProperties &d, const char *key)
{
    auto *tree = d.findChild<QTreeWidget *>(QStringLiteral("treeProperties"));
    // Keys are in column 0, and the match is on the whole key, so "name" does not find a longer
    // key containing it.
    const auto found = tree->findItems(QLatin1String(key), Qt::MatchExactly, 0);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but the lines
    // after the call still run.
    QVERIFY(!found.isEmpty());
    tree->setCurrentItem(found.first());
}

void clickOk(DialogListProperties &d)
{
    d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

QString lastWarning()
{
    const UiPrompt::Record record = UiPrompt::lastRecord();
    // Gives an empty text when the last prompt was not a message, so a text input can't pass for
    // the expected warning.
    return record.kind == UiPrompt::Kind::Message ? record.text : QString();
}

} // namespace

class TestDialogListProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { UiPrompt::setScripted(true); }
    void cleanup()
    {
        // Read before reset() empties the queue, and compared last so that a failure does not skip
        // the clearing. A number above 0 means an expected prompt never appeared.
        const int pending = UiPrompt::pendingAnswers();
        UiPrompt::reset();
        Havrel::RuleList::instance()->clear();
        Havrel::RoomList::instance()->clear();
        QCOMPARE(pending, 0);
    }

    void roomKeys()
    {
        DialogListProperties dialog(map({{"name", "Living"}, {"type", "salon"}, {"hits", "0"}}), 3);
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeProperties"));
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Properties"));
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("hits")); // key order
        // A room has a fixed set of properties, so nothing can be added or deleted.
        QVERIFY(!button(dialog, "addButton")->isEnabled());
        QVERIFY(!button(dialog, "delButton")->isEnabled());

        pick(dialog, "type");
        // Only the warning is answered, no text input: the refusal has to come before a new value
        // is asked for.
        UiPrompt::queueButton(QMessageBox::Ok);
        button(dialog, "modifyButton")->click();
        QCOMPARE(lastWarning(), QStringLiteral("This property can't be changed!"));

        pick(dialog, "name");
        answerText(QStringLiteral("Lounge"));
        button(dialog, "modifyButton")->click();
        QCOMPARE(dialog.getParams().get("name"), std::string("Lounge"));
        answerText(QString()); // an empty text keeps the value
        // There is no new pick, so the row must stay current after its value changed; otherwise no
        // input would open and the queued answer would be left over.
        button(dialog, "modifyButton")->click();
        QCOMPARE(dialog.getParams().get("name"), std::string("Lounge"));
    }

    void roomHitsMustBeWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // null: refused
        QTest::newRow("whole") << "12" << "12";
        QTest::newRow("negative") << "-3" << "-3";
        // The number is stored as parsed and not as typed, so zeros in front and blanks around it
        // disappear.
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("blanks") << " 4 " << "4";
        QTest::newRow("text") << "many" << QString();
        QTest::newRow("decimal") << "2.5" << QString();
        // The whole text has to be a number; a valid start such as the 5 here is not enough.
        QTest::newRow("number then text") << "5 times" << QString();
    }

    void roomHitsMustBeWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DialogListProperties dialog(map({{"name", "Living"}, {"type", "salon"}, {"hits", "1"}}), 3);
        pick(dialog, "hits");
        answerText(typed);
        // The warning follows the text input, so its answer is queued second. A null text marks a
        // refused row.
        if (stored.isNull())
            UiPrompt::queueButton(QMessageBox::Ok);
        button(dialog, "modifyButton")->click();
        if (stored.isNull()) {
            QCOMPARE(lastWarning(), QStringLiteral("The hits must be a whole number."));
            // A refused value leaves the old one in place.
            QCOMPARE(dialog.getParams().get("hits"), std::string("1"));
        } else {
            QCOMPARE(QString::fromStdString(dialog.getParams().get("hits")), stored);
        }
    }

    void ruleTypeChanges()
    {
        DialogListProperties dialog(map({{"name", "Night"}, {"type", "Lights"}}), 4);
        // A rule's properties can't be deleted either, but unlike a room's its type may be
        // changed.
        QVERIFY(!button(dialog, "delButton")->isEnabled());
        pick(dialog, "type");
        answerText(QStringLiteral("Heating"));
        button(dialog, "modifyButton")->click();
        QCOMPARE(dialog.getParams().get("type"), std::string("Heating"));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void generalListAddAndDelete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning"); // empty: added
        QTest::newRow("as_") << "as_light" << "This property name is reserved!";
        QTest::newRow("autoscenario_") << "autoscenario_1" << "This property name is reserved!";
        // The reserved prefix is compared with regard to case, so a capital letter is enough to
        // make the name acceptable.
        QTest::newRow("another case") << "As_light" << "";
        QTest::newRow("existing") << "colour" << "This property already exists!";
        QTest::newRow("new") << "floor" << "";
    }

    void generalListAddAndDelete()
    {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        const Params before = map({{"name", "x"}, {"type", "y"}, {"colour", "red"}});
        DialogListProperties dialog(before, 7);
        // The name input opens first. What follows depends on the name: a warning for a refused
        // one, the value input for an accepted one.
        answerText(name);
        if (warning.isEmpty())
            UiPrompt::queueCancel(); // the value input that follows at once
        else
            UiPrompt::queueButton(QMessageBox::Ok);
        button(dialog, "addButton")->click();
        if (!warning.isEmpty()) {
            QCOMPARE(lastWarning(), warning);
            // Comparing the whole map shows that the refused name left no trace, and that an
            // existing colour kept its value.
            QCOMPARE(dialog.getParams(), before);
            return;
        }
        // Kept with an empty value when the value input is cancelled.
        const Params after = dialog.getParams();
        QVERIFY(after.exists(name.toStdString()));
        QCOMPARE(after.get(name.toStdString()), std::string());
        // Nothing is picked first: the added property has to be the current row. Its deletion
        // raises no prompt, since none is queued.
        button(dialog, "delButton")->click();
        QCOMPARE(dialog.getParams(), before);
    }

    void protectedKeysStay_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("name") << "name";
        QTest::newRow("type") << "type";
        // The reserved prefix works in both directions: such a key can't be added by hand, and one
        // already present can't be deleted.
        QTest::newRow("reserved") << "as_scene";
    }

    void protectedKeysStay()
    {
        QFETCH(QString, key);
        DialogListProperties dialog(map({{"name", "x"}, {"type", "y"}, {"as_scene", "1"}}), 0);
        pick(dialog, qPrintable(key));
        UiPrompt::queueButton(QMessageBox::Ok);
        button(dialog, "delButton")->click();
        QCOMPARE(lastWarning(), QStringLiteral("This property cannot be deleted!"));
        QVERIFY(dialog.getParams().exists(key.toStdString()));
    }

    void roomDuplicates()
    {
        auto *rooms = Havrel::RoomList::instance();
        auto *living = new Havrel::Room("Living", "salon");
        auto *lounge = new Havrel::Room("Lounge", "salon");
        // Both rooms go to the room list and are not deleted here. The duplicate check looks for
        // its matches there.
        rooms->addRoom(living);
        rooms->addRoom(lounge);
        const Params loungeParams = map({{"name", "Lounge"}, {"type", "salon"}, {"hits", "0"}});

        // Renamed to another room of the same type and hits: refused, stays open.
        DialogListProperties dialog(loungeParams, 3);
        // Tells the dialog which room is being edited, so that the search for duplicates can leave
        // it out.
        dialog.setEditedRoom(lounge);
        pick(dialog, "name");
        answerText(QStringLiteral("Living"));
        button(dialog, "modifyButton")->click();
        // Queued only now because the modification itself raises no warning; the clash is found on
        // OK.
        UiPrompt::queueButton(QMessageBox::Ok);
        clickOk(dialog);
        QCOMPARE(lastWarning(), QStringLiteral("This room already exists!"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        // Other hits: no duplicate.
        pick(dialog, "hits");
        // The same dialog goes on with its name still set to Living. Name and type match the other
        // room, and the different hits alone make it acceptable.
        answerText(QStringLiteral("5"));
        button(dialog, "modifyButton")->click();
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Named back to itself: not a duplicate of itself.
        DialogListProperties same(loungeParams, 3);
        // Name, type and hits equal those of the room in the list, so without this call the room
        // would count as its own duplicate.
        same.setEditedRoom(lounge);
        pick(same, "name");
        answerText(QStringLiteral("Lounge"));
        button(same, "modifyButton")->click();
        clickOk(same);
        QCOMPARE(same.result(), int(QDialog::Accepted));

        // Nothing changed: closes.
        DialogListProperties untouched(loungeParams, 3);
        pick(untouched, "name");
        // A cancelled input is not a change. No edited room is set here, and these values match a
        // listed room, so OK closes only because an unchanged list is not checked for duplicates.
        UiPrompt::queueCancel();
        button(untouched, "modifyButton")->click();
        clickOk(untouched);
        QCOMPARE(untouched.result(), int(QDialog::Accepted));
    }
};

// The tests share one process, and with it the singleton lists, which is why cleanup has to empty
// them between tests.
QTEST_MAIN(TestDialogListProperties)
#include "tst_dialoglistproperties.moc"
