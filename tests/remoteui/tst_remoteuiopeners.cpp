// The editor page opens the wall-panel dialogs by class name.

#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "remoteui_fixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace PanelFixture;

// Opens editor dialogs by class name through openDialog and checks the objects they leave behind.
// ScriptedPrompts is enabled first, and each dialog is answered by a result or function queued
// beforehand. One room runs through the whole test, so the relay step relies on the panel made
// before it.
class TestRemoteUIOpeners : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ScriptedPrompts::enable();
    }

    void cleanupTestCase()
    {
        clearProject();
    }

    void panelThenRelay()
    {
        clearProject();
        Havrel::Room *hall = addRoom("Hall");
        DialogRequest request;
        request.room = hall;

        // A cancelled dialog creates nothing.
        UiPrompt::queueResult(QDialog::Rejected);
        QVERIFY(!openDialog(QStringLiteral("DialogRemoteUI"), request).accepted);
        QVERIFY(hall->outputs.empty());

        // Queued before openDialog, which returns only once the dialog has its answer. Clicking Ok
        // runs the dialog's own acceptance, so the result is reported rather than forced.
        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("lineEditName")->setText("Panel");
            dialog->findChild<QLineEdit *>("lineEditCode")->setText("XYZ789");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        const DialogOutcome panel = openDialog(QStringLiteral("DialogRemoteUI"), request);
        QVERIFY(panel.accepted);
        QVERIFY(panel.io);
        QCOMPARE(panel.io->guiType, std::string("remote_ui"));

        UiPrompt::queueDialog([](QDialog *dialog) {
            dialog->findChild<QLineEdit *>("lineEditName")->setText("Relay");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        });
        const DialogOutcome relay = openDialog(QStringLiteral("DialogNewRemoteUIRelay"), request);
        QVERIFY(relay.accepted);
        // The request names just the room and the script picks no panel, yet the relay must carry
        // the id of the panel created above.
        QCOMPARE(relay.io->param("remote_ui_id"), panel.io->param("id"));
        QVERIFY(DialogOpeners::instance().has(QStringLiteral("DialogRemoteUIEditor")));
    }
};

QTEST_MAIN(TestRemoteUIOpeners)
#include "tst_remoteuiopeners.moc"
