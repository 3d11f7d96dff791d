// The deletion preview: sections, entry texts, lead text and buttons for the
// impact records of an IO, a device and a room.

#include "widgets/dialogdeleteimpact.h"

#include "model/deleteimpact.h"
#include "model/iobase.h"
#include "model/rule.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using Havrel::Device;
using Havrel::IOBase;
using Havrel::Rule;

namespace {

// Params for an IO or a Device. A null name leaves the "name" key out, while "" adds it with an
// empty value, so labels() can check both cases separately.
Params io(const char *id, const char *name)
{
    Params p;
    p.add("id", id);
    if (name)
        p.add("name", name);
    return p;
}

// Both keys are added even when empty, so rule("Morning", "") has a type that is present but
// blank; labels() expects no parentheses for it.
Params rule(const char *name, const char *type)
{
    Params p;
    p.add("name", name);
    p.add("type", type);
    return p;
}

// Section headers, each followed by its children's texts.
QStringList sections(const DialogDeleteImpact &d)
{
    QStringList out;
    QTreeWidget *tree = d.impactTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *s = tree->topLevelItem(i);
        out << s->text(0);
        // The two leading spaces mark a child, so the tree flattens into one list in which headers
        // and entries can still be told apart.
        for (int c = 0; c < s->childCount(); ++c)
            out << QStringLiteral("  ") + s->child(c)->text(0);
    }
    return out;
}

// The label is looked up by object name. If the dialog renames it, findChild returns null and the
// text() call fails, so the name is part of what these tests rely on.
QString lead(const DialogDeleteImpact &d)
{
    return d.findChild<QLabel *>(QStringLiteral("lead"))->text();
}

} // namespace

// Apart from labels(), each test fills a DeleteImpact by hand and builds the dialog straight from
// it, so no project has to be loaded. The impact holds pointers to local objects, which are
// declared before the dialog and so outlive it. The last constructor argument goes with the
// subject: 0 for a plain IO, 1 for a device, 2 for a room.
class TestDialogDeleteImpact : public QObject
{
    Q_OBJECT

private slots:
    void labels()
    {
        IOBase named(io("io_1", "Lamp"), "light", 0, 2, "");
        IOBase unnamed(io("io_2", nullptr), "light", 0, 2, "");
        IOBase emptyName(io("io_3", ""), "light", 0, 2, "");
        // The label is "name (id)" when both exist. A missing name and an empty one both fall back
        // to the bare id, without parentheses.
        QCOMPARE(impactIOLabel(&named), QStringLiteral("Lamp (io_1)"));
        QCOMPARE(impactIOLabel(&unnamed), QStringLiteral("io_2"));
        QCOMPARE(impactIOLabel(&emptyName), QStringLiteral("io_3"));
        // This IO has "iid" and "oid" but no "id", so there is nothing to put in parentheses and
        // the name stands alone.
        Params twoSided;
        twoSided.add("iid", "input_2");
        twoSided.add("oid", "output_2");
        twoSided.add("name", "Player");
        IOBase noId(twoSided, "audio", 0, 3, "");
        QCOMPARE(impactIOLabel(&noId), QStringLiteral("Player"));
        Rule typed(rule("Evening", "Lights"));
        Rule untyped(rule("Morning", ""));
        QCOMPARE(impactRuleLabel(&typed), QStringLiteral("Evening (Lights)"));
        QCOMPARE(impactRuleLabel(&untyped), QStringLiteral("Morning"));
    }

    void emptyRoom()
    {
        DeleteImpact impact;
        DialogDeleteImpact d(QStringLiteral("room \"Hall\" and everything in it"), impact, 2);
        QCOMPARE(d.windowTitle(), QStringLiteral("Havrel Installer"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.minimumWidth(), 520);
        QCOMPARE(d.width(), 560);
        auto *title = d.findChild<QLabel *>(QStringLiteral("title"));
        // The dialog puts "Delete " and "?" around the subject it is given, so callers pass the
        // subject without either.
        QCOMPARE(title->text(), QStringLiteral("Delete room \"Hall\" and everything in it?"));
        QVERIFY(title->wordWrap());
        QCOMPARE(title->font().weight(), QFont::Bold);
        QCOMPARE(lead(d), QStringLiteral("No rule and no device uses it."));
        QCOMPARE(d.impactTree()->topLevelItemCount(), 0);
        // isHidden() reports an explicit hide. The dialog is not shown here, so isVisible() would
        // be false whatever the dialog did with the tree.
        QVERIFY(d.impactTree()->isHidden());
    }

    void deviceWithMembers()
    {
        Device device(io("dev_0", "Thermostat"));
        IOBase a(io("io_0", "Valve"), "light", 0, 2, "");
        IOBase b(io("io_1", nullptr), "temp", 1, 1, "");
        DeleteImpact impact;
        // The device sits in the list beside its members but is the subject itself, so three
        // pointers give "Deleted with it (2)".
        impact.ios = {&device, &a, &b};
        DialogDeleteImpact d(QStringLiteral("device \"Thermostat\" and its IOs"), impact, 1);
        QCOMPARE(sections(d), (QStringList{QStringLiteral("Deleted with it (2)"), QStringLiteral("  Its own IOs."),
                                           QStringLiteral("  Valve (io_0)"), QStringLiteral("  io_1")}));
        // The wording differs from the empty case: "other" and "them" are used because the members
        // go together with the device.
        QCOMPARE(lead(d), QStringLiteral("No rule and no other device uses them."));
        QVERIFY(!d.impactTree()->isHidden());
        QTreeWidgetItem *section = d.impactTree()->topLevelItem(0);
        // The user role holds the section's warning flag. IOs that go along with their device are
        // expected, so it is false.
        QCOMPARE(section->data(0, Qt::UserRole).toBool(), false);
        QCOMPARE(section->toolTip(0), QStringLiteral("Its own IOs."));
        // Enabled alone means the row can be neither selected nor edited; the tree is there to be
        // read.
        QCOMPARE(section->flags(), Qt::ItemIsEnabled);
        QVERIFY(section->isExpanded());
        QCOMPARE(section->font(0).weight(), QFont::Bold);
        // Child 0 is the explanatory note, set in italics and left out of the header's count. The
        // real entries start at child 1.
        QVERIFY(section->child(0)->font(0).italic());
        QCOMPARE(section->child(1)->toolTip(0), QStringLiteral("Valve (io_0)"));
        QCOMPARE(section->child(1)->flags(), Qt::ItemIsEnabled);
    }

    void deviceWithoutMembers()
    {
        // The device itself is the subject: nothing to list "with it".
        Device device(io("dev_0", "Empty"));
        DeleteImpact impact;
        impact.ios = {&device};
        DialogDeleteImpact d(QStringLiteral("device \"Empty\" and its IOs"), impact, 1);
        QCOMPARE(d.impactTree()->topLevelItemCount(), 0);
        QVERIFY(d.impactTree()->isHidden());
        QCOMPARE(lead(d), QStringLiteral("No rule and no device uses it."));
    }

    void plainIOWithEverySection()
    {
        IOBase lamp(io("io_7", "Lamp"), "light", 0, 2, "");
        Device other(io("dev_2", "Climate"));
        Rule used(rule("Evening", "Lights"));
        Rule script(rule("Watch", ""));
        Rule naming(rule("Copy", "Misc"));
        DeleteImpact impact;
        impact.ios = {&lamp};
        impact.deletedRules = {&used};
        impact.silencedRules = {&script};
        // One rule naming the same id twice gives two entries, and the header counts both. The
        // flag picks the wording: false gives 'variable "io_7"', true gives 'attached camera
        // "io_7"'.
        impact.danglingIds = {{&naming, "io_7", false}, {&naming, "io_7", true}};
        impact.brokenLinks = {{&other, "output", "io_7"}};
        DialogDeleteImpact d(QStringLiteral("\"Lamp\""), impact, 0);
        // The comparison covers the order of the sections as well as their texts. The lamp itself
        // gets no "Deleted with it" section, because it is the subject.
        QCOMPARE(sections(d),
                 (QStringList{QStringLiteral("Rules deleted (1)"),
                              QStringLiteral("  They use something that is being deleted."),
                              QStringLiteral("  Evening (Lights)"),
                              QStringLiteral("Script rules that will never run (1)"),
                              QStringLiteral("  No trigger left: the script is kept, but the server never runs it."),
                              QStringLiteral("  Watch"),
                              QStringLiteral("Rules still naming a deleted variable (2)"),
                              QStringLiteral("  The id stays in the rule and is not given to a new IO."),
                              QStringLiteral("  Copy (Misc), variable \"io_7\""),
                              QStringLiteral("  Copy (Misc), attached camera \"io_7\""),
                              QStringLiteral("Device links left pointing at nothing (1)"),
                              QStringLiteral("  The device still loads, without what that link gave it."),
                              QStringLiteral("  Climate (dev_2): link \"output\" to io_7")}));
        QCOMPARE(lead(d), QStringLiteral("This also changes the rest of the project:"));
        // Deleted rules are a plain consequence and carry no warning. The other three sections
        // describe things that stay in the project but no longer work fully, so their flag is
        // true.
        const QList<bool> warnings{false, true, true, true};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.impactTree()->topLevelItem(i)->data(0, Qt::UserRole).toBool(), warnings[i]);
    }

    void ioNeverListsGoingIOs()
    {
        IOBase a(io("io_1", "A"), "light", 0, 2, "");
        IOBase b(io("io_2", "B"), "light", 0, 2, "");
        DeleteImpact impact;
        // Even a second IO in the list brings no section when the kind is 0; with kind 1 or 2 the
        // list would be shown.
        impact.ios = {&a, &b};
        DialogDeleteImpact d(QStringLiteral("\"A\""), impact, 0);
        QCOMPARE(d.impactTree()->topLevelItemCount(), 0);
        QCOMPARE(lead(d), QStringLiteral("No rule and no device uses it."));
    }

    void roomSection()
    {
        IOBase a(io("io_1", "A"), "light", 0, 2, "");
        Rule used(rule("R", "T"));
        DeleteImpact impact;
        impact.ios = {&a};
        impact.deletedRules = {&used};
        DialogDeleteImpact d(QStringLiteral("room \"X\" and everything in it"), impact, 2);
        // Only the first section is compared here: header, note and one entry. A room is not in
        // the IO list itself, so every IO counts, and one IO gives "(1)".
        QCOMPARE(sections(d).mid(0, 3), (QStringList{QStringLiteral("Deleted with it (1)"),
                                                      QStringLiteral("  Everything in the room."),
                                                      QStringLiteral("  A (io_1)")}));
        QCOMPARE(d.impactTree()->topLevelItem(1)->text(0), QStringLiteral("Rules deleted (1)"));
    }

    void buttons()
    {
        DeleteImpact impact;
        DialogDeleteImpact d(QStringLiteral("\"A\""), impact, 0);
        QDialogButtonBox *box = d.buttonBox();
        QCOMPARE(box->buttons().size(), 2);
        QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
        QVERIFY(cancel && cancel->isDefault());
        QPushButton *remove = nullptr;
        // The delete button is found by its role, so the search does not depend on the caption,
        // which is checked separately below.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
                remove = qobject_cast<QPushButton *>(b);
        QVERIFY(remove);
        QCOMPARE(remove->text(), QStringLiteral("Delete"));
        // An auto-default button becomes the default once it has focus, and Enter would then
        // delete. Both properties must be off for Enter to stay with Cancel.
        QVERIFY(!remove->autoDefault());
        QVERIFY(!remove->isDefault());

        d.show();
        QTest::keyClick(&d, Qt::Key_Return); // Enter cancels
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Rejecting closed the dialog, so it is shown again before the other button is tried.
        d.show();
        remove->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDialogDeleteImpact)
#include "tst_dialogdeleteimpact.moc"
