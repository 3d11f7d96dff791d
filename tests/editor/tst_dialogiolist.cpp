// The IO chooser: which IOs it offers for a reference input or output.

#include "ruleside_fixture.h"

#include "editor/dialogiolist.h"
#include "model/iobase.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace RuleSide;

namespace {

// Column 2 holds the name. Rows come in display order, so comparing the lists checks the order as
// well as the contents.
QStringList listedNames(DialogIOList &dialog)
{
    QStringList names;
    QTreeWidget *tree = dialog.treeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(2);
    return names;
}

} // namespace

class TestDialogIOList : public QObject
{
    Q_OBJECT

private slots:
    // The project is loaded again before each test, so a change made by one cannot reach the next.
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    void form()
    {
        // Without a reference input or output there is nothing to compare with, and the list stays
        // empty.
        DialogIOList dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose an item..."));
        QTreeWidget *tree = dialog.treeWidget();
        QCOMPARE(tree->objectName(), QStringLiteral("treeWidget"));
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Room"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Name"));
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Nothing to choose: OK gives none.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.getInput());
        QVERIFY(!dialog.getOutput());
    }

    void lists_data()
    {
        // Just one of the two identifiers is given in a row; the empty one becomes a null
        // reference in lists(). Names are in the order the dialog shows them.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("names");
        // Boolean inputs and text inputs; the reference itself is left out.
        QTest::newRow("boolean input") << "input_0" << ""
                                       << QStringList{"Web switch", "Away", "Message", "Kitchen switch"};
        // Numbers: the triple switch, the long switch, the temperature, the level.
        QTest::newRow("number input") << "input_3" << ""
                                      << QStringList{"Triple switch", "Gpio long", "Level", "Message"};
        // An empty list is a valid outcome: no text input is left once the reference itself is
        // taken out.
        QTest::newRow("text input") << "intern_2" << "" << QStringList{};
        QTest::newRow("boolean output") << "" << "output_0"
                                        << QStringList{"Away", "Message", "Shutter", "Kitchen shutter", "Kitchen light"};
        // Shutters have text values: every text output is offered.
        QTest::newRow("text output") << "" << "output_1"
                                     << QStringList{"Message", "Kitchen shutter"};
        QTest::newRow("number output") << "" << "intern_0"
                                       << QStringList{"Message", "Shutter", "Kitchen shutter"};
    }
    void lists()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QStringList, names);
        // RuleSide:: is needed here: the fetched QString named input hides the fixture's function
        // of the same name, and output does likewise.
        Havrel::IOBase *in = input.isEmpty() ? nullptr : RuleSide::input(input.toUtf8().constData());
        Havrel::IOBase *out = output.isEmpty() ? nullptr : RuleSide::output(output.toUtf8().constData());
        DialogIOList dialog(in, out);
        QCOMPARE(listedNames(dialog), names);
        QTreeWidget *tree = dialog.treeWidget();
        // Without rows neither getter gives an IO. The test ends here because topLevelItem(0)
        // below would be null.
        if (names.isEmpty()) {
            QVERIFY(!dialog.getInput() && !dialog.getOutput());
            return;
        }
        // The first row is chosen at once.
        QVERIFY(tree->topLevelItem(0)->isSelected());
        // Only the getter of the reference's kind answers; the other stays null, so a caller can
        // tell which list was shown.
        if (in) {
            QVERIFY(dialog.getInput());
            QVERIFY(!dialog.getOutput());
            QCOMPARE(QString::fromStdString(dialog.getInput()->param("name")), names.first());
        } else {
            QVERIFY(dialog.getOutput());
            QVERIFY(!dialog.getInput());
        }
    }

    void texts()
    {
        DialogIOList dialog(input("input_0"));
        // For input_0 the rows are "Web switch", "Away", "Message" and "Kitchen switch" (see
        // lists_data), so index 3 is the last.
        QTreeWidgetItem *row = dialog.treeWidget()->topLevelItem(3);
        QCOMPARE(row->text(0), QStringLiteral("WIDigitalBP"));
        QCOMPARE(row->text(1), QStringLiteral("Kitchen"));
        QCOMPARE(row->text(2), QStringLiteral("Kitchen switch"));
        // Choosing another row.
        dialog.treeWidget()->setCurrentItem(row);
        // Moving the current row is enough to change the choice, from "Web switch" to input_4; no
        // click or OK is needed.
        QCOMPARE(dialog.getInput(), input("input_4"));
    }

    // An IO of both kinds is offered for conditions and for actions.
    void bothKinds()
    {
        // "Away" exists as an input and as an output, so a list of either kind includes it.
        DialogIOList forConditions(input("input_0"));
        QVERIFY(listedNames(forConditions).contains("Away"));
        DialogIOList forActions(nullptr, output("output_0"));
        QVERIFY(listedNames(forActions).contains("Away"));
    }
};

QTEST_MAIN(TestDialogIOList)
#include "tst_dialogiolist.moc"
