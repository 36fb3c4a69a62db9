#include "engine/core/Enum.h"

namespace Engine
{

namespace
{

/// The part between the braces of "... [with auto ...Values = {E::A, (E)0, E::B}]".
std::string_view ValueList(std::string_view spelled)
{
    const std::size_t open = spelled.find('{');
    const std::size_t close = spelled.rfind('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    return spelled.substr(open + 1, close - open - 1);
}

/// The length of the first item of a list, whose items may contain commas within brackets.
std::size_t ItemLength(std::string_view list)
{
    int depth = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const char c = list[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (c == ',' && depth == 0)
            return i;
    }
    return list.size();
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view spelledValues) : name(name)
{
    // The spelling lists the values from -1 up, one for each; a value without a name is spelled as a cast.
    std::string_view rest = ValueList(spelledValues);
    for (int value = -1; !rest.empty(); ++value)
    {
        const std::size_t length = ItemLength(rest);
        const std::string_view item = Trimmed(rest.substr(0, length));
        rest.remove_prefix(length == rest.size() ? length : length + 1);

        if (item.empty() || item.front() == '(')
            continue;
        const std::size_t scope = item.rfind("::");
        entries.push_back({scope == std::string_view::npos ? item : item.substr(scope + 2), value});
    }
}

std::string_view EnumInfo::NameOf(int value) const
{
    for (const Entry& entry : entries)
        if (entry.value == value)
            return entry.name;
    return {};
}

std::optional<int> EnumInfo::ValueOf(std::string_view valueName) const
{
    for (const Entry& entry : entries)
        if (entry.name == valueName)
            return entry.value;
    return std::nullopt;
}

} // namespace Engine
