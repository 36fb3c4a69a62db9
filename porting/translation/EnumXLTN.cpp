/*
 * Turns a type name and a value name into a translation line by way of a table fetched lazily
 * through the registry. The first lookup of a run triggers the fetch, and later ones reuse the
 * pointer kept in run-local state. A missing table, an unknown type and an unknown value all end
 * in −1.
 */
#include "porting/translation/EnumXLTN.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <fmt/format.h>

namespace Kestrum
{

namespace
{

struct State
{
    bool _isInitialized = false;
    /// Null until loaded, and for the whole run when the table is missing.
    const TranslationTable* _dictionary = nullptr;
};

RunLocal<State> state;

} // namespace

void EnumXLTN::Initialize()
{
    // One attempt a run, found or not.
    state->_isInitialized = true;
    if (!TranslationDBRegistry::HasType(_translationDBTypeName))
    {
        Engine::Log::Info("TranslationDB does not exist(forgot to generate?), enums will not be translated.");
        return;
    }
    const TranslationDBRegistry::Source source =
        TranslationDBRegistry::Find(_translationDBTypeName, _translationDBMethodName);
    if (!source)
    {
        Engine::Log::Info(fmt::format("TranslationDB initialization failed(method \"{}\" does not exist), enums will "
                                      "not be translated.",
                                      _translationDBMethodName));
        return;
    }
    const TranslationTable* table = source();
    if (!table || table->empty())
    {
        Engine::Log::Info("TranslationDB initialization failed(DB is empty or wrong), enums will not be translated.");
        return;
    }
    // Only the address is kept, so the source must return a table that outlives the run, as a
    // function-local static does.
    state->_dictionary = table;
    Engine::Log::Info(fmt::format("Loaded TranslationDB for {} types.", table->size()));
}

int EnumXLTN::GetLineID(std::string_view typeName, std::string_view key)
{
    if (!state->_isInitialized)
        Initialize();
    const TranslationTable* table = state->_dictionary;
    // With no table this returns silently, as Initialize has already logged the reason.
    if (!table)
        return -1;
    const auto type = table->find(typeName);
    if (type == table->end())
    {
        Engine::Log::Info(fmt::format("Type \"{}\" has no translations.", typeName));
        return -1;
    }
    // The inner map has no transparent comparator, unlike the outer one, so its lookup needs a
    // real string.
    const auto value = type->second.find(std::string(key));
    if (value == type->second.end())
    {
        Engine::Log::Info(fmt::format("Value \"{}\" of type \"{}\" has no translations.", key, typeName));
        return -1;
    }
    return value->second;
}

} // namespace Kestrum
