// The new-room dialog: validation, the room it appends, and the room types.

#include "iodialogs/dialognewroom.h"

#include "model/room.h"
#include "model/roomlist.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QEvent>
#include <QTest>

using Havrel::Room;
using Havrel::RoomList;

// Drives the new-room dialog through its child widgets, found by object name, and checks both what
// the dialog shows and which rooms land in the RoomList singleton. Each test builds its own dialog
// on the stack, sets a name and a type row through fill(), then clicks a button and compares. The
// list outlives the dialogs, so cleanup() empties it between tests. The room counts and indexes in
// the checks rely on that empty start.
class TestDialogNewRoom : public QObject
{
    Q_OBJECT

    static QPushButton *ok(DialogNewRoom &d)
    {
        return d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    }
    static QLabel *label(DialogNewRoom &d, const char *name)
    {
        return d.findChild<QLabel *>(QLatin1String(name));
    }
    // The row is an index into the type list, where -1 leaves no type selected. The object names
    // must match those in the dialog, as findChild() gives null for an unknown one.
    static void fill(DialogNewRoom &d, const QString &name, int row)
    {
        d.findChild<QLineEdit *>(QStringLiteral("edit_name"))->setText(name);
        d.findChild<QListWidget *>(QStringLiteral("list_type"))->setCurrentRow(row);
    }

private slots:
    // Qt Test runs this after each test function and each data row, also when a check failed, so
    // one failure does not shift the counts of the next test.
    void cleanup() { RoomList::instance()->clear(); }

    void form()
    {
        DialogNewRoom d;
        QCOMPARE(d.windowTitle(), QStringLiteral("New Room..."));
        QCOMPARE(d.size(), QSize(542, 451));
        // Qt 5 gives dialogs a "?" title bar button on Windows by default, so the dialog has to
        // drop the flag itself.
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(d.isModal());
        QCOMPARE(d.font().weight(), QFont::Normal);
        auto *list = d.findChild<QListWidget *>(QStringLiteral("list_type"));
        QCOMPARE(list->count(), 11);
        // No type is preselected, which makes the "none selected" row of roomTypes() a state the
        // user can reach by typing only a name.
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Living room"));
        QCOMPARE(list->item(10)->text(), QStringLiteral("Corridor / Hall"));
        // isHidden() rather than isVisible(): the dialog has not been shown, so isVisible() would
        // be false for its labels whatever their own state.
        QVERIFY(label(d, "label_error_exists")->isHidden());
        QVERIFY(label(d, "label_error_empty")->isHidden());
        QVERIFY(label(d, "label_error_exists")->text().contains(
            QStringLiteral("A room with this name already exists! Please use an other one...")));
        QCOMPARE(label(d, "label_error_empty")->text(), QStringLiteral("Please give a valid room name..."));
    }

    void roomTypes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("type");
        // The order must follow the rows of the list: row 0, "Living room", stores "salon" and row
        // 10, "Corridor / Hall", stores "hall".
        const char *types[] = {"salon", "cuisine", "chambre", "bureau", "sam", "cave",
                               "misc", "garage", "exterieur", "sdb", "hall"};
        for (int i = 0; i < 11; ++i)
            QTest::addRow("row %d", i) << i << QString::fromLatin1(types[i]);
        // Without a selection the room is still accepted and gets "misc", the same type as row 6.
        QTest::newRow("none selected") << -1 << QStringLiteral("misc");
    }

    void roomTypes()
    {
        QFETCH(int, row);
        QFETCH(QString, type);
        DialogNewRoom d;
        d.show();
        fill(d, QStringLiteral("Room"), row);
        QTest::mouseClick(ok(d), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(RoomList::instance()->roomCount(), 1);
        Room *room = RoomList::instance()->getRoom(0);
        QCOMPARE(QString::fromStdString(room->name), QStringLiteral("Room"));
        QCOMPARE(QString::fromStdString(room->type), type);
        QCOMPARE(room->hits, 0);
        QVERIFY(room->inputs.empty() && room->outputs.empty());
    }

    void emptyNameThenFilled()
    {
        DialogNewRoom d;
        // Shown first, so that isVisible() below can tell a refused OK from one that closed the
        // dialog.
        d.show();
        QTest::mouseClick(ok(d), Qt::LeftButton);
        // The second click checks that a repeated refusal leaves the same state as the first.
        QTest::mouseClick(ok(d), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QVERIFY(!label(d, "label_error_empty")->isHidden());
        QVERIFY(label(d, "label_error_exists")->isHidden());
        QCOMPARE(RoomList::instance()->roomCount(), 0);

        fill(d, QStringLiteral("   "), 2); // blanks are a name
        QTest::mouseClick(ok(d), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The three blanks come back untouched: the name is neither refused nor trimmed.
        QCOMPARE(RoomList::instance()->getRoom(0)->name, std::string("   "));
    }

    // A room is a duplicate only when name and type both match, case included. With "Kitchen" of
    // type "cuisine" in the list, the same pair is refused, while "Kitchen" on row 6 ("misc") and
    // "kitchen" on row 1 are accepted, which makes three rooms at the end.
    void duplicates()
    {
        RoomList::instance()->addRoom(new Room("Kitchen", "cuisine"));

        DialogNewRoom same;
        same.show();
        // This brings up the "empty" label, so the next refusal has to hide it as well as show the
        // "exists" one.
        QTest::mouseClick(ok(same), Qt::LeftButton); // empty first
        fill(same, QStringLiteral("Kitchen"), 1);
        QTest::mouseClick(ok(same), Qt::LeftButton);
        QVERIFY(same.isVisible());
        QVERIFY(label(same, "label_error_empty")->isHidden());
        QVERIFY(!label(same, "label_error_exists")->isHidden());
        QCOMPARE(RoomList::instance()->roomCount(), 1);
        // Empty again: the "exists" label keeps its state.
        fill(same, QString(), 1);
        QTest::mouseClick(ok(same), Qt::LeftButton);
        QVERIFY(!label(same, "label_error_exists")->isHidden());
        QVERIFY(!label(same, "label_error_empty")->isHidden());

        DialogNewRoom otherType;
        otherType.show();
        fill(otherType, QStringLiteral("Kitchen"), 6);
        QTest::mouseClick(ok(otherType), Qt::LeftButton);
        QCOMPARE(otherType.result(), int(QDialog::Accepted));

        DialogNewRoom otherCase;
        otherCase.show();
        fill(otherCase, QStringLiteral("kitchen"), 1);
        QTest::mouseClick(ok(otherCase), Qt::LeftButton);
        QCOMPARE(otherCase.result(), int(QDialog::Accepted));
        QCOMPARE(RoomList::instance()->roomCount(), 3);
        QCOMPARE(RoomList::instance()->getRoom(2)->name, std::string("kitchen"));
    }

    void cancelCreatesNothing()
    {
        DialogNewRoom d;
        d.show();
        // The input would pass OK, so only Cancel can be the reason that no room appears.
        fill(d, QStringLiteral("Hall"), 10);
        d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(RoomList::instance()->roomCount(), 0);
    }

    void languageChange()
    {
        DialogNewRoom d;
        // The language is the same before and after, so without these stale texts the checks would
        // pass even if nothing was translated again.
        d.setWindowTitle(QStringLiteral("stale"));
        d.findChild<QListWidget *>(QStringLiteral("list_type"))->item(1)->setText(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the texts can be compared at once.
        QCoreApplication::sendEvent(&d, &change);
        QCOMPARE(d.windowTitle(), QStringLiteral("New Room..."));
        QCOMPARE(d.findChild<QListWidget *>(QStringLiteral("list_type"))->item(1)->text(), QStringLiteral("Kitchen"));
    }

    void utf8Name()
    {
        DialogNewRoom d;
        d.show();
        fill(d, QStringLiteral("Séjour"), 0);
        QTest::mouseClick(ok(d), Qt::LeftButton);
        // The name is stored as UTF-8, where "é" is the two bytes C3 A9. The hex escape ends
        // before "j", which is not a hex digit.
        QCOMPARE(RoomList::instance()->getRoom(0)->name, std::string("S\xc3\xa9jour"));
    }
};

QTEST_MAIN(TestDialogNewRoom)
#include "tst_dialognewroom.moc"
