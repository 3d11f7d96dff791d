#pragma once

#include <lua.hpp>

// Exposes a native class to Lua: a methods table (also the global named after the
// class), a metatable kept in the registry under that name, a weak cache of pushed
// objects and a weak table of objects that Lua must not delete.
//
// T provides: static const char className[]; struct RegType { const char *name;
// int (T::*method)(lua_State *); }; static const RegType methods[] (closed by a null
// name); static T *construct(lua_State *) for new and __call, which raises its
// errors before it allocates anything.
//
// Every function here may raise a Lua error; none keeps an object with a destructor
// alive across a Lua call.
template <typename T>
class ScriptBinding
{
public:
    static void Register(lua_State *L)
    {
        lua_newtable(L);
        const int methods = lua_gettop(L);
        luaL_newmetatable(L, T::className);
        const int metatable = lua_gettop(L);

        lua_pushvalue(L, methods);
        lua_setfield(L, LUA_GLOBALSINDEX, T::className);

        lua_pushvalue(L, methods);
        lua_setfield(L, metatable, "__metatable");
        lua_pushvalue(L, methods);
        lua_setfield(L, metatable, "__index");
        lua_pushcfunction(L, tostring);
        lua_setfield(L, metatable, "__tostring");
        lua_pushcfunction(L, gc);
        lua_setfield(L, metatable, "__gc");

        lua_newtable(L);
        lua_pushcfunction(L, create);
        lua_pushvalue(L, -1);
        lua_setfield(L, methods, "new");
        lua_setfield(L, -2, "__call");
        lua_setmetatable(L, methods);

        for (const typename T::RegType *entry = T::methods; entry->name; ++entry) {
            lua_pushlightuserdata(L, const_cast<void *>(static_cast<const void *>(entry)));
            lua_pushcclosure(L, thunk, 1);
            lua_setfield(L, methods, entry->name);
        }
        lua_pop(L, 2);
    }

    // Pushes the object (nil for null) and returns its stack index (0 for null).
    // With collect false, Lua never deletes it.
    static int push(lua_State *L, T *object, bool collect)
    {
        if (!object) {
            lua_pushnil(L);
            return 0;
        }
        luaL_getmetatable(L, T::className);
        if (lua_isnil(L, -1))
            return luaL_error(L, "%s missing metatable", T::className);
        const int metatable = lua_gettop(L);
        subtable(L, metatable, "userdata", "v");
        lua_pushlightuserdata(L, object);
        lua_gettable(L, -2);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_checkstack(L, 3);
            auto **slot = static_cast<T **>(lua_newuserdata(L, sizeof(T *)));
            lua_pushlightuserdata(L, object);
            lua_pushvalue(L, -2);
            lua_settable(L, -4);
            *slot = object;
            lua_pushvalue(L, metatable);
            lua_setmetatable(L, -2);
            if (!collect) {
                lua_checkstack(L, 3);
                subtable(L, metatable, "do not trash", "k");
                lua_pushvalue(L, -2);
                lua_pushboolean(L, 1);
                lua_settable(L, -3);
                lua_pop(L, 1);
            }
        }
        lua_replace(L, metatable);
        lua_settop(L, metatable);
        return metatable;
    }

    static int tostring(lua_State *L)
    {
        T **slot = static_cast<T **>(lua_touserdata(L, 1));
        char address[32];
        snprintf(address, sizeof address, "%p", slot ? static_cast<void *>(*slot) : nullptr);
        lua_pushfstring(L, "%s (%s)", T::className, address);
        return 1;
    }

    static int gc(lua_State *L)
    {
        if (luaL_getmetafield(L, 1, "do not trash")) {
            lua_pushvalue(L, 1);
            lua_gettable(L, -2);
            if (!lua_isnil(L, -1))
                return 0;
            lua_pop(L, 2);
        }
        T **slot = static_cast<T **>(lua_touserdata(L, 1));
        if (slot && *slot) {
            T *object = *slot;
            *slot = nullptr;
            delete object;
        }
        return 0;
    }

    static int create(lua_State *L)
    {
        lua_remove(L, 1);
        T *object = T::construct(L);
        push(L, object, true);
        return 1;
    }

    static int thunk(lua_State *L)
    {
        T **slot = static_cast<T **>(luaL_checkudata(L, 1, T::className));
        lua_remove(L, 1);
        const auto *entry = static_cast<const typename T::RegType *>(lua_touserdata(L, lua_upvalueindex(1)));
        return ((*slot)->*(entry->method))(L);
    }

private:
    // Fetches, creating it when absent, a table of the metatable that is its own
    // metatable with the given weak mode.
    static void subtable(lua_State *L, int metatable, const char *name, const char *mode)
    {
        lua_pushstring(L, name);
        lua_rawget(L, metatable);
        if (!lua_isnil(L, -1))
            return;
        lua_pop(L, 1);
        lua_checkstack(L, 3);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setmetatable(L, -2);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_pushstring(L, name);
        lua_pushvalue(L, -2);
        lua_rawset(L, metatable);
    }
};
