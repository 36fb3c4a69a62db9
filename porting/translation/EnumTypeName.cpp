/*
 * Cuts a type's name out of a compiler's function signature and writes it with dots, so that
 * Kestrum::MessageBox::ButtonId becomes "MessageBox.ButtonId".
 */
#include "porting/translation/EnumTypeName.h"

namespace Kestrum::Detail
{

namespace
{

constexpr std::string_view ownNamespace = "Kestrum::";

} // namespace

std::string EnumTypeNameFromSpelling(std::string_view spelledType)
{
    // The compiler spells "... [with T = Kestrum::MessageBox::ButtonId]".
    const std::size_t start = spelledType.find("T = ");
    if (start != std::string_view::npos)
        spelledType.remove_prefix(start + 4);
    // A semicolon ends the type when more entries follow it, a bracket when it is the last. With
    // neither, the whole rest is kept.
    const std::size_t end = spelledType.find_first_of(";]");
    if (end != std::string_view::npos)
        spelledType = spelledType.substr(0, end);
    if (spelledType.starts_with(ownNamespace))
        spelledType.remove_prefix(ownNamespace.size());

    std::string name;
    name.reserve(spelledType.size());
    for (std::size_t index = 0; index < spelledType.size(); ++index)
    {
        if (spelledType.compare(index, 2, "::") == 0)
        {
            name += '.';
            // Steps over the second colon; the loop's own increment passes the first.
            ++index;
        }
        else
        {
            name += spelledType[index];
        }
    }
    return name;
}

} // namespace Kestrum::Detail
