/*
 * Fills the shared rule and room lists that tests read. A test calls clearProject first, then
 * addRoom, and hands that room to addIO, which adds an input or an output there through the room
 * list. The lists are singletons, so whatever one test adds stays until the next clear.
 */
#pragma once

// A few rooms and IOs built directly in the open project, for the wall-panel tests.

#include "model/iobase.h"
#include "model/params.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rulelist.h"

namespace PanelFixture {

inline void clearProject()
{
    Havrel::RuleList::instance();
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

inline Havrel::Room *addRoom(const char *name)
{
    auto *room = new Havrel::Room(name, "salon");
    Havrel::RoomList::instance()->addRoom(room);
    return room;
}

inline Havrel::IOBase *addIO(Havrel::Room *room, bool input, const char *id, const char *name, const char *type)
{
    Params params;
    params.add("id", id);
    params.add("name", name);
    params.add("type", type);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    return input ? rooms->createInput(params, room) : rooms->createOutput(params, room);
}

} // namespace PanelFixture
