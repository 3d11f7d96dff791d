/*
 * Implements the methods a checked script can call on the global object, with argument checks that
 * raise Lua errors and sample answers in place of real actions. ScriptBinding's thunk removes the
 * object from the stack before the call, so index 1 is the script's first argument and lua_gettop
 * counts only what the script passed. A method's return value is the number of results it leaves
 * on top of the stack. Only getIOValue looks into the project, through RoomList; the setters
 * change nothing there.
 */
#include "script/core/luascriptobject.h"

#include "model/iobase.h"
#include "model/roomlist.h"

#include <lua.hpp>

// Method errors are plain texts without position. No object with a destructor is
// alive where an error is raised: Lua unwinds with longjmp.

namespace {
// lua_error does not return; the int result only lets callers write "return fail(...)" and end
// their branch.
int fail(lua_State *L, const char *text)
{
    lua_pushstring(L, text);
    return lua_error(L);
}

bool texts(lua_State *L, int first, int last)
{
    // lua_isstring also accepts numbers, since Lua converts them, so an id given as 42 passes.
    for (int i = first; i <= last; ++i) {
        if (!lua_isstring(L, i))
            return false;
    }
    return true;
}

Havrel::IOBase *findIO(const char *id, size_t length)
{
    // The key is destroyed when this helper returns, before the caller can raise an error. Inputs
    // are searched first, so an id known to both lists gives the input.
    const std::string key(id, length);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    Havrel::IOBase *io = rooms->findInput(key);
    return io ? io : rooms->findOutput(key);
}
} // namespace

const char LuaScriptObject::className[] = "Havrel";

// Several script names share one method, so its error text may name another function than the one
// called. The null name ends the loop in ScriptBinding::Register.
const LuaScriptObject::RegType LuaScriptObject::methods[] = {
    {"getOutputValue", &LuaScriptObject::getIOValue},
    {"setOutputValue", &LuaScriptObject::setIOValue},
    {"getInputValue", &LuaScriptObject::getIOValue},
    {"getIOValue", &LuaScriptObject::getIOValue},
    {"setIOValue", &LuaScriptObject::setIOValue},
    {"getIOParam", &LuaScriptObject::getIOParam},
    {"setIOParam", &LuaScriptObject::setIOParam},
    {"waitForIO", &LuaScriptObject::waitForIO},
    {"requestUrl", &LuaScriptObject::requestUrl},
    {"sendPushNotif", &LuaScriptObject::sendPushNotif},
    {"getEnv", &LuaScriptObject::getEnv},
    {nullptr, nullptr},
};

LuaScriptObject *LuaScriptObject::construct(lua_State *L)
{
    fail(L, "Havrel(): Don't create a new object, juste use the existing one \"havrel:...\"");
    return nullptr;
}

int LuaScriptObject::getIOValue(lua_State *L)
{
    if (lua_gettop(L) != 1 || !lua_isstring(L, 1))
        return fail(L, "getIOValue(): invalid argument. Requires an Input ID.");
    size_t length = 0;
    const char *id = lua_tolstring(L, 1, &length);
    Havrel::IOBase *io = findIO(id, length);
    if (!io) {
        // The id pointer is still valid here because the string stays on the stack at index 1.
        lua_pushfstring(L, "getIOValue(): invalid io ID (%s). Requires an existing Input or Output ID.", id);
        return lua_error(L);
    }
    // The IO's value type picks the Lua type, so a script can compare with true or 20.5 directly.
    // Text is pushed with its length and may hold zero bytes.
    switch (io->valueType()) {
    case Havrel::IOBase::BoolValue:
        lua_pushboolean(L, io->isTrue());
        break;
    case Havrel::IOBase::NumberValue:
        lua_pushnumber(L, io->sampleValueAsDouble());
        break;
    case Havrel::IOBase::TextValue:
        lua_pushlstring(L, io->value.data(), io->value.size());
        break;
    default:
        lua_pushstring(L, "unknown");
        break;
    }
    return 1;
}

int LuaScriptObject::setIOValue(lua_State *L)
{
    // Only the id must be text; the second argument may have any type but must be present, even if
    // nil.
    if (lua_gettop(L) != 2 || !lua_isstring(L, 1))
        return fail(L, "setOutputValue(): invalid argument. Requires an Output ID.");
    return 0;
}

int LuaScriptObject::getIOParam(lua_State *L)
{
    if (lua_gettop(L) != 2 || !texts(L, 1, 2))
        return fail(L, "getIOParam(): invalid argument. Requires an IO id.");
    lua_pushstring(L, "test");
    return 1;
}

int LuaScriptObject::setIOParam(lua_State *L)
{
    if (lua_gettop(L) != 3 || !texts(L, 1, 2))
        return fail(L, "setIOParam(): invalid argument. Requires an IO id.");
    // With exactly three arguments the value is on top of the stack: a call with "a", "b", 5
    // returns 5.
    return 1; // the value, unchanged
}

int LuaScriptObject::waitForIO(lua_State *L)
{
    if (lua_gettop(L) != 1 || !lua_isstring(L, 1))
        return fail(L, "waitForIO(): invalid argument. Requires an IO id.");
    // The sole argument is on top, so the script gets its own id back.
    return 1;
}

int LuaScriptObject::requestUrl(lua_State *L)
{
    const int count = lua_gettop(L);
    // The count is tested first, so texts sees one or two arguments and the optional second is
    // checked only when given.
    if (count < 1 || count > 2 || !texts(L, 1, count))
        return fail(L, "requestUrl(): invalid argument. Requires a string (URL to call).");
    return 0;
}

int LuaScriptObject::sendPushNotif(lua_State *L)
{
    const int count = lua_gettop(L);
    if (count < 1 || count > 2 || !texts(L, 1, count))
        return fail(L, "sendPushNotif(): invalid arguments. Requires a string (message) and optional attachment "
                       "(string).");
    return 0;
}

int LuaScriptObject::getEnv(lua_State *L)
{
    // What the server's scripts call: one text naming the variable.
    if (lua_gettop(L) != 1 || !lua_isstring(L, 1))
        return fail(L, "getEnv(): invalid call, no arguments required.");
    lua_pushstring(L, "abc");
    return 1;
}
