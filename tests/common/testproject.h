/*
 * Builds a project by direct calls on the model, with no project file or editor in between. Work
 * goes from the outside in: a room enters the room list, IOs and devices go into a room, and a
 * rule enters the rule list before conditions and actions are added to it. Both lists are
 * singletons, so what one test builds stays for the next until clear() runs. The returned pointers
 * are there to be passed to the next call.
 */
#pragma once

// Builds small projects straight in the model for tests.

#include "model/iobase.h"
#include "model/iofactory.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace TestProject {

inline void clear()
{
    // Rules go first: their conditions and actions point at IOs held by the rooms, which the other
    // order would empty under them.
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

inline Havrel::Room *room(const std::string &name, const std::string &type)
{
    auto *created = new Havrel::Room(name, type);
    Havrel::RoomList::instance()->addRoom(created);
    return created;
}

using Attributes = std::initializer_list<std::pair<const char *, const char *>>;

// An IO of a registered type in the room, in the lists its kind asks for.
inline Havrel::IOBase *io(Havrel::Room *into, const std::string &type, const std::string &id,
                          const std::string &name, Attributes extra = {})
{
    Params params;
    params.add("type", type);
    params.add("id", id);
    params.add("name", name);
    for (const auto &entry : extra)
        params.add(entry.first, entry.second);
    Havrel::IOBase *created = IOFactory::instance().create(type, params, Havrel::IOBase::InputKind, "");
    // The kind the created IO reports decides, not the InputKind passed above. The two tests are
    // separate so that a BothKind IO enters both lists.
    if (created->kind == Havrel::IOBase::InputKind || created->kind == Havrel::IOBase::BothKind)
        into->addInput(created);
    if (created->kind == Havrel::IOBase::OutputKind || created->kind == Havrel::IOBase::BothKind)
        into->addOutput(created);
    return created;
}

// The room list does the creating here. Links and members are left to the caller, through member()
// or a push to links.
inline Havrel::Device *device(Havrel::Room *into, const std::string &type, const std::string &id,
                              const std::string &name, Attributes extra = {})
{
    Params params;
    params.add("type", type);
    params.add("id", id);
    params.add("name", name);
    for (const auto &entry : extra)
        params.add(entry.first, entry.second);
    return Havrel::RoomList::instance()->createDevice(params, into);
}

// With a role, the IO is also linked under it by its id, with no separate command IO; without one
// it is a member that no link names.
inline Havrel::IOBase *member(Havrel::Device *owner, Havrel::IOBase *io, const std::string &role = std::string())
{
    owner->addItem(io);
    if (!role.empty())
        owner->links.push_back(Havrel::DeviceLink{role, io->param("id"), std::string()});
    return io;
}

inline Havrel::Rule *rule(const std::string &name, const std::string &type)
{
    Params params;
    params.add("name", name);
    params.add("type", type);
    auto *created = new Havrel::Rule(params);
    Havrel::RuleList::instance()->add(created);
    return created;
}

// Operator and value are stored under the input's id, so both must use the same key. A null input
// gives a condition that compares nothing.
inline Havrel::Condition *standardCondition(Havrel::Rule *into, Havrel::IOBase *input, bool trigger = true)
{
    auto *condition = new Havrel::Condition(Havrel::Condition::Standard);
    condition->trigger = trigger;
    if (input) {
        condition->addInput(input);
        condition->operators.add(input->param("id"), "==");
        condition->values.add(input->param("id"), "true");
    }
    into->addCondition(condition);
    return condition;
}

inline Havrel::Condition *scriptCondition(Havrel::Rule *into, std::initializer_list<Havrel::IOBase *> watched,
                                          bool trigger = true)
{
    auto *condition = new Havrel::Condition(Havrel::Condition::Script);
    condition->trigger = trigger;
    for (Havrel::IOBase *io : watched)
        condition->scriptInputs.push_back(io);
    into->addCondition(condition);
    return condition;
}

inline Havrel::Action *standardAction(Havrel::Rule *into, Havrel::IOBase *output, const std::string &value = "true")
{
    auto *action = new Havrel::Action(Havrel::Action::Standard);
    if (output) {
        action->addOutput(output);
        action->values.add(output->param("id"), value);
    }
    into->addAction(action);
    return action;
}

} // namespace TestProject
