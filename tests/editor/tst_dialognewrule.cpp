// The new-rule dialog: its checks, the rule it creates, and Cancel.

#include "ruleside_fixture.h"

#include "editor/dialognewrule.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace RuleSide;

namespace {

// Finds the dialog's widgets by object name. The pointers belong to the dialog, so a Form must not
// be used after it. The button box has to exist, since its buttons are fetched in the constructor
// already.
struct Form
{
    explicit Form(DialogNewRule &dialog)
        : name(dialog.findChild<QLineEdit *>("edit_name"))
        , type(dialog.findChild<QLineEdit *>("edit_type"))
        , exists(dialog.findChild<QLabel *>("label_error_exists"))
        , empty(dialog.findChild<QLabel *>("label_error_empty"))
        , ok(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok))
        , cancel(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel))
    {
    }
    QLineEdit *name;
    QLineEdit *type;
    QLabel *exists;
    QLabel *empty;
    QPushButton *ok;
    QPushButton *cancel;
};

} // namespace

class TestDialogNewRule : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(load()); }
    void cleanupTestCase() { clearProject(); }

    void form()
    {
        DialogNewRule dialog(QStringLiteral("Hall é"), QStringLiteral("Lounge"));
        Form f(dialog);
        QVERIFY(f.name && f.type && f.exists && f.empty && f.ok && f.cancel);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Rule"));
        // Equal minimum and maximum make the size fixed.
        QCOMPARE(dialog.minimumSize(), QSize(432, 238));
        QCOMPARE(dialog.maximumSize(), QSize(432, 238));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(f.name->text(), QStringLiteral("Hall é"));
        QCOMPARE(f.type->text(), QStringLiteral("Lounge"));
        // isHidden() is used because the dialog is never shown in this test: isVisible() would be
        // false for any label, hidden on its own or not.
        QVERIFY(f.exists->isHidden());
        QVERIFY(f.empty->isHidden());
        QCOMPARE(f.empty->text(), QStringLiteral("Please give a valid rule name..."));
        QCOMPARE(f.exists->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(f.exists->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(146, 145, 144));
        QVERIFY(!dialog.getRule());
    }

    void createsRule()
    {
        // The fixture already holds rules, so the test compares with the count before.
        const int before = Havrel::RuleList::instance()->count();
        DialogNewRule dialog(QStringLiteral("Hall é"), QStringLiteral("Lounge"));
        // click() runs the accept code before it returns, so a temporary Form is enough.
        Form(dialog).ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        Havrel::Rule *rule = dialog.getRule();
        QVERIFY(rule);
        QCOMPARE(Havrel::RuleList::instance()->count(), before + 1);
        QCOMPARE(Havrel::RuleList::instance()->rules.back(), rule);
        // Just name and type are stored; a new rule has no other parameter.
        QCOMPARE(rule->params.size(), 2);
        // The model stores UTF-8: é becomes the two bytes c3 a9. The name is kept as typed.
        QCOMPARE(rule->params.get("name"), std::string("Hall \xc3\xa9"));
        QCOMPARE(rule->params.get("type"), std::string("Lounge"));
        QVERIFY(rule->conditions.empty() && rule->actions.empty());
    }

    // Refused pairs keep the dialog open and add nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("emptyShown");
        QTest::addColumn<bool>("existsShown");
        // An empty name and an empty type show the same label.
        QTest::newRow("empty name") << "" << "Lounge" << false << true << false;
        QTest::newRow("empty type") << "Lights" << "" << false << true << false;
        // A duplicate needs name and type to match exactly. The rows below differ from a taken
        // pair in the type, the case or the blanks, and are accepted; nothing is trimmed, so a
        // name of three spaces counts as given.
        QTest::newRow("duplicate") << "Lights" << "Lounge" << false << false << true;
        QTest::newRow("same name, other type") << "Lights" << "Kitchen" << true << false << false;
        QTest::newRow("other case") << "lights" << "Lounge" << true << false << false;
        QTest::newRow("spaces only") << "   " << "Lounge" << true << false << false;
        QTest::newRow("trailing space") << "Lights " << "Lounge" << true << false << false;
    }
    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(bool, accepted);
        QFETCH(bool, emptyShown);
        QFETCH(bool, existsShown);
        const int before = Havrel::RuleList::instance()->count();
        DialogNewRule dialog(name, type);
        // Shown first because isVisible() on a label is true only when the dialog around it is
        // visible too.
        dialog.show();
        Form f(dialog);
        f.ok->click();
        QCOMPARE(dialog.getRule() != nullptr, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(Havrel::RuleList::instance()->count(), before + (accepted ? 1 : 0));
        QCOMPARE(f.empty->isVisible(), emptyShown);
        QCOMPARE(f.exists->isVisible(), existsShown);
    }

    // A refused duplicate then an emptied name shows both texts; fixing the
    // name then creates the rule.
    void labelsStay()
    {
        // A click can show a label but does not hide one shown earlier. Click one finds "Lights"
        // in "Lounge" taken, click two finds the name empty, and click three passes with "Lights
        // 2", whatever labels are still on.
        DialogNewRule dialog(QStringLiteral("Lights"), QStringLiteral("Lounge"));
        dialog.show();
        Form f(dialog);
        f.ok->click();
        QVERIFY(f.exists->isVisible());
        f.name->clear();
        f.ok->click();
        QVERIFY(f.exists->isVisible());
        QVERIFY(f.empty->isVisible());
        f.name->setText(QStringLiteral("Lights 2"));
        f.ok->click();
        QVERIFY(dialog.getRule());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancel()
    {
        const int before = Havrel::RuleList::instance()->count();
        // This name and type would be accepted, so it is Cancel alone that keeps the rule from
        // being made.
        DialogNewRule dialog(QStringLiteral("New"), QStringLiteral("Lounge"));
        dialog.show();
        Form(dialog).cancel->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.getRule());
        QCOMPARE(Havrel::RuleList::instance()->count(), before);
    }
};

QTEST_MAIN(TestDialogNewRule)
#include "tst_dialognewrule.moc"
