/*
 * Sends each message either to the subscribers of OnMessage or to stderr, never to both. Info,
 * Warning and Error are fronts for Write, and WarningOnce filters by text before it calls Warning.
 */
#include "engine/core/Log.h"

#include "engine/core/RunLocal.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace Engine::Log
{

Event<Level, std::string_view, Ref<Object>> OnMessage;

namespace
{

// The transparent hash and comparison let WarningOnce look up a string_view without building a
// string.
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// The messages that WarningOnce has written in this run.
RunLocal<std::unordered_set<std::string, TextHash, std::equal_to<>>> warned;

/// A listener that logs, or fails and so is logged against, must not recurse for ever: deep messages go to stderr.
constexpr int deepestListening = 4;
int listening = 0;

const char* LevelName(Level level)
{
    switch (level)
    {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
    }
    return "message";
}

} // namespace

void Write(Level level, std::string_view message, Ref<Object> context)
{
    // Four nested messages reach the listeners; a fifth, logged from within the fourth, goes to
    // stderr.
    if (listening < deepestListening && OnMessage.HasSubscribers())
    {
        // The destructor lowers the count even when a handler throws; otherwise the listeners
        // would in time be cut off.
        struct Depth
        {
            Depth() { ++listening; }
            Depth(const Depth&) = delete;
            ~Depth() { --listening; }
        } depth;
        OnMessage(level, message, context);
        return;
    }

    if (const Object* object = context.Get())
    {
        const std::string& name = object->Name();
        std::fprintf(stderr, "%s: %.*s (%.*s)\n", LevelName(level), int(message.size()), message.data(),
                     int(name.size()), name.data());
    }
    else
        std::fprintf(stderr, "%s: %.*s\n", LevelName(level), int(message.size()), message.data());
}

void Info(std::string_view message, Ref<Object> context)
{
    Write(Level::Info, message, context);
}

void Warning(std::string_view message, Ref<Object> context)
{
    Write(Level::Warning, message, context);
}

void Error(std::string_view message, Ref<Object> context)
{
    Write(Level::Error, message, context);
}

void WarningOnce(std::string_view message, Ref<Object> context)
{
    if (warned->contains(message))
        return;
    // Remembered before it is written, so a listener that repeats the same warning meanwhile is
    // stopped above. The context is no part of the key.
    warned->emplace(message);
    Warning(message, context);
}

} // namespace Engine::Log
