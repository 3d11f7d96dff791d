// The heating setpoint wizard: its pages, its two fields and its way out.

#include "ruleforms/tempwizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

// Drives a TempWizard from outside, through its pages, registered fields and buttons. The first
// test reads the pages by id from a wizard that is never shown. The others show it first, because
// QWizard enters its start page only then and currentPage() is null before. Each test builds its
// own wizard, so no typed name or ticked box carries over to the next.
class TestTempWizard : public QObject
{
    Q_OBJECT

private slots:
    void pages()
    {
        TempWizard wizard;
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Heating setpoint wizard"));
        QCOMPARE(wizard.size(), QSize(680, 455));
        QVERIFY(!wizard.parentWidget());
        const QList<int> ids = wizard.pageIds();
        QCOMPARE(ids.size(), 2);
        auto *intro = qobject_cast<IntroPage *>(wizard.page(ids[0]));
        auto *rules = qobject_cast<RulesPage *>(wizard.page(ids[1]));
        // qobject_cast gives null for a page of another type, so both pointers must be checked
        // before the lines below use them.
        QVERIFY(intro && rules);
        QCOMPARE(intro->title(), QStringLiteral("Heating setpoint wizard"));
        QCOMPARE(rules->title(), QStringLiteral("Rules"));
        QCOMPARE(rules->subTitle(), QStringLiteral("Do you want the rules to be automatically created?"));
        QCOMPARE(rules->rulesCheckBox()->text(), QStringLiteral("Create the rules"));
    }

    // "Setpoint" is proposed each time the first page is shown; an empty name
    // keeps Next disabled.
    void nameField()
    {
        TempWizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        auto *intro = qobject_cast<IntroPage *>(wizard.currentPage());
        QVERIFY(intro);
        QCOMPARE(intro->nameEdit()->text(), QStringLiteral("Setpoint"));
        QCOMPARE(wizard.field("consigneName").toString(), QStringLiteral("Setpoint"));
        QAbstractButton *next = wizard.button(QWizard::NextButton);
        QVERIFY(next->isEnabled());
        // Next has to follow the text both ways: emptying the name disables it, and typing a new
        // one enables it again.
        intro->nameEdit()->clear();
        QVERIFY(!next->isEnabled());
        intro->nameEdit()->setText(QStringLiteral("Salon"));
        QVERIFY(next->isEnabled());
        // restart() goes back to the start page and initialises it again, so the proposal must
        // replace the typed "Salon".
        wizard.restart();
        QCOMPARE(intro->nameEdit()->text(), QStringLiteral("Setpoint"));
    }

    void finish_data()
    {
        QTest::addColumn<bool>("rules");
        QTest::newRow("with rules") << true;
        QTest::newRow("without rules") << false;
    }
    void finish()
    {
        QFETCH(bool, rules);
        TempWizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        auto *intro = qobject_cast<IntroPage *>(wizard.currentPage());
        // The name is set after the page was shown, as entering the page would overwrite it with
        // the proposal.
        intro->nameEdit()->setText(QStringLiteral("Consigne séjour"));
        wizard.next();
        auto *page = qobject_cast<RulesPage *>(wizard.currentPage());
        QVERIFY(page);
        QVERIFY(page->rulesCheckBox()->isChecked());
        QCOMPARE(wizard.field("checkRules").toBool(), true);
        if (!rules)
            page->rulesCheckBox()->setChecked(false);
        // click() does nothing on a disabled button, so the Accepted result below also shows that
        // Finish was enabled.
        wizard.button(QWizard::FinishButton)->click();
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(wizard.field("consigneName").toString(), QStringLiteral("Consigne séjour"));
        QCOMPARE(wizard.field("checkRules").toBool(), rules);
    }

    void cancel()
    {
        TempWizard wizard;
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        wizard.button(QWizard::CancelButton)->click();
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestTempWizard)
#include "tst_tempwizard.moc"
