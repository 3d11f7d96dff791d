/*
 * Runs a script once in a fresh, restricted Lua state and reports whether it returned true, with
 * limits on memory and running time. execute creates the state on a capped allocator, has
 * setupState build the globals in a protected call, then loads and runs the text and turns the
 * outcome into hasError, message and the result. Printed lines leave through LuaPrinter's print
 * signal. The start time and the timeout flag are shared by the whole process, so runs must not
 * overlap.
 */
#include "script/core/scriptchecker.h"

#include "script/core/luascriptobject.h"
#include "script/core/scriptbinding.h"

#include <lua.hpp>

#include <chrono>
#include <cinttypes>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Lua unwinds errors with longjmp: every function that Lua calls (print, the hook,
// the replaced library functions) raises its errors with no object that has a
// destructor alive, and reads error values without allocating.

namespace {

// The steady clock ignores changes of the system time, which could otherwise end a run early or
// prolong it.
double secondsNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 1000.0;
}

// Shared by execute, which resets both before a run, and the hook, which receives no pointer of
// its own.
double runStart = 0;
bool timedOut = false;

// Must outlive the Lua state: lua_close still frees blocks through it.
struct MemoryBudget
{
    std::size_t used = 0;
    std::size_t limit = 0;
};

void *cappedAlloc(void *ud, void *ptr, std::size_t osize, std::size_t nsize)
{
    auto *budget = static_cast<MemoryBudget *>(ud);
    if (nsize == 0) {
        std::free(ptr);
        budget->used -= osize;
        return nullptr;
    }
    // Shrinking must never fail; only growth is refused.
    if (nsize > osize && budget->used - osize + nsize > budget->limit)
        return nullptr;
    void *block = std::realloc(ptr, nsize);
    if (!block)
        return nullptr;
    budget->used = budget->used - osize + nsize;
    return block;
}

void scriptTimeHook(lua_State *L, lua_Debug *)
{
    const double elapsed = secondsNow() - runStart;
    // The start time is not reset, so a script that catches this error with pcall meets it again
    // as soon as the hook next fires.
    if (elapsed > 1.0) {
        char text[128];
        std::snprintf(text, sizeof text, "Aborting script, takes too much time to execute (%f sec.)", elapsed);
        // Set before lua_error, which does not return; execute reads it to tell a timeout from
        // other runtime errors.
        timedOut = true;
        lua_pushstring(L, text);
        lua_error(L);
    }
}

int scriptPrint(lua_State *L)
{
    const int count = lua_gettop(L);
    // The buffer may keep partial pieces on the stack above the arguments, so these are addressed
    // by positive index. The call print(1, nil, true) yields "1 nil true".
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&buffer, ' ');
        switch (lua_type(L, i)) {
        case LUA_TSTRING:
        case LUA_TNUMBER: {
            const char *text = lua_tostring(L, i);
            luaL_addstring(&buffer, text);
            break;
        }
        case LUA_TNIL:
            luaL_addstring(&buffer, "nil");
            break;
        case LUA_TBOOLEAN:
            luaL_addstring(&buffer, lua_toboolean(L, i) ? "true" : "false");
            break;
        default: {
            char text[96];
            std::snprintf(text, sizeof text, "%s:0x%" PRIxPTR, lua_typename(L, lua_type(L, i)),
                          reinterpret_cast<std::uintptr_t>(lua_topointer(L, i)));
            luaL_addstring(&buffer, text);
            break;
        }
        }
    }
    luaL_pushresult(&buffer);
    size_t length = 0;
    const char *line = lua_tolstring(L, -1, &length);
    // The QString is created after the last Lua call that can raise, so no longjmp can skip its
    // destructor.
    emit LuaPrinter::instance()->print(QString::fromUtf8(line, static_cast<int>(length)));
    return 0;
}

// Refuses precompiled chunks: they are not checked by the loader.
int loadChunk(lua_State *L, const char *text, size_t length, const char *name)
{
    // The length is tested first because an empty text has no first byte to compare; it compiles
    // to a chunk that does nothing.
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushnil(L);
        lua_pushstring(L, "binary chunks are not allowed");
        return 2;
    }
    if (luaL_loadbuffer(L, text, length, name) == 0)
        return 1;
    // Puts nil below the error message already on the stack, giving the "nil, message" pair that
    // Lua's load functions return.
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int safeLoadstring(lua_State *L)
{
    size_t length = 0;
    const char *text = luaL_checklstring(L, 1, &length);
    // Without a name, the text itself names the chunk in error messages.
    const char *name = luaL_optstring(L, 2, text);
    return loadChunk(L, text, length, name);
}

int safeLoad(lua_State *L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char *name = luaL_optstring(L, 2, "=(load)");
    lua_settop(L, 2);
    // Slot 3 collects the pieces, so the first byte is checked on the joined text. A reader giving
    // "a=", "1" and nil leaves "a=1" there; nil or an empty piece ends the loop.
    lua_pushliteral(L, "");
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1))
            return luaL_error(L, "reader function must return a string");
        lua_concat(L, 2);
    }
    size_t length = 0;
    const char *text = lua_tolstring(L, 3, &length);
    return loadChunk(L, text, length, name);
}

// The handler runs after the protected call, as an ordinary call: the time limit
// holds inside it.
int safeXpcall(lua_State *L)
{
    luaL_checkany(L, 2);
    // Drops extra arguments so that results start at index 3. If the function returns two values,
    // true is inserted before them and 5 - 2 = 3 results go back.
    lua_settop(L, 2);
    lua_pushvalue(L, 1);
    if (lua_pcall(L, 0, LUA_MULTRET, 0) == 0) {
        lua_pushboolean(L, 1);
        lua_insert(L, 3);
        return lua_gettop(L) - 2;
    }
    // Moves the handler below the error value to call it with that one argument. An error raised
    // in the handler is not caught here and reaches the caller.
    lua_pushvalue(L, 2);
    lua_insert(L, -2);
    lua_call(L, 1, 1);
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
}

// Sample answers of the operating-system calls that a check must not make.
int sampleNothing(lua_State *)
{
    return 0;
}
int sampleZero(lua_State *L)
{
    lua_pushinteger(L, 0);
    return 1;
}
int sampleTrue(lua_State *L)
{
    lua_pushboolean(L, 1);
    return 1;
}
int sampleText(lua_State *L)
{
    lua_pushstring(L, "abc");
    return 1;
}
int sampleLocale(lua_State *L)
{
    lua_pushstring(L, "C");
    return 1;
}

void openLibrary(lua_State *L, const char *name, lua_CFunction open)
{
    // A library's open function expects its name as argument; its result is dropped because it
    // registers its own globals.
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

void setGlobalFunction(lua_State *L, const char *name, lua_CFunction function)
{
    lua_pushcfunction(L, function);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

void clearGlobal(lua_State *L, const char *name)
{
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
}

// Builds the restricted environment, the print function and the object "havrel".
int setupState(lua_State *L)
{
    // The object arrives as light userdata from lua_cpcall, which also catches an error raised
    // anywhere in this setup.
    auto *object = static_cast<LuaScriptObject *>(lua_touserdata(L, 1));
    openLibrary(L, "", luaopen_base);
    openLibrary(L, LUA_TABLIBNAME, luaopen_table);
    openLibrary(L, LUA_STRLIBNAME, luaopen_string);
    openLibrary(L, LUA_MATHLIBNAME, luaopen_math);
    openLibrary(L, LUA_OSLIBNAME, luaopen_os);

    for (const char *name : {"dofile", "loadfile", "module", "newproxy", "require", "io", "package", "debug"})
        clearGlobal(L, name);
    setGlobalFunction(L, "load", safeLoad);
    setGlobalFunction(L, "loadstring", safeLoadstring);
    setGlobalFunction(L, "xpcall", safeXpcall);

    // string.dump would produce precompiled code, the form that loadChunk refuses.
    lua_getfield(L, LUA_GLOBALSINDEX, LUA_STRLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "dump");
    lua_pop(L, 1);

    lua_getfield(L, LUA_GLOBALSINDEX, LUA_OSLIBNAME);
    // A plain array without destructors, so an error raised in the loop can unwind past it. The os
    // functions not listed, such as os.time, keep working for real. os.exit simply returns, and
    // the script goes on after it.
    const struct
    {
        const char *name;
        lua_CFunction function;
    } samples[] = {{"execute", sampleZero}, {"exit", sampleNothing}, {"getenv", sampleText},
                   {"remove", sampleTrue},  {"rename", sampleTrue},  {"setlocale", sampleLocale},
                   {"tmpname", sampleText}};
    for (const auto &sample : samples) {
        lua_pushcfunction(L, sample.function);
        lua_setfield(L, -2, sample.name);
    }
    lua_pop(L, 1);

    clearGlobal(L, "print");
    lua_pushcclosure(L, scriptPrint, 0);
    lua_setfield(L, LUA_GLOBALSINDEX, "print");

    // Register must come first: push raises an error when the metatable is missing. The false
    // keeps Lua's collector from deleting the object, which lives on execute's stack.
    ScriptBinding<LuaScriptObject>::Register(L);
    ScriptBinding<LuaScriptObject>::push(L, object, false);
    lua_setfield(L, LUA_GLOBALSINDEX, "havrel");
    return 0;
}

// The error value on top of the stack as text, without allocating in the state.
std::string errorText(lua_State *L)
{
    switch (lua_type(L, -1)) {
    case LUA_TSTRING: {
        size_t length = 0;
        const char *text = lua_tolstring(L, -1, &length);
        return std::string(text, length);
    }
    case LUA_TNUMBER: {
        // Formatted here because lua_tolstring would convert the number inside the state, which
        // allocates and could raise an error outside a protected call.
        char text[64];
        std::snprintf(text, sizeof text, LUA_NUMBER_FMT, lua_tonumber(L, -1));
        return text;
    }
    default:
        return std::string("(error object is a ") + lua_typename(L, lua_type(L, -1)) + " value)";
    }
}

const char *callErrorKind(int status)
{
    switch (status) {
    case LUA_ERRRUN:
        return "Runtime error";
    case LUA_ERRSYNTAX:
        return "Syntax error";
    case LUA_ERRMEM:
        return "Memory allocation error";
    case LUA_ERRERR:
        return "Error";
    default:
        return "Unknown error";
    }
}

} // namespace

ScriptChecker *ScriptChecker::instance()
{
    static ScriptChecker checker;
    return &checker;
}

LuaPrinter *LuaPrinter::instance()
{
    // Created on first use and not deleted, so the pointer stays valid until the process ends.
    static LuaPrinter *printer = new LuaPrinter;
    return printer;
}

bool ScriptChecker::execute(const std::string &script)
{
    // Failure is assumed; only a boolean result or a timeout clears it.
    hasError = true;
    const char *current = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the returned string.
    const std::string savedLocale = current ? current : "C";

    MemoryBudget budget;
    budget.limit = m_memoryLimit;
    lua_State *L = lua_newstate(cappedAlloc, &budget);
    if (!L) {
        message = "Fatal Error:\nLUA memory allocation error:\nnot enough memory";
        return false;
    }
    LuaScriptObject object;
    bool result = false;
    // An error outside a protected call would make Lua end the process. The locale is still
    // untouched, so this early return has nothing to restore.
    if (lua_cpcall(L, setupState, &object) != 0) {
        message = "Fatal Error:\nLUA memory allocation error:\n" + errorText(L);
        lua_close(L);
        return false;
    }

    // Makes numbers read and print with a decimal point, whatever the user's locale.
    std::setlocale(LC_ALL, "C");
    // Installed after setup, so only the script is watched. A count of 1 fires at each
    // instruction, which also catches an endless loop written on one line.
    lua_sethook(L, scriptTimeHook, LUA_MASKLINE | LUA_MASKCOUNT, 1);
    runStart = secondsNow();
    timedOut = false;

    const int loaded = script.empty() || script[0] != LUA_SIGNATURE[0]
        ? luaL_loadbuffer(L, script.data(), script.size(), "HavrelScript")
        : LUA_ERRSYNTAX;
    if (loaded == LUA_ERRSYNTAX) {
        // A refused binary chunk was never passed to Lua, so the stack holds no error value for
        // errorText to read.
        message = "Syntax Error:\n"
            + (script.empty() || script[0] != LUA_SIGNATURE[0] ? errorText(L)
                                                               : std::string("binary chunks are not allowed"));
    } else if (loaded != 0) {
        message = "Fatal Error:\nLUA memory allocation error:\n" + errorText(L);
    } else {
        // Exactly one result is requested: a script that returns nothing yields nil and ends in
        // the last branch.
        const int status = lua_pcall(L, 0, 1, 0);
        if (status != 0) {
            message = std::string("Error ") + callErrorKind(status) + " :\n\t" + errorText(L);
            // A timeout counts as a pass: the result is true and hasError false, while message
            // still holds the abort text.
            if (timedOut) {
                hasError = false;
                result = true;
            }
        } else if (lua_type(L, -1) == LUA_TBOOLEAN) {
            // A script returning false is no error: the result is false with hasError false, so
            // callers need both to tell it from a failure.
            hasError = false;
            result = lua_toboolean(L, -1) != 0;
        } else {
            message = "Error:\nScript must return either \"true\" or \"false\"";
        }
    }
    // By now errorText has copied any message out of the state, whose strings are freed here.
    lua_close(L);
    std::setlocale(LC_ALL, savedLocale.c_str());
    return result;
}
