// Every dialog the editor page opens by name, opened on a small project in English
// and in French and grabbed to a picture under the build folder, to be looked at
// for clipped texts, empty frames and texts left untranslated.

#include "common/language.h"
#include "common/scriptedprompts.h"
#include "common/shots.h"
#include "common/testproject.h"
#include "devices/core/devicetemplates.h"
#include "editor/addmenu.h"
#include "editor/dialogopeners.h"
#include "model/appsettings.h"
#include "ruleforms/formactionstd.h"
#include "ruleforms/formconditionstd.h"
#include "model/idregistry.h"
#include "report/textedit.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QDir>
#include <QJsonObject>
#include <QTcpServer>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

using namespace TestProject;

namespace {

QString shotFolder(const QString &language)
{
    return Shots::folder(QStringLiteral(HAVREL_BINARY_DIR "/screenshots"), QStringLiteral("windows/") + language);
}

// Searches the English template list whichever language is being tested, since the id is what
// counts. An unknown id gives an empty object, which buildProject() checks for.
QJsonObject templateOf(const QString &id)
{
    for (const QJsonValue &value : DeviceTemplates::load(QStringLiteral("en"))) {
        if (value.toObject().value(QStringLiteral("id")).toString() == id)
            return value.toObject();
    }
    return {};
}

} // namespace

// Each test sets its language first, builds the small project and then grabs windows opened on it.
// The pointers below refer to objects in the shared model, are set again by every buildProject(),
// and must not be used after the clear() that ends a test.
class TestWindowShots : public QObject
{
    Q_OBJECT

    Havrel::Room *living = nullptr;
    Havrel::IOBase *light = nullptr;
    Havrel::IOBase *shutter = nullptr;
    Havrel::IOBase *ranges = nullptr;
    Havrel::IOBase *variable = nullptr;
    Havrel::IOBase *camera = nullptr;
    Havrel::IOBase *panel = nullptr;
    Havrel::Device *climate = nullptr;
    Havrel::Rule *evening = nullptr;
    QTcpServer silentCamera; // takes the picture request and never answers it

    void buildProject()
    {
        clear();
        // The project uses the same fixed ids on every build, so the registry is emptied together
        // with the model before they are handed out again.
        IdRegistry::instance()->clear();
        living = room("Living room", "salon");
        light = io(living, "WODigital", "output_0", "Ceiling light", {{"var", "1"}});
        shutter = io(living, "WOVolet", "output_1", "Garden shutter", {{"var_up", "2"}, {"var_down", "3"}});
        ranges = io(living, "InPlageHoraire", "input_0", "Weekday mornings");
        variable = io(living, "InternalBool", "intern_0", "Away");
        io(living, "WITemp", "input_1", "Living temperature", {{"var", "4"}});
        io(living, "WODigital", "output_2", "Floor heating", {{"var", "5"}});
        Params cam;
        cam.add("type", "gadspot");
        cam.add("name", "Garden camera");
        cam.add("host", "127.0.0.1");
        // Parameters are texts, so the port becomes one too. The server must already be listening
        // here, or the port would be 0; initTestCase() sees to that.
        cam.add("port", std::to_string(silentCamera.serverPort()));
        camera = Havrel::RoomList::instance()->createCamera(cam, living);
        panel = io(living, "RemoteUI", "output_3", "Entrance panel");

        const QJsonObject thermostat = templateOf(QStringLiteral("thermostat_heat"));
        QVERIFY(!thermostat.isEmpty());
        // Starts from the defaults of the template and replaces only three fields. The ids input_1
        // and output_2 refer to the temperature and the heating output created above, so those
        // have to exist before apply() runs.
        DeviceTemplates::Values values = DeviceTemplates::defaults(thermostat, living);
        values[QStringLiteral("name")] = QStringLiteral("Living climate");
        values[QStringLiteral("current_temp")] = QStringLiteral("input_1");
        values[QStringLiteral("output_heat")] = QStringLiteral("output_2");
        QString whyNot;
        climate = DeviceTemplates::apply(thermostat, values, nullptr, {}, &whyNot);
        QVERIFY2(climate, qPrintable(whyNot));

        evening = rule("Evening", "lumiere");
        // Both rules get a condition and an action. ruleForms() relies on it: it takes the first
        // of each from the first rule without checking for an empty list.
        standardCondition(evening, variable);
        standardAction(evening, light);
        Havrel::Rule *morning = rule("Morning", "volet");
        standardCondition(morning, ranges);
        standardAction(morning, shutter, "up");
    }

    // The small project built anew; the folder of the pictures in that language.
    QString freshProject(const QString &language)
    {
        buildProject();
        return shotFolder(language);
    }

    // Lets the widget lay itself out and paint, then saves its picture.
    static bool saveShot(QWidget &widget, const QString &folder, const QString &name)
    {
        QCoreApplication::processEvents();
        return widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Opens one dialog and grabs it as it first shows; false when nothing showed.
    bool shoot(const QString &folder, const QString &name, const QString &dialog, const DialogRequest &request)
    {
        bool shown = false;
        // Queued before the dialog is opened because the handler runs inside open(). It returns
        // Rejected, so nothing is entered into the project and the next dialog finds it unchanged.
        UiPrompt::queueDialog([&](QDialog *opened) {
            shown = true;
            opened->show();
            QCoreApplication::processEvents();
            opened->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
            return int(QDialog::Rejected);
        });
        DialogOpeners::instance().open(dialog, request);
        // If no dialog came up, the handler is still queued and refers to a local variable that is
        // about to go. Dropping it here also keeps it from answering the next dialog under the
        // wrong picture name.
        UiPrompt::reset();
        return shown;
    }

private slots:
    void initTestCase()
    {
        // The Hue search and the discoveries stay on this machine.
        qputenv("HAVREL_HUE_SSDP_ADDR", "127.0.0.1");
        qputenv("HAVREL_HUE_SSDP_PORT", "9");
        qputenv("HAVREL_HUE_TICK_MS", "600000");
        qputenv("HAVREL_DISCOVERY_ADDR", "127.0.0.1");
        qputenv("HAVREL_SQUEEZE_DISCOVERY_ADDR", "127.0.0.1");
        // No port is given, so the system picks a free one and test runs side by side do not
        // collide. buildProject() reads the number back for the camera.
        QVERIFY(silentCamera.listen(QHostAddress::LocalHost));
        ScriptedPrompts::enable();
    }
    void cleanupTestCase() { clear(); }

    void everyDialog_data()
    {
        // The program reads its IO documentation once, in the language it started
        // in, so ctest runs each language in a process of its own.
        QTest::addColumn<QString>("language");
        // With the variable unset both rows are added, with "fr" only the French one, and a value
        // other than these two adds none.
        const QString only = qEnvironmentVariable("HAVREL_WINDOW_LANGUAGE");
        if (only.isEmpty() || only == QLatin1String("en"))
            QTest::newRow("English") << QStringLiteral("en");
        if (only.isEmpty() || only == QLatin1String("fr"))
            QTest::newRow("French") << QStringLiteral("fr");
    }
    void everyDialog()
    {
        QFETCH(QString, language);
        // Comes before the project and every window, so that all texts made from here on are in
        // the tested language.
        const Language speaking(language);
        QVERIFY(speaking.loaded);
        const QString folder = freshProject(language);
        QStringList missed;

        // The add menu's creation dialogs, one per family and item of its entries.
        QList<QPair<int, int>> entries;
        AddMenuTargets targets;
        // Only this target does anything: it notes which family and item an entry stands for. The
        // others are empty so that triggering their entries opens no window during the walk.
        targets.addHavrelItem = [&](int hw, int item) { entries.append({hw, item}); };
        targets.addIOFromParams = [](Params &) {};
        targets.openHueWizard = [] {};
        targets.openZigbee2mqttDevice = [] {};
        targets.openHomeAssistantDiscovery = [] {};
        std::unique_ptr<QMenu> menu(buildAddMenu(nullptr, targets));
        // Walks the menu level by level: a submenu joins the end of the list and any other entry
        // is triggered, which adds its pair to the entries. The menu has no parent, so the smart
        // pointer has to delete it.
        QList<QMenu *> menus{menu.get()};
        while (!menus.isEmpty()) {
            for (QAction *action : menus.takeFirst()->actions()) {
                if (action->menu())
                    menus << action->menu();
                else
                    action->trigger();
            }
        }
        // Guards against a walk that found next to nothing, in which case the loop below would
        // pass without opening a window.
        QVERIFY(entries.size() > 10);
        QStringList created;
        for (const auto &[hw, item] : entries) {
            int kind = 0;
            const QString name = addItemDialog(hw, item, &kind);
            // These two dialogs serve several kinds and look different for each, so the kind
            // becomes part of the picture name: DialogNewWago with kind 1 is saved as
            // DialogNewWago_1. Other dialogs are pictured once, under their plain name.
            const QString shot = name == QLatin1String("DialogNewWago") || name == QLatin1String("DialogNewWebIO")
                ? name + QLatin1Char('_') + QString::number(kind)
                : name;
            // Skips entries that have no creation dialog and those whose picture has been taken
            // already, since several items can lead to the same window.
            if (name.isEmpty() || created.contains(shot))
                continue;
            created << shot;
            DialogRequest request;
            request.room = living;
            request.kind = kind;
            if (!shoot(folder, shot, name, request))
                missed << shot;
        }

        // The dialogs of the page's item commands, with the fields their openers read.
        DialogRequest ioProperties;
        ioProperties.io = light;
        ioProperties.params = light->params();
        ioProperties.flag = true;
        DialogRequest roomList;
        roomList.kind = 3;
        roomList.room = living;
        roomList.params.add("name", living->name);
        roomList.params.add("type", living->type);
        roomList.params.add("hits", "0");
        DialogRequest ruleList;
        ruleList.kind = 4;
        ruleList.params.add("name", evening->params.get("name"));
        ruleList.params.add("type", evening->params.get("type"));
        DialogRequest timeRange;
        timeRange.io = ranges;
        DialogRequest onClimate;
        onClimate.device = climate;
        // The same climate object fills both fields because this request is shared by three
        // commands: the program, the information and the edit dialog.
        onClimate.io = climate;
        DialogRequest onCamera;
        onCamera.io = camera;
        DialogRequest onPanel;
        onPanel.io = panel;
        DialogRequest inRoom;
        inRoom.room = living;
        DialogRequest chooser;
        chooser.io = variable;
        chooser.kind = 1;
        DialogRequest notes;
        notes.params.add("name", "Living climate");
        notes.texts = {QStringLiteral("Set the heating curve on the boiler.")};

        // The picture name is kept apart from the dialog name because DialogListProperties is
        // opened twice, for a room and for a rule. The requests are held by reference, so they
        // must be declared before the table and outlive the loop; inRoom alone serves five rows.
        const struct {
            const char *shot;
            const char *dialog;
            const DialogRequest &request;
        } commands[] = {
            {"DialogNewRoom", "DialogNewRoom", inRoom},
            {"DialogIOProperties", "DialogIOProperties", ioProperties},
            {"DialogListProperties_room", "DialogListProperties", roomList},
            {"DialogListProperties_rule", "DialogListProperties", ruleList},
            {"DialogEditTimeRange", "DialogEditTimeRange", timeRange},
            {"DialogClimateProgram", "DialogClimateProgram", onClimate},
            {"DialogNewDevice", "DialogNewDevice", inRoom},
            {"showDeviceCreatedNotes", "showDeviceCreatedNotes", notes},
            {"DialogDeviceInfo", "DialogDeviceInfo", onClimate},
            {"DialogEditDevice", "DialogEditDevice", onClimate},
            {"DialogRemoteUIEditor", "DialogRemoteUIEditor", onPanel},
            {"DialogHomeAssistantMqtt", "DialogHomeAssistantMqtt", inRoom},
            {"DialogZigbee2mqtt", "DialogZigbee2mqtt", inRoom},
            {"WizardHue", "WizardHue", inRoom},
            {"DialogCameraView", "DialogCameraView", onCamera},
            {"DialogIOList", "DialogIOList", chooser},
        };
        for (const auto &command : commands) {
            if (!shoot(folder, QLatin1String(command.shot), QLatin1String(command.dialog), command.request))
                missed << QLatin1String(command.shot);
        }
        QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("no window: ") + missed.join(QStringLiteral(", "))));
        // shoot() reports only that a window came up, not that its picture was saved. This looks
        // for one file on disk, which also proves that the add menu led to kind 1 of that dialog.
        QVERIFY(QFile::exists(folder + QStringLiteral("/DialogNewWago_1.png")));

        clear();
    }

    // The popup forms of a rule's standard condition and action rows.
    void ruleForms_data() { everyDialog_data(); }
    void ruleForms()
    {
        QFETCH(QString, language);
        const Language speaking(language);
        QVERIFY(speaking.loaded);
        const QString folder = freshProject(language);
        // Declared before the two forms so that it is destroyed after them. The forms are its
        // children but live on the stack, and a parent that went first would try to delete them.
        QWidget page;
        page.resize(900, 600);
        page.show();
        Havrel::Rule *rule = Havrel::RuleList::instance()->rules.front();
        // A bare item stands in for the row of the rule tree the forms are opened on. It too is
        // declared ahead of them, so it stays alive as long as they do.
        QTreeWidgetItem row;
        FormConditionStd condition(&page);
        condition.setCondition(&row, rule, rule->conditions.front());
        condition.show();
        QVERIFY(saveShot(condition, folder, QStringLiteral("FormConditionStd")));
        FormActionStd action(&page);
        action.setAction(&row, rule, rule->actions.front());
        action.show();
        QVERIFY(saveShot(action, folder, QStringLiteral("FormActionStd")));
        // Both forms were given a condition or an action of the rule, so they are taken off the
        // screen before clear() empties the project.
        condition.hide();
        action.hide();
        clear();
    }

    // The report window at the size the main window opens it at, with both listings.
    void reportWindow_data() { everyDialog_data(); }
    void reportWindow()
    {
        QFETCH(QString, language);
        const Language speaking(language);
        QVERIFY(speaking.loaded);
        const QString folder = freshProject(language);
        TextEdit report;
        report.resize(700, 700);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // Both listings are shown in the same window, one after the other, so the second picture
        // also covers the change from one listing to the next.
        report.showIoList(QStringLiteral("Home"));
        QVERIFY(saveShot(report, folder, QStringLiteral("TextEdit_iolist")));
        report.showByRoom(QStringLiteral("Home"));
        QVERIFY(saveShot(report, folder, QStringLiteral("TextEdit_byroom")));
        clear();
    }
};

QTEST_MAIN(TestWindowShots)
#include "tst_windowshots.moc"
