#pragma once

// The editor page on the ruleside fixture project, with scripted prompts.

#include "ruleside_fixture.h"

#include "app/widgets/uiprompt.h"
#include "editor/formrules.h"
#include "editor/treeitems.h"

#include <QTreeWidgetItemIterator>

namespace RuleSide {

struct Page
{
    Page()
    {
        UiPrompt::setScripted(true);
        UiPrompt::reset();
        page.resize(1200, 900);
        page.PopulateRoomsTree();
        page.PopulateRulesTree();
        page.setProjectModified(false);
    }
    ~Page()
    {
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
    void selectRule(const char *name) { page.rulesTree()->setCurrentItem(ruleItemOf(ruleNamed(name))); }

    FormRules page;
};

} // namespace RuleSide
