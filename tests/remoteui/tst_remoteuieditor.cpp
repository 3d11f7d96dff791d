// The page editor dialog and its Qt Quick scene, headless with the software
// backend: loading, the grid managers, a real long-press drag, the properties
// panel, and OK writing the panel's IO.

#include "common/scriptedprompts.h"
#include "widgets/uiprompt.h"
#include "remoteui/core/remoteuimodel.h"
#include "remoteui/dialogioselector.h"
#include "remoteui/dialogremoteuieditor.h"
#include "remoteui_fixture.h"
#include "scenewarnings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QTreeWidget>

using namespace PanelFixture;

namespace {

// Page 0 has a light over columns 0 and 1 of row 0 and a clock at column 0 of row 2; page 1 is
// empty. The tests count on this layout and on the order, light as widget 0 and clock as widget 1.
// The Garden line is also matched as literal text by okRefusesAWidgetWithoutIO, so a change in its
// spelling must be made there too.
const char *kPages =
    "<havrel:pages xmlns:havrel=\"http://www.havrel.com/xml/project\">\n"
    " <havrel:page name=\"Hall\" type=\"default\">\n"
    "  <havrel:widget io_id=\"output_0\" type=\"LightSwitch\" x=\"0\" y=\"0\" w=\"2\" h=\"1\"/>\n"
    "  <havrel:widget type=\"Clock\" x=\"0\" y=\"2\" w=\"1\" h=\"1\" clock_timezone_iana=\"Europe/Paris\" "
    "clock_format=\"24\" clock_show_date=\"true\" clock_date_format=\"DD/MM/YYYY\" clock_seconds=\"false\"/>\n"
    " </havrel:page>\n"
    " <havrel:page name=\"Garden\" type=\"default\"/>\n"
    "</havrel:pages>\n";

// Calls a script function of a scene object by name. Such functions take and return QVariant, so
// every argument is wrapped as one. A method that isn't found gives a warning and an invalid
// result, and the collected warning then fails the test in cleanup().
QVariant call(QObject *object, const char *method, const QVariantList &args = {})
{
    QVariant result;
    // Slots left at their default end the argument list, so the same call serves zero to nine
    // arguments.
    QGenericArgument a[9];
    QVariant copies[9];
    // A QGenericArgument keeps only a pointer to its data. The values therefore live in an array
    // outside the loop, still valid when invokeMethod reads them. Arguments past the ninth are not
    // passed on; evaluate() is for those.
    for (int i = 0; i < args.size() && i < 9; ++i) {
        copies[i] = args.at(i);
        a[i] = Q_ARG(QVariant, copies[i]);
    }
    const bool ok = QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), a[0], a[1], a[2], a[3],
                                              a[4], a[5], a[6], a[7], a[8]);
    if (!ok)
        qWarning("no method %s", method);
    return result;
}

// Runs a line of script on a scene object, for functions with more arguments
// than invokeMethod takes.
QVariant evaluate(QObject *object, const QString &script)
{
    // The object is the scope and its own QML context resolves the names, so a script can call the
    // object's functions without a prefix.
    QQmlExpression expression(qmlContext(object), object, script);
    const QVariant result = expression.evaluate();
    // A script error becomes a warning, which SceneWarnings records and cleanup() reports as a
    // failure.
    if (expression.hasError())
        qWarning() << expression.error().toString();
    return result;
}

// Items made by a Repeater have no QObject parent: search the visual tree.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // A null start gives null, so a missing scene ends in the caller's check on the result.
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Depth first, in child order: if several items share a name, the first one met on this walk
    // is returned.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Lets deferred scene work (Qt.callLater, zero timers) run.
void settle()
{
    // One pass is not enough when a deferred call schedules another, so events are processed over
    // several short rounds, about 50 ms in all.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

} // namespace

// Each test gets a fresh project and panel from init(), and most of the panel must be set before
// open(), because the dialog is built from it there. cleanup() then destroys the dialog and fails
// the test on any collected warning or unused prompt answer.
class TestRemoteUIEditor : public QObject
{
    Q_OBJECT

private:
    Havrel::Room *m_hall = nullptr;
    Havrel::IOBase *m_panel = nullptr;
    // Empty until open() runs. The accessors below go through it without a check, so they may be
    // used only after that.
    std::unique_ptr<DialogRemoteUIEditor> m_dialog;

    // The scene objects are looked up again on each call rather than stored, so a test sees the
    // current one after the scene has changed.
    QQuickItem *root() const { return m_dialog->quickWidget()->rootObject(); }
    QObject *grid() const { return root()->property("gridContainer").value<QObject *>(); }
    QObject *manager() const { return grid()->property("gridManager").value<QObject *>(); }
    QObject *panel() const { return root()->property("propertiesPanel").value<QObject *>(); }
    PageModel *page() const { return m_dialog->model()->currentPage(); }

    QObject *placedAt(int row, int col) const
    {
        // Row comes first here, while the model speaks of x and y: the clock at x 0, y 2 is
        // placedAt(2, 0). A free cell gives null.
        return call(grid(), "itemAt", {row, col}).value<QObject *>();
    }

    void open()
    {
        // Builds the dialog from m_panel as it stands now, so changes to the panel's pages or
        // params have to come before this call.
        m_dialog = std::make_unique<DialogRemoteUIEditor>(m_panel);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // The scene may become ready only after the window is exposed, so the status is polled
        // instead of read once.
        QTRY_VERIFY(m_dialog->quickWidget()->status() == QQuickWidget::Ready);
        settle();
    }

private slots:
    void initTestCase()
    {
        // Must be on before a dialog can ask anything, so that prompts take queued answers instead
        // of waiting for a user.
        ScriptedPrompts::enable();
        SceneWarnings::install();
    }

    void init()
    {
        clearProject();
        m_hall = addRoom("Hall");
        // The light goes in before the sensor, yet the IO selector lists inputs first.
        // propertiesReachTheModel relies on that when it takes child 0.
        addIO(m_hall, false, "output_0", "Ceiling", "OutputFake");
        addIO(m_hall, true, "input_0", "Sensor", "OWTemp");
        m_panel = addIO(m_hall, false, "output_9", "Entrance panel", "RemoteUI");
        m_panel->pagesXml = QString::fromLatin1(kPages);
        // Only the width is set. The height is left out on purpose of the tests below, which
        // expect 3 rows from the default.
        m_panel->setParam("grid_w", "4");
        // An older time zone param. The dialog is expected to read it as Europe/Paris, and to
        // store it under a different param name on OK.
        m_panel->setParam("screensaver_clock_timezone", "UTC+1UTC+2,M3.5.0,M10.5.0/3");
        // Cleared last, so that messages from building the project are not held against the scene.
        SceneWarnings::list().clear();
    }

    void cleanup()
    {
        // The dialog goes before the check, so warnings given while the scene is torn down count
        // too.
        m_dialog.reset();
        // The scene stays silent through every operation: no binding or script errors.
        QVERIFY2(SceneWarnings::list().isEmpty(), qPrintable(SceneWarnings::text()));
        QVERIFY2(UiPrompt::pendingAnswers() == 0, "an answer was queued that no prompt took");
    }

    void cleanupTestCase()
    {
        SceneWarnings::uninstall();
        clearProject();
    }

    void loadsWithoutWarnings()
    {
        open();
        QCOMPARE(DialogRemoteUIEditor::sceneStyle(), QStringLiteral("Fusion"));
        QVERIFY2(SceneWarnings::list().isEmpty(), qPrintable(SceneWarnings::text()));
        QCOMPARE(root()->property("gridColumns").toInt(), 4);
        // init() sets no grid height, so this is the default.
        QCOMPARE(root()->property("gridRows").toInt(), 3);
        QCOMPARE(m_dialog->model()->screensaverClockTimezone(), QStringLiteral("Europe/Paris"));
        QObject *light = placedAt(0, 0);
        QVERIFY(light);
        // The widget's XML carries no name, so the scene must have looked it up from the IO.
        QCOMPARE(light->property("ioName").toString(), QStringLiteral("Ceiling"));
        QCOMPARE(light->property("itemWidth").toInt(), 2);
        QObject *clock = placedAt(2, 0);
        QVERIFY(clock);
        QCOMPARE(clock->property("widgetCategory").toString(), QStringLiteral("Clock"));
        QCOMPARE(clock->property("clockTimezone").toString(), QStringLiteral("Europe/Paris"));
        QCOMPARE(root()->property("pagesList").toList().size(), 2);
    }

    void placementMoveResizeDelete()
    {
        open();
        QObject *m = manager();
        // Overlap with the 2x1 light and past the right edge are refused.
        QVERIFY(!call(m, "canPlaceItem", {0, 1, 1, 1, QVariant()}).toBool());
        // Column 3 plus width 2 makes 5, one more than the 4 columns.
        QVERIFY(!call(m, "canPlaceItem", {1, 3, 2, 1, QVariant()}).toBool());
        // Columns 2 and 3 of rows 1 and 2 are clear of both the light in row 0 and the clock at
        // column 0 of row 2.
        QVERIFY(call(m, "canPlaceItem", {1, 2, 2, 2, QVariant()}).toBool());
        // Eleven arguments are more than call() can pass, hence the script. The rectangle lands in
        // the scene's grid only; the widget count at the end of this test shows that the model
        // never gets it.
        QVERIFY(evaluate(grid(), "placePredefinedItem(1, 2, 'RectWidget', '', '2x2', 2, 2, '', '', '', 'IO')").toBool());
        // Row 2, column 3 is the lower right cell of the 2x2 rectangle just placed.
        QVERIFY(!evaluate(grid(), "placePredefinedItem(2, 3, 'RectWidget', '', '1x1', 1, 1, '', '', '', 'IO')").toBool());

        // A move in the view reaches the model through the root's function.
        QVariantMap light = call(placedAt(0, 0), "createItemData").toMap();
        // The two calls order their numbers differently. moveItem takes rows first, from (0, 0) to
        // (1, 0), whereas updateWidgetPosition takes x and then y, so 0, 1 means the same target
        // cell.
        QVERIFY(call(m, "moveItem", {0, 0, 1, 0, light}).value<QObject *>());
        call(root(), "updateWidgetPosition", {light, 0, 1});
        QCOMPARE(page()->widgetAt(0)->y(), 1);
        QVERIFY(!placedAt(0, 0));
        QCOMPARE(placedAt(1, 0)->property("ioId").toString(), QStringLiteral("output_0"));

        // A resize into a neighbour is refused; a free one reaches the model.
        QVERIFY(!call(m, "tryResizeItem", {1, 0, 2, 1, 3, 1}).toBool());
        // The light now covers columns 0 and 1 of row 1. A width of 3 would need column 2, which
        // the rectangle holds, so the model keeps 2.
        QCOMPARE(page()->widgetAt(0)->w(), 2);
        QVERIFY(call(m, "tryResizeItem", {1, 0, 2, 1, 1, 1}).toBool());
        QCOMPARE(page()->widgetAt(0)->w(), 1);
        // Shrinking from 2 to 1 must also free column 1 in the manager's own bookkeeping, not just
        // change the model.
        QVERIFY(call(m, "canPlaceItem", {1, 1, 1, 1, QVariant()}).toBool());

        // Deleting the selected widget removes it from the page.
        call(grid(), "selectWidget", {QVariant::fromValue(placedAt(1, 0))});
        QCOMPARE(panel()->property("ioName").toString(), QStringLiteral("Ceiling"));
        call(grid(), "deleteSelectedItem");
        // Lets deferred removal finish before the scene and the model are compared.
        settle();
        // The light is gone and the clock is left. The rectangle was placed straight into the grid
        // and is not part of the page.
        QCOMPARE(page()->widgetCount(), 1);
        QCOMPARE(page()->widgetAt(0)->type(), QStringLiteral("Clock"));
        QVERIFY(!placedAt(1, 0));
        QVERIFY(call(m, "canPlaceItem", {1, 0, 1, 1, QVariant()}).toBool());
    }

    // Goes through real mouse events, from pressing a palette template to releasing it over a
    // cell, so it covers the press timer, the ghost and the drop together, which the direct calls
    // in the other tests pass by.
    void realLongPressDrag()
    {
        open();
        QQuickWidget *view = m_dialog->quickWidget();
        QQuickItem *template2x1 = findItem(root(), QStringLiteral("template_2x1"));
        QVERIFY(template2x1);
        // The free cell at row 1, column 2 of the 4 x 3 grid.
        auto *repeater = grid()->property("gridRepeater").value<QObject *>();
        QQuickItem *cell = nullptr;
        // The repeater numbers its cells row by row, so row 1, column 2 is 1 * 4 + 2 = 6. The 4 is
        // the grid_w set in init() and has to change with it.
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, 1 * 4 + 2));
        QVERIFY(cell);
        // QTest takes positions in the widget, and the scene's coordinates start at the widget's
        // top left corner, so mapped item centres can be used as they are.
        const QPoint from = template2x1->mapToScene(QPointF(template2x1->width() / 2, template2x1->height() / 2)).toPoint();
        const QPoint to = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();

        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(template2x1->property("isLongPressing").toBool());
        QTRY_VERIFY(!template2x1->property("isLongPressing").toBool()); // the long press turned into a drag
        // The drag starts with a small step off the press point before the pointer goes to the
        // target cell.
        QTest::mouseMove(view, from + QPoint(10, 10));
        QTest::mouseMove(view, to);
        // Looked up during the drag, and tested for null before its visibility is read.
        QQuickItem *ghost = findItem(root(), QStringLiteral("dragGhost"));
        QVERIFY(ghost && ghost->isVisible());
        // A 2x1 item fits at columns 2 and 3 of row 1, and the cell under the pointer must show
        // that by its colour before the button is released.
        QCOMPARE(cell->property("color").value<QColor>(), QColor("#90ff90"));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        settle();
        QVERIFY(!ghost->isVisible());
        // The light and the clock plus the new widget, which is appended and so has index 2.
        QCOMPARE(page()->widgetCount(), 3);
        WidgetModel *dropped = page()->widgetAt(2);
        QCOMPARE(dropped->type(), QStringLiteral("RectWidget"));
        QCOMPARE(dropped->x(), 2);
        QCOMPARE(dropped->y(), 1);
        QCOMPARE(dropped->w(), 2);
        QObject *placed = placedAt(1, 2);
        QVERIFY(placed);
        // The template brings no linked IO, so the new widget is flagged until one is chosen.
        QVERIFY(placed->property("hasError").toBool());

        // A short click selects without dragging.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, to);
        settle();
        QCOMPARE(grid()->property("selectedWidget").value<QObject *>(), placed);
        QCOMPARE(page()->widgetCount(), 3);
    }

    void propertiesReachTheModel()
    {
        open();
        // The panel edits whichever widget is selected, so nothing below would reach the light
        // without this.
        call(grid(), "selectWidget", {QVariant::fromValue(placedAt(0, 0))});
        QObject *p = panel();
        // Emits the panel's signal by name, as if the user had typed in its field, so the path
        // from the signal to the model and back to the placed item is what gets tested.
        QMetaObject::invokeMethod(p, "nameOverrideChanged", Q_ARG(QString, QStringLiteral("Hall light")));
        QCOMPARE(page()->widgetAt(0)->name(), QStringLiteral("Hall light"));
        QCOMPARE(placedAt(0, 0)->property("nameOverride").toString(), QStringLiteral("Hall light"));

        // The IO selector, answered by the script, links another IO.
        UiPrompt::queueDialog([](QDialog *dialog) {
            // The script is handed whatever dialog opens. Any other kind is rejected, and the
            // checks on the linked IO then fail.
            auto *selector = qobject_cast<DialogIOSelector *>(dialog);
            if (!selector)
                return int(QDialog::Rejected);
            auto *tree = selector->findChild<QTreeWidget *>();
            tree->setCurrentItem(tree->topLevelItem(0)->child(0)); // the sensor input
            return int(QDialog::Accepted);
        });
        QQuickItem *selectButton = findItem(root(), QStringLiteral("selectIOButton"));
        QVERIFY(selectButton);
        // Emits the button's signal without a mouse. The selector opens and closes inside this
        // call, so its effect can be checked right after.
        QVERIFY(QMetaObject::invokeMethod(selectButton, "clicked"));
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        QCOMPARE(page()->widgetAt(0)->ioId(), QStringLiteral("input_0"));
        // The widget type follows the newly linked IO: a LightSwitch turns into a Temperature once
        // the sensor is chosen.
        QCOMPARE(page()->widgetAt(0)->type(), QStringLiteral("Temperature"));
        QCOMPARE(p->property("ioName").toString(), QStringLiteral("Sensor"));

        // To a clock: the IO goes, the clock settings follow.
        QMetaObject::invokeMethod(p, "categoryChanged", Q_ARG(QString, QStringLiteral("Clock")));
        QCOMPARE(page()->widgetAt(0)->type(), QStringLiteral("Clock"));
        QVERIFY(page()->widgetAt(0)->ioId().isEmpty());
        QMetaObject::invokeMethod(p, "clockPropertyChanged", Q_ARG(QString, QStringLiteral("clock_seconds")),
                                  Q_ARG(QString, QStringLiteral("true")));
        QVERIFY(page()->widgetAt(0)->clockSeconds());

        // The grid size from the panel.
        p->setProperty("gridHeight", 5);
        QCOMPARE(m_dialog->model()->gridH(), 5);
        settle();
        QCOMPARE(root()->property("gridRows").toInt(), 5);
    }

    void pagesFromTheSelector()
    {
        open();
        QObject *editor = root()->property("pageEditor").value<QObject *>();
        QMetaObject::invokeMethod(editor, "pageAddRequested");
        QCOMPARE(m_dialog->model()->pageCount(), 3);
        // The new page is named after the new count, 3, and becomes the current one.
        QCOMPARE(m_dialog->model()->pageAt(2)->name(), QStringLiteral("Page 3"));
        QCOMPARE(m_dialog->model()->currentPageIndex(), 2);
        QMetaObject::invokeMethod(editor, "pageDuplicateRequested", Q_ARG(int, 0));
        QCOMPARE(m_dialog->model()->pageAt(3)->name(), QStringLiteral("Hall Copy"));
        // A duplicate goes to the end and takes the name with " Copy" added, but not the widgets:
        // page 0 has two and its copy none.
        QCOMPARE(m_dialog->model()->pageAt(3)->widgetCount(), 0);
        // Removes the copy at index 3, after which the current page must be index 2, the last one
        // left.
        QMetaObject::invokeMethod(editor, "pageDeleteRequested", Q_ARG(int, 3));
        settle();
        QCOMPARE(m_dialog->model()->pageCount(), 3);
        QCOMPARE(m_dialog->model()->currentPageIndex(), 2);
        QCOMPARE(root()->property("pagesList").toList().size(), 3);
    }

    void okRefusesAWidgetWithoutIO()
    {
        // Puts a widget with an empty io_id on the second page while the first page stays in view,
        // so the refusal also has to switch pages. This must come before open(), which reads the
        // text.
        m_panel->pagesXml = QString::fromLatin1(kPages).replace("<havrel:page name=\"Garden\" type=\"default\"/>",
            "<havrel:page name=\"Garden\" type=\"default\"><havrel:widget io_id=\"\" type=\"RectWidget\" x=\"2\" y=\"1\"/></havrel:page>");
        const QString before = m_panel->pagesXml;
        open();
        // Queued before the click, since the message box opens inside it. The message counts pages
        // from 1, so "Page 2" is index 1, and the position is x, then y.
        UiPrompt::queueExpected(QMessageBox::Ok, QStringLiteral("All IO widgets must have an IO linked.\n\nPage 2 contains a widget at position (2, 1)"));
        m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        // The switch to the faulty page and the selection there may be deferred.
        settle();
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        QCOMPARE(m_panel->pagesXml, before);
        QCOMPARE(m_dialog->model()->currentPageIndex(), 1);
        // The refusal must lead the user to the widget: it is selected, and its column is the x of
        // 2 from the XML above.
        QObject *selected = grid()->property("selectedWidget").value<QObject *>();
        QVERIFY(selected);
        QCOMPARE(selected->property("startCol").toInt(), 2);
    }

    void okWritesThePanel()
    {
        open();
        call(grid(), "selectWidget", {QVariant::fromValue(placedAt(0, 0))});
        QMetaObject::invokeMethod(panel(), "nameOverrideChanged", Q_ARG(QString, QStringLiteral("Hall light")));
        // The title is stored as the panel's name param, which is checked after OK.
        m_dialog->model()->setTitle(QStringLiteral("Front door"));
        m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // The name attribute appears between type and x only because an override was set; the
        // source text had none.
        QVERIFY(m_panel->pagesXml.contains(
            "<havrel:widget io_id=\"output_0\" type=\"LightSwitch\" name=\"Hall light\" x=\"0\" y=\"0\" w=\"2\" h=\"1\"/>"));
        QCOMPARE(m_panel->param("name"), std::string("Front door"));
        QCOMPARE(m_panel->param("grid_w"), std::string("4"));
        // The grid height and the screensaver values below were never set in init(), so OK writes
        // the defaults out as well.
        QCOMPARE(m_panel->param("grid_h"), std::string("3"));
        QCOMPARE(m_panel->param("screensaver_clock_timezone_iana"), std::string("Europe/Paris"));
        // The zone moves to the new param and the old one is removed, so the two can't disagree
        // later.
        QVERIFY(!m_panel->params().exists("screensaver_clock_timezone"));
        QCOMPARE(m_panel->param("screensaver_mode"), std::string("black"));
        QCOMPARE(m_panel->param("screensaver_clock_show_date"), std::string("true"));
    }

    void cancelLeavesThePanel()
    {
        const QString before = m_panel->pagesXml;
        open();
        // Changes the model directly, which is enough here: the question is whether Cancel keeps
        // the edit away from the panel.
        page()->widgetAt(0)->setName(QStringLiteral("Changed"));
        m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(m_panel->pagesXml, before);
        // The dialog had already read this zone in its converted form, but the panel's own param
        // must stay as it was.
        QCOMPARE(m_panel->param("screensaver_clock_timezone"), std::string("UTC+1UTC+2,M3.5.0,M10.5.0/3"));
    }

    void validateIO()
    {
        open();
        // An empty id gives a map that says the IO doesn't exist, rather than a failure.
        QVariantMap none = m_dialog->validateIO(QString());
        QCOMPARE(none.value("exists").toBool(), false);
        QCOMPARE(none.value("ioId").toString(), QString());
        QVariantMap light = m_dialog->validateIO("output_0");
        QVERIFY(light.value("exists").toBool());
        QCOMPARE(light.value("roomName").toString(), QStringLiteral("Hall"));
        // The widget type is worked out from the IO itself; the page in the project is not asked.
        QCOMPARE(light.value("widgetType").toString(), QStringLiteral("LightSwitch"));
        QVERIFY(!m_dialog->validateIO("output_77").value("exists").toBool());
    }

    void screenshot()
    {
        open();
        // A selected widget fills the properties panel, so the picture shows it in use.
        call(grid(), "selectWidget", {QVariant::fromValue(placedAt(0, 0))});
        settle();
        // Saved next to the test program under a fixed name, so each run replaces the picture.
        // Only the saving is tested; the image is compared with nothing.
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/remoteui-editor.png");
        QVERIFY(m_dialog->grab().save(path));
        qInfo("page editor: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestRemoteUIEditor)
#include "tst_remoteuieditor.moc"
