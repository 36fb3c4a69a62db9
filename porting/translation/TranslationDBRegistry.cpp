/*
 * Keeps a two-level map from type name to operation name to function, which generated source fills
 * from a static initialiser and EnumXLTN reads.
 */
#include "porting/translation/TranslationDBRegistry.h"

namespace Kestrum
{

namespace
{

using Operations = std::map<std::string, TranslationDBRegistry::Source, std::less<>>;

// Filled as the program starts and the same for every run.
std::map<std::string, Operations, std::less<>>& Types()
{
    // Built on the first call, because static initialisers in other sources may register before a
    // namespace-scope object here would be constructed.
    static std::map<std::string, Operations, std::less<>> types;
    return types;
}

} // namespace

bool TranslationDBRegistry::Register(std::string_view typeName, std::string_view operationName, Source source)
{
    // Creates missing levels; registering the same pair again replaces the earlier function.
    Types()[std::string(typeName)][std::string(operationName)] = source;
    return true;
}

// Removes the type with all its operations; an unknown name changes nothing.
void TranslationDBRegistry::Unregister(std::string_view typeName)
{
    const auto type = Types().find(typeName);
    if (type != Types().end())
        Types().erase(type);
}

bool TranslationDBRegistry::HasType(std::string_view typeName)
{
    return Types().find(typeName) != Types().end();
}

TranslationDBRegistry::Source TranslationDBRegistry::Find(std::string_view typeName, std::string_view operationName)
{
    const auto type = Types().find(typeName);
    if (type == Types().end())
        return nullptr;
    const auto operation = type->second.find(operationName);
    return operation == type->second.end() ? nullptr : operation->second;
}

} // namespace Kestrum
