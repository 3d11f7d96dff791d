#pragma once

// Shared pieces of the home tree command tests: a small project, a home tree
// with its page state, and dialog openers that record what was opened.

#include "widgets/uiprompt.h"
#include "editor/dialogopeners.h"
#include "editor/homepage.h"
#include "editor/treeitems.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>

using Havrel::Device;
using Havrel::IOBase;
using Havrel::Room;
using Havrel::RoomList;
using Havrel::Rule;
using Havrel::RuleList;

// Records every dialog opened and answers with the scripted outcomes, oldest
// first per dialog; a dialog without a scripted outcome is cancelled.
struct RecordingOpeners
{
    struct Call
    {
        QString dialog;
        DialogRequest request;
    };
    QList<Call> calls;
    std::map<QString, QList<std::function<DialogOutcome(const DialogRequest &)>>> answers;

    void answer(const QString &dialog, std::function<DialogOutcome(const DialogRequest &)> fn)
    {
        answers[dialog].append(std::move(fn));
        install(dialog);
    }
    // Records a dialog that is not answered.
    void watch(const QString &dialog) { install(dialog); }

    QStringList opened() const
    {
        QStringList names;
        for (const Call &c : calls)
            names << c.dialog;
        return names;
    }

private:
    void install(const QString &dialog)
    {
        DialogOpeners::instance().set(dialog, [this, dialog](const DialogRequest &request) {
            calls.append({dialog, request});
            auto &queue = answers[dialog];
            if (queue.isEmpty())
                return DialogOutcome();
            auto fn = queue.takeFirst();
            return fn(request);
        });
    }
};

inline IOBase *makeIO(Room *room, const char *type, const char *name, bool input,
                      std::initializer_list<std::pair<const char *, const char *>> extra = {})
{
    Params p;
    p.add("type", type);
    p.add("name", name);
    for (const auto &kv : extra)
        p.add(kv.first, kv.second);
    RoomList *rooms = RoomList::instance();
    return input ? rooms->createInput(p, room) : rooms->createOutput(p, room);
}

inline Device *makeDevice(Room *room, const char *name, const char *type = "generic", const char *impl = "")
{
    Params p;
    p.add("type", type);
    p.add("name", name);
    p.add("impl", impl);
    return RoomList::instance()->createDevice(p, room);
}

inline Rule *makeRule(const char *name, const char *type, IOBase *output = nullptr, IOBase *input = nullptr)
{
    Params p;
    p.add("name", name);
    p.add("type", type);
    auto *rule = new Rule(p);
    if (input) {
        auto *c = new Havrel::Condition(Havrel::Condition::Standard);
        c->addInput(input);
        rule->addCondition(c);
    }
    if (output) {
        auto *a = new Havrel::Action(Havrel::Action::Standard);
        a->addOutput(output);
        rule->addAction(a);
    }
    RuleList::instance()->add(rule);
    return rule;
}

// The home tree filled from the room list as the page fills it.
inline void fillTree(HomePageState &page)
{
    page.homeTree()->clear();
    for (Room *room : RoomList::instance()->rooms) {
        QTreeWidgetItem *item = page.addItemRoom(room, false);
        addRoomChildItems(item, [](QTreeWidgetItem *child) {
            if (auto *d = dynamic_cast<QTreeWidgetItemDevice *>(child))
                d->updateText();
            else if (auto *i = dynamic_cast<QTreeWidgetItemInput *>(child))
                i->updateText();
            else if (auto *o = dynamic_cast<QTreeWidgetItemOutput *>(child))
                o->updateText();
        });
    }
    page.modified = false;
    page.modifiedCount = 0;
}

inline QTreeWidgetItem *itemOf(QTreeWidget *tree, const void *object)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (ioOfTreeItem(*it) == object)
            return *it;
        if (auto *r = dynamic_cast<QTreeWidgetItemRoom *>(*it); r && r->room == object)
            return *it;
    }
    return nullptr;
}

inline void resetProject()
{
    RuleList::instance()->clear();
    RoomList::instance()->clear();
    DialogOpeners::instance().reset();
    UiPrompt::reset();
}

// A home tree with its page state over a project whose first room is "Living";
// the test classes call these from their init() and cleanup().
struct HomeFixture
{
    std::unique_ptr<QTreeWidget> tree;
    std::unique_ptr<HomePageState> page;
    RecordingOpeners openers;
    Room *living = nullptr;

    // With filled, the tree shows the project and "Living" is the current room.
    void setUpHome(bool filled)
    {
        resetProject();
        openers = RecordingOpeners();
        tree = std::make_unique<QTreeWidget>();
        page = std::make_unique<HomePageState>(tree.get());
        living = new Room("Living", "salon");
        RoomList::instance()->addRoom(living);
        if (filled) {
            fillTree(*page);
            page->setCurrentRoom(living);
        }
    }
    void tearDownHome()
    {
        page.reset();
        tree.reset();
        resetProject();
    }
};
