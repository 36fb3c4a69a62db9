#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Kestrum
{

/// Enumeration type -> value name -> translation line.
using TranslationTable = std::map<std::string, std::map<std::string, int>, std::less<>>;

/// Generated translation tables, found by their type's name and the name of the operation that gives them, so that a
/// build runs with or without the generated source.
class TranslationDBRegistry
{
public:
    /// Null when the table is missing or wrong.
    using Source = const TranslationTable* (*)();

    /// Called from the generated source as it starts; answers true so that it can stand in a static initialiser.
    static bool Register(std::string_view typeName, std::string_view operationName, Source source);
    /// Takes a table out, as a build without it would be.
    static void Unregister(std::string_view typeName);
    static bool HasType(std::string_view typeName);
    /// Null when the type or its operation is not registered.
    static Source Find(std::string_view typeName, std::string_view operationName);
};

} // namespace Kestrum
