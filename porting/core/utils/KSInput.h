#pragma once

#include "porting/core/InputAction.h"

#include <string_view>

/// The action names, matched exactly.
namespace Kestrum::Utils::KSInput
{

bool TryParseInputAction(std::string_view name, InputSystem::Action& action);
bool TryParseButtonAction(std::string_view name, InputSystem::ButtonAction& button);
bool TryParseAxisAction(std::string_view name, InputSystem::AxisAction& axis);
/// The action's name; empty for a value out of range.
std::string_view NameOf(InputSystem::Action action);

} // namespace Kestrum::Utils::KSInput
