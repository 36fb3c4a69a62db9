#pragma once

#include "porting/core/input/MobileInputResolver.h"

namespace Kestrum::InputSystem
{

/// For a handheld console with a touch screen: chooses as the touch-screen resolver does.
class NintendoSwitchInputResolver final : public MobileInputResolver
{
};

} // namespace Kestrum::InputSystem
