// The wall panel's pages model, its widget catalogue and its pages XML.

#include "model/iobase.h"
#include "model/projectxml.h"
#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"
#include "remoteui_fixture.h"
#include "remoteui/core/remoteuimodel.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Has to expand to a string literal, because the tests join it to the neighbouring literals at
// compile time.
#define HAVREL_NS HAVREL_PROJECT_NAMESPACE_URI

using namespace PanelFixture;

namespace {

// Gives an empty string if the file can't be opened, the same as for an empty file. Since an empty
// text is also valid input for fromXml, a test that compares with a fixture should first check
// that it isn't empty.
QString fixture(const char *name)
{
    QFile file(QStringLiteral(HAVREL_FIXTURES_DIR "/remoteui/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// A project with a light and an analog input for the generic widgets to find.
Havrel::Room *smallProject()
{
    // Clears first, so a test can call this whatever ran before it. That is why the class needs no
    // init().
    clearProject();
    Havrel::Room *room = addRoom("Living");
    // The type params decide the outcome later: the first IO turns a Generic widget into a
    // LightSwitch, while the second leads to Gauge, which is not in the palette.
    addIO(room, false, "output_0", "output_0", "OutputFake");
    addIO(room, true, "input_0", "input_0", "WIAnalog");
    return room;
}

} // namespace

class TestRemoteUIModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        clearProject();
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("guiType");
        QTest::addColumn<QString>("widgetType");
        QTest::newRow("light") << "light" << "LightSwitch";
        // The lookup ignores case.
        QTest::newRow("mixed case dimmer") << "LiGhT_DiMmEr" << "LightSwitch";
        QTest::newRow("temp") << "temp" << "Temperature";
        QTest::newRow("analog") << "analog_in" << "Gauge";
        QTest::newRow("time range") << "time_range" << "TimeRange";
        QTest::newRow("receiver") << "avreceiver" << "AVReceiver";
        QTest::newRow("empty") << "" << "Generic";
        // The panel's own GUI type has no entry and falls back to Generic, like the empty text
        // above.
        QTest::newRow("outside") << "remote_ui" << "Generic";
    }

    void catalogue()
    {
        QFETCH(QString, guiType);
        QFETCH(QString, widgetType);
        QCOMPARE(WidgetModel::widgetTypeForGuiType(guiType), widgetType);
    }

    void categories()
    {
        // Gauge is missing here although widgetTypeForGuiType can return it. The upgrade of
        // Generic widgets depends on this difference; see pagesXmlRoundTrip.
        QCOMPARE(WidgetModel::availableWidgetTypes(),
                 (QStringList{"LightSwitch", "Temperature", "Scenario", "Climate"}));
        QCOMPARE(WidgetModel::categoryForType("Clock"), QStringLiteral("Clock"));
        // Category lookup is case-sensitive, unlike the GUI type lookup, and anything unknown
        // counts as IO.
        for (const char *type : {"clock", "", "Gauge"})
            QCOMPARE(WidgetModel::categoryForType(QLatin1String(type)), QStringLiteral("IO"));
        QVERIFY(WidgetModel::categoryRequiresIO("IO"));
        // Here an unknown category needs no IO, so a lower-case "io" is not the same as "IO".
        QVERIFY(!WidgetModel::categoryRequiresIO("io"));
        QVERIFY(!WidgetModel::categoryRequiresIO("Clock"));
        QCOMPARE(WidgetModel::typesForCategory("Clock"), QStringList{"Clock"});
        // An unknown category falls back to the IO widget types instead of an empty list.
        QCOMPARE(WidgetModel::typesForCategory("Nope"), WidgetModel::availableWidgetTypes());
        QCOMPARE(WidgetModel::availableDateFormats().first(), QStringLiteral("DD/MM/YYYY"));
    }

    void pageListOperations()
    {
        RemoteUIModel model;
        QCOMPARE(model.pageCount(), 0);
        QVERIFY(!model.currentPage());
        QSignalSpy pages(&model, &RemoteUIModel::pagesChanged);
        // Clearing a model without pages does nothing: no signal and no default page, unlike
        // clearing one with pages further down.
        model.clearPages();
        QCOMPARE(pages.count(), 0);

        for (int i = 0; i < 3; ++i)
            model.addPage()->setName(QStringLiteral("P%1").arg(i));
        model.setCurrentPageIndex(2);
        QSignalSpy current(&model, &RemoteUIModel::currentPageIndexChanged);
        // Removes the current page, which is also the last. Index 2 no longer exists, so the index
        // drops to 1 with a single signal.
        model.removePage(2);
        QCOMPARE(model.currentPageIndex(), 1);
        QCOMPARE(current.count(), 1);

        model.addPage()->setName("P3");
        model.addPage()->setName("P4");
        // The pages are now P0, P1, P3, P4, and the current one is P3.
        model.setCurrentPageIndex(2);
        // P1, P3, P4 are left, so index 2 now means P4: the current page changes even though the
        // number doesn't.
        model.removePage(0); // a page before the current one: the index keeps its number
        QCOMPARE(model.currentPageIndex(), 2);
        QCOMPARE(model.currentPage()->name(), QStringLiteral("P4"));

        // When the current page itself is moved, the index follows it to its new place.
        model.movePage(2, 0);
        QCOMPARE(model.currentPageIndex(), 0);
        QCOMPARE(model.pageAt(0)->name(), QStringLiteral("P4"));

        current.clear();
        model.clearPages();
        QCOMPARE(model.pageCount(), 1);
        QCOMPARE(model.pageAt(0)->name(), QStringLiteral("Page"));
        QCOMPARE(model.pageAt(0)->pageType(), QStringLiteral("default"));
        // The index was 0 before and is 0 after, yet the signal is sent, because a different page
        // now stands there.
        QCOMPARE(current.count(), 1);

        // The expected warning has to be announced before the call, and the test fails if it never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, "RemoteUIModel: Cannot remove the last page");
        model.removePage(0);
        QCOMPARE(model.pageCount(), 1);
        // An index past the end is ignored rather than clamped.
        model.setCurrentPageIndex(5);
        QCOMPARE(model.currentPageIndex(), 0);
    }

    void writeAccessorsAndModified()
    {
        RemoteUIModel model;
        QSignalSpy w(&model, &RemoteUIModel::gridWChanged);
        QSignalSpy h(&model, &RemoteUIModel::gridHChanged);
        QSignalSpy changed(&model, &RemoteUIModel::modelChanged);
        // The width is already 3, so only the height sends its signal. Setting both at once gives
        // one modelChanged and does not mark the model as modified, whereas setGridH below does.
        model.setGridSize(3, 4);
        QCOMPARE(w.count(), 0);
        QCOMPARE(h.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.modified());
        model.setGridH(5);
        QVERIFY(model.modified());

        model.setModified(false);
        model.setScreensaverDimming(150);
        QCOMPARE(model.screensaverDimming(), 100);
        QSignalSpy dimming(&model, &RemoteUIModel::screensaverDimmingChanged);
        model.setModified(false);
        // 150 is compared with the stored 100 and differs, so the signal and the modified flag
        // come again although the value stays 100.
        model.setScreensaverDimming(150); // compared before clamping
        QCOMPARE(dimming.count(), 1);
        QVERIFY(model.modified());
        model.setScreensaverDimming(-5);
        QCOMPARE(model.screensaverDimming(), 0);

        // A widget's change climbs to the page and the panel.
        PageModel *page = model.addPage();
        WidgetModel *widget = page->createWidget(QString(), "Clock", 0, 0);
        QCOMPARE(widget->w(), 1);
        QCOMPARE(widget->h(), 1);
        // Adding the page and the widget may have set the flag, so it is reset to see the effect
        // of setX alone.
        model.setModified(false);
        QSignalSpy pageChanged(page, &PageModel::modelChanged);
        changed.clear();
        widget->setX(2);
        QCOMPARE(pageChanged.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.modified());
        // Setting the same value again must stay silent.
        widget->setX(2);
        QCOMPARE(pageChanged.count(), 1);
    }

    // Either side being zero is enough for a refusal, which returns null and leaves the page as it
    // was. Reading XML is more lenient: pagesXmlRoundTrip expects a stored width of 0 to survive.
    void zeroSizedWidgetRefused()
    {
        PageModel page;
        QTest::ignoreMessage(QtWarningMsg, "PageModel: refused a widget of 0 x 1 cells");
        QVERIFY(!page.createWidget("output_0", "LightSwitch", 0, 0, 0, 1));
        QTest::ignoreMessage(QtWarningMsg, "PageModel: refused a widget of 2 x 0 cells");
        QVERIFY(!page.createWidget("output_0", "LightSwitch", 0, 0, 2, 0));
        QCOMPARE(page.widgetCount(), 0);
    }

    void validation()
    {
        RemoteUIModel model;
        model.addPage()->createWidget(QString(), "Clock", 0, 0);
        // Set to -1 so that the check after the successful call can tell that the page number was
        // left alone.
        int p = -1, x = -1, y = -1;
        QVERIFY(model.validateWidgets(p, x, y));
        QCOMPARE(p, -1);
        PageModel *second = model.addPage();
        second->createWidget("output_0", "LightSwitch", 0, 0);
        // Its type is empty and so counts as IO, but no IO is linked. It is the second widget of
        // the second page, so the result is page 1, counted from 0, and its own x 1 and y 2.
        second->createWidget(QString(), "", 1, 2);
        QVERIFY(!model.validateWidgets(p, x, y));
        QCOMPARE(p, 1);
        QCOMPARE(x, 1);
        QCOMPARE(y, 2);
    }

    // Qt 6.4's fallbacks for replace and remove-last clear the list and append
    // deleted pointers again; the model's own operations keep every other page.
    void qmlListReplaceAndRemoveLast()
    {
        // The import in the script below fails unless the types are registered first.
        registerRemoteUIQmlTypes();
        RemoteUIModel model;
        for (const char *name : {"A", "B", "C"})
            model.addPage()->setName(QLatin1String(name));
        // A QPointer turns null when its page is deleted, which is how the test tells a kept page
        // from a removed one.
        QPointer<PageModel> a = model.pageAt(0);
        QPointer<PageModel> b = model.pageAt(1);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Starting from A, B, C, the script replaces B with N and then cuts the list to two, which
        // drops C. A and N must remain.
        component.setData("import QtQml\nimport Havrel.RemoteUI 1.0\nQtObject {\n"
                          " property var target\n"
                          " function run() { target.pages[1] = fresh; target.pages.length = 2; }\n"
                          " property PageModel fresh: PageModel { name: \"N\" }\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        object->setProperty("target", QVariant::fromValue(static_cast<QObject *>(&model)));
        QMetaObject::invokeMethod(object.get(), "run");
        // Pages removed by the model are deleted later, and no event loop runs here, so the
        // pending deletions are carried out by hand before b is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(model.pageCount(), 2);
        QCOMPARE(model.pageAt(0), a.data());
        QVERIFY(a);
        QCOMPARE(model.pageAt(1)->name(), QStringLiteral("N"));
        // The page was created by the script's object, so the model must have taken it over as its
        // parent.
        QCOMPARE(model.pageAt(1)->parent(), &model);
        QVERIFY(!b); // the replaced page went
    }

    void readingDefaults()
    {
        RemoteUIModel model;
        QSignalSpy pages(&model, &RemoteUIModel::pagesChanged);
        QSignalSpy current(&model, &RemoteUIModel::currentPageIndexChanged);
        // An empty text is no error and gives one default page. On a model without pages this
        // sends pagesChanged once and leaves the index signal silent.
        QVERIFY(model.fromXml(QString()));
        QCOMPARE(model.pageCount(), 1);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(current.count(), 0);

        // Blank text is treated like an empty one. This time an existing page is replaced, so the
        // index signal is sent although the number stays 0.
        QVERIFY(model.fromXml("   "));
        QCOMPARE(model.pageCount(), 1);
        QCOMPARE(current.count(), 1);

        // The root itself behind a declaration: its first child is a page, not "pages".
        QVERIFY(model.fromXml("<?xml version=\"1.0\"?><havrel:pages xmlns:havrel=\"" HAVREL_NS
                              "\"><havrel:page name=\"X\"/></havrel:pages>"));
        QCOMPARE(model.pageAt(0)->name(), QStringLiteral("Page"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RemoteUIModel: Failed to parse XML: .* at line 1 column"));
        QVERIFY(!model.fromXml("<havrel:pages><havrel:page>"));
        // After a failed read there is no page at all, not even the default one, so currentPage()
        // can be null.
        QCOMPARE(model.pageCount(), 0);
        QVERIFY(!model.modified());
    }

    // A legacy text: Generic widgets upgraded by their IO's GUI type, older clock
    // zones converted, unknown attributes kept; the result then round trips byte
    // for byte.
    void pagesXmlRoundTrip()
    {
        smallProject();
        RemoteUIModel model;
        // The message comes once, from the zone that can't be converted; its text is kept, as
        // checked below.
        QTest::ignoreMessage(QtWarningMsg, "Unknown timezone string, no IANA zone chosen: \"nowhere\"");
        QVERIFY(model.fromXml(fixture("pages_legacy.xml")));
        // Upgrading types and converting zones while reading does not count as an edit by the
        // user.
        QVERIFY(!model.modified());
        QCOMPARE(model.pageCount(), 2);
        const PageModel *living = model.pageAt(0);
        QCOMPARE(living->extraAttributes.value("color"), QStringLiteral("blue"));
        // Stored as Generic; it becomes a LightSwitch because output_0 is a light in the project,
        // so the project must be filled before reading.
        QCOMPARE(living->widgetAt(0)->type(), QStringLiteral("LightSwitch"));
        QCOMPARE(living->widgetAt(1)->type(), QStringLiteral("Generic")); // Gauge is no palette type
        QCOMPARE(living->widgetAt(1)->w(), 1);
        const WidgetModel *clock = living->widgetAt(2);
        QCOMPARE(clock->clockTimezone(), QStringLiteral("Europe/Paris"));
        QCOMPARE(clock->clockFormat(), QStringLiteral("12"));
        QVERIFY(!clock->clockShowDate());
        QVERIFY(clock->clockSeconds());
        const PageModel *other = model.pageAt(1);
        QCOMPARE(other->widgetAt(0)->clockTimezone(), QStringLiteral("Asia/Tokyo"));
        QCOMPARE(other->widgetAt(1)->clockTimezone(), QString());
        // The zone that couldn't be converted leaves the new field empty and is kept here, so that
        // writing the page doesn't lose it.
        QCOMPARE(other->widgetAt(1)->legacyClockTimezone, QStringLiteral("nowhere"));
        QCOMPARE(other->widgetAt(2)->type(), QStringLiteral("Generic"));
        QCOMPARE(other->widgetAt(2)->w(), 0);

        const QString expected = fixture("pages.xml");
        // A missing fixture file would read as an empty string, so this gives a clear failure
        // first.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(model.toXml(), expected);

        RemoteUIModel again;
        QVERIFY(again.fromXml(expected));
        // The converted text is a fixed point: reading and writing it again changes nothing.
        QCOMPARE(again.toXml(), expected);
        // Stable from one run to the next.
        QCOMPARE(again.toXml(), model.toXml());

        RemoteUIModel empty;
        // A model without pages writes just an empty root element, although reading an empty text
        // creates a page.
        QCOMPARE(empty.toXml(), QStringLiteral("<havrel:pages xmlns:havrel=\"" HAVREL_NS "\"/>\n"));
    }

    void panelThroughProjectFile()
    {
        Havrel::Room *room = smallProject();
        Havrel::IOBase *panel = addIO(room, false, "output_5", "Panel", "RemoteUI");
        QCOMPARE(QString::fromStdString(panel->guiType), QStringLiteral("remote_ui"));
        const QString pages = fixture("pages.xml");
        panel->pagesXml = pages;
        // Announced here but given only by fromXml near the end: the stored text still holds the
        // zone that can't be converted.
        QTest::ignoreMessage(QtWarningMsg, "Unknown timezone string, no IANA zone chosen: \"nowhere\"");

        QTemporaryDir dir;
        const QString path = dir.filePath("io.xml");
        QString error;
        QVERIFY2(Havrel::saveIOXml(path, &error), qPrintable(error));
        // Empties the project, so that the panel found below can only have come from the file.
        clearProject();
        QVERIFY(Havrel::loadIOXml(path));
        Havrel::IOBase *loaded = Havrel::RoomList::instance()->findOutput("output_5");
        QVERIFY(loaded);
        RemoteUIModel model;
        QVERIFY(model.fromXml(loaded->pagesXml));
        // The pages must come through the project file and the model unchanged to the byte,
        // including the light's type, which depends on the IOs loaded with it.
        QCOMPARE(model.toXml(), pages);
    }
};

// Runs with a QCoreApplication only, so tests added here must not create widgets or other GUI
// objects.
QTEST_GUILESS_MAIN(TestRemoteUIModel)
#include "tst_remoteuimodel.moc"
