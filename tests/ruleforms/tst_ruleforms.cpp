/*
 * Exercises the rule forms on real widgets without opening a dialog. One test builds every
 * condition and action form as a child of a shown page and requires it to stay a hidden popup. The
 * other loads a start condition form and a standard action form from one hand-built rule, then
 * checks their getters, header labels and signals. Each form must be loaded through its setter
 * before its getters and labels mean anything, and a null load makes it forget the row.
 */
#include "model/rule.h"
#include "ruleforms/formactionmail.h"
#include "ruleforms/formactionpush.h"
#include "ruleforms/formactionscript.h"
#include "ruleforms/formactionstd.h"
#include "ruleforms/formactiontouchscreen.h"
#include "ruleforms/formconditionscript.h"
#include "ruleforms/formconditionstart.h"
#include "ruleforms/formconditionstd.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <QtTest>

class TestRuleForms : public QObject
{
    Q_OBJECT

    template <typename Form>
    static void checkPopup(QWidget *page)
    {
        // The page owns the form, so nothing deletes it here and it is still among the page's
        // children when the caller walks them.
        auto *form = new Form(page);
        QCOMPARE(form->parentWidget(), page);
        QVERIFY(form->windowFlags().testFlag(Qt::Popup));
        QVERIFY(form->isHidden());
    }

private slots:
    void popupsStayHidden()
    {
        QWidget page;
        // The page must be visible first: under a hidden page a child would report itself not
        // visible whatever its own state.
        page.show();
        checkPopup<FormConditionStd>(&page);
        checkPopup<FormConditionStart>(&page);
        checkPopup<FormConditionScript>(&page);
        checkPopup<FormActionStd>(&page);
        checkPopup<FormActionMail>(&page);
        checkPopup<FormActionScript>(&page);
        checkPopup<FormActionTouchscreen>(&page);
        checkPopup<FormActionPush>(&page);
        for (QWidget *child : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY(!child->isVisible());
    }

    void settersHoldWhatTheyAreGiven()
    {
        QWidget page;
        Params params;
        params.add("name", "Evening");
        params.add("type", "Lights");
        Havrel::Rule rule(params);
        auto *condition = new Havrel::Condition(Havrel::Condition::Start);
        rule.addCondition(condition);
        auto *action = new Havrel::Action(Havrel::Action::Standard);
        rule.addAction(action);
        QTreeWidgetItem row;

        FormConditionStart start(&page);
        start.setCondition(&row, &rule, condition);
        QCOMPARE(start.item(), &row);
        QCOMPARE(start.rule(), &rule);
        QCOMPARE(start.condition(), condition);
        QCOMPARE(start.findChild<QLabel *>("labelRuleName")->text(), QStringLiteral("Evening"));
        QCOMPARE(start.findChild<QLabel *>("labelRuleType")->text(), QStringLiteral("Lights"));
        QCOMPARE(start.findChild<QLabel *>("labelTitle")->text(), QStringLiteral("Condition"));

        FormActionStd standard(&page);
        // The spy is attached before loading, so a signal sent while the fields are being filled
        // would be counted.
        QSignalSpy changed(&standard, &FormActionStd::actionChanged);
        standard.setAction(&row, &rule, action);
        QCOMPARE(standard.action(), action);
        QCOMPARE(changed.count(), 0); // loading writes nothing

        QCOMPARE(standard.findChild<QLabel *>("labelTitle")->text(), QStringLiteral("Action"));
        QCOMPARE(standard.focusProxy(), &page);
        QCOMPARE(standard.focusPolicy(), Qt::NoFocus);

        // A rule without name or type shows empty header labels.
        Havrel::Rule bare{Params()};
        start.setCondition(&row, &bare, condition);
        QCOMPARE(start.findChild<QLabel *>("labelRuleName")->text(), QString());
        QCOMPARE(start.findChild<QLabel *>("labelRuleType")->text(), QString());

        // After a language change the header shows the designer texts until the next load.
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the label can be read on the next line without running an
        // event loop.
        QCoreApplication::sendEvent(&start, &change);
        QCOMPARE(start.findChild<QLabel *>("labelRuleName")->text(), QStringLiteral("cond_name"));

        // Forgetting a row that goes away.
        standard.setAction(nullptr, nullptr, nullptr);
        // QCOMPARE needs the same type on both sides, hence the cast of the null pointer.
        QCOMPARE(standard.item(), static_cast<QTreeWidgetItem *>(nullptr));
    }
};

QTEST_MAIN(TestRuleForms)
#include "tst_ruleforms.moc"
