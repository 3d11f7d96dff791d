/*
 * Gives a test a shown-size editor page filled from the project that is already open, plus helpers
 * to find its items and to write single rows. A test loads the project first and then builds a
 * Page, whose constructor fills both trees. The lookups go from a model object to its tree item,
 * so the pointers must come from the project the page was filled with.
 */
#pragma once

// The editor page on the ruleside fixture project, with scripted prompts.

#include "common/scriptedprompts.h"
#include "ruleside_fixture.h"

#include "widgets/twolineitemdelegate.h"
#include "widgets/uiprompt.h"
#include "editor/actiontreewidget.h"
#include "editor/conditiontreewidget.h"
#include "editor/formrules.h"
#include "editor/treeitems.h"

#include <QTest>
#include <QTreeWidgetItemIterator>

namespace RuleSide {

struct Page
{
    Page()
    {
        ScriptedPrompts::enable();
        UiPrompt::reset();
        page.resize(1200, 900);
        page.PopulateRoomsTree();
        page.PopulateRulesTree();
        // Starts each page as unmodified, so a later check of the flag sees only what the test
        // did.
        page.setProjectModified(false);
    }
    ~Page()
    {
        // The prompt state is static and outlives the page, so it is reset here as well as in the
        // constructor.
        UiPrompt::reset();
    }

    QTreeWidgetItem *homeItemOf(const Havrel::IOBase *io) const
    {
        for (QTreeWidgetItemIterator it(page.homeTree()); *it; ++it) {
            if (ioOfTreeItem(*it) == io)
                return *it;
        }
        return nullptr;
    }
    QTreeWidgetItemRule *ruleItemOf(const Havrel::Rule *rule) const
    {
        QTreeWidget *tree = page.rulesTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            auto *item = dynamic_cast<QTreeWidgetItemRule *>(tree->topLevelItem(i));
            if (item && item->rule == rule)
                return item;
        }
        return nullptr;
    }
    // An unknown name finds no rule, so check the fixture's names when nothing gets selected.
    void selectRule(const char *name) { page.rulesTree()->setCurrentItem(ruleItemOf(ruleNamed(name))); }

    FormRules page;
};

// A row of the tree written as the page writes it.
inline QTreeWidgetItem *addRow(ConditionTreeWidget &tree, const Havrel::Condition *condition)
{
    // Passing the tree as parent appends the row and gives the tree ownership of it.
    auto *row = new QTreeWidgetItem(&tree);
    ConditionRows::write(row, condition);
    return row;
}
inline QTreeWidgetItem *addRow(ActionTreeWidget &tree, const Havrel::Action *action)
{
    auto *row = new QTreeWidgetItem(&tree);
    ActionRows::write(row, action);
    return row;
}

// What both the condition and the action tree set up at construction.
inline void verifyEntryTreeSetup(const RuleEntryTreeWidget &tree)
{
    // A failed check returns from this helper only; the calling test function carries on after it.
    QVERIFY(tree.acceptDrops());
    QVERIFY(!tree.dragEnabled());
    QVERIFY(qobject_cast<TwoLineItemDelegate *>(tree.itemDelegate()));
    QCOMPARE(tree.mimeTypes(), QStringList{QStringLiteral("text/uri-list")});
    QCOMPARE(tree.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

} // namespace RuleSide
