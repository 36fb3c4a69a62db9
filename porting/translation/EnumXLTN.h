#pragma once

#include "porting/core/Vocabulary.h"
#include "porting/translation/EnumTypeName.h"
#include "porting/translation/TranslationDBRegistry.h"

#include <string>
#include <string_view>

namespace Kestrum
{

/// Finds the translation line of an enumeration value in the generated table, which it looks for once a run; without
/// the table every value has none.
class EnumXLTN
{
public:
    static constexpr std::string_view _translationDBTypeName = "Kestrum.Translation.Generated.TranslationDB";
    static constexpr std::string_view _translationDBMethodName = "GetData";

    /// −1 when the value has no line.
    static int GetLineID(std::string_view typeName, std::string_view key);
    template <class E>
    static int GetLineID(E e)
    {
        return GetLineID(EnumTypeName<E>(), ValueName(e));
    }

    /// The value's name, or its number for a value without one.
    template <class E>
    static std::string ValueName(E e)
    {
        const std::string_view name = Engine::EnumName(e);
        return name.empty() ? std::to_string(static_cast<long long>(e)) : std::string(name);
    }

private:
    static void Initialize();
};

} // namespace Kestrum
