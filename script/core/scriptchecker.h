#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <string>

// Checks a rule script off-line: runs it once in a fresh Lua 5.1 state against the
// script object "havrel", bounded to one second by a hook, and keeps the outcome.
//
// Scripts come inside projects from backups and from the server, so the state is
// restricted: no io, package, require, dofile, loadfile, module, newproxy,
// string.dump or debug; load and loadstring refuse bytecode; os keeps clock, date,
// difftime and time, the rest answering sample values; xpcall runs its handler with
// the hook on; the allocator caps the memory.
class ScriptChecker
{
public:
    static ScriptChecker *instance();

    // Runs one check of the UTF-8 script (its length delimits it). The boolean the
    // script returned; true when stopped by the time limit; false on a failure.
    bool execute(const std::string &script);

    bool hasError = false;
    std::string message; // text of the last failure; kept when a later run passes

    static constexpr std::size_t defaultMemoryLimit = 64u * 1024u * 1024u;
    void setMemoryLimit(std::size_t bytes) { m_memoryLimit = bytes; }

private:
    std::size_t m_memoryLimit = defaultMemoryLimit;
};

// Where the script's print lines go: one signal per call of print.
class LuaPrinter : public QObject
{
    Q_OBJECT
public:
    static LuaPrinter *instance();

signals:
    void print(QString msg);
};
