#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{

/// Names are found for the values from -1 up to this. Specialise it beside an enumeration with greater values.
template <class E>
inline constexpr int enumLimit = 63;

/// The names of a scoped enumeration, as the compiler spells them, so that no list of them is kept by hand.
class EnumInfo
{
public:
    struct Entry
    {
        std::string_view name;
        int value;
    };

    EnumInfo(std::string_view name, std::string_view spelledValues);

    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::string_view name;
    std::vector<Entry> entries;
};

namespace Detail
{

template <auto... Values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

template <class E, int... Index>
const char* SpellEnum(std::integer_sequence<int, Index...>)
{
    return SpellValues<static_cast<E>(Index - 1)...>();
}

template <class T>
const char* SpellType()
{
    return __PRETTY_FUNCTION__;
}

std::string_view UnqualifiedName(std::string_view spelledType);

} // namespace Detail

/// A type's name without its namespaces or enclosing classes.
template <class T>
std::string_view TypeName()
{
    return Detail::UnqualifiedName(Detail::SpellType<T>());
}

template <class E>
const EnumInfo& EnumOf()
{
    static const EnumInfo info(TypeName<E>(),
                               Detail::SpellEnum<E>(std::make_integer_sequence<int, enumLimit<E> + 2>()));
    return info;
}

template <class E>
std::string_view EnumName(E value)
{
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    const std::optional<int> value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// For numbers from a save or a script: nothing unless the enumeration has that value.
template <class E>
std::optional<E> EnumFromInt(int value)
{
    return EnumOf<E>().NameOf(value).empty() ? std::nullopt : std::optional(static_cast<E>(value));
}

} // namespace Engine
