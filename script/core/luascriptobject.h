#pragma once

struct lua_State;

// The script object "havrel" as the checker offers it: each method checks its
// arguments and answers a fixed sample value, reading the project only for IO values.
class LuaScriptObject
{
public:
    struct RegType
    {
        const char *name;
        int (LuaScriptObject::*method)(lua_State *);
    };
    static const char className[];
    static const RegType methods[];

    LuaScriptObject() = default;
    // Scripts may not make a second object: always raises a Lua error, before
    // anything is allocated.
    static LuaScriptObject *construct(lua_State *L);

    int getIOValue(lua_State *L);
    int setIOValue(lua_State *L);
    int getIOParam(lua_State *L);
    int setIOParam(lua_State *L);
    int waitForIO(lua_State *L);
    int requestUrl(lua_State *L);
    int sendPushNotif(lua_State *L);
    int getEnv(lua_State *L);
};
