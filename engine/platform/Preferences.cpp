/*
 * Keeps a run's preferences in memory as typed values and stores them as a JSON file. Open reads
 * and checks the whole file before any value is taken over; the getters and setters then work on
 * the map alone, and only Save, which Close also calls, writes to disk. Setters and deletions mark
 * the store as changed only when something differs, so a Save with nothing new leaves the file
 * untouched. A damaged file is moved out of the way where possible; if it cannot be moved or read,
 * saving is blocked to preserve it.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/Json.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <climits>
#include <map>
#include <variant>

namespace Engine::Preferences
{

namespace
{

using Value = std::variant<int, float, std::string>;

// The file holds one record for each kind, so that a float keeps its kind even when it is whole:
// {"ints": {"volume": 3}, "floats": {"music": 0.6}, "strings": {"name": "Ada"}}
constexpr std::string_view intsKey = "ints";
// These names serve both reading and writing, so changing one makes existing files count as
// damaged.
constexpr std::string_view floatsKey = "floats";
constexpr std::string_view stringsKey = "strings";

struct Store
{
    // Empty until Open is called; Save then has nowhere to write.
    std::string file;
    // A key has one value of one kind across all three sections. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, Value, std::less<>> values;
    /// Changed since it was read or last written.
    bool changed = false;
    /// False when a file that could not be read or set aside stands in the way.
    bool writable = true;
    // Successful writes since Open; skipped and failed saves do not count.
    int writes = 0;
};

RunLocal<Store> store;

/// What is wrong with the layout of a file that reads as JSON; empty when nothing is.
std::string ReadValues(const DataNode& root, std::map<std::string, Value, std::less<>>& values)
{
    if (root.kind != DataNode::Kind::Record)
        return "expected a record of \"ints\", \"floats\" and \"strings\"";
    for (const DataNode& section : root.children)
    {
        const bool ints = section.key == intsKey;
        const bool floats = section.key == floatsKey;
        const bool strings = section.key == stringsKey;
        if (!ints && !floats && !strings)
            return fmt::format("\"{}\" is none of \"ints\", \"floats\" and \"strings\"", section.key);
        if (section.kind != DataNode::Kind::Record)
            return fmt::format("{}: expected a record", section.key);
        for (const DataNode& entry : section.children)
        {
            const std::string place = fmt::format("{}.{}", section.key, entry.key);
            if (ints)
            {
                // The range is checked before the cast below, because a number outside int could
                // not be converted faithfully: 3000000000 is a fault and is not wrapped.
                if (entry.kind != DataNode::Kind::Integer || entry.number < INT_MIN || entry.number > INT_MAX)
                    return place + ": expected a whole number";
                // A key that stands in two sections ends up with the value read last.
                values[entry.key] = static_cast<int>(entry.number);
            }
            else if (floats)
            {
                // NaN and the infinities are written as text.
                const auto number = entry.kind == DataNode::Kind::String ? Text::ParseFloat(entry.text)
                                    : entry.IsNumber() ? std::optional(static_cast<float>(entry.number))
                                                       : std::nullopt;
                // Whole numbers pass here, so 1 under "floats" becomes the float 1.
                if (!number)
                    return place + ": expected a number";
                values[entry.key] = *number;
            }
            else
            {
                if (entry.kind != DataNode::Kind::String)
                    return place + ": expected a string";
                values[entry.key] = entry.text;
            }
        }
    }
    return {};
}

void SetAsideDamaged(Store& state, std::string_view fault)
{
    // Once the damaged file is moved, the path is free and the store stays writable, so the next
    // Save creates a new file there.
    if (const auto aside = Files::SetAside(state.file))
    {
        Log::Error(fmt::format("{}: {}; the file is set aside as {}, and the preferences start empty", state.file,
                               fault, *aside));
        return;
    }
    state.writable = false;
    Log::Error(fmt::format("{}: {}; the file could not be set aside, so it is left as it is and no preferences are "
                           "saved in this run",
                           state.file, fault));
}

DataNode Section(std::string_view key)
{
    DataNode section;
    section.kind = DataNode::Kind::Record;
    section.key = key;
    return section;
}

std::string WriteValues(const std::map<std::string, Value, std::less<>>& values)
{
    DataNode root;
    root.kind = DataNode::Kind::Record;
    // The order must match the alternatives of Value, because the index of a value picks its
    // section below: int 0, float 1, string 2. A new kind needs its place in both.
    root.children = {Section(intsKey), Section(floatsKey), Section(stringsKey)};
    for (const auto& [key, value] : values)
    {
        DataNode& section = root.children[value.index()];
        DataNode& entry = section.children.emplace_back();
        entry.key = key;
        if (const int* integer = std::get_if<int>(&value))
        {
            entry.kind = DataNode::Kind::Integer;
            entry.number = *integer;
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            // The kind is stored along with the number, so that the writer can tell the float 3
            // from the integer 3.
            entry.kind = DataNode::Kind::Float;
            entry.number = *real;
        }
        else
        {
            entry.kind = DataNode::Kind::String;
            entry.text = std::get<std::string>(value);
        }
    }
    return Json::Write(root);
}

// Null when the key is missing or holds another kind; nothing is converted. The pointer reaches
// into the map, so it must not be kept across a change to that entry.
template <class T>
const T* Lookup(std::string_view key)
{
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value)
{
    Store& state = *store;
    const auto found = state.values.find(key);
    if (found == state.values.end())
        state.values.emplace(std::string(key), std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    state.changed = true;
}

} // namespace

void Open(const std::string& file)
{
    // The previous file gets its unsaved changes before the store is reset. Values set while no
    // file was open are dropped by that reset.
    if (!store->file.empty())
        Close();
    Store& state = *store;
    state = {};
    state.file = file;
    // A missing file is no error: the store starts empty, and the file appears with the first Save
    // that has a change.
    if (!Files::Exists(file))
        return;

    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
    {
        // Unlike a damaged file, one that cannot be read may be intact, so it is not set aside.
        state.writable = false;
        Log::Error(
            fmt::format("{}: cannot be read; it is left as it is and no preferences are saved in this run", file));
        return;
    }
    std::string error;
    const std::optional<DataNode> root = Json::Parse(*bytes, error);
    if (!root)
    {
        SetAsideDamaged(state, error);
        return;
    }
    // Filled apart from the store, so a fault halfway through leaves no half-read preferences
    // behind.
    std::map<std::string, Value, std::less<>> values;
    const std::string fault = ReadValues(*root, values);
    if (!fault.empty())
    {
        SetAsideDamaged(state, fault);
        return;
    }
    state.values = std::move(values);
}

void Close()
{
    // The result is not looked at: the store is emptied even if saving failed, and unsaved changes
    // go with it.
    Save();
    *store = {};
}

bool Save()
{
    Store& state = *store;
    // Nothing to write counts as success, even when no file is open.
    if (!state.changed)
        return true;
    if (state.file.empty())
    {
        Log::WarningOnce("The preferences were changed but never opened: they last for this run alone");
        return false;
    }
    // Silent, because the reason was logged when Open gave up on the file.
    if (!state.writable)
        return false;
    if (const auto error = Files::WriteSafely(state.file, WriteValues(state.values)))
    {
        Log::Error(fmt::format("The preferences could not be saved: {}", *error));
        return false;
    }
    // Cleared only after a successful write, so a failed Save is tried again by the next one.
    state.changed = false;
    ++state.writes;
    return true;
}

int WriteCount()
{
    return store->writes;
}

int GetInt(std::string_view key, int defaultValue)
{
    // A value of another kind gives the default as well: after SetFloat("volume", 3),
    // GetInt("volume", 5) answers 5.
    const int* value = Lookup<int>(key);
    return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue)
{
    const float* value = Lookup<float>(key);
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool HasKey(std::string_view key)
{
    // True for a value of any kind, so a getter may still answer its default for a key that
    // exists.
    return store->values.find(key) != store->values.end();
}

void DeleteKey(std::string_view key)
{
    Store& state = *store;
    const auto found = state.values.find(key);
    if (found == state.values.end())
        return;
    state.values.erase(found);
    state.changed = true;
}

void DeleteAll()
{
    Store& state = *store;
    // Emptying an empty store is no change and causes no write.
    if (state.values.empty())
        return;
    state.values.clear();
    state.changed = true;
}

} // namespace Engine::Preferences
