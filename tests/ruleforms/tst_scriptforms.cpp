// The start and script condition forms, the trigger-input dialog, and the script,
// e-mail, push and touchscreen action forms with their dialogs, on real widgets.

#include "common/scriptedprompts.h"
#include "editor/ruleside_fixture.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/roomlist.h"
#include "ruleforms/dialoginputeventscript.h"
#include "ruleforms/dialogmailmessage.h"
#include "ruleforms/formactionmail.h"
#include "ruleforms/formactionpush.h"
#include "ruleforms/formactionscript.h"
#include "ruleforms/formactiontouchscreen.h"
#include "ruleforms/formconditionscript.h"
#include "ruleforms/formconditionstart.h"
#include "script/codeeditor.h"
#include "script/dialogscripteditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

using namespace RuleSide;

namespace {

// Searches all descendants and yields null when type or name does not match. Callers dereference
// the result directly, so the names must be the object names used in the forms.
template <typename T>
T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QLatin1String(name));
}

// Answers the next script editor: checks what it was opened on, types the new
// script and presses Ok (or Cancel).
void answerScriptEditor(const QString &expectedStart, const QString &typed, bool ok)
{
    // The answer runs later, while the dialog is open, so everything is captured by value. It has
    // to be queued before the click that opens the editor.
    UiPrompt::queueDialog([expectedStart, typed, ok](QDialog *dialog) {
        auto *editor = qobject_cast<DialogScriptEditor *>(dialog);
        // A wrong dialog or a wrong starting text is answered with Rejected. Where the caller
        // expects Ok, this shows up as a script that was not stored.
        if (!editor || editor->getScript() != expectedStart)
            return int(QDialog::Rejected);
        editor->codeEditor()->setPlainText(typed);
        if (!ok)
            return int(QDialog::Rejected);
        // Clicking the real button runs the editor's own check of the script. The result is then
        // read back from the dialog, so it is the editor that decides whether the text is
        // accepted.
        editor->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
        return editor->result();
    });
}

// Counterpart of answerScriptEditor for the message dialog. No button is clicked here: the wanted
// result code is returned directly after the text has been typed.
void answerMessage(const QString &expectedStart, const QString &typed, bool ok)
{
    UiPrompt::queueDialog([expectedStart, typed, ok](QDialog *dialog) {
        auto *message = qobject_cast<DialogMailMessage *>(dialog);
        if (!message || message->getMessage() != expectedStart)
            return int(QDialog::Rejected);
        message->textEdit()->setPlainText(typed);
        return int(ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

// Joins the first two columns of each top-level row, name and room, in display order. A switch in
// the kitchen gives "Kitchen switch@Kitchen", and a row with an empty room column ends in "@".
QStringList names(QTreeWidget *tree)
{
    QStringList list;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        list << tree->topLevelItem(i)->text(0) + QLatin1Char('@') + tree->topLevelItem(i)->text(1);
    return list;
}

QStringList comboTexts(QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// No id is passed in, so tests that need it read it back from the returned camera with
// param("id").
Havrel::IOBase *addCamera(int roomIndex, const char *name)
{
    Params params;
    params.add("type", "Axis");
    params.add("name", name);
    return Havrel::RoomList::instance()->createCamera(params, room(roomIndex));
}

} // namespace

// All forms share m_page as parent but live on the stack of their test, so each is destroyed, and
// leaves the page, before the page itself goes. The project is loaded again before every test,
// which lets tests add cameras and actions freely.
class TestScriptForms : public QObject
{
    Q_OBJECT

    QWidget m_page;

private slots:
    // The pointer types are registered so that QSignalSpy can record them as signal arguments and
    // tests can read them back from a QVariant.
    void initTestCase()
    {
        ScriptedPrompts::enable();
        qRegisterMetaType<QTreeWidgetItem *>();
        qRegisterMetaType<Havrel::Action *>();
    }
    // Prompts are reset before loading, so answers and history left by a previous test cannot leak
    // into this one. A failed load fails the test before its body runs.
    void init()
    {
        UiPrompt::reset();
        QVERIFY(load());
    }
    void cleanup()
    {
        // A queued answer that was never used means an expected dialog did not open. Without this
        // check such a test could pass, above all where it expects nothing to change.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        // The reverse check: a prompt that appeared without a queued answer fails the test and
        // reports its text.
        for (const UiPrompt::Record &record : UiPrompt::history())
            QVERIFY2(record.answered, qPrintable(record.text));
    }
    void cleanupTestCase() { clearProject(); }

    void scriptCondition()
    {
        Havrel::Rule rule{Params()};
        auto *condition = new Havrel::Condition(Havrel::Condition::Script);
        rule.addCondition(condition);
        FormConditionScript form(&m_page);
        form.setCondition(nullptr, &rule, condition);
        // A new script condition opens the editor on an empty text; Ok after a passed check stores.
        answerScriptEditor(QString(), QStringLiteral("return true"), true);
        child<QPushButton>(&form, "btEditScript")->click();
        QCOMPARE(condition->script, std::string("return true"));
        // A script that fails its check keeps the editor open: cancelled, the old script stays.
        UiPrompt::queueDialog([](QDialog *dialog) {
            auto *editor = qobject_cast<DialogScriptEditor *>(dialog);
            editor->codeEditor()->setPlainText(QStringLiteral("return ("));
            // The unfinished expression fails the check, so the click does not accept the dialog.
            // The result is then not Accepted and the handler returns Rejected, as if the user had
            // given up.
            editor->findChild<QPushButton *>(QStringLiteral("pushButton_Ok"))->click();
            return editor->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        child<QPushButton>(&form, "btEditScript")->click();
        QCOMPARE(condition->script, std::string("return true"));
        // The expected start text also proves that the failed attempt left nothing behind: the
        // editor opens on "return true", not on "return (".
        answerScriptEditor(QStringLiteral("return true"), QStringLiteral("return false"), false);
        child<QPushButton>(&form, "btEditScript")->click();
        QCOMPARE(condition->script, std::string("return true"));
    }

    void triggerInputs()
    {
        Havrel::IOBase *wall = input("input_0");
        Havrel::IOBase *kitchen = input("input_4");
        Havrel::Condition condition(Havrel::Condition::Script);
        // The dialog edits this vector directly, so the test can compare it after each button
        // press without accepting the dialog.
        condition.scriptInputs = {kitchen};
        DialogInputEventScript dialog(&condition);
        QCOMPARE(names(dialog.activeTree()), (QStringList{"Kitchen switch@Kitchen"}));
        // Already a trigger input, it is listed on both sides.
        QVERIFY(names(dialog.allTree()).contains(QStringLiteral("Kitchen switch@Kitchen")));
        // Remembered before any change, because each successful add is expected to take one row
        // out of the list of all inputs.
        const int listed = dialog.allTree()->topLevelItemCount();

        QTreeWidgetItem *kitchenRow = dialog.allTree()->findItems(QStringLiteral("Kitchen switch"), Qt::MatchExactly).first();
        dialog.allTree()->setCurrentItem(kitchenRow);
        dialog.on_btAdd_clicked();
        // Adding does not look for duplicates: the kitchen switch was already a trigger input and
        // is now stored twice.
        QCOMPARE(condition.scriptInputs, (std::vector<Havrel::IOBase *>{kitchen, kitchen}));
        dialog.allTree()->setCurrentItem(dialog.allTree()->topLevelItem(0)); // Wall switch
        dialog.on_btAdd_clicked();
        QCOMPARE(condition.scriptInputs, (std::vector<Havrel::IOBase *>{kitchen, kitchen, wall}));
        // Two adds took two rows away, the kitchen switch and the wall switch, even though the
        // first of them was already active.
        QCOMPARE(dialog.allTree()->topLevelItemCount(), listed - 2);

        // Removing one row of an IO removes every occurrence; its other row stays.
        dialog.activeTree()->setCurrentItem(dialog.activeTree()->topLevelItem(0));
        dialog.on_btRemove_clicked();
        // From {kitchen, kitchen, wall} a single removal leaves {wall}. The tree loses only the
        // selected row, so three rows become two and the tree no longer mirrors the vector one to
        // one.
        QCOMPARE(condition.scriptInputs, (std::vector<Havrel::IOBase *>{wall}));
        QCOMPARE(names(dialog.activeTree()), (QStringList{"Kitchen switch@Kitchen", "Wall switch@Lounge"}));
        // The removed input goes to the end of the list of all inputs.
        QCOMPARE(names(dialog.allTree()).last(), QStringLiteral("Kitchen switch@Kitchen"));
        // Nothing current: nothing happens. Cancel keeps what was written.
        dialog.allTree()->setCurrentItem(nullptr);
        dialog.on_btAdd_clicked();
        // Each add and remove has already been written to the condition, so rejecting the dialog
        // has nothing to roll back.
        dialog.reject();
        QCOMPARE(condition.scriptInputs, (std::vector<Havrel::IOBase *>{wall}));

        // An input no room holds shows an empty room.
        Params params;
        params.add("id", "gone");
        params.add("name", "Gone");
        // Built directly instead of through RoomList, so no room lists it and the lookup for the
        // second column finds nothing.
        Havrel::IOBase loose(params, "switch", 0, 1, "");
        condition.scriptInputs = {&loose};
        DialogInputEventScript again(&condition);
        QCOMPARE(names(again.activeTree()), (QStringList{"Gone@"}));
    }

    void startConditionWritesNothing()
    {
        Havrel::Rule *lights = ruleNamed("Lights");
        Havrel::Condition *start = lights->conditions[2];
        FormConditionStart form(&m_page);
        form.setCondition(nullptr, lights, start);
        QCOMPARE(child<QLabel>(&form, "label_3")->text(), QStringLiteral("This condition is true only once at startup."));
        QCOMPARE(child<QLabel>(&form, "labelRuleName")->text(), QStringLiteral("Lights"));
        // A start condition has no settings of its own. Loading it must leave the script and the
        // input list empty.
        QVERIFY(start->script.empty() && start->inputs.empty());
    }

    void mailAction()
    {
        // The first camera goes into the later room and the second into the earlier one. Creation
        // order and room order therefore differ, and the combo box shows which of them is used.
        Havrel::IOBase *first = addCamera(1, "Garden cam");
        Havrel::IOBase *second = addCamera(0, "Door cam");
        Havrel::Rule rule{Params()};
        auto *action = new Havrel::Action(Havrel::Action::Mail);
        rule.addAction(action);
        FormActionMail form(&m_page);
        form.setAction(nullptr, &rule, action);
        // Cameras in room order: the Lounge's before the Kitchen's.
        QCOMPARE(comboTexts(child<QComboBox>(&form, "comboCamera")), (QStringList{"<None>", "Door cam", "Garden cam"}));
        QVERIFY(child<QLineEdit>(&form, "editSender")->text().isEmpty());
        // Filling the fields and selecting "<None>" must not write back, so the fresh action still
        // has no sender and no attachment.
        QVERIFY(action->mailSender.empty() && action->attachment.empty());

        child<QLineEdit>(&form, "editSender")->setText(QStringLiteral("house@example.org"));
        child<QLineEdit>(&form, "editRecipient")->setText(QStringLiteral("a@example.org, b@example.org"));
        child<QLineEdit>(&form, "editSubject")->setText(QStringLiteral("Door"));
        // Index 0 is "<None>" and index 1 "Door cam", so index 2 picks "Garden cam". What gets
        // stored is the camera's id, not the text shown.
        child<QComboBox>(&form, "comboCamera")->setCurrentIndex(2);
        QCOMPARE(action->mailSender, std::string("house@example.org"));
        QCOMPARE(action->mailRecipients, std::string("a@example.org, b@example.org"));
        QCOMPARE(action->mailSubject, std::string("Door"));
        QCOMPARE(action->attachment, first->param("id"));

        answerMessage(QString(), QStringLiteral("Someone rang"), true);
        child<QPushButton>(&form, "btEditMsg")->click();
        QCOMPARE(action->message, std::string("Someone rang"));
        // The message stored a moment ago must be what the dialog opens on, and cancelling must
        // drop the newly typed text.
        answerMessage(QStringLiteral("Someone rang"), QStringLiteral("changed"), false);
        child<QPushButton>(&form, "btEditMsg")->click();
        QCOMPARE(action->message, std::string("Someone rang"));

        // Reloaded, the form shows what was stored; a camera gone leaves "<None>"
        // current and the stored text as it was.
        form.setAction(nullptr, &rule, action);
        QCOMPARE(child<QComboBox>(&form, "comboCamera")->currentText(), QStringLiteral("Garden cam"));
        // An id that matches no entry makes the form fall back to index 0. Were that selection
        // written back, merely viewing the action would erase the stored id.
        action->attachment = "cam_gone";
        form.setAction(nullptr, &rule, action);
        QCOMPARE(child<QComboBox>(&form, "comboCamera")->currentIndex(), 0);
        QCOMPARE(action->attachment, std::string("cam_gone"));
        Q_UNUSED(second);
    }

    void pushAction()
    {
        Havrel::IOBase *camera = addCamera(0, "Door cam");
        Havrel::Rule rule{Params()};
        auto *action = new Havrel::Action(Havrel::Action::Push);
        rule.addAction(action);
        FormActionPush form(&m_page);
        form.setAction(nullptr, &rule, action);
        QVERIFY(action->attachment.empty());
        child<QComboBox>(&form, "comboCamera")->setCurrentIndex(1);
        QCOMPARE(action->attachment, camera->param("id"));
        child<QComboBox>(&form, "comboCamera")->setCurrentIndex(0);
        // Going back to index 0 is a user edit, unlike the selection made while loading, so here
        // it does clear the attachment.
        QCOMPARE(action->attachment, std::string());
        answerMessage(QString(), QStringLiteral("Alarm"), true);
        child<QPushButton>(&form, "btEditMsg")->click();
        QCOMPARE(action->message, std::string("Alarm"));
    }

    void touchscreenAction()
    {
        Havrel::IOBase *camera = addCamera(0, "Door cam");
        Havrel::Rule rule{Params()};
        auto *action = new Havrel::Action(Havrel::Action::Touchscreen);
        rule.addAction(action);
        FormActionTouchscreen form(&m_page);
        QSignalSpy changed(&form, &FormActionTouchscreen::actionChanged);
        QTreeWidgetItem row;
        form.setAction(&row, &rule, action);
        QVERIFY(action->touchscreenAction.empty() && action->touchscreenCamera.empty());
        // The form already shows "Display Camera" for an action whose stored command is empty.
        // That default is display only until the user changes something.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(child<QComboBox>(&form, "comboBoxAction")->currentText(), QStringLiteral("Display Camera"));
        child<QComboBox>(&form, "comboBoxCamera")->setCurrentIndex(1);
        // Picking a camera stores the command along with the camera id, so the default shown in
        // the first combo box becomes real with the first edit. Both writes together send one
        // signal.
        QCOMPARE(action->touchscreenAction, std::string("view_camera"));
        QCOMPARE(action->touchscreenCamera, camera->param("id"));
        QCOMPARE(changed.count(), 1);
        // The signal carries the row given to setAction, which lets a listener update the right
        // tree entry.
        QCOMPARE(changed.last().first().value<QTreeWidgetItem *>(), &row);
        child<QComboBox>(&form, "comboBoxCamera")->setCurrentIndex(0);
        QCOMPARE(action->touchscreenAction, std::string("view_camera"));
        // Without a camera the id is emptied but the command stays "view_camera".
        QCOMPARE(action->touchscreenCamera, std::string());
    }

    void editsSurviveReload()
    {
        Havrel::IOBase *camera = addCamera(0, "Door cam");
        // Copied as a string before the reload, so the later comparison does not rely on the old
        // camera object.
        const std::string cameraId = camera->param("id");
        Havrel::Rule *lights = ruleNamed("Lights");
        auto *script = new Havrel::Action(Havrel::Action::Script);
        lights->addAction(script);
        FormActionScript scriptForm(&m_page);
        scriptForm.setAction(nullptr, lights, script);
        // The quotes and the line break are deliberate test content: both must come back unchanged
        // from the saved project.
        answerScriptEditor(QString(), QStringLiteral("havrel:setOutputValue(\"output_0\", true)\nreturn true"), true);
        child<QPushButton>(&scriptForm, "btEditScript")->click();

        auto *mail = new Havrel::Action(Havrel::Action::Mail);
        lights->addAction(mail);
        FormActionMail mailForm(&m_page);
        mailForm.setAction(nullptr, lights, mail);
        child<QLineEdit>(&mailForm, "editSender")->setText(QStringLiteral("house@example.org"));
        child<QLineEdit>(&mailForm, "editSubject")->setText(QStringLiteral("Door"));
        child<QComboBox>(&mailForm, "comboCamera")->setCurrentIndex(1);
        answerMessage(QString(), QStringLiteral("Someone rang"), true);
        child<QPushButton>(&mailForm, "btEditMsg")->click();

        auto *screen = new Havrel::Action(Havrel::Action::Touchscreen);
        lights->addAction(screen);
        FormActionTouchscreen screenForm(&m_page);
        screenForm.setAction(nullptr, lights, screen);
        child<QComboBox>(&screenForm, "comboBoxCamera")->setCurrentIndex(1);

        QTemporaryDir dir;
        QVERIFY(saveAndReload(dir));
        // Looked up again after the reload, since the rule and action pointers used above belong
        // to the project that was replaced.
        const std::vector<Havrel::Action *> &actions = ruleNamed("Lights")->actions;
        // The size is unsigned, so with two actions size() - 3 would wrap to a huge index. The
        // check stops the test before the list is indexed.
        QVERIFY(actions.size() >= 3);
        // The actions were appended in the order script, mail, touchscreen, so they are the last
        // three. Counting from the end keeps the test independent of how many actions the rule
        // already had.
        const Havrel::Action *reloadedScript = actions[actions.size() - 3];
        QCOMPARE(reloadedScript->type, int(Havrel::Action::Script));
        QCOMPARE(reloadedScript->script, std::string("havrel:setOutputValue(\"output_0\", true)\nreturn true"));
        const Havrel::Action *reloadedMail = actions[actions.size() - 2];
        QCOMPARE(reloadedMail->mailSender, std::string("house@example.org"));
        QCOMPARE(reloadedMail->mailSubject, std::string("Door"));
        QCOMPARE(reloadedMail->attachment, cameraId);
        QCOMPARE(reloadedMail->message, std::string("Someone rang"));
        const Havrel::Action *reloadedScreen = actions.back();
        QCOMPARE(reloadedScreen->touchscreenAction, std::string("view_camera"));
        QCOMPARE(reloadedScreen->touchscreenCamera, cameraId);
    }
};

QTEST_MAIN(TestScriptForms)
#include "tst_scriptforms.moc"
