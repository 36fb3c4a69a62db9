/*
 * Builds the drop-down labels of the value kinds from their enum names, in the order of the enum's
 * values.
 */
#include "porting/presentation/FlexibleValue.h"

#include "engine/core/Enum.h"

#include <cctype>

namespace Kestrum
{

namespace
{

std::string SplitAtCapitals(std::string_view name)
{
    std::string words;
    for (const char letter : name)
    {
        // The first letter gets no space because the result is still empty. The cast matters
        // because isupper is undefined for negative char values.
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter)))
            words += ' ';
        words += letter;
    }
    return words;
}

} // namespace

std::vector<std::string> FlexibleValue::AllowedKinds() const
{
    std::vector<std::string> kinds;
    for (const ValueKind kind :
         {ValueKind::FixedValue, ValueKind::RandomInRange, ValueKind::RandomFromSet, ValueKind::Sequence})
        kinds.push_back(SplitAtCapitals(Engine::EnumName(kind)));
    return kinds;
}

} // namespace Kestrum
