/*
 * Converts between action names and enumeration values by way of the engine's enum tables; the
 * three public parsers share one template.
 */
#include "porting/core/utils/KSInput.h"

#include "engine/core/Enum.h"

namespace Kestrum::Utils::KSInput
{

namespace
{

template <class E>
bool TryParse(std::string_view name, E& value)
{
    // The engine's own names of the enumerations are the table, matched exactly.
    const std::optional<E> parsed = Engine::ParseEnum<E>(name);
    // On failure the caller's value is left untouched, so a default set beforehand survives an
    // unknown name.
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

} // namespace

bool TryParseInputAction(std::string_view name, InputSystem::Action& action)
{
    return TryParse(name, action);
}

bool TryParseButtonAction(std::string_view name, InputSystem::ButtonAction& button)
{
    return TryParse(name, button);
}

bool TryParseAxisAction(std::string_view name, InputSystem::AxisAction& axis)
{
    return TryParse(name, axis);
}

std::string_view NameOf(InputSystem::Action action)
{
    return Engine::EnumName(action);
}

} // namespace Kestrum::Utils::KSInput
